/*
 * Fills the achievement and leaderboard screens and lends them to the game services. Awake
 * registers LocalServicesScreens with the services, whose calls it then passes on to the two
 * screen instances until OnDestroy.
 */
#include "services/game_services_screens.h"

#include "data/localization_parsing_manager.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/mobile_social_platform_manager.h"

namespace brakkon {

void AchievementUIController::SetOnUI(const std::set<std::string>& unlockedIds) {
  Open();
  ShowMedals(unlockedIds);
}

// Medals and achievement ids are matched by position, so both lists must keep the same order and
// there may be no more medals than ids. With three of eight unlocked the text reads "3/8".
void AchievementUIController::ShowMedals(const std::set<std::string>& unlockedIds) {
  const std::vector<std::string> ids = MobileSocialPlatformManager::BossAchievementIds();
  int count = 0;
  for (size_t i = 0; i < medals.size(); ++i) {
    const bool isUnlocked = unlockedIds.contains(ids[i]);
    medals[i].picture->style.greyed = !isUnlocked;
    medals[i].picture->color.a = isUnlocked ? 1 : 0.45f;
    medals[i].lockedUI->SetActive(!isUnlocked);
    count += isUnlocked;
  }
  countText->text = fmt::format("{}/{}", count, medals.size());
}

void LeaderboardUIController::SetOnUI(std::optional<std::int64_t> bestStage) {
  Open();
  // Exactly one of the two objects is active, so an old stage text is never seen when there is no
  // best stage.
  entryUI->SetActive(bestStage.has_value());
  emptyUI->SetActive(!bestStage);
  if (bestStage) stageText->text = Localized("Stage_title", std::to_string(*bestStage));
}

void LocalServicesScreens::ShowAchievements(const std::set<std::string>& unlockedIds) {
  AchievementUIController::Instance->SetOnUI(unlockedIds);
}

void LocalServicesScreens::UpdateAchievements(const std::set<std::string>& unlockedIds) {
  AchievementUIController& screen = *AchievementUIController::Instance;
  // A closed screen needs no update, because opening it fills the medals afresh.
  if (screen.IsOpen()) screen.ShowMedals(unlockedIds);
}

void LocalServicesScreens::ShowLeaderboard(const std::string& /*leaderboardId*/,
                                           std::optional<std::int64_t> bestScore) {
  LeaderboardUIController::Instance->SetOnUI(bestScore);
}

void LocalServicesScreens::Awake() { Outside().gameServices->SetScreens(this); }

// The services hold a plain pointer to this component, so it is withdrawn before the component
// goes.
void LocalServicesScreens::OnDestroy() { Outside().gameServices->SetScreens(nullptr); }

}  // namespace brakkon
