/*
 * Cycles through three states held in dashDir: Direction, in which it roams; Stay, in which it
 * stops and shows its lane; and Chasing, the dash itself. The attack clock starts Stay, a delayed
 * call turns that into Chasing, and a wall or the tank ends it through Crash. It has no split
 * step, so the cubes it sheds come from crashes and not from lost hit points.
 */
#include "battle/bosses/dash_boss_controller.h"

#include "battle/enemy_manager.h"
#include "data/boss_config.h"
#include "platform/core/camera_shaker.h"
#include "platform/core/random.h"
#include "platform/graphics/line_renderer.h"

namespace brakkon {
namespace {

constexpr float kFirstDashTime = 2;
constexpr float kLaneLength = 40;
constexpr int kBigChildPercent = 30;
constexpr Shake kWallShake{.magnitude = 3, .roughness = 10, .fadeOut = 0.3f};

}  // namespace

DashBossController::DashBossController() : BossBase({.achievementId = &Settings::dashAchievementId}) {}

void DashBossController::PrepareEntrance(EnemyInfo& info) { info.direction = EnemyManager::RandomDirection(); }

void DashBossController::OnSummoned(const EnemyInfo& /*info*/) {
  StartAttackClock(kFirstDashTime);
  dashDir = DashDirection::Direction;
  // The base has just set the contact damage; it is kept here because a dash swaps in the
  // higher-level dashDamage and Crash must restore it.
  defaultDamage = AttackDamage;
  dashDamage = UserConfig::Instance->GetBossDamage(UserConfig::Instance->bossDmgMgnB);
  tempLineRenderer->points.clear();
  tempLineRenderer->SetEnabled(true);
}

void DashBossController::OnReturned() { tempLineRenderer->SetEnabled(false); }

std::optional<float> DashBossController::SecondsToAttack() const {
  // The clock itself is not reported: an attack counts as on its way only once the lane is shown.
  if (dashDir != DashDirection::Stay) return std::nullopt;
  return static_cast<float>(dashAt - Time::Elapsed());
}

void DashBossController::Step() {
  BossBase::Step();
  // Follows the base's step, so the lane starts from this frame's position.
  if (IsEnabled && dashDir == DashDirection::Stay) Aim();
}

void DashBossController::FixedUpdate() {
  if (!IsEnabled) return;
  CurrentPosition = Owner().Position();
  if (BounceOffZWalls()) HitWall();
  // In a corner both walls can be hit in one step, but the first crash has already ended the dash,
  // so there is only one shake and one cube.
  if (BounceOffXWalls()) HitWall();
}

float DashBossController::Attack() {
  SetDelayDefaultMoveSpeed(0, 0);
  dashDir = DashDirection::Stay;
  // The clock also runs during a dash. If it runs out then, the dash ends here and its damage must
  // go too.
  AttackDamage = defaultDamage;
  dashAt = Time::Elapsed() + BossConfig::dash_noticeTime;
  // Uses the same delay as the call below, so the dash speed and the Chasing state are due
  // together.
  SetDelayDefaultMoveSpeed(BossConfig::dash_noticeTime, UserConfig::Instance->bossMoveSpeedC);
  Invoke(BossConfig::dash_noticeTime, [this] { DashChasing(); });
  Aim();
  // Counted from the start of the notice, not from the end of the dash.
  return BossConfig::dash_dashTime;
}

void DashBossController::Aim() {
  Direction = DirectionToTank();
  tempLineRenderer->points = {CurrentPosition, CurrentPosition + Direction * kLaneLength};
}

void DashBossController::DashChasing() {
  tempLineRenderer->points.clear();
  dashDir = DashDirection::Chasing;
  AttackDamage = dashDamage;
  Call(onAttack);
}

void DashBossController::HitWall() {
  // Bounces while roaming cost nothing; only a dash crashes into a wall.
  if (dashDir != DashDirection::Chasing) return;
  CameraShaker::Instance->ShakeOnce(kWallShake);
  Crash(Direction);
}

void DashBossController::OnCollisionToTank(Vec3 dir) { Crash(Normalize(dir)); }

void DashBossController::Crash(Vec3 dir) {
  SummonChild(dir);
  // A boss touched while still aiming stays in Stay, and its delayed DashChasing still comes.
  if (dashDir == DashDirection::Chasing) dashDir = DashDirection::Direction;
  AttackDamage = defaultDamage;
  SetDelayDefaultMoveSpeed(0, 0);
  SetDelayDefaultMoveSpeed(BossConfig::dash_collisionTime, UserConfig::Instance->bossMoveSpeedA);
}

void DashBossController::SummonChild(Vec3 dir) {
  // Draws 0 to 99: 29 gives tier 3, 30 gives tier 2.
  const int tier = Random().Range(0, 100) < kBigChildPercent ? 3 : 2;
  SplitEnemy(dir, 1, tier, BossWaveCubeSpeed());
  invincibilityTime = kGuardTime;
}

}  // namespace brakkon
