/*
 * Fills a Settings from a JSON resource by walking one table that pairs each JSON name with the
 * string field it goes to. Every name in the table is required, and the first that is absent or
 * not a text ends the load with an exception, so no half-filled Settings gets out.
 */
#include "platform/storage/settings.h"

#include <stdexcept>
#include <utility>

#include "platform/storage/json.h"
#include "platform/storage/resources.h"

namespace brakkon {
namespace {

// Pointers to members let one loop fill all these fields. A new setting needs its row here, since
// LoadSettings visits nothing else, and a name in the file without a row is ignored.
constexpr std::pair<const char*, std::string Settings::*> kFields[] = {
    {"applicationId", &Settings::applicationId},
    {"gameId", &Settings::gameId},
    {"recordLibraryName", &Settings::recordLibraryName},
    {"recordListTypeName", &Settings::recordListTypeName},
    {"adsApplicationId", &Settings::adsApplicationId},
    {"placementId", &Settings::placementId},
    {"amPlacementId", &Settings::amPlacementId},
    {"interstitialPlacementId", &Settings::interstitialPlacementId},
    {"amInterstitialPlacementId", &Settings::amInterstitialPlacementId},
    {"gameServicesApplicationId", &Settings::gameServicesApplicationId},
    {"stageLeaderboardId", &Settings::stageLeaderboardId},
    {"dashAchievementId", &Settings::dashAchievementId},
    {"cubeShooterAchievementId", &Settings::cubeShooterAchievementId},
    {"chaserAchievementId", &Settings::chaserAchievementId},
    {"laserAchievementId", &Settings::laserAchievementId},
    {"dropTheCubeAchievementId", &Settings::dropTheCubeAchievementId},
    {"tinyAchievementId", &Settings::tinyAchievementId},
    {"absorbAchievementId", &Settings::absorbAchievementId},
    {"snakeAchievementId", &Settings::snakeAchievementId},
    {"timeServerHost", &Settings::timeServerHost},
    {"crossPromotionHost", &Settings::crossPromotionHost},
    {"consentHost", &Settings::consentHost},
    {"rewardServiceHost", &Settings::rewardServiceHost},
    {"helpCentreHost", &Settings::helpCentreHost},
    {"androidStoreHost", &Settings::androidStoreHost},
    {"appStoreHost", &Settings::appStoreHost},
    {"developerId", &Settings::developerId},
    {"socialPageUrl", &Settings::socialPageUrl},
    {"homePageUrl", &Settings::homePageUrl},
    {"androidStorePageUrl", &Settings::androidStorePageUrl},
    {"iosStorePageUrl", &Settings::iosStorePageUrl},
};

}  // namespace

Settings LoadSettings(const Resources& resources) {
  const std::string path = "settings.json";
  // ReadText throws on its own when the resource cannot be read.
  const std::optional<Json> object = Json::Parse(resources.ReadText(path));
  if (!object || !object->Is(Json::Kind::Object)) throw std::runtime_error(path + " is not a JSON object");

  Settings settings;
  for (const auto& [name, field] : kFields) {
    // A missing name yields the null that operator[] shares, so the one test for a text covers
    // both cases. An empty text passes.
    const Json& value = (*object)[name];
    if (!value.Is(Json::Kind::Text)) throw std::runtime_error(path + ": \"" + name + "\" is missing or not a text");
    settings.*field = value.Text();
  }
  return settings;
}

}  // namespace brakkon
