/*
 * Plays a salvo as one routine: the racks rear up, the launch groups leave in turn, and the racks
 * fold again. Start makes one missile for each pod, at the same index, and every salvo reuses
 * them. Disarm can cut a salvo short at any of its waits, so isRaised records whether there is
 * anything to fold.
 */
#include "arsenal/weapons/swarm_missile_pod_controller.h"

#include "arsenal/weapons/swarm_missile_controller.h"
#include "battle/fx_manager.h"
#include "data/user_config.h"
#include "platform/core/animator.h"

namespace brakkon {
namespace {

// Missiles that leave each rack together, after a wait.
struct LaunchGroup {
  float delay;
  int first;
  int count;
};

// Each group leaves both racks at once: {0.2f, 1, 2} waits 0.2 seconds, then fires missiles 1 and
// 2 together with 7 and 8.
constexpr LaunchGroup kLaunchGroups[] = {{0.4f, 0, 1}, {0.2f, 1, 2}, {0.2f, 3, 1}, {0.2f, 4, 2}};
constexpr int kRackSize = SwarmMissilePodController::kMissileCount / 2;
constexpr float kFoldDelay = 0.3f;

}  // namespace

void SwarmMissilePodController::Start() {
  swarmMissile.resize(pod.size());
  for (SwarmMissileController*& missile : swarmMissile) {
    missile = CreateProjectile<SwarmMissileController>(FxManager::Instance->swarmMissilePrefab);
  }
}

// An escort's count carries over from run to run.
void SwarmMissilePodController::Arm() {
  if (!isEscort) SpecialWeapon::Arm();
}

void SwarmMissilePodController::Disarm() {
  // Comes first, or a waiting salvo would go on to launch missiles after they have been disabled
  // here.
  StopAllRoutines();
  FoldAway();
  for (SwarmMissileController* missile : swarmMissile) missile->SetDisabled();
}

int SwarmMissilePodController::RequiredAttackCount() const {
  return UserConfig::Instance->swarmMissileRequiredAttackCount;
}

void SwarmMissilePodController::Launch() { StartRoutine(Salvo()); }

Routine SwarmMissilePodController::Salvo() {
  isRaised = true;
  animator->Play(kUpClip);
  for (const LaunchGroup& group : kLaunchGroups) {
    co_await Seconds(group.delay);
    const float damage = Damage(UserConfig::Instance->swarmMissileDamageMultiply);
    for (const int first : {group.first, group.first + kRackSize}) {
      for (int i = first; i < first + group.count; ++i) swarmMissile[i]->SetTarget(pod[i]->Position(), damage);
    }
    missileShotSfx->PlayOneShot();
  }
  co_await Seconds(kFoldDelay);
  FoldAway();
}

void SwarmMissilePodController::FoldAway() {
  if (isRaised) animator->Play(kDownClip);
  isRaised = false;
}

}  // namespace brakkon
