/*
 * Drives the game by looking for reachable buttons and sending touches or the back key. Waiting
 * goes through Await, which runs frames until a condition holds and throws when patience runs out.
 * During a run, PlayUntil lets the bot hold the sticks and turns to AnswerRunScreen when another
 * screen takes over. Thumb state is kept between frames, so the thumbs are lifted whenever the
 * fighting is interrupted.
 */
#include "support/player.h"

#include <stdexcept>

#include "battle/in_game_manager.h"
#include "platform/ui/button.h"
#include "platform/ui/queries.h"
#include "screens/ability_button_ui_controller.h"

namespace brakkon {
namespace {

constexpr double kPatience = 15;
constexpr double kPanelPopTime = 0.3;
constexpr int kFramesBetweenLooks = 15;
// How far a thumb is dragged from its rest for a direction of length 1.
constexpr float kThumbTravelPixels = 50;
// These open by themselves, or when a service answers late. The lobby's notices open one after another, so one may
// come just as the lobby looked bare.
constexpr const char* kInterruptions[] = {Player::kDialog,           "OfflineGoldUIController",
                                          "TankUnlockUIController",  "AbilityUnlockUIController",
                                          "AchievementUIController", "LeaderboardUIController"};
constexpr char kSticks[] = "JoypadUIController";
constexpr char kStarterOffer[] = "SpecialAbilityUIController";

std::string OfferButton(size_t slot) { return fmt::format("{}/abilityButton{}", Player::kPick, slot); }

}  // namespace

// One seed settles both the picks and the fighting. `random` is declared before `bot`, so it is
// ready to seed it.
Player::Player(HeadlessGame& headlessGame, uint64_t seed) : game(headlessGame), random(seed), bot(random.Next()) {}

// A canvas that is shown but has no button within reach does not count.
bool Player::IsOn(std::string_view screen) {
  return IsCanvasShown(screen) && std::ranges::any_of(ReachableButtons(), [&](const ReachableButton& button) {
           return button.canvas == screen;
         });
}

bool Player::CanTap(std::string_view button) { return FindButton(button).has_value(); }

bool Player::Sees(std::string_view text) { return std::ranges::count(VisibleTexts(), text) > 0; }

std::string Player::DescribeScreen() {
  std::string names;
  for (const ReachableButton& button : ReachableButtons()) names += fmt::format(" {}/{}", button.canvas, button.name);
  return names.empty() ? "no button is within reach" : "within reach:" + names;
}

void Player::Require(bool happened, std::string_view what) const {
  if (!happened) throw std::runtime_error(fmt::format("Waited in vain for {}; {}", what, DescribeScreen()));
}

void Player::Await(const std::function<bool()>& hasHappened, std::string_view what) {
  const auto look = [&] {
    // Only queues the key. PressBackKey would run a frame of its own inside the condition that
    // RunUntil is checking.
    if (closesInterruptions && std::ranges::any_of(kInterruptions, IsOn)) Engine::Get<Input>().PushBackKey();
    return hasHappened();
  };
  Require(game.RunUntil(look, kPatience), what);
}

void Player::Tap(std::string_view button) {
  std::optional<ReachableButton> last;
  // The button rests when two looks one frame apart find it less than a pixel from where it was:
  // 400 to 400.4 passes, 400 to 412 does not. If it vanishes in between, the comparison starts
  // over. Await throws otherwise, so `last` is set below.
  const auto rests = [&] {
    const std::optional<ReachableButton> before = std::exchange(last, FindButton(button));
    return before && last && Length(before->center - last->center) < 1;
  };
  Await(rests, button);
  game.Tap(last->center);
}

void Player::WaitFor(std::string_view screen) {
  Await([&] { return IsOn(screen); }, screen);
  game.Run(kPanelPopTime);
}

void Player::GoToLobby() {
  // Notices follow the lobby by up to half a second, so it has to stay bare for longer than that.
  constexpr int kLooksAtBareLobby = 3;
  constexpr int kMostLooks = 300;

  LiftThumbs();
  Await([] { return InGameManager::Instance != nullptr; }, "the main scene");
  // Three bare looks in a row, 0.3 seconds apart, cover 0.9 seconds, which outlasts the half
  // second. A single look without the play button sets the count back to zero.
  for (int look = 0, bare = 0; bare < kLooksAtBareLobby; ++look) {
    Require(look < kMostLooks, "a way to the lobby");
    game.Run(kPanelPopTime);
    bare = CanTap("MainUIController/playButton") ? bare + 1 : 0;
    if (bare == 0) LeaveScreen();
  }
}

void Player::LeaveScreen() {
  // Each name is searched for afresh, so a button that appears after the tap before it can be
  // taken in the same pass.
  for (const char* wayOn : {"PauseUIController/exitButton", "termAgreeButton", "policyAgreeButton", "agreeButton"}) {
    if (const auto button = FindButton(wayOn)) game.Tap(button->center);
  }
  if (IsOn(kPick)) return Pick();
  // With nothing to tap, something is under way that ends by itself.
  if (!ReachableButtons().empty() && !IsOn(kLobby)) Back();
}

void Player::StartRun() {
  if (!CanTap("MainUIController/playButton")) GoToLobby();
  Tap("MainUIController/playButton");
}

// Slots are numbered from zero without gaps, so the first missing button ends the list, and an
// offer's index is also its slot.
std::vector<AbilityType> Player::Offers() {
  std::vector<AbilityType> offers;
  while (const auto offer = FindButton(OfferButton(offers.size()))) {
    offers.push_back(offer->button->Owner().Get<AbilityButtonUIController>()->AbilityType);
  }
  return offers;
}

void Player::Pick() {
  WaitFor(kPick);
  game.Run(readingTime);
  const std::vector<AbilityType> offers = Offers();
  // Drawn even when a favourite overrides it, so every pick uses up a random draw either way.
  size_t slot = random.Range(0, static_cast<int>(offers.size()));
  // The order of the favourites decides, not that of the offers: favourites B, C with offers C, A,
  // B take B, in slot 2.
  if (const auto favourite = std::ranges::find_first_of(favourites, offers); favourite != favourites.end()) {
    slot = std::ranges::find(offers, *favourite) - offers.begin();
  }
  Tap(OfferButton(slot));
  Tap("AbilitySelectUIController/selectButton");
}

bool Player::PlayUntil(const std::function<bool()>& isDone, double limit) {
  const double end = Time::RealElapsed() + limit;
  for (int frame = 0; !isDone(); ++frame) {
    // Running out of time throws; false is kept for a run that is over.
    Require(Time::RealElapsed() < end, "the end of the run");
    // Searching for reachable buttons is done only every 15th frame, beginning with the first. The
    // frames between rely on the simpler checks below.
    if (frame % kFramesBetweenLooks == 0 && !(IsCanvasShown(kSticks) && IsOn(kHud))) {
      LiftThumbs();
      if (!InGameManager::Instance->IsRunOn() || IsOnResult()) return false;
      if (AnswerRunScreen()) continue;
    }
    // While the game is stopped or covered, frames pass with no thumb down, so no touch lands on
    // another screen.
    if (!IsCanvasShown(kSticks) || !IsCanvasShown(kHud) || Time::Scale() == 0 || IsCanvasShown(kPick)) {
      LiftThumbs();
      game.Step();
      continue;
    }
    // The bot thinks in every fighting frame even if its moves or shots are dropped; a zero
    // direction leaves that thumb lifted.
    const Thumbs thumbs = bot.Think();
    Hold({.move = moves ? thumbs.move : kZero, .aim = shoots ? thumbs.aim : kZero});
  }
  return true;
}

bool Player::AnswerRunScreen() {
  const std::vector<ReachableButton> buttons = ReachableButtons();
  if (buttons.empty() || buttons.front().canvas == kHud) return false;
  // Leaves a frame in which the caller's condition sees the screen before it is answered.
  const std::string screen = buttons.front().canvas;
  // The first look only remembers the screen and the next one answers it: seen at frame 30, it is
  // answered at frame 45. Clearing the name afterwards gives the same screen that grace again next
  // time.
  if (std::exchange(lastScreen, screen) != screen) return false;
  lastScreen.clear();

  if (screen == kPick) {
    Pick();
  } else if (takesRewards && screen == kRevive) {
    Tap("repairButton");
  } else if (takesRewards && screen == kRoulette) {
    Tap("rewardButton");
  } else if (takesRewards && screen == kStarterOffer) {
    Tap("adButton");
  } else {
    Back();
  }
  return true;
}

void Player::PlayToResult() {
  // The condition never holds, so this ends when the run does, or throws at the time limit.
  PlayUntil([] { return false; });
  game.Run(kPanelPopTime);
}

// Both thumbs are pushed before the one frame, so the game sees them together.
void Player::Hold(const Thumbs& thumbs) {
  Push(moveThumb, thumbs.move);
  Push(aimThumb, thumbs.aim);
  game.Step();
}

void Player::LiftThumbs() {
  Push(moveThumb, kZero);
  Push(aimThumb, kZero);
  // Without this the bot would go on from what it saw before the break.
  bot.Forget();
}

// Sends only what changed: a press when the thumb comes down, a drag in each frame that it stays,
// one release. On a 1280 by 720 screen the move thumb rests at (256, 216), and the direction (1,
// 0, 0) drags it to (306, 216). The ground's z is the screen's y. A zero direction for a lifted
// thumb sends nothing, so lifting twice does no harm.
void Player::Push(Thumb& thumb, Vec3 direction) {
  const Vec2 rest = thumb.rest * ScreenSize();
  const bool isDown = direction != kZero;
  if (isDown && !thumb.isDown) game.Press(rest, thumb.finger);
  if (isDown) game.Drag(rest + Vec2(direction.x, direction.z) * kThumbTravelPixels, thumb.finger);
  if (!isDown && thumb.isDown) game.Release(rest, thumb.finger);
  thumb.isDown = isDown;
}

}  // namespace brakkon
