/*
 * Walks a player through the lobby's screens, a run that is lost and a run that clears a boss
 * wave, and times how each screen appears. The steps build on one another, so their order matters.
 * Note ends a step: it gathers the frames of the way there and of a stay, prints a line and adds
 * them to the total that Screens reports for each language.
 */
#include "battle/in_game_manager.h"
#include "benchmarks/timed_game.h"
#include "data/language.h"
#include "support/run_moments.h"

namespace brakkon {
namespace {

constexpr double kStaySeconds = 1.5;

// Opens one screen after another for the first time, and prints a line for each: its worst frame is the hitch of
// its first appearance, and its median what it costs to look at.
class Tour {
 public:
  explicit Tour(LanguageType language)
      : timed_(RichRecord(), Drawing::FlatOut, {.preferences = {{"LocalizationIndex", ToIndex(language)}}}) {}

  void Walk() {
    Player& player = timed_.player;
    // The first frames, with their shaders, are the launch's.
    timed_.game.Step(2);
    timed_.TakeFrames();
    Note("start-up", 0.9);
    Note("lobby");
    player.GoToLobby();
    for (const char* button : {"goldShopButton", "adGiftButton", "bonusButton", "shopButton", "technologyButton",
                               "infiniteModeButton", "aosAchievementButton", "settingButton"}) {
      player.GoToLobby();
      Open(button);
    }
    // The loop's last button was settingButton, and no return to the lobby comes between, so this
    // tap relies on the screen that it opened.
    Open("languageButton");
    player.Back();
    Open("howToPlayButton");

    player.StartRun();
    Note("pick");
    EnterWave(timed_.game, player);
    Note("first wave");
    Open("pauseButton");
    player.Tap("resumeButton");
    WinWaveWithGift(timed_.game);
    Note("roulette");
    player.Back();
    EnterWave(timed_.game, player);
    LoseTank(timed_.game);
    Note("revive");
    player.Back();
    Note("game over", 2 * kStaySeconds);

    player.StartRun();
    player.PlayUntil([] { return Player::IsOn(Player::kPick); });
    EnterWave(timed_.game, player, InGameManager::kBossWave);
    Note("boss");
    WinWave(timed_.game);
    Note("stage clear", 2 * kStaySeconds);
  }

  // Frame times in milliseconds of the whole tour, transitions included, but without the launch
  // frames that Walk drops.
  std::vector<double> all;

 private:
  void Open(const char* button) {
    timed_.player.Tap(button);
    Note(button);
  }

  void Note(std::string_view name, double seconds = kStaySeconds) {
    // Frames since the previous Note, such as those of the opening tap, count towards the worst
    // but not the median. An opening frame of 40 ms and a stay of 8, 8 and 9 print a median of 8
    // and a worst of 40.
    std::vector<double> times = timed_.TakeFrames().milliseconds;
    timed_.game.Run(seconds);
    const TimedGame::Frames stay = timed_.TakeFrames();
    times.insert(times.end(), stay.milliseconds.begin(), stay.milliseconds.end());
    fmt::print("  {:<22} median {:5.1f} ms   worst {:5.1f} ms   cpu {:5.1f} ms   {:3} draw calls\n", name,
               Percentile(stay.milliseconds, 50), Percentile(times, 100),
               stay.processorMilliseconds / stay.milliseconds.size(), stay.mostDrawCalls);
    all.insert(all.end(), times.begin(), times.end());
  }

  TimedGame timed_;
};

void Screens(benchmark::State& state, LanguageType language) {
  Tour tour(language);
  // Relies on the single iteration that Once sets, as in a second walk no screen would appear for
  // the first time.
  for (auto _ : state) tour.Walk();
  ReportFrameTimes(state, tour.all);
}

BENCHMARK_CAPTURE(Screens, english, LanguageType::English)->Apply(Once);
BENCHMARK_CAPTURE(Screens, japanese, LanguageType::Japaness)->Apply(Once);

}  // namespace
}  // namespace brakkon
