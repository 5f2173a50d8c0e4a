/*
 * Simulates a player's progress through the stages and prints a table row for each one cleared.
 * ClearStage repeats runs until the record's stage changes; a player who buys does errands and
 * tries the challenges before each run. FinishRun plays stage runs and challenges alike, and
 * gathers its figures in the condition that it passes to PlayUntil. Progress itself lives in the
 * game's UserData, while Campaign keeps the player's day and random choices.
 */
#include <stdexcept>

#include "arsenal/tank_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "data/localization_parsing_manager.h"
#include "playtest/commands.h"
#include "playtest/errands.h"
#include "screens/lobby/tank_facts.h"
#include "support/records.h"
#include "support/temporary_folder.h"

namespace brakkon {
namespace {

using enum AbilityType;

// Failing a stage this often ends the campaign with an exception.
constexpr int kMostAttempts = 12;
// It plays for this long every day.
constexpr double kSitting = DateTime::kSecondsPerHour;

// What looks strong on the pick's cards. It overlooks some of them in every run, and else picks at random.
constexpr std::array kTempting{DoubleShot, MultiShot,    AttackUp,     AttackSpeedUp, Critical,       Shield,
                               Furry,      PiercingShot, MinigunDrone, FlameNova,     GuardianTurret, ThunderStorm};
// Drawn separately for each of the twelve abilities, so a run favours 12 * 0.7 = 8.4 of them on
// average.
constexpr float kChanceToNotice = 0.7f;
constexpr float kHpShareToHeal = 0.5f;
constexpr double kReadingTime = 2;

struct CampaignOptions {
  int seed = 1;
  // A player who does not buy never visits the lobby's other screens either, but still takes what a run offers.
  bool buys = true;
  bool usesKeys = false;
};

// Of one run.
struct RunFigures {
  double seconds = 0;
  double bossSeconds = 0;
  std::string boss;
  // A share from 0 to 1 that starts full and only falls; 0.35 is printed as 35 %.
  float lowestHpShare = 1;
  double gold = 0;
};

// A new player who works through the stages, takes every free reward, and spends what they earn between runs.
class Campaign {
 public:
  explicit Campaign(const CampaignOptions& options)
      : game({.seed = static_cast<uint64_t>(options.seed), .boot = true, .playerFolder = folder.Path()}),
        player(game, options.seed),
        errands(game, player),
        random(options.seed),
        buys(options.buys) {
    player.takesRewards = true;
    player.readingTime = kReadingTime;
    if (options.usesKeys) player.UseKeys();
    player.GoToLobby();
    if (buys) errands.TakeFreeGems();
  }

  static void PrintHeading() {
    fmt::print("stage tries | run s  boss s  least hp     gold | hours  hp atk gold talents  gems | boss, tank\n");
  }

  // Prints the winning run's figures, and what the player took into that run.
  void ClearStage() {
    // A reference, so currentStage below is read anew after each run, while stage keeps the value
    // from before the first attempt.
    const UserData& record = *UserData::Instance;
    const int stage = record.currentStage;
    for (int attempt = 1; attempt <= kMostAttempts; ++attempt) {
      if (buys) PrepareRun();
      player.StartRun();
      const RunFigures run = FinishRun();
      // An unchanged stage means that the run did not clear it. The next attempt starts with
      // whatever this one earned.
      if (record.currentStage == stage) continue;

      const PerUpgrade<int>& levels = record.upgradeLevel;
      fmt::print("{:5} {:5} | {:5.0f} {:7.0f} {:7.0f} % {:8.0f} | {:5.2f} {:3} {:3} {:4} {:7} {:5} | {}, {}\n", stage,
                 attempt, run.seconds, run.bossSeconds, run.lowestHpShare * 100, run.gold,
                 Time::RealElapsed() / DateTime::kSecondsPerHour, levels[UpgradeType::Hp], levels[UpgradeType::Attack],
                 levels[UpgradeType::Gold], record.rouletteCount, record.gem, run.boss,
                 Localized(TankNameKey(static_cast<TankType>(record.selectedTankIndex))));
      // Output to a file or pipe is buffered, so without this a row could stay unseen until much
      // later in a long campaign.
      std::fflush(stdout);
      return;
    }
    throw std::runtime_error(fmt::format("stage {} was lost {} times", stage, kMostAttempts));
  }

  void PrintChallenges() const {
    fmt::print("{} of {} challenges cleared\n", UserData::Instance->specialModeClearCount, challengesPlayed);
  }

