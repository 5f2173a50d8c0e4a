/*
 * Plays the game with random but repeatable deeds until the asked time is over, while a Referee
 * attached at launch throws on any broken rule. RunMonkey reads the options, builds the Monkey and
 * adds seed and frame to whatever error comes out. All chance comes from the seed, so a change in
 * the number or order of draws gives old seeds another course.
 */
#include <fstream>
#include <set>
#include <stdexcept>

#include "platform/ui/queries.h"
#include "playtest/commands.h"
#include "playtest/referee.h"
#include "support/player.h"
#include "support/records.h"
#include "support/temporary_folder.h"

namespace brakkon {
namespace {

// Does anything that a player's hands and phone could, in any order, between stretches of real play.
class Monkey {
 public:
  // The bits of the seed are flipped for the deeds, so that they do not draw the same numbers as
  // the player, which gets the plain seed.
  explicit Monkey(const HeadlessOptions& options) : random(~options.seed), game(options), player(game, options.seed) {}

  void Run(double minutes) {
    player.closesInterruptions = true;
    player.GoToLobby();
    // The real time elapsed covers the current launch only; Relaunch has moved that of earlier
    // launches into secondsPlayed.
    while (secondsPlayed + Time::RealElapsed() < minutes * 60) {
      Act();
      for (const ReachableButton& button : ReachableButtons()) screens.insert(button.canvas);
      // A deed such as the back key can make the game ask to quit. It is then started again, and
      // the test goes on with what was saved.
      if (game.GetEngine().QuitRequested()) Relaunch(HeadlessGame::Ending::Quit);
      // Keeps the log short over a long session, and keeps messages of earlier turns out of the
      // check in Relaunch.
      game.log.clear();
    }
    player.GoToLobby();
  }

  void Report() const {
    std::string names;
    for (const std::string& screen : screens) names += " " + screen;
    fmt::print("ended on stage {}; reached {} screens:{}\n", UserData::Instance->currentStage, screens.size(), names);
  }

 private:
  // A deed's chance is its weight divided by the sum of all weights, so a new one slightly lowers
  // the chance of the rest.
  struct Deed {
    int weight;
    void (Monkey::*perform)();
  };

  void Act() {
    static constexpr Deed kDeeds[] = {
        {520, &Monkey::TapButton}, {60, &Monkey::TapTwoButtons}, {70, &Monkey::TapAnywhere}, {40, &Monkey::Swipe},
        {110, &Monkey::Back},      {20, &Monkey::LoseFocus},     {20, &Monkey::GoAway},      {60, &Monkey::Idle},
        {70, &Monkey::Play},       {20, &Monkey::UpsetServices}, {8, &Monkey::FindLobby},    {2, &Monkey::Crash}};
    int total = 0;
    for (const Deed& deed : kDeeds) total += deed.weight;
    // The loop below has no check for the end of the table and relies on the draw being less than
    // the total. The weights add up to 1000. A draw of 600 leaves 80 after TapButton, 20 after
    // TapTwoButtons and falls below zero at TapAnywhere, which is performed.
    int draw = random.Range(0, total);
    const Deed* deed = kDeeds;
    while ((draw -= deed->weight) >= 0) ++deed;
    (this->*deed->perform)();
    // Mostly a person's pace; now and then within the same few frames.
    game.Step(random.Chance(0.3f) ? random.Range(0, 3) : random.Range(5, 30));
  }

  Vec2 Anywhere() {
    // Drawn in a statement of its own, because C++ does not fix the order in which arguments are
    // evaluated, and the same seed must give the same place under every compiler.
    const float x = random.Value();
    return Vec2(x, random.Value()) * ScreenSize();
  }

  Vec2 AnyButton() {
    const std::vector<ReachableButton> buttons = ReachableButtons();
    // During a transition there may be no button within reach, and nothing can be picked from an
    // empty list.
    return buttons.empty() ? Anywhere() : random.Pick(buttons).center;
  }

  void TapButton() { game.Tap(AnyButton()); }
  void TapAnywhere() { game.Tap(Anywhere()); }
  void Back() { game.PressBackKey(); }
  void Idle() { game.Run(random.Range(0.5f, 4.0f)); }
  void FindLobby() { player.GoToLobby(); }
  void Crash() { Relaunch(HeadlessGame::Ending::Kill); }

  void TapTwoButtons() {
    // Both places are chosen before either finger goes down, as the first press could already
    // change what is reachable. They may be the same button.
    const std::array places{AnyButton(), AnyButton()};
    for (int finger : {0, 1}) game.Press(places[finger], finger);
    game.Step(random.Range(1, 4));
    for (int finger : {0, 1}) {
      game.Release(places[finger], finger);
      game.Step(random.Range(0, 3));
    }
    game.Step();
  }

  void Swipe() {
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    game.Press(from);
    // The length is drawn once, before the loop. The fraction runs from 1 / frames to exactly 1,
    // so four frames give 0.25, 0.5, 0.75 and 1, and the finger is at its goal before it is
    // released.
    for (int frame = 1, frames = random.Range(2, 60); frame <= frames; ++frame) {
      game.Step();
      game.Drag(Lerp(from, to, static_cast<float>(frame) / frames));
    }
    game.Release(to);
    game.Step();
  }

