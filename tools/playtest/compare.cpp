#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/localization_parsing_manager.h"
#include "data/user_config.h"
#include "playtest/commands.h"
#include "screens/ability_button_ui_controller.h"
#include "screens/lobby/tank_facts.h"
#include "screens/run/ability_pool.h"
#include "screens/run/ability_select_ui_controller.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {
namespace {

using enum AbilityType;

constexpr std::array kWaves{5, 8, InGameManager::kBossWave};
// Nothing ends a fight early, and a float still counts every hit.
constexpr float kSpareLives = 100;

// What the bot takes into its fights.
struct Entrant {
  std::string name;
  UserData record;
  std::vector<AbilityType> abilities = {};
};

// Of one pass through the waves. Hit points are counted in full tanks.
struct Score {
  double cubeSeconds = 0;
  double bossSeconds = 0;
  double hpLost = 0;
};

std::vector<Entrant> Tanks(const UserData& base, int UserData::*place) {
  std::vector<Entrant> entrants;
  for (int tank = 0; tank < kTankCount; ++tank) {
    Entrant& entrant = entrants.emplace_back(Localized(TankNameKey(static_cast<TankType>(tank))), base);
    entrant.record.isTankUnlocked[tank] = true;
    entrant.record.*place = tank;
  }
  // The Destroyer alone sets the mark; it cannot escort itself.
  entrants.front().record = base;
  return entrants;
}

std::vector<Entrant> Abilities(const UserData& base) {
  std::vector<Entrant> entrants{{"none", base}};
  for (int index = 0; index < kRunAbilityCount; ++index) {
    const auto ability = static_cast<AbilityType>(index);
    if (ability != Heal) entrants.push_back({Localized(AbilityNameKey(ability)), base, {ability}});
  }
  return entrants;
}

// Each at its highest level, with abilities that the talents work on.
std::vector<Entrant> Talents(const UserData& base) {
  using enum TalentType;
  const std::vector kit{MinigunDrone, Shield, BouncingShuriken, Rampage};
  std::vector<Entrant> entrants{{"none", base, kit}};
  for (const TalentType talent : {GiantKiller, SelfRepair, ReinforceBullet, ReinforceArmour, ReinforceDrone,
                                  ReinforceShield, ReinforceBuffSystem, MultiShuriken, UpgradeInvincibility}) {
    Entrant& entrant = entrants.emplace_back(Localized(fmt::format("Tech_{}_title", ToIndex(talent))), base, kit);
    entrant.record.talentLevelList[talent] = UserConfig::Instance->technologyMaxLevel[talent];
  }
  return entrants;
}

std::vector<Entrant> Entrants(const std::string& what, const UserData& base) {
  // Names and levels are known only to a game that has started.
  HeadlessGame game(Saved(base));
  Player(game).GoToLobby();
  if (what == "abilities") return Abilities(base);
  if (what == "talents") return Talents(base);
  return Tanks(base, what == "tanks" ? &UserData::selectedTankIndex : &UserData::firstSubTankIndex);
}

// Goes from the open pick into that wave without taking anything, and fights it out.
double FightWave(Player& player, int wave) {
  InGameManager& run = *InGameManager::Instance;
  AbilitySelectUIController& pick = *AbilitySelectUIController::Instance;
  player.WaitFor(Player::kPick);
  run.WaveIndex = wave - 1;
  run.ProcessNextWave();
  pick.CloseUI();
  const double start = Time::Elapsed();
  player.PlayUntil([&] {
    // The roulette would give it an ability.
    TankController::Instance->IsInGameGiftGet = false;
    return pick.IsOpen() || run.IsRunSettled();
  });
  return Time::Elapsed() - start;
}

void AddPass(const Entrant& entrant, uint64_t seed, Score& score) {
  HeadlessGame game(Saved(entrant.record, {.seed = seed}));
  Player player(game, seed);
  player.StartRun();
  TankController& tank = *TankController::Instance;
  for (const AbilityType ability : entrant.abilities) GrantAbility(ability);
  const float fullHp = tank.MaxHp;
  tank.MaxHp = tank.CurrentHp = fullHp * kSpareLives;
  for (const int wave : kWaves) {
    (wave == InGameManager::kBossWave ? score.bossSeconds : score.cubeSeconds) += FightWave(player, wave);
  }
  score.hpLost += (tank.MaxHp - tank.CurrentHp) / fullHp;
}

}  // namespace

// Sends the bot through the same waves with one thing changed at a time. The first row has nothing.
void RunCompare(Arguments& arguments) {
  const std::string what = arguments.Choice("what", {"tanks", "escorts", "abilities", "talents"});
  const std::string only = arguments.Text("only");
  const int seed = arguments.Number("seed", 1);
  const int runs = arguments.Number("runs", 8);
  // Every fifth stage always has the same boss.
  UserData base = RecordAt(arguments.Number("stage", 15), arguments.Number("level", 200));
  base.isFirstSlotUnlock = true;
  arguments.Finish();

  fmt::print("{:24} cubes s  boss s  hp lost\n", what);
  for (const Entrant& entrant : Entrants(what, base)) {
    if (entrant.name.find(only) == std::string::npos) continue;
    Score score;
    for (int run = 0; run < runs; ++run) AddPass(entrant, seed + run, score);
    fmt::print("{:24} {:7.0f} {:7.0f} {:6.0f} %\n", entrant.name, score.cubeSeconds / runs, score.bossSeconds / runs,
               score.hpLost * 100 / runs);
    std::fflush(stdout);
  }
}

}  // namespace brakkon
