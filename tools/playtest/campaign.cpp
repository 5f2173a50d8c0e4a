#include <stdexcept>

#include "arsenal/tank_controller.h"
#include "battle/in_game_manager.h"
#include "data/user_config.h"
#include "playtest/commands.h"
#include "support/player.h"
#include "support/records.h"
#include "support/temporary_folder.h"

namespace brakkon {
namespace {

constexpr int kMostAttempts = 12;

// A new player who works through the stages, and spends what they earn between runs.
class Campaign {
 public:
  Campaign(uint64_t seed, bool buysUpgrades)
      : game({.seed = seed, .boot = true, .playerFolder = folder.Path()}), player(game, seed), buys(buysUpgrades) {
    player.takesRewards = true;
    player.GoToLobby();
  }

  void ClearStage() {
    const UserData& record = *UserData::Instance;
    const int stage = record.currentStage;
    const double start = Time::RealElapsed();
    const PerUpgrade<int> levels = record.upgradeLevel;
    int attempts = 0;
    while (record.currentStage == stage) {
      if (++attempts > kMostAttempts)
        throw std::runtime_error(fmt::format("stage {} was lost {} times", stage, kMostAttempts));
      PlayRun();
      if (buys) BuyUpgrades();
    }
    fmt::print(
        "stage {:3}  attempts {:2}  minutes {:5.1f}  boss seconds {:3.0f}  hours in all {:5.2f}  levels {} {} {}\n",
        stage, attempts, (Time::RealElapsed() - start) / 60, bossSeconds, Time::RealElapsed() / 3600,
        levels[UpgradeType::Hp], levels[UpgradeType::Attack], levels[UpgradeType::Gold]);
  }

 private:
  void PlayRun() {
    const InGameManager& run = *InGameManager::Instance;
    bossSeconds = 0;
    player.StartRun();
    player.PlayUntil([&] {
      if (run.WaveIndex == InGameManager::kBossWave && !run.IsRunSettled()) bossSeconds += Time::Delta();
      return false;
    });
    for (const char* bonus : {"goldBonusX5_Button", "goldBonusX10_Button"}) {
      if (Player::CanTap(bonus)) player.Tap(bonus);
    }
    player.GoToLobby();
  }

  // The cheapest first, for as long as a tap buys something.
  void BuyUpgrades() {
    const UserData& record = *UserData::Instance;
    const auto cost = [&](UpgradeType type) {
      return UserConfig::Instance->GetLevelUpCost(type, record.upgradeLevel[type]);
    };
    for (bool bought = true; bought;) {
      const UpgradeType type = std::ranges::min({UpgradeType::Attack, UpgradeType::Hp, UpgradeType::Gold}, {},
                                                [&](UpgradeType t) { return ToDouble(cost(t)); });
      const int level = record.upgradeLevel[type];
      player.Tap(fmt::format("MainUIController/upgradeButton{}", ToIndex(type)));
      bought = record.upgradeLevel[type] > level;
    }
  }

  TemporaryFolder folder;
  HeadlessGame game;
  Player player;
  bool buys;
  double bossSeconds = 0;
};

}  // namespace

void RunCampaign(Arguments& arguments) {
  const int seed = arguments.Number("seed", 1);
  const int stages = arguments.Number("stages", 3);
  const bool buys = arguments.Text("buys", "yes") == "yes";
  arguments.Finish();

  Campaign campaign(seed, buys);
  for (int stage = 1; stage <= stages; ++stage) campaign.ClearStage();
}

}  // namespace brakkon