  void LoseFocus() {
    game.SetFocus(false);
    game.Step(random.Range(0, 30));
    game.SetFocus(true);
  }

  // In seconds, from a glance at another app to more than a day.
  double AnyAbsence() { return random.Pick(std::array{5, 200, 400, 3600, 30000, 100000}); }

  // Focus is lost before the absence and comes back after it, the order in which a phone reports
  // them.
  void GoAway() {
    game.SetFocus(false);
    game.StayAway(AnyAbsence());
    game.SetFocus(true);
  }

  void Play() {
    // Without the play button in reach, perhaps because a run is already on, play simply continues
    // from where things stand.
    if (Player::CanTap("MainUIController/playButton")) player.StartRun();
    player.takesRewards = random.Chance(0.5f);
    player.moves = random.Chance(0.8f);
    // About three stretches in ten may last up to 400 seconds, the others at most 30.
    const double end = Time::RealElapsed() + random.Range(2.0f, random.Chance(0.3f) ? 400.0f : 30.0f);
    // Now and then it stops at a delicate moment instead, for the next deeds to fall on it.
    const char* stopAt = random.Pick(std::array{Player::kRevive, Player::kRoulette, "nothing"});
    // No canvas is called "nothing", so with that choice only the time ends the stretch.
    player.PlayUntil([&] { return Time::RealElapsed() >= end || IsCanvasShown(stopAt); });
    player.LiftThumbs();
    game.Step();
  }

  // The new answers stay in force until the next such deed. Two of the five delays are zero, so
  // about two replies in five come at once.
  void UpsetServices() {
    ServiceScripts& scripts = game.scripts;
    for (Reply* reply : {&scripts.rewardedLoad, &scripts.interstitialLoad, &scripts.signIn, &scripts.openSavedGame,
                         &scripts.readSavedGame, &scripts.commitSavedGame}) {
      *reply = {.succeeds = random.Chance(0.8f), .delay = random.Pick(std::array{0.0f, 0.0f, 0.5f, 3.0f, 8.0f})};
    }
    scripts.adIsWatchedToTheEnd = random.Chance(0.7f);
    scripts.timeServerAnswers = random.Chance(0.8f);
  }

  void Relaunch(HeadlessGame::Ending ending) {
    // Has to come before the restart, which sets the elapsed time back; otherwise the time of this
    // launch would be lost and the test would run longer than asked.
    secondsPlayed += Time::RealElapsed();
    game.Restart(ending, AnyAbsence());
    if (!game.RunUntil([] { return InGameManager::Instance != nullptr; }))
      throw std::runtime_error("the game does not start again");
    // Such a message means that the game put an unreadable save aside, which would otherwise pass
    // for a new player's start.
    if (game.Logged(" aside")) throw std::runtime_error("the save could not be read again");
  }

  // The order matters: members are built in the order of declaration, and the player needs a
  // finished game.
  RandomStream random;
  HeadlessGame game;
  Player player;
  double secondsPlayed = 0;
  std::set<std::string> screens;
};

HeadlessOptions WithRecord(const std::string& source, HeadlessOptions options) {
  if (source == "rich") return Saved(RichRecord(), options);
  if (source.empty()) return options;
  std::string record;
  // Reads up to the first white space, so the record must be a single unbroken word. A missing and
  // an empty file both end here.
  if (!(std::ifstream(source) >> record)) throw std::runtime_error("cannot read " + source);
  options.preferences["GameData"] = record;
  return options;
}

}  // namespace

void RunMonkey(Arguments& arguments) {
  const std::map<std::string, PlatformKind> platforms{
      {"desktop", PlatformKind::Desktop}, {"android", PlatformKind::Android}, {"iphone", PlatformKind::IPhone}};
  const uint64_t seed = arguments.Number("seed", 1);
  const int minutes = arguments.Number("minutes", 10);
  const auto platform = platforms.find(arguments.Text("platform", "desktop"));
  const std::string record = arguments.Text("record");
  arguments.Finish();
  if (platform == platforms.end()) throw std::runtime_error("--platform is desktop, android or iphone");

  // Before the first step, so that the seed is known after a crash too.
  fmt::print("monkey with seed {} on {}\n", seed, platform->first);
  // Printed text may wait in a buffer, which a crash would discard.
  std::fflush(stdout);
  // Declared before the monkey and so destroyed after it: the game never outlives the folder that
  // holds its saves.
  const TemporaryFolder folder;
  Monkey monkey(WithRecord(
      record, {.seed = seed, .platform = platform->second, .boot = true, .playerFolder = folder.Path(), .onLaunch = [] {
                 // Done in the launch hook, so that a game started again by Relaunch is watched as
                 // well.
                 Engine::Get<Referee>();
               }}));
  try {
    monkey.Run(minutes);
  } catch (const std::exception& error) {
    // The seed repeats the session and the frame tells where in it to look.
    throw std::runtime_error(fmt::format("seed {}, frame {}: {}", seed, Time::Frame(), error.what()));
  }
  monkey.Report();
}

}  // namespace brakkon
