/*
 * Runs a boss whose beams turn steadily while a timed routine switches them through warning, burn
 * and fade. Attack starts Sweep, which goes through SetBeams for each phase, so that the state,
 * the colliders and the visible scale change together. SecondsToAttack reads the same state and
 * the burn time that Sweep has set.
 */
#include "battle/bosses/laser_boss_controller.h"

#include "battle/bosses/boss_attack_collider_controller.h"
#include "platform/audio/audio_source.h"

namespace brakkon {
namespace {

constexpr float kSplitStep = 0.2f;
constexpr float kDegreesPerSecond = 20;
constexpr float kWarningTime = 1.5f;
constexpr float kFiringTime = 4;
constexpr float kFadingTime = 1.5f;
// With kBeamUnit at 10, the thin beam is 100 long and 0.1 wide, and the full one is 1 wide.
constexpr Vec3 kThinBeam{10, 1, 0.01f};
constexpr Vec3 kFullBeam{10, 1, 0.1f};

}  // namespace

LaserBossController::LaserBossController()
    : BossBase({.achievementId = &Settings::laserAchievementId, .splitStep = kSplitStep}) {}

void LaserBossController::OnSummoned(const EnemyInfo& /*info*/) {
  SetBeams(BeamState::Off);
  for (BossAttackColliderController* beam : attackCollider) beam->attackDamage = AttackDamage;
  StartAttackClock(attackCoolTime / 2);
}

std::optional<float> LaserBossController::SecondsToAttack() const {
  if (beams != BeamState::Warning && beams != BeamState::Firing) return std::nullopt;
  // Counts down from 1.5 during the warning and goes below zero during the burn, to about -4 at
  // its end.
  return static_cast<float>(fireAt - Time::Elapsed());
}

void LaserBossController::Step() {
  BossBase::Step();
  // A burn of 4 seconds sweeps 80 degrees.
  if (IsEnabled) laserAnchor->Rotate({0, kDegreesPerSecond * Time::Delta(), 0});
}

float LaserBossController::Attack() {
  StartRoutine(Sweep());
  // The fade is left out because it overlaps the cool time. attackCoolTime must therefore exceed
  // kFadingTime, or a new Sweep would begin before this one has put the beams out.
  return kWarningTime + kFiringTime + attackCoolTime;
}

Routine LaserBossController::Sweep() {
  laserSfx->Play();
  SetBeams(BeamState::Warning);
  fireAt = Time::Elapsed() + kWarningTime;
  co_await Seconds(kWarningTime);

  laserAttackSfx->Play();
  SetBeams(BeamState::Firing);
  Call(onAttack);
  co_await Seconds(kFiringTime);

  laserAttackSfx->Stop();
  SetBeams(BeamState::Fading);
  co_await Seconds(kFadingTime);

  SetBeams(BeamState::Off);
  laserSfx->Stop();
}

void LaserBossController::SetBeams(BeamState state) {
  beams = state;
  const bool isFiring = state == BeamState::Firing;
  const Vec3 shownScale = isFiring ? kFullBeam : kThinBeam;
  for (BossAttackColliderController* beam : attackCollider) beam->SetOnOffAttackCollider(isFiring);
  for (Object* beam : laserTransform) beam->SetLocalScale(state == BeamState::Off ? kZero : shownScale);
}

}  // namespace brakkon
