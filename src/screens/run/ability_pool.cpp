#include "screens/run/ability_pool.h"

#include "arsenal/tank_controller.h"
#include "data/constants.h"
#include "platform/core/random.h"

namespace brakkon {

AbilityPool::AbilityPool(int stageIndex) {
  for (int index = 0; index < kRunAbilityCount; ++index) {
    const auto ability = static_cast<AbilityType>(index);
    if (Constants::IsAbilityUnlocked(ability, stageIndex) && !TankController::Instance->IsAbilitySelected(ability)) {
      candidates.push_back(ability);
    }
  }
}

void AbilityPool::Remove(std::initializer_list<AbilityType> abilities) {
  for (AbilityType ability : abilities) std::erase(candidates, ability);
}

AbilityType AbilityPool::Draw() {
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
