/*
 * Follows a first session on a single visit that begins at start-up instead of in the lobby, so
 * the logo can be caught. The bot plays on between the pictures, which makes each one depend on
 * the fight before it.
 */
#include "battle/in_game_manager.h"
#include "playtest/gallery/gallery.h"

namespace brakkon {
namespace {

// What a new player sees, from the logo to the first result.
void ShootOpening(const GallerySettings& gallery) {
  Visit visit(gallery, RecordAt(1), {}, Visit::From::StartUp);
  visit.ShootSettled("1_logo", 0.8);
  visit.player.GoToLobby();
  visit.Shoot("2_lobby");
  visit.player.StartRun();
  visit.ShootSettled("3_pick");
  for (const int wave : {1, 5, 9}) {
    visit.player.PlayUntil([&] { return InGameManager::Instance->WaveIndex == wave; });
    // Fixed once, before the wait, so the target does not move along with the clock.
    const double moment = Time::Elapsed() + (wave == 1 ? 3.4 : 4.5);
    visit.player.PlayUntil([&] { return Time::Elapsed() >= moment; });
    visit.Shoot(fmt::format("4_wave_{}", wave));
  }
  visit.player.PlayToResult();
  visit.Shoot("5_result");
}

const GalleryArea kArea("opening", ShootOpening);

}  // namespace
}  // namespace brakkon
