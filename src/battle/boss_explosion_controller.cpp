/*
 * Throws a boss's pieces outwards, shrinks them to nothing and switches them off. Awake records
 * how each piece sits at rest, and each burst starts by restoring that, so the explosion can be
 * played again and again, even over one still running.
 */
#include "battle/boss_explosion_controller.h"

#include "platform/core/random.h"
#include "platform/core/tween.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kFlightTime = 1;
constexpr int kShortestFlight = 20;
constexpr int kLongestFlight = 29;
constexpr float kGreatestTurn = 300;

float RandomTurn() { return EffectRandom().Range(-kGreatestTurn, kGreatestTurn); }

}  // namespace

void BossExplosionController::Awake() {
  // Kept in the order of debris, since Burst pairs the two by index.
  for (const Object* piece : debris) {
    restPoses.push_back({piece->LocalPosition(), piece->LocalRotation(), piece->LocalScale()});
  }
}

void BossExplosionController::PlayExplosion() {
  StopAllRoutines();
  StartRoutine(Burst());
}

Routine BossExplosionController::Burst() {
  explosionFx->Play();
  for (size_t i = 0; i < debris.size(); ++i) {
    // Stopping the routine does not end the tweens it began; left alone, they would pull the piece
    // away from its restored pose.
    Tween(*debris[i]).Cancel();
    debris[i]->SetActive(true);
    debris[i]->SetLocalPosition(restPoses[i].position);
    debris[i]->SetLocalRotation(restPoses[i].rotation);
    debris[i]->SetLocalScale(restPoses[i].scale);
  }

  co_await Seconds(kBurstDelay);
  for (Object* piece : debris) {
    const Vec3 start = piece->LocalPosition();
    const float distance = EffectRandom().Range(kShortestFlight, kLongestFlight + 1);
    // The piece's offset from the parent gives its heading: from (0, 0, 2), a distance of 25 takes
    // it to (0, 0, 27).
    Tween(*piece).MoveLocal(start + Normalize(start) * distance, {.duration = kFlightTime, .ease = Ease::OutQuad});
    Tween(*piece).RotateLocal({RandomTurn(), RandomTurn(), RandomTurn()}, {.duration = kFlightTime});
    Tween(*piece).Scale(kZero, {.duration = kFlightTime, .ease = Ease::OutQuad});
  }

  co_await Seconds(kFlightTime);
  for (Object* piece : debris) piece->SetActive(false);
}

}  // namespace brakkon
