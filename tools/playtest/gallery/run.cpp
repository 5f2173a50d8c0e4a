/*
 * Takes the pictures of a run: fight, defeat, victory, extra gold wave and challenge. Each part
 * opens its own visit, so none depends on what another did to its record. To reach rare moments
 * quickly, the parts mix real taps with direct changes to the battle's singletons, such as the
 * wave index, the tank's health or the list of enemies. Such changes come after the run has
 * started.
 */
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_gift_controller.h"
#include "battle/in_game_manager.h"
#include "platform/ui/canvas_particles.h"
#include "playtest/gallery/gallery.h"
#include "screens/run/ability_pool.h"
#include "screens/run/in_game_gift_ui_controller.h"
#include "support/run_moments.h"

namespace brakkon {
namespace {

constexpr Thumbs kFighting{.move = {0.6f, 0, 0.8f}, .aim = {0.7f, 0, 0.7f}};

// The second argument grows with the stage: stage 12 passes 36. The triple time is there before
// the run starts.
UserData BoostedRecord(int stage) {
  UserData record = RecordAt(stage, 3 * stage);
  record.remainTripleTime = 5000;
  record.gem = 120;
  return record;
}

// The thumbs are held anew for every frame and are not lifted at the end. A caller that wants to
// tap next lifts them first.
void Fight(Visit& visit, int frames) {
  for (int frame = 0; frame < frames; ++frame) visit.player.Hold(kFighting);
}

// Counts 87 cubes one by one, as a fight would, so that the screens that follow have earnings to
// show. It needs a run in progress.
void EarnSomething() {
  for (int cube = 0; cube < 87; ++cube) InGameManager::Instance->AddEliminateCount(1);
}

void ShootFight(const GallerySettings& gallery) {
  Visit visit(gallery, BoostedRecord(12));
  TankController& tank = *TankController::Instance;
  visit.player.StartRun();
  visit.ShootSettled("pick");
  visit.player.Tap("abilityButton0");
  visit.ShootSettled("pick_selected");
  visit.player.Tap("selectButton");
  visit.ShootSettled("banner_wave", 0.7);

  visit.game.Run(2.5);
  for (AbilityType ability : {AbilityType::Frenzy, AbilityType::Rampage, AbilityType::EscapeSystem,
                              AbilityType::MultiShot, AbilityType::Critical, AbilityType::MinigunDrone}) {
    GrantAbility(ability);
  }
  tank.TankWeapon->SetOnRampage();
  Fight(visit, 40);
  // Takes three tenths of the full health, so the bar in the picture is visibly not full: a tank
  // with 200 points would lose 60.
  tank.AddHp(-0.3f * tank.MaxHp);
  Fight(visit, 15);
  visit.Shoot("hud");
  visit.player.LiftThumbs();

  EarnSomething();
  visit.player.Tap("pauseButton");
  visit.ShootSettled("pause");
  visit.player.Tap("abilityIconButton1");
  visit.ShootSettled("pause_ability");
  visit.player.Tap("resumeButton");

  WinWaveWithGift(visit.game);
  visit.ShootSettled("roulette");
  visit.player.Tap("rewardButton");
  visit.ShootSettled("roulette_spin", 2);
  (void)visit.game.RunUntil([] { return InGameGiftUIController::Instance->prizeFx->ParticleCount() > 0; });
  // The wait above ends with the first particles of the prize, so this delay counts from the burst
  // and not from the tap.
  visit.ShootSettled("roulette_prize", 0.22);
}

void ShootDefeat(const GallerySettings& gallery) {
  Visit visit(gallery, BoostedRecord(8), {.platform = PlatformKind::Android});
  StartAtWave(visit.game, visit.player, 7);
  visit.Shoot("hud_phone");

  // A reference to the live list, not a copy: the loop below ends only because ReturnEnemy
  // shortens this very list. With eight enemies it sends back the last three.
  std::vector<EnemyController*>& enemies = EnemyManager::Instance->EnemyList;
  while (enemies.size() > 5) enemies.back()->ReturnEnemy();
  TankController& tank = *TankController::Instance;
  // The tank goes to the far left and the gift box to the far right, 26 units apart, so that the
  // box lies off the screen and needs an arrow.
  tank.Owner().SetPosition({-13, 0, -10});
  tank.AddHp(-0.75f * tank.MaxHp);
  InGameGiftController::Instance->SetOnGiftBox({13, 0, -10});
  visit.ShootSettled("edge_arrows", 1);

  EarnSomething();
  LoseTank(visit.game);
  visit.ShootSettled("revive");
  visit.player.Tap("exitButton");
  visit.ShootSettled("game_over_counting", 0.8);
  visit.ShootSettled("game_over", 1.6);
  visit.player.StartRun();
  visit.ShootSettled("starter_offer");
}

void ShootVictory(const GallerySettings& gallery) {
  Visit visit(gallery, RecordAt(3, 10));
  visit.player.StartRun();
  // Set one short of the boss wave, so that the pick that follows leads into it without playing
  // the waves between.
  InGameManager::Instance->WaveIndex = InGameManager::kBossWave - 1;
  visit.player.Pick();
  visit.ShootSettled("banner_boss", 0.7);
  visit.game.Run(2.5);
  EarnSomething();
  WinWave(visit.game);
  visit.ShootSettled("stage_clear", 2.2);
  visit.player.Tap("closeButton");
  visit.ShootSettled("ability_unlock", 1.6);
}

void ShootExtraGoldWave(const GallerySettings& gallery) {
  Visit visit(gallery, BoostedRecord(4));
  StartAtWave(visit.game, visit.player, InGameManager::kBossWave);
  EarnSomething();
  // The arena is emptied before the wave is declared finished, so no enemy of the boss wave is
  // left over in the extra one.
  EnemyManager::Instance->EnemyReset();
  InGameManager::Instance->ProcessWaveFinish();
  visit.ShootSettled("banner_extra_gold", 1.25);
  visit.ShootSettled("pick_extra_gold", 1.6);
  visit.player.Pick();
  visit.ShootSettled("banner_extra_gold_wave", 0.7);
  visit.player.PlayUntil([] { return InGameManager::Instance->ExtraGoldWaveTime < 22; });
  // A single point is enough for the glow of a hit, which is still visible 0.3 seconds later.
  TankController::Instance->AddHp(-1);
  visit.ShootSettled("hud_extra_gold", 0.3);
  visit.player.PlayToResult();
  visit.ShootSettled("stage_clear_extra_gold", 1);
}

void ShootChallenge(const GallerySettings& gallery) {
  Visit visit(gallery, RecordAt(16, 60));
  StartAtWave(visit.game, visit.player, 1);
  // The normal run is ended first; the challenge then starts from a finished game.
  InGameManager::Instance->FinishGame();
  InGameManager::Instance->StartSpecialModeWave(ModeLevel::Hard);
  visit.ShootSettled("pick_challenge");
  EnterWave(visit.game, visit.player);
  visit.Shoot("hud_challenge");
  visit.player.Back();
  visit.ShootSettled("pause_challenge");
}

const GalleryArea kArea("run", [](const GallerySettings& gallery) {
  for (auto* shoot : {ShootFight, ShootDefeat, ShootVictory, ShootExtraGoldWave, ShootChallenge}) shoot(gallery);
});

}  // namespace
}  // namespace brakkon
