#pragma once

#include <string>

namespace brakkon {

class Resources;

// The build's hosts, links and identifiers, from resources/settings.json. An empty host or link means that there is
// no such service: its request fails at once and its link does nothing. `MakeUrl` turns a host into an address.
struct Settings {
  std::string applicationId;
  std::string gameId;

  // The names that a saved record gives to the game's code library and to its list of ints.
  std::string recordLibraryName;
  std::string recordListTypeName;

  std::string adsApplicationId;
  std::string placementId;
  std::string amPlacementId;
  std::string interstitialPlacementId;
  std::string amInterstitialPlacementId;

  std::string gameServicesApplicationId;
  std::string stageLeaderboardId;
  std::string dashAchievementId;
  std::string cubeShooterAchievementId;
  std::string chaserAchievementId;
  std::string laserAchievementId;
  std::string dropTheCubeAchievementId;
  std::string tinyAchievementId;
  std::string absorbAchievementId;
  std::string snakeAchievementId;

  std::string timeServerHost;
  std::string crossPromotionHost;
  std::string consentHost;
  std::string rewardServiceHost;
  std::string helpCentreHost;
  std::string androidStoreHost;
  std::string appStoreHost;

  std::string developerId;
  std::string socialPageUrl;
  std::string homePageUrl;
  std::string androidStorePageUrl;
  std::string iosStorePageUrl;
};

// Throws an error that names the setting at fault.
Settings LoadSettings(const Resources& resources);

}  // namespace brakkon
