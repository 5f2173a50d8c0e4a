#pragma once

#include <initializer_list>
#include <vector>

#include "data/game_types.h"

namespace brakkon {

// The run abilities that can turn up at a stage, in ascending order.
std::vector<AbilityType> UnlockedAbilities(int stageIndex);

// The run abilities that a stage has unlocked and the tank does not own yet, to draw from without repeats.
class AbilityPool {
 public:
  explicit AbilityPool(int stageIndex);

  void Remove(std::initializer_list<AbilityType> abilities);
  bool IsEmpty() const { return candidates.empty(); }
  // An empty pool gives Heal, which can always be taken.
  AbilityType Draw();

 private:
  std::vector<AbilityType> candidates;
};

// Gives the tank an ability unless it has come by it since the offer was made.
void GrantAbility(AbilityType ability);

}  // namespace brakkon
