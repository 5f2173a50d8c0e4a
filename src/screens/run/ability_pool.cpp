/*
 * Gathers the abilities that a run may offer and draws from them at random. The stage's unlocks
 * fill the pool, those that the tank owns are taken out, and callers may remove more before
 * drawing.
 */
#include "screens/run/ability_pool.h"

#include "arsenal/tank_controller.h"
#include "data/constants.h"
#include "platform/core/random.h"

namespace brakkon {

std::vector<AbilityType> UnlockedAbilities(int stageIndex) {
  std::vector<AbilityType> unlocked;
  for (int index = 0; index < kRunAbilityCount; ++index) {
    const auto ability = static_cast<AbilityType>(index);
    if (Constants::IsAbilityUnlocked(ability, stageIndex)) unlocked.push_back(ability);
  }
  return unlocked;
}

AbilityPool::AbilityPool(int stageIndex) : candidates(UnlockedAbilities(stageIndex)) {
  // Ownership is read once, here, so the tank must exist and later gains do not shrink the pool.
  std::erase_if(candidates, [](AbilityType ability) { return TankController::Instance->IsAbilitySelected(ability); });
}

void AbilityPool::Remove(std::initializer_list<AbilityType> abilities) {
  for (AbilityType ability : abilities) std::erase(candidates, ability);
}

AbilityType AbilityPool::Draw() {
  // Heal is returned even if the caller has removed it from the pool.
  if (candidates.empty()) return AbilityType::Heal;
  const AbilityType drawn = Random().Pick(candidates);
  Remove({drawn});
  return drawn;
}

void GrantAbility(AbilityType ability) {
  TankController& tank = *TankController::Instance;
  if (!tank.IsAbilitySelected(ability)) tank.AddAbility(ability);
}

}  // namespace brakkon
