#pragma once

#include <gtest/gtest.h>

#include "arsenal/tank_weapon_controller.h"
#include "data/user_config.h"
#include "screens/run/ability_select_ui_controller.h"
#include "support/run_moments.h"

namespace brakkon {

// The real game, in the lobby at first, with shortcuts through a run. The tank gets no abilities and never shoots.
struct Arena {
  static constexpr float kOverkill = -1e30f;

  explicit Arena(int stage, HeadlessOptions options = {}) : Arena(RecordAt(stage), std::move(options)) {}
  explicit Arena(const UserData& record, HeadlessOptions options = {})
      : game(Saved(record, std::move(options))), player(game) {
    player.GoToLobby();
  }

  static bool IsPickOpen() { return AbilitySelectUIController::Instance->IsOpen(); }

  void StartAt(int wave) {
    StartAtPick(player, wave);
    player.WaitFor(Player::kPick);
  }

  static void SkipPick() {
    Driver().ProcessNextWave();
    AbilitySelectUIController::Instance->CloseUI();
  }

  // From a pick to the moment at which the tank is let go.
  void EnterWave() {
    SkipPick();
    ASSERT_TRUE(game.RunUntil([] { return Tank().TankWeapon->IsFireEnabled; }, 4));
  }

  void FightAt(int wave) {
    StartAt(wave);
    EnterWave();
  }

  // Kills all, with whatever splits off, and stops before the wave's end is noticed.
  void KillAll() {
    ASSERT_TRUE(game.RunUntil([] {
      for (size_t i = Enemies().size(); i-- > 0;) {
        if (i < Enemies().size()) Enemies()[i]->AddHp(kOverkill, true, kForward);
      }
      return Enemies().empty();
    }));
  }

  void WinWave() {
    KillAll();
    game.Run(0.2);
  }

  void Leave() {
    player.Back();
    player.Tap("PauseUIController/exitButton");
  }

  int CountEvents(const std::string& name) const { return std::ranges::count(game.analytics.events, name); }

  HeadlessGame game;
  Player player;
};

}  // namespace brakkon