 private:
  void PrepareRun() {
    // Checked only between runs, so a day can last longer than a sitting but no run is cut short.
    // With dayStart at 5000, a player at 9000 has played 4000 seconds, which is over the hour.
    if (const double played = Time::RealElapsed() - dayStart; played > kSitting) {
      errands.ComeBackTomorrow(played);
      // Read again after the errand, so that time which passes during it doesn't count towards the
      // new day.
      dayStart = Time::RealElapsed();
      isTriedToday = {};
    }
    errands.RunAll();
    PlayChallenges();
  }

  void PlayChallenges() {
    for (const ModeLevel level : {ModeLevel::Easy, ModeLevel::Normal, ModeLevel::Hard}) {
      // A level that could not be started is not marked as tried, so the next PrepareRun asks for
      // it again on the same day.
      if (isTriedToday[level] || !errands.StartChallenge(level)) continue;
      isTriedToday[level] = true;
      ++challengesPlayed;
      // The figures are dropped, since the table covers stage runs only, but the gold is kept and
      // the errands that follow can spend it.
      FinishRun();
      errands.RunAll();
    }
  }

  // Plays the run that has just been started, and takes its gold back to the lobby.
  RunFigures FinishRun() {
    const double start = Time::RealElapsed();
    const double goldBefore = ToDouble(UserData::Instance->unlimitGold);
    std::vector<AbilityType> liked;
    std::ranges::copy_if(kTempting, std::back_inserter(liked),
                         [&](AbilityType) { return random.Chance(kChanceToNotice); });

    RunFigures figures;
    // The condition always returns false and serves to watch the run, so PlayUntil is never told
    // to stop early.
    player.PlayUntil([&] {
      const float hpShare = TankController::Instance->CurrentHp / TankController::Instance->MaxHp;
      // Starts from the run's own list at each check, so Heal is not inserted twice and goes away
      // once health recovers. At 40 of 100 health it comes first; at 50 it is not added.
      player.favourites = liked;
      if (hpShare < kHpShareToHeal) player.favourites.insert(player.favourites.begin(), Heal);
      figures.lowestHpShare = std::min(figures.lowestHpShare, hpShare);
      WatchBoss(figures);
      return false;
    });
    figures.seconds = Time::RealElapsed() - start;
    // Taps whichever bonus is on offer. This has to come before the return to the lobby, and
    // before the gold is counted.
    for (const char* bonus : {"goldBonusX5_Button", "goldBonusX10_Button"}) {
      if (Player::CanTap(bonus)) player.Tap(bonus);
    }
    player.GoToLobby();
    // The change in the player's total, so it covers whatever was added since the start, the bonus
    // included.
    figures.gold = ToDouble(UserData::Instance->unlimitGold) - goldBefore;
    return figures;
  }

  static void WatchBoss(RunFigures& figures) {
    const InGameManager& run = *InGameManager::Instance;
    if (run.WaveIndex != InGameManager::kBossWave) return;
    for (const EnemyController* boss : EnemyManager::Instance->enemyBoss) {
      if (!boss->Owner().IsActive()) continue;
      // Sums the time of frames with an active boss: 60 frames of a sixtieth of a second make 1.
      // This holds as long as PlayUntil checks its condition once a frame.
      figures.bossSeconds += Time::Delta();
      figures.boss = boss->Owner().name;
    }
  }

  // Members are built in this order and destroyed in reverse: the game needs the folder's path,
  // the player needs the game, and the errands need both.
  TemporaryFolder folder;
  HeadlessGame game;
  Player player;
  Errands errands;
  RandomStream random;
  bool buys;
  // On the clock of Time::RealElapsed, in seconds, like the hours in the table.
  double dayStart = 0;
  PerModeLevel<bool> isTriedToday = {};
  int challengesPlayed = 0;
};

}  // namespace

void RunCampaign(Arguments& arguments) {
  const CampaignOptions options{.seed = arguments.Number("seed", 1),
                                .buys = arguments.Choice("buys", {"yes", "no"}) == "yes",
                                .usesKeys = arguments.Choice("hands", {"thumbs", "keys"}) == "keys"};
  const int stages = arguments.Number("stages", 3);
  // Comes after the last option is read and before the campaign, so a mistyped name fails at once.
  arguments.Finish();

  Campaign campaign(options);
  Campaign::PrintHeading();
  // The loop counts stages cleared, not runs; which stage is played comes from the record.
  for (int stage = 1; stage <= stages; ++stage) campaign.ClearStage();
  campaign.PrintChallenges();
}

}  // namespace brakkon
