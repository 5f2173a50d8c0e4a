/*
 * Plays the daily challenge in two visits and photographs its screens: one run that is cleared and
 * replayed, and one that fails. The numbers in the names run on from the first visit to the
 * second.
 */
#include "playtest/gallery/gallery.h"

namespace brakkon {
namespace {

void ShootClear(const GallerySettings& gallery) {
  Visit visit(gallery, RecordAt(12, 300));
  visit.player.Tap("infiniteModeButton");
  visit.ShootSettled("1_free");
  visit.player.Tap("hardModeButton");
  visit.player.Tap("challengeModeInfoButton");
  visit.ShootSettled("2_locked");
  visit.player.Tap("easyModeButton");
  visit.player.Tap("refreshAdButton");
  visit.ShootSettled("3_reroll", 3);
  visit.player.Back();
  visit.player.Tap("SpecialModeUIController/playButton");
  visit.player.PlayToResult();
  visit.ShootSettled("4_clear");
  visit.player.GoToLobby();
  visit.player.Tap("infiniteModeButton");
  visit.ShootSettled("5_replay");
}

void ShootFailure(const GallerySettings& gallery) {
  Visit visit(gallery, RecordAt(30));
  // A tank that neither shoots nor moves loses the run, which the failure picture needs.
  visit.player.shoots = visit.player.moves = false;
  visit.player.Tap("infiniteModeButton");
  visit.player.Tap("hardModeButton");
  visit.player.Tap("SpecialModeUIController/playButton");
  visit.player.PlayToResult();
  visit.ShootSettled("6_failed");
}

const GalleryArea kArea("challenge", [](const GallerySettings& gallery) {
  ShootClear(gallery);
  ShootFailure(gallery);
});

}  // namespace
}  // namespace brakkon
