/*
 * Drops a lightning bolt on the enemy nearest to the tank. FireThunderStorm picks the target and
 * sends the bolt's end node down to it, and the tween's completion calls Hit, so damage and stun
 * land only when the bolt arrives. With no enemy in range nothing happens at all.
 */
#include "arsenal/abilities/thunder_storm_controller.h"

#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/targeting.h"
#include "battle/enemy_controller.h"
#include "data/user_config.h"
#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kRange = 100;
// From the camera, to its left or right.
constexpr Vec3 kSkyOffset{5, 0, 5};
constexpr float kFlightTime = 0.15f;
constexpr float kAfterglowTime = 0.2f;

}  // namespace

void ThunderStormController::FireThunderStorm() {
  EnemyController* target = NearestEnemy(TankController::Instance->CurrentPosition, kRange);
  if (!target) return;

  const float side = Random().Value() > 0.5f ? -1 : 1;
  // A side of -1 mirrors only x, so the offset becomes (-5, 0, 5).
  const Vec3 sky = Camera::Main()->Owner().Position() + kSkyOffset * Vec3(side, 1, 1);
  startNode->SetPosition(sky);
  // Both ends start at one point, so the bolt has no length until the tween draws its end away.
  endNode->SetPosition(sky);
  thunderStormLightningBolt->SetActive(true);
  thunderStormSfx->Play();

  // The afterglow of the last strike must not put this one out.
  CancelInvokes();
  // Following the anchor rather than a fixed point lets the bolt reach a target that moves during
  // the flight.
  Tween(*endNode).Follow(*target->headAnchor,
                         {.duration = kFlightTime, .onComplete = [this, target] { Hit(*target); }});
}

void ThunderStormController::Hit(EnemyController& target) {
  stormHitFx->Play();
  const Vec3 direction = Normalize(target.CurrentPosition - TankController::Instance->CurrentPosition);
  Strike(target, AbilityDamage(UserConfig::Instance->thunderStormDamageMultiply), direction);
  target.SetThunderStormCC();
  // The bolt goes dark 0.2 s after the hit, about 0.35 s after firing.
  Invoke(kAfterglowTime, [this] { thunderStormLightningBolt->SetActive(false); });
}

}  // namespace brakkon
