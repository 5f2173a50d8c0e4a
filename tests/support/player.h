#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/game_types.h"
#include "support/fight_bot.h"
#include "support/headless_game.h"

namespace brakkon {

// Plays the real game as a person does: through touches and the back key only. Screens are named after their
// controllers, and buttons as "playButton" or "MainUIController/playButton". Whatever does not come about in a
// reasonable time throws an error that says what was on the screen.
class Player {
 public:
  static constexpr char kLobby[] = "MainUIController";
  static constexpr char kPick[] = "AbilitySelectUIController";
  static constexpr char kHud[] = "GameHudController";
  static constexpr char kPause[] = "PauseUIController";
  static constexpr char kDialog[] = "PopupUIController";
  static constexpr char kRevive[] = "EmergencyRepairUIController";
  static constexpr char kRoulette[] = "InGameGiftUIController";
  static constexpr char kStageClear[] = "StageClearUIController";
  static constexpr char kGameOver[] = "GameOverUIController";
  static constexpr char kChallengeResult[] = "SpecialModeResultUIController";

  explicit Player(HeadlessGame& headlessGame, uint64_t seed = 1);

  // Whether that screen has a button within reach.
  static bool IsOn(std::string_view screen);
  static bool CanTap(std::string_view button);
  // Whether exactly that text is drawn on any screen.
  static bool Sees(std::string_view text);
  static bool IsOnResult() { return IsOn(kStageClear) || IsOn(kGameOver) || IsOn(kChallengeResult); }
  // The buttons within reach, for a message.
  static std::string DescribeScreen();

  // Waits for the button to come within reach and to rest, then taps it.
  void Tap(std::string_view button);
  void WaitFor(std::string_view screen);
  void Back() { game.PressBackKey(); }

  // From wherever the game is, also from start-up or in a run: closes, declines and leaves until the lobby is bare.
  void GoToLobby();
  // Goes to the lobby and presses Play.
  void StartRun();
  // Takes one of the offered abilities.
  void Pick();
  // What the open pick offers.
  static std::vector<AbilityType> Offers();
  // Fights, picks and answers the run's offers until the condition holds, which is checked in every frame.
  // False when a result screen or the lobby comes first.
  bool PlayUntil(const std::function<bool()>& isDone, double limit = 1800);
  // Plays until the result screen shows its buttons.
  void PlayToResult();

  // Holds the sticks for one frame.
  void Hold(const Thumbs& thumbs);
  void LiftThumbs();
  // From now on it fights in the keyboard's eight directions.
  void UseKeys() { bot.usesKeys = true; }

  // Taken whenever offered, the earlier first; otherwise the choice is at random.
  std::vector<AbilityType> favourites;
  // The seconds that it spends over each pick.
  double readingTime = 0;
  // Whether it takes what a run offers for a rewarded ad: the starter ability, the roulette and the revive.
  bool takesRewards = false;
  // Whether it closes a popup that turns up over what it is waiting for.
  bool closesInterruptions = false;
  // A player who does not shoot only dodges.
  bool shoots = true;
  bool moves = true;

 private:
  struct Thumb {
    int finger;
    // Where it comes down, as a share of the screen.
    Vec2 rest;
    bool isDown = false;
  };

  void Push(Thumb& thumb, Vec3 direction);
  void Require(bool happened, std::string_view what) const;
  void Await(const std::function<bool()>& hasHappened, std::string_view what);
  bool AnswerRunScreen();
  void LeaveScreen();

  HeadlessGame& game;
  RandomStream random;
  FightBot bot;
  std::string lastScreen;
  Thumb moveThumb{.finger = 1, .rest = {0.2f, 0.3f}};
  Thumb aimThumb{.finger = 2, .rest = {0.8f, 0.3f}};
};

}  // namespace brakkon
