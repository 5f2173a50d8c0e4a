/*
 * Drives an object's scale or height from a tween or the clock, overwriting the local value, so
 * other code cannot set it lastingly.
 */
#include "scenes/arsenal/flourishes.h"

#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "platform/core/tween.h"

namespace brakkon {

// Cancelling first keeps a half-finished spring from an earlier appearance from fighting the new
// one.
void SpringIn::OnEnable() {
  Tween(Owner()).Cancel();
  Owner().SetLocalScale(kOne * 0.2f);
  Tween(Owner()).Scale(kOne, {.duration = 0.3f, .ease = Ease::OutBack});
}

void Beacon::Update() {
  constexpr double kRadiansPerSecond = 9;
  Owner().SetLocalScale(kOne * (0.7f + 0.45f * static_cast<float>(std::sin(Time::Elapsed() * kRadiansPerSecond))));
}

void Hover::LateUpdate() {
  constexpr float kLookAhead = 1.2f, kClearance = 1, kClimbRate = 8, kBob = 0.08f;
  const EnemyController* below = FirstEnemyTouching(Owner().Position(), kLookAhead);
  const float goal = below ? std::max(cruise, 2 * below->EnemySize + kClearance) : cruise;
  // At 60 frames a second this closes 8/60, about 13 percent, of the gap each frame.
  height = Lerp(height, goal, Time::Delta() * kClimbRate);
  Owner().SetLocalPosition(kUp * (height + kBob * static_cast<float>(std::sin(Time::Elapsed() * 5))));
}

}  // namespace brakkon
