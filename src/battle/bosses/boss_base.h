#pragma once

#include <optional>
#include <string>

#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/storage/settings.h"

namespace brakkon {

// Where one kind of boss departs from the others in numbers alone.
struct BossTraits {
  // Reported when it is beaten.
  std::string Settings::*achievementId = nullptr;
  // The factor on its contact damage.
  float UserConfig::*damageFactor = &UserConfig::bossDmgMgnA;
  // It sheds two cubes at the first hit and again whenever it has lost this share of its hit points; 0 for never.
  float splitStep = 0;
  int minSplitTier = 3;
  int maxSplitTier = UserConfig::cubeMaxTier;
  // It plays the split effect and sound itself, on top of any that come with the cubes.
  bool playsSplitFx = false;
  bool flashesOnContact = false;
  float explosionScale = 2;
};

// What all bosses share. A boss can be hit from its first frame and sets off when it has grown in; touching the tank
// stuns it instead of destroying it; it pays no gold, and between fights it waits inactive, outside the cube pool.
class BossBase : public EnemyController {
 public:
  static constexpr float kExplosionScale = BossTraits{}.explosionScale;
  static constexpr float kGrowDelay = 1;
  static constexpr float kGrowTime = 0.5f;

  // A change of a boss's hit points, enlarged by the giant-killer research.
  static float WithGiantKiller(float value);

  // For its look: it has just charged, fired, called its helpers or eaten.
  Action onAttack;
  // How long until it next attacks, while an attack is on its way.
  virtual std::optional<float> SecondsToAttack() const { return std::nullopt; }

  void SetEnemyInfo(const EnemyInfo& info) final;
  void AddHp(float value, bool isFlicking, Vec3 attackDir) final;
  void OnCollisionToTank(Vec3 dir) override;
  void ReturnEnemy() final;
  // Its step, then its attack clock.
  void Update() final;

 protected:
  // How long it ignores damage after shedding cubes.
  static constexpr float kGuardTime = 0.1f;
  // When the bosses that attack by the clock do so first.
  static constexpr float kFirstAttackTime = 4.5f;

  explicit BossBase(const BossTraits& kind) : traits(kind) {}

  static Vec3 RandomDiagonal();
  // The speed of the cubes of a boss wave in this stage.
  static float BossWaveCubeSpeed();
  // Towards the tank, or the present direction when the two are in one place.
  Vec3 DirectionToTank() const;

  // Whether it begins nothing new in this frame: while it is disabled, and while the tank is destroyed, so that the
  // arena does not fill up behind the revive offer and the game-over screen. What is already under way runs its course.
  bool HoldsStill() const;

  // The attack clock of a boss that attacks: the seconds until its next attack may begin. A boss starts it when it is
  // summoned. The clock counts down in every frame in which the boss does not hold still and lets it run; when it has
  // run out, or stands at 0, `Attack` begins the attack and sets it again. While the tank is destroyed no new attack
  // begins, and the clock stands still until the tank is revived.
  void StartAttackClock(float seconds) { attackClock = seconds; }
  std::optional<float> AttackClock() const { return attackClock; }
  // Whether the clock may count down in this frame; it waits while this is false.
  virtual bool IsAttackClockRunning() const { return true; }
  // Begins an attack, and returns the seconds until the next may begin.
  virtual float Attack() { return 0; }

  // What it does in each frame before its attack clock: by default what every enemy does.
  virtual void Step() { EnemyController::Update(); }

  // May change the place, heading and speed with which it enters.
  virtual void PrepareEntrance(EnemyInfo& /*info*/) {}
  virtual void OnSummoned(const EnemyInfo& /*info*/) {}
  // After every accepted change of its hit points, before it splits or dies.
  virtual void OnHit() {}
  virtual void ShedCubes(Vec3 attackDir);
  virtual void OnDefeated();
  virtual void PlayDeathSound();
  // It has left the arena, dead or not, but is still listed: what it removes here cannot end the wave early.
  virtual void OnReturned() {}

  // It next sheds cubes below this many hit points.
  float summonHp = 0;

 private:
  void RunAttackClock();

  BossTraits traits;
  std::optional<float> attackClock;
};

}  // namespace brakkon
