#include "playtest/gallery/gallery.h"
#include "support/run_moments.h"

namespace brakkon {
namespace {

// A whole run with escorts, as the bot plays it: a few moments of its last two waves. The README's picture is one.
void ShootLateFight(const GallerySettings& gallery) {
  UserData record = RichRecord();
  record.currentStage = 15;
  record.upgradeLevel = {300, 45, 50};
  record.selectedTankIndex = ToIndex(TankType::MammothMk2);
  record.secondSubTankIndex = ToIndex(TankType::Plasma);
  Visit visit(gallery, record);
  visit.player.takesRewards = true;
  visit.player.favourites = {AbilityType::MultiShot, AbilityType::RevolveShuriken, AbilityType::Shield,
                             AbilityType::Icicle};
  visit.player.StartRun();
  for (const int wave : {9, 10}) {
    visit.player.PlayUntil([&] { return Driver().WaveIndex == wave; });
    const double start = Time::Elapsed();
    for (const int seconds : {5, 7, 9, 11}) {
      visit.player.PlayUntil([&] { return Time::Elapsed() >= start + seconds; });
      visit.Shoot(fmt::format("wave_{}_{:02}", wave, seconds));
    }
  }
}

const GalleryArea kArea("late_fight", ShootLateFight);

}  // namespace
}  // namespace brakkon
