/*
 * Takes the pictures of the research screen: the offer, three talents, a roll, a lack of gears and
 * everything learnt. The record starts with gears for the roll but not for another one, which is
 * what the fourth picture relies on.
 */
#include "data/user_config.h"
#include "playtest/gallery/gallery.h"

namespace brakkon {
namespace {

void ShootResearch(const GallerySettings& gallery) {
  UserData record = RecordAt(12);
  record.talentLevelList = {{2, 3, 0, 1, 4, 0, 2, 0, 0, 1, 1, 0}};
  record.rouletteCount = 14;
  record.gear = 60;
  Visit visit(gallery, record);
  visit.player.Tap("technologyButton");
  visit.ShootSettled("1_offer");
  for (const TalentType talent : {TalentType::SelfRepair, TalentType::ReinforceDrone, TalentType::EarthquakeTank}) {
    visit.player.Tap(fmt::format("talentButton{}", ToIndex(talent)));
    visit.ShootSettled(fmt::format("2_talent_{:02}", ToIndex(talent)));
    visit.player.Back();
  }
  visit.player.Tap("upgradeButton");
  visit.ShootSettled("3_rolling", 2);
  visit.player.Tap("closeButton");
  visit.player.Tap("technologyButton");
  visit.ShootSettled("4_too_few_gears");

  visit.player.Back();
  // Written straight into the live record while the screen is closed; opening it again then shows
  // the new levels.
  UserData::Instance->talentLevelList = UserConfig::Instance->technologyMaxLevel;
  visit.player.Tap("technologyButton");
  visit.ShootSettled("5_complete");
}

const GalleryArea kArea("research", ShootResearch);

}  // namespace
}  // namespace brakkon
