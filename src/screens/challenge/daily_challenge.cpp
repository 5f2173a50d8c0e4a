/*
 * Keeps the day's state in UserData: the refresh date, a cleared flag per level, the index of the
 * drawn set and six abilities. TurnDayIfDue renews all of it at once, and StartRun later reads the
 * abilities back by slot.
 */
#include "screens/challenge/daily_challenge.h"

#include <vector>

#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/constants.h"
#include "data/user_data.h"
#include "platform/core/random.h"
#include "screens/run/ability_pool.h"

namespace brakkon::DailyChallenge {
namespace {

// The sets that are there from the start; each of the others comes with a stage of abilityUnlockStage.
constexpr int kBasicSets = 3;

// Set 3 needs the stage in abilityUnlockStage[0], set 4 the one in [1], and so on. Leaving out the
// present set still leaves two basic ones to pick from.
int DrawSetIndex(int stage) {
  std::vector<int> candidates;
  for (int index = 0; index < std::ssize(Constants::specialModeAbility); ++index) {
    const bool isAvailable = index < kBasicSets || stage >= Constants::abilityUnlockStage[index - kBasicSets];
    if (isAvailable && index != UserData::GetSpecialModeAbilitySetIndex()) candidates.push_back(index);
  }
  return Random().Pick(candidates);
}

}  // namespace

bool IsLevelOpen(ModeLevel level) {
  // Reaching the unlock stage is not enough; the player must be past it.
  return UserData::Instance->currentStage > Constants::SpecialModeUnlockStage[level];
}

void TurnDayIfDue() {
  if (UserData::GetSpecialModeRefreshDate() >= DateTime::Now()) return;
  UserData::SetSpecialModeRefreshDate(DateTime::Today().AddDays(1));
  for (int level = 0; level < kModeLevelCount; ++level) {
    UserData::SetIsSpecialModeClear(static_cast<ModeLevel>(level), false);
  }
  // This also saves, which stores the new date and the reset flags along with the abilities.
  DrawAbilities();
}

void DrawAbilities() {
  const int stage = UserData::Instance->currentStage;
  const int setIndex = DrawSetIndex(stage);
  UserData::SetSpecialModeAbilitySetIndex(setIndex);
  const Constants::AbilitySet& set = Constants::specialModeAbility[setIndex];
  std::vector<AbilityType> pool = UnlockedAbilities(stage);
  std::erase(pool, AbilityType::Heal);
  for (int i = 0; i < kAbilityCount; ++i) {
    // The set fills the first slots and random unlocked abilities the rest: a set of two leaves
    // slots 2 to 5 to the pool. Each ability used is erased from the pool, so no random pick
    // repeats an earlier slot.
    const AbilityType ability = i < std::ssize(set) ? set[i] : Random().Pick(pool);
    std::erase(pool, ability);
    UserData::SetSpecialModeAbility(i, ability);
  }
  UserData::SaveData();
}

void StartRun(ModeLevel level, int abilityCount) {
  for (int i = 0; i < abilityCount; ++i) TankController::Instance->AddAbility(UserData::GetSpecialModeAbility(i));
  InGameManager::Instance->StartSpecialModeWave(level);
}

}  // namespace brakkon::DailyChallenge
