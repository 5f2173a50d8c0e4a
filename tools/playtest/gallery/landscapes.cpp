#include "battle/day_night_controller.h"
#include "battle/fx_manager.h"
#include "platform/graphics/lighting.h"
#include "playtest/gallery/gallery.h"
#include "support/run_moments.h"

namespace brakkon {
namespace {

// Every background in the lobby, and in a fight at noon and at midnight.
void ShootLandscapes(const GallerySettings& gallery) {
  // On a stage like this one, each return to the lobby brings another background.
  UserData record = RichRecord();
  record.currentStage = 40;
  Visit visit(gallery, record);
  DayNightController& day = *DirectionalLight::All().front()->Owner().Get<DayNightController>();
  const FxManager& fx = *FxManager::Instance;

  std::vector<bool> isShot(fx.stagePrefab.size());
  while (std::ranges::count(isShot, false) > 0) {
    const int index = fx.currentStageIndex;
    if (!isShot[index]) visit.Shoot(fmt::format("{}_lobby", index));
    StartAtWave(visit.game, visit.player, 7);
    if (!isShot[index]) {
      const double moment = Time::Elapsed() + 2;
      visit.player.PlayUntil([&] { return Time::Elapsed() > moment; });
      for (const auto& [name, time] : {std::pair("midnight", 0.0f), {"noon", 0.5f}}) {
        day.cycleNormalizeTime = time;
        visit.Shoot(fmt::format("{}_{}", index, name));
      }
    }
    isShot[index] = true;
    visit.player.GoToLobby();
  }
}

const GalleryArea kArea("landscapes", ShootLandscapes);

}  // namespace
}  // namespace brakkon
