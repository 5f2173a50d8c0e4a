/*
 * Carries an enemy through its life in the arena, from entry through movement and damage to its
 * return to the manager. Update moves the body and runs the timers, while FixedUpdate samples the
 * position and steers by it. Damage comes in through AddHp, which may send out two smaller cubes
 * before the enemy is handed back. The speed is the current speed, held at 0 by a paralysis, times
 * the crowd control factor.
 */
#include "battle/enemy_controller.h"

#include "arsenal/tank_controller.h"
#include "battle/burning_controller.h"
#include "battle/crowd_control_manager.h"
#include "battle/enemy_manager.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/physics/collider.h"

namespace brakkon {
namespace {

constexpr float kGrowDelay = 0.5f;
constexpr float kGrowTime = 1;
// A tier 1 cube must not split: its halves would be tier 0, and the size lookup at Tier - 1 would
// be out of range.
constexpr int kSmallestSplittingTier = 2;
// Each half of a split has this share of a full cube's hit points, and is this much faster than its parent.
constexpr float kSplitHpShare = 0.5f;
constexpr float kSplitSpeedGain = 0.5f;

// Whether something that reaches `size` around `position` is heading out through either of two facing walls.
bool RunsIntoWall(float position, float heading, float size, float halfExtent) {
  // The heading counts as well as the place: an enemy still over the line after a bounce is
  // already on its way back, and without this test it would be turned into the wall again.
  return (heading > 0 && position + size > halfExtent) || (heading < 0 && position - size < -halfExtent);
}

}  // namespace

EnemyController* EnemyController::Of(const Collider& collider) {
  return collider.Owner().GetInParent<EnemyController>();
}

void EnemyController::SetEnemyInfo(const EnemyInfo& info) {
  Appear(info);
  // Needs Appear to have run: the colour comes from hp and stageMaxHp, and the size below from
  // Tier.
  ColorByHp();
  const float size = Constants::enemySize.at(Tier - 1);
  if (info.isSummonFx) {
    // The growth is over after 1.5 seconds, one second before the invincibility and the standstill
    // end.
    GrowIn(size, kGrowDelay, kGrowTime);
    invincibilityTime = kSummonTime;
    SetDelayDefaultMoveSpeed(kSummonTime, info.speed);
    EnemyManager::Instance->summonSfx.Play();
  } else {
    SetSize(size);
    SetDefaultSpeed(info.speed);
    IsEnabled = true;
  }
}

void EnemyController::Appear(const EnemyInfo& info) {
  ++life;
  // What an earlier life started has to end first: a leftover DelaySpeed would enable the new
  // enemy too early, and a leftover growth would overwrite its size.
  StopAllRoutines();
  CancelInvokes();
  Tween(Owner()).Cancel();
  Tween(*cubeModelTransform).Cancel();
  Owner().SetActive(true);
  MoveTo(info.startPos);

  IsEnabled = false;
  IsMove = true;
  chasingType = ChasingType::Direction;
  Direction = info.direction;
  SetDefaultSpeed(0);
  paralyzeDuration = -1;
  invincibilityTime = 0;

  Tier = info.tier;
  splitPercentage = info.splitPer;
  stageMaxHp = info.stageMaxHp;
  maxHp = hp = info.hp;
  SetHpText(hp, false);
  modelRenderer->material.emissionRatio = 0;
  crowdControlMgr->ResetCrowdControl();
  burningCtrl->ResetBurning();
}

void EnemyController::MoveTo(Vec3 position) {
  Owner().SetPosition(position);
  // FixedUpdate refreshes this only for an enabled enemy, so without this line GrowIn would place
  // the summon effect where the cube was last.
  CurrentPosition = position;
}

void EnemyController::Update() {
  const float delta = Time::Delta();
  if (IsEnabled && IsMove) {
    Owner().Translate(Direction * (currentMoveSpeed * crowdControlMgr->GetCrowdControlMoveSpeed() * delta));
  }
  if (invincibilityTime >= 0) invincibilityTime -= delta;
  if (paralyzeDuration >= 0) {
    paralyzeDuration -= delta;
    // Happens once, in the frame in which the timer drops below 0; after that the outer test skips
    // the block.
    if (paralyzeDuration < 0) currentMoveSpeed = DefaultMoveSpeed;
  }
  // Statuses run out by themselves, so the colour is chosen anew on each frame.
  ShowTint();
}

void EnemyController::FixedUpdate() {
  if (!IsEnabled) return;
  CurrentPosition = Owner().Position();
  const TankController& tank = *TankController::Instance;
  // A chaser steers at the tank and skips the walls. When the tank is dead it keeps its last
  // direction and bounces like the others.
  if (chasingType == ChasingType::Chasing && !tank.IsDie) {
    Direction = Normalize(tank.CurrentPosition - CurrentPosition);
    return;
  }
  // Both pairs of walls are tested in one step, so in a corner a direction of (0.6, 0, 0.8)
  // becomes (-0.6, 0, -0.8).
  BounceOffZWalls();
  BounceOffXWalls();
}

bool EnemyController::BounceOffZWalls() {
  if (!RunsIntoWall(CurrentPosition.z, Direction.z, EnemySize, InGameManager::Instance->MapHeight)) return false;
  Direction = {Direction.x, 0, -Direction.z};
  return true;
}

bool EnemyController::BounceOffXWalls() {
  if (!RunsIntoWall(CurrentPosition.x, Direction.x, EnemySize, InGameManager::Instance->MapWidth)) return false;
  Direction = {-Direction.x, 0, Direction.z};
  return true;
}

void EnemyController::AddHp(float value, bool isFlicking, Vec3 attackDir) {
  // Also stops a second death: Vanish clears IsEnabled, so further hits on an enemy that has just
  // died end here.
  if (!CanBeHurt()) return;
  ChangeHp(value, isFlicking);
  ColorByHp();
  if (hp > 0) return;
  // The split has to come before ReturnEnemy. The halves are then listed when the manager looks
  // for an empty arena, so the wave goes on, and the dying cube is not yet in the pool to be drawn
  // as its own half. Only an enemy that does not split counts as eliminated.
  if (!SplitEnemy(attackDir, splitPercentage, Tier - 1, DefaultMoveSpeed + kSplitSpeedGain)) {
    FxManager::Instance->PlayEnemyExplosionFx(CurrentPosition);
    EnemyManager::Instance->PlayDeathSfx();
    EnemyManager::Instance->AddEliminateCount();
  }
  ReturnEnemy();
}

void EnemyController::ChangeHp(float value, bool isFlicking) {
  // Only the top is capped; a hard hit may leave hp below 0, which AddHp treats like 0.
  hp = std::min(hp + value, maxHp);
  SetHpText(hp, true);
  if (isFlicking) HitFlicking();
}

Vec3 EnemyController::SplitAxis(Vec3 attackDir) {
  const Vec3 level = Normalize(Horizontal(attackDir));
  return level == kZero ? kForward : level;
}

bool EnemyController::SplitEnemy(Vec3 attackDir, float splitPer, int tier, float moveSpeed) {
  if (Tier < kSmallestSplittingTier || !Random().Chance(splitPer)) return false;
  const Vec3 hit = SplitAxis(attackDir);
  // A quarter turn in the ground plane: a hit along +z gives +x, so the halves start one unit to
  // either side and move apart along x.
  const Vec3 right{hit.z, 0, -hit.x};
  for (const Vec3& side : {right, -right}) {
    // The hit points come from the wave's full cube, not from the parent: with a stageMaxHp of 100
    // each half gets 50, whatever its tier. The summon effect stays off, so the halves move and
    // can be hurt at once.
    EnemyManager::Instance->CreateMonster({.splitPer = splitPer,
                                           .hp = stageMaxHp * kSplitHpShare,
                                           .tier = tier,
                                           .startPos = Horizontal(CurrentPosition) + side,
                                           .direction = side,
                                           .speed = moveSpeed});
  }
  FxManager::Instance->PlayEnemySplitFx(CurrentPosition);
  EnemyManager::Instance->PlaySplitSfx();
  return true;
}

// Subtracting the maximum kills at any hp, but by way of AddHp, so an invincible enemy is spared
// and the roll for a split still takes place.
void EnemyController::OnCollisionToTank(Vec3 dir) { AddHp(-maxHp, false, Normalize(dir)); }

void EnemyController::Vanish() {
  Owner().SetActive(false);
  IsEnabled = false;
}

void EnemyController::ReturnEnemy() {
  Vanish();
  EnemyManager::Instance->RemoveEnemy(this);
}

void EnemyController::RemoveEnemy() {
  Vanish();
  EnemyManager::Instance->RemoveEnemyWithoutReturn(this);
}

void EnemyController::SetParalyze(float duration) {
  if (paralyzeDuration >= duration) return;
  paralyzeDuration = duration;
  currentMoveSpeed = 0;
}

// Writes both speeds, so that the new one counts at once; a negative speed becomes 0.
void EnemyController::SetDefaultSpeed(float speed) { DefaultMoveSpeed = currentMoveSpeed = std::max(speed, 0.0f); }

void EnemyController::SetDelayDefaultMoveSpeed(float delay, float speed) { StartRoutine(DelaySpeed(delay, speed)); }

Routine EnemyController::DelaySpeed(float delay, float speed) {
  co_await Seconds(delay);
  IsEnabled = true;
  SetDefaultSpeed(speed);
}

void EnemyController::SetThunderStormCC() { crowdControlMgr->SetThunderStormCC(); }
void EnemyController::SetLightningShieldCC() { crowdControlMgr->SetLightningShieldCC(); }
void EnemyController::SetLightningBoltCC() { crowdControlMgr->SetLightningBoltCC(); }
void EnemyController::SetSonicWaveSlow() { crowdControlMgr->SetSonicWaveSlow(); }
void EnemyController::SetPathOfFrostSlow() { crowdControlMgr->SetPathOfFrostSlow(); }
void EnemyController::SetIcicleSlow() { crowdControlMgr->SetIcicleSlow(); }

void EnemyController::SetBurning(AbilityType ability) {
  if (ability == AbilityType::FlameNova) burningCtrl->SetFlameNovaBurning();
  if (ability == AbilityType::Blaze) burningCtrl->SetBlaze();
}

}  // namespace brakkon
