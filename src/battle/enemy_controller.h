#pragma once

#include "data/game_types.h"
#include "platform/core/component.h"

namespace brakkon {

class BurningController;
class CrowdControlManager;
class MeshRenderer;
class WorldText;

// What an enemy is given when it enters the arena.
struct EnemyInfo {
  // The chance that it splits when it dies.
  float splitPer = 1;
  // A full cube's hit points in this wave.
  float stageMaxHp = 0;
  float hp = 0;
  int tier = 1;
  Vec3 startPos = kZero;
  Vec3 direction = kZero;
  float speed = 0;
  bool isSummonFx = false;
};

// The body of every enemy. As it stands it is a cube: it bounces round the arena, shows its hit points as a number
// and a colour, and splits in two or pays gold when it dies. Bosses and the showroom's targets derive from it and
// compose their own rules from its protected steps.
class EnemyController : public Component {
 public:
  enum class ChasingType { Chasing, Direction };

  // How long a summoned enemy stands still.
  static constexpr float kSummonTime = 2.5f;
  static constexpr float kHpTextScale = 0.1f;

  // The enemy that a trigger has met, or null. An enemy's collider sits on its model, whose scale it follows.
  static EnemyController* Of(const Collider& collider);

  // Its scale is the edge length.
  Object* cubeModelTransform = nullptr;
  MeshRenderer* modelRenderer = nullptr;
  WorldText* hpText = nullptr;
  // What strikes aim at, on top of the model.
  Object* headAnchor = nullptr;
  BurningController* burningCtrl = nullptr;
  CrowdControlManager* crowdControlMgr = nullptr;

  int Tier = 1;
  // Half the edge length.
  float EnemySize = 0;
  // As of the last fixed step.
  Vec3 CurrentPosition = kZero;
  Vec3 Direction = kZero;
  // The speed to which it returns after a paralysis.
  float DefaultMoveSpeed = 0;
  // It takes damage, is steered and moves.
  bool IsEnabled = false;
  bool IsMove = false;
  // What touching it costs the tank; for the boss tier only.
  float AttackDamage = 0;

  virtual void SetEnemyInfo(const EnemyInfo& info);
  // Damage is negative. `isFlicking` asks for the hit flash; a split is at right angles to `attackDir`.
  virtual void AddHp(float value, bool isFlicking, Vec3 attackDir);
  // `dir` leads from the tank to the enemy.
  virtual void OnCollisionToTank(Vec3 dir);
  // Leaves the arena, and must leave the live list.
  virtual void ReturnEnemy();
  void Update() override;
  void FixedUpdate() override;

  // Leaves the live list without entering the cube pool.
  void RemoveEnemy();
  // Sends out two cubes of `tier` if this enemy is big enough and the roll against `splitPer` succeeds.
  bool SplitEnemy(Vec3 attackDir, float splitPer, int tier, float moveSpeed);

  float Hp() const { return hp; }
  float MaxHp() const { return maxHp; }
  bool GetIsInvincibility() const { return invincibilityTime > 0; }
  bool CanBeHurt() const { return IsEnabled && !GetIsInvincibility(); }
  // Counts the times it has entered the arena: a pooled cube that is met again with another count is a new enemy.
  int Life() const { return life; }
  // Seconds since the last hit flash.
  float TimeSinceHit() const { return static_cast<float>(Time::Elapsed() - hitTime); }

  void SetIsEnabled(bool isEnabled) { IsEnabled = isEnabled; }
  // Never cuts a longer paralysis short.
  void SetParalyze(float duration);
  void SetDefaultSpeed(float speed);
  // Enables the enemy too.
  void SetDelayDefaultMoveSpeed(float delay, float speed);
  void MoveTo(Vec3 position);

  void SetSummonColor();
  void HitFlicking();
  void SetHpText(float shownHp, bool isAction);

  void SetThunderStormCC();
  void SetLightningShieldCC();
  void SetLightningBoltCC();
  void SetSonicWaveSlow();
  void SetPathOfFrostSlow();
  void SetIcicleSlow();
  void SetBurning(AbilityType ability);

 protected:
  // A hit's direction in the ground plane, so that cubes split off stay on the floor; +z for one from above or nowhere.
  static Vec3 SplitAxis(Vec3 attackDir);

  // What every kind does first. Activates and places the enemy, takes over the chance to split, the hit points, tier
  // and direction, and clears all that an earlier life left: statuses, paralysis, invincibility, glow and timers. The
  // enemy is left disabled, at speed 0, with IsMove set and the chasing type Direction.
  void Appear(const EnemyInfo& info);
  // The summon flash on the floor and the glow, while the model grows from nothing to `size`. Sets EnemySize.
  void GrowIn(float size, float delay, float duration);
  // The model's edge length, at once; EnemySize follows.
  void SetSize(float size);
  // The emission is a fifth of the colour unless it is given.
  void SetBaseColor(Color color);
  void SetBaseColor(Color color, Color emission);
  // Changes the hit points, up to the maximum, with a punch of the number and, if asked, the flash.
  void ChangeHp(float value, bool isFlicking);
  // Turns the direction back from a wall that it has run into, and says whether it did.
  bool BounceOffZWalls();
  bool BounceOffXWalls();
  // Deactivates and disables the enemy.
  void Vanish();

  ChasingType chasingType = ChasingType::Direction;
  float maxHp = 0;
  float hp = 0;
  float stageMaxHp = 0;
  float currentMoveSpeed = 0;
  // Below 0 when there is none.
  float paralyzeDuration = -1;
  float invincibilityTime = 0;
  float splitPercentage = 0;

 private:
  void ColorByHp();
  void ShowTint();
  Routine DelaySpeed(float delay, float speed);
  Routine SummonGlow();
  Routine Flash();

  Color baseColor;
  Color baseEmission = kBlack;
  RoutineId flash;
  double hitTime = -1;
  int life = 0;
};

}  // namespace brakkon
