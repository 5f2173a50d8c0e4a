#pragma once

#include <vector>

#include "platform/online/game_services.h"
#include "screens/panel_controller.h"

namespace brakkon {

class Image;
class Text;

// The medals for the eight bosses.
class AchievementUIController : public Screen<AchievementUIController> {
 public:
  struct Medal {
    Image* picture = nullptr;
    Object* lockedUI = nullptr;
  };

  void SetOnUI(const std::set<std::string>& unlockedIds);
  void ShowMedals(const std::set<std::string>& unlockedIds);

  // In the order in which the stages introduce the bosses.
  std::vector<Medal> medals;
  Text* countText = nullptr;
};

// The best stage that this profile has reached.
class LeaderboardUIController : public Screen<LeaderboardUIController> {
 public:
  void SetOnUI(std::optional<std::int64_t> bestStage);

  Object* entryUI = nullptr;
  Text* stageText = nullptr;
  Object* emptyUI = nullptr;
};

// Lends those two to the desktop's game services, which have no screens of their own, for as long as the scene lasts.
class LocalServicesScreens : public Component, public GameServicesScreens {
 public:
  void ShowAchievements(const std::set<std::string>& unlockedIds) override;
  void UpdateAchievements(const std::set<std::string>& unlockedIds) override;
  void ShowLeaderboard(const std::string& leaderboardId, std::optional<std::int64_t> bestScore) override;

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace brakkon
