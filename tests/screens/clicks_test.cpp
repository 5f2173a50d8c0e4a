#include <gmock/gmock.h>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "data/constants.h"
#include "platform/audio/audio_output.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"
#include "scenes/sounds/sounds.h"
#include "screens/lobby/tank_unlock_ui_controller.h"
#include "screens/run/ability_unlock_ui_controller.h"
#include "support/ears.h"
#include "support/promotion.h"
#include "support/run_moments.h"
#include "visit_test.h"

namespace brakkon {
namespace {

enum class Sound { Click, Popup };
// Whether it came before or after the tap changed what the player can reach, as when a screen opens or closes. A tap
// that changes nothing of that kind is heard before.
enum class Moment { Before, After };

struct Heard {
  Sound sound;
  Moment moment;

  bool operator==(const Heard&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Heard& heard) {
    return out << (heard.sound == Sound::Click ? "click" : "popup")
               << (heard.moment == Moment::Before ? " before" : " after");
  }
};

using Sounds = std::vector<Heard>;

const Sounds kClickBefore = {{Sound::Click, Moment::Before}};

std::set<std::string> ShownCanvases() {
  std::set<std::string> names;
  for (const Canvas* canvas : Canvas::All()) {
    if (IsCanvasShown(canvas->Owner().name)) names.insert(canvas->Owner().name);
  }
  return names;
}

// What the player sees and can press.
std::vector<std::string> Reach() {
  const std::set<std::string> canvases = ShownCanvases();
  std::vector<std::string> names(canvases.begin(), canvases.end());
  for (const ReachableButton& button : ReachableButtons()) names.push_back(button.canvas + "/" + button.name);
  // The lobby's levels and prices, which its upgrade buttons change.
  std::ranges::copy(VisibleTexts("MainUIController"), std::back_inserter(names));
  return names;
}

// What the player sees open: the canvases, and the dialog's message, since a dialog may give way to another at once.
struct Screens {
  static constexpr char kDialog[] = "PopupUIController";

  static Screens Now() { return {ShownCanvases(), VisibleTexts(kDialog)}; }

  std::set<std::string> canvases;
  std::vector<std::string> message;
};

// What shows without a popup sound of its own as it shows: the bar of currencies, the HUD and the sticks, which are
// no screens, and the promotion and the consent, which sound before they show, in the rows of what opens them.
const std::set<std::string> kShownWithoutAPopup = {"GoldAndGemUIController", "GameHudController", "JoypadUIController",
                                                   "MoreGamesUIController", "GDPR_UIController"};

// The screens that have opened since, each of which pops with one popup sound as it shows.
std::vector<std::string> OpenedSince(const Screens& before) {
  const Screens after = Screens::Now();
  std::vector<std::string> opened;
  for (const std::string& canvas : after.canvases) {
    const bool isNew =
        !before.canvases.contains(canvas) || (canvas == Screens::kDialog && after.message != before.message);
    if (isNew && !kShownWithoutAPopup.contains(canvas)) opened.push_back(canvas);
  }
  return opened;
}

// Hears the interface's click and popup sounds at each tap.
struct TapEars : Ears {
  void OnHeard(const AudioClip& clip) override {
    if (clip != sound::kButton && clip != sound::kPopup) return;
    const Moment moment = Reach() == reach ? Moment::Before : Moment::After;
    tapSounds.push_back({clip == sound::kButton ? Sound::Click : Sound::Popup, moment});
  }

  // Just before a tap.
  void Listen() {
    reach = Reach();
    screens = Screens::Now();
    tapSounds.clear();
  }

  std::vector<std::string> reach;
  Screens screens;
  Sounds tapSounds;
};

// What the player has to spend. An empty purse holds no gems, gold or gears, and no chest is there to take.
enum class Purse { Full, Empty };

// How a button sounds at a tap with either purse.
struct TapSounds {
  Sounds full;
  Sounds empty = full;
};

const TapSounds kQuiet = {{}};
// A price in gems clicks only when it can be paid, and a chest only when it can be taken.
const TapSounds kClickWhenItCanPay = {kClickBefore, {}};

// The buttons that do other than click before they act, by canvas and name; "receiveButton*" stands for
// "receiveButton0" and its numbered siblings. Every other button that a player can reach clicks once at each tap,
// before it acts.
const std::map<std::string, TapSounds> kOtherSounds = {
    // The shop that they open sounds as a popup.
    {"GoldAndGemUIController/goldShopButton", kQuiet},
    {"GoldAndGemUIController/gemShopButton", kQuiet},
    {"GoldShopUIController/goldPurchaseButton*", kQuiet},
    {"GoldShopUIController/goldPurchaseInfoButton*", kQuiet},
    // Its own popup sound, then the promotion's, which sounds before it shows.
    {"MainUIController/moreGameButton", {{{Sound::Popup, Moment::Before}, {Sound::Popup, Moment::Before}}}},
    // The quit dialog's way to the promotion: the dialog closes, then the promotion sounds before it shows.
    {"PopupUIController/thirdButton", {{{Sound::Click, Moment::Before}, {Sound::Popup, Moment::After}}}},
    // The consent sounds as a popup before it shows, whether it shows or not.
    {"SettingUIController/gdprButton", {{{Sound::Click, Moment::Before}, {Sound::Popup, Moment::Before}}}},
    // Its dialog opens with a sound of its own, and the click follows.
    {"SpecialModeUIController/refreshAdButton", {{{Sound::Click, Moment::After}}}},
    // It opens the no-gems dialog for a player who is short.
    {"ShopUIController/noGemButton", kQuiet},
    // Tabs, languages, pages and a store's page, and what opens a quiet panel.
    {"AdGiftUIController/adTabButton", kQuiet},
    {"AdGiftUIController/stageTabButton", kQuiet},
    {"AdGiftUIController/modeTabButton", kQuiet},
    {"SettingUIController/howToPlayButton", kQuiet},
    {"SettingUIController/languageButton", kQuiet},
    {"SettingUIController/helpButton", kQuiet},
    {"LanguageSelectUIController/languageButton*", kQuiet},
    {"TutorialUIController/nextButton", kQuiet},
    {"TutorialUIController/finishButton", kQuiet},
    {"TutorialUIController/closeButton", kQuiet},
    {"MoreGamesUIController/gameButton*", kQuiet},
    // It switches the effects off before its click.
    {"SettingUIController/sfxButton", kQuiet},
    // Leaving a run, or letting it go on.
    {"PauseUIController/resumeButton", kQuiet},
    {"PauseUIController/exitButton", kQuiet},
    {"EmergencyRepairUIController/exitButton", kQuiet},
    {"SpecialModeResultUIController/okButton", kQuiet},
    {"SpecialModeResultUIController/failedOkButton", kQuiet},
    // The challenge lobby clicks only where it pays.
    {"SpecialModeUIController/easyModeButton", kQuiet},
    {"SpecialModeUIController/normalModeButton", kQuiet},
    {"SpecialModeUIController/hardModeButton", kQuiet},
    {"SpecialModeUIController/challengeModeInfoButton", kQuiet},
    {"SpecialModeUIController/closeButton", kQuiet},
    {"SpecialModeUIController/playButton", kQuiet},
    {"SubTankUIController/secondTankLockedTabButton", kClickWhenItCanPay},
    {"GoldBonusUIController/buyButton", kClickWhenItCanPay},
    {"TimeTicketUIController/purchaseButton", kClickWhenItCanPay},
    {"SpecialModeUIController/gemPlayButton", kClickWhenItCanPay},
    {"EmergencyRepairUIController/gemRepairButton", kClickWhenItCanPay},
    {"AdGiftUIController/receiveButton*", kClickWhenItCanPay},
};

Sounds ExpectedSounds(const std::string& button, Purse purse) {
  const std::string family = button.substr(0, button.find_last_not_of("0123456789") + 1) + "*";
  for (const std::string& name : {button, family}) {
    if (const auto sounds = kOtherSounds.find(name); sounds != kOtherSounds.end())
      return purse == Purse::Full ? sounds->second.full : sounds->second.empty;
  }
  return kClickBefore;
}

class ClickTest : public VisitTest {
 protected:
  // A way to a screen, from the lobby unless it starts at the launch.
  struct Place {
    std::string screen;
    std::function<void()> reach = {};
    HeadlessOptions options = {};
    std::function<void(UserData&)> editRecord = {};
    bool startsAtLaunch = false;
  };

  // The game plays into the ears until it ends.
  ~ClickTest() override { game.reset(); }

  static UserData RecordWith(Purse purse) {
    UserData record = RecordAt(30);
    record.isFirstSlotUnlock = true;
    record.isTankUnlocked[TankType::Gatling] = true;
    const bool isFull = purse == Purse::Full;
    record.gem = isFull ? 5000 : 0;
    record.unlimitGold = isFull ? UnlimitInt(48.2f, 4) : UnlimitInt::Zero;
    record.gear = isFull ? 500 : 0;
    record.adViewCount = isFull ? Constants::requiredAdViewForReward.back() : 0;
    record.firstSubTankIndex = isFull ? ToIndex(TankType::Gatling) : UserData::kNoSubTank;
    return record;
  }

  static void UnlockSecondSlot(UserData& record) {
    record.isSecondSlotUnlock = true;
    record.firstSubTankIndex = UserData::kNoSubTank;
    record.secondSubTankIndex = ToIndex(TankType::Gatling);
  }

  void Reach(const Place& place, Purse purse) {
    HeadlessOptions options = place.options;
    options.audio = &ears;
    UserData record = RecordWith(purse);
    if (place.editRecord) place.editRecord(record);
    if (place.startsAtLaunch) {
      game.reset();
      Launch(Saved(record, options));
    } else {
      Enter(record, options);
    }
    if (place.reach) place.reach();
    player->WaitFor(place.screen);
  }

  // Taps every button within reach of each place, once, each in a game of its own, and hears its sounds and a popup
  // for each screen that it opens.
  void ExpectClicks(const std::vector<Place>& places, Purse purse) {
    std::set<std::string> tapped;
    for (const Place& place : places) {
      SCOPED_TRACE(place.screen);
      Reach(place, purse);
      std::vector<std::string> buttons;
      for (const ReachableButton& button : ReachableButtons()) {
        const std::string name = button.canvas + "/" + button.name;
        if (tapped.insert(name).second) buttons.push_back(name);
      }
      for (const std::string& button : buttons) {
        Reach(place, purse);
        TapListening(button);
        Sounds expected = ExpectedSounds(button, purse);
        const std::vector<std::string> opened = OpenedSince(ears.screens);
        expected.insert(expected.end(), opened.size(), {Sound::Popup, Moment::After});
        EXPECT_THAT(ears.tapSounds, testing::UnorderedElementsAreArray(expected))
            << button << " opened " << testing::PrintToString(opened);
      }
    }
  }

  // Taps the button once it has come to rest, and listens from the frame before.
  void TapListening(const std::string& button) {
    std::optional<ReachableButton> last;
    ASSERT_TRUE(game->RunUntil(
        [&] {
          const std::optional<ReachableButton> before = std::exchange(last, FindButton(button));
          return before && last && Length(before->center - last->center) < 1;
        },
        10))
        << button;
    ears.Listen();
    game->Tap(last->center);
  }

  std::function<void()> After(std::vector<std::string> buttons) {
    return [this, buttons] { Tap(buttons); };
  }

  // Its button says whether it holds an escort.
  void OpenFirstSlot() {
    player->WaitFor(Player::kLobby);
    Tap({Player::CanTap("firstSubTankButton") ? "firstSubTankButton" : "firstSubTankChangeButton"});
  }

  std::vector<Place> LobbyPlaces() {
    const HeadlessOptions clearedEasyLevel{
        .preferences = {{"IsSpecialModeClear_Easy", 1}, {"SpecialModeRefreshDate", "2099/01/01 00:00:00"}}};
    return {
        {Player::kLobby},
        {Player::kLobby, {}, {}, UnlockSecondSlot},
        {Player::kLobby, {}, {.platform = PlatformKind::IPhone}},
        {"ShopUIController", After({"shopButton"})},
        // A tank for gems.
        {"ShopUIController", After({"shopButton", "leftButton"})},
        {"SubTankUIController", [this] { OpenFirstSlot(); }},
        {"SubTankUIController", [this] { OpenFirstSlot(); }, {}, UnlockSecondSlot},
        {"ShopUIController",
         [this] {
           OpenFirstSlot();
           Tap({Player::CanTap("subTankAddButton") ? "subTankAddButton" : "subTankChangeButton"});
         }},
        {"TechnologyUpgradeUIController", After({"technologyButton"})},
        {"TalentInfoUIController", After({"technologyButton", "talentButton3"})},
        {"GoldBonusUIController", After({"bonusButton"})},
        {"AdGiftUIController", After({"adGiftButton"})},
        {"AdGiftUIController", After({"adGiftButton", "stageTabButton"})},
        {"GoldShopUIController", After({"goldShopButton"})},
        {"GoldShopUIController", After({"gemShopButton"})},
        {"TimeTicketUIController", After({"goldShopButton", "goldPurchaseButton0"})},
        {"SpecialModeUIController", After({"infiniteModeButton"})},
        {"SpecialModeUIController", After({"infiniteModeButton"}), clearedEasyLevel},
        {Player::kDialog, After({"infiniteModeButton", "refreshAdButton"})},
        {Player::kDialog, After({"bonusButton", "buyButton"})},
        {Player::kDialog, [this] { player->Back(); }},
        {"OfflineGoldUIController", [this] { game->StayAway(95 * 60); }},
        {"TankUnlockUIController", [] { TankUnlockUIController::Instance->SetOnUI(TankType::Mammoth); }},
    };
  }

  std::vector<Place> ServicePlaces() {
    static constexpr char kHost[] = "https://maker.test";
    // Shows every button that leads to one of the maker's servers or pages.
    const auto linked = [](HeadlessOptions options) {
      options.editSettings = [](Settings& settings) {
        settings.crossPromotionHost = settings.consentHost = settings.rewardServiceHost = kHost;
        settings.helpCentreHost = settings.socialPageUrl = settings.homePageUrl = kHost;
      };
      return options;
    };
    HeadlessOptions promotion = linked({});
    promotion.scripts.web[kHost + std::string(kPromotionListPath)] = {.status = 200,
                                                                      .body = PromotionList(kHost, {{"a"}})};
    promotion.scripts.web[kHost + std::string("/a.png")] = {.status = 200, .body = PlainPng(0x2fd6a3)};
    const std::vector<std::string> signedIn = {"settingButton", "iosAuthenticateButton"};
    const std::vector<std::string> saved = {"settingButton", "iosAuthenticateButton", "saveButton", "okButton"};

    return {
        {"SettingUIController", After({"settingButton"}), linked({.scripts = {.country = "FR"}})},
        {"SettingUIController", After({"settingButton"}), linked({.platform = PlatformKind::Android})},
        {"SettingUIController", After(signedIn)},
        {Player::kDialog, After({"settingButton", "iosAuthenticateButton", "saveButton"})},
        {"SettingUIController", After(saved)},
        {"LanguageSelectUIController", After({"settingButton", "languageButton"})},
        {"TutorialUIController", After({"settingButton", "howToPlayButton"})},
        {"TutorialUIController",
         [this] {
           Tap({"settingButton", "howToPlayButton"});
           while (!Player::CanTap("finishButton")) player->Tap("nextButton");
         }},
        {"UserSupportPopupUIController", After({"settingButton", "helpButton"}), linked({})},
        {"GDPR_UIController", After({"settingButton", "gdprButton"}), linked({.scripts = {.country = "FR"}})},
        {"AchievementUIController", After({"aosAchievementButton"})},
        {"LeaderboardUIController", After({"aosRankingButton"})},
        // The lobby with its way to the promotion.
        {Player::kLobby, {}, promotion},
        {"MoreGamesUIController", After({"moreGameButton"}), promotion},
        // The quit dialog, with the way to the promotion.
        {Player::kDialog, [this] { player->Back(); }, promotion},
        {"TermUIController", {}, {.preferences = {{"IsPolicyAgree", 0}}, .scripts = {.locale = "ko_KR"}}, {}, true},
        {"GDPR_UIController",
         {},
         linked({.preferences = {{"IsAgreeGDPR", 0}}, .scripts = {.country = "FR"}}),
         {},
         true},
    };
  }

  std::vector<Place> RunPlaces() {
    const auto atWave = [this](int wave) { return [this, wave] { StartAtWave(*game, *player, wave); }; };
    const auto startChallenge = [this] { Tap({"infiniteModeButton", "SpecialModeUIController/playButton"}); };
    return {
        {Player::kPick, [this] { player->StartRun(); }},
        {Player::kPick,
         [this] {
           player->StartRun();
           player->Tap("abilityButton0");
         }},
        {Player::kHud, atWave(1)},
        {Player::kPause,
         [=, this] {
           atWave(1)();
           player->Tap("pauseButton");
         }},
        {Player::kRevive,
         [=, this] {
           atWave(6)();
           LoseTank(*game);
         }},
        {Player::kGameOver,
         [=, this] {
           atWave(3)();
           LoseTank(*game);
         }},
        {Player::kStageClear,
         [=, this] {
           atWave(InGameManager::kBossWave)();
           WinWave(*game);
         }},
        {Player::kRoulette,
         [=, this] {
           atWave(3)();
           WinWaveWithGift(*game);
         }},
        {"SpecialAbilityUIController",
         [=, this] {
           atWave(1)();
           LoseTank(*game);
           player->StartRun();
         }},
        {"AbilityUnlockUIController", [] { AbilityUnlockUIController::Instance->SetOnUI(5); }},
        {Player::kChallengeResult,
         [=, this] {
           startChallenge();
           player->shoots = player->moves = false;
           player->PlayToResult();
         }},
        {Player::kChallengeResult,
         [=, this] {
           startChallenge();
           EnterWave(*game, *player, InGameManager::kBossWave);
           WinWave(*game);
         }},
    };
  }

  TapEars ears;
};

// With a full purse and with an empty one.
class EveryButton : public ClickTest, public testing::WithParamInterface<Purse> {};

TEST_P(EveryButton, OfTheLobbysScreensClicksOnceBeforeItActsOrSoundsAsListed) {
  ExpectClicks(LobbyPlaces(), GetParam());
}

TEST_P(EveryButton, OfTheSettingsAndServicesClicksOnceBeforeItActsOrSoundsAsListed) {
  ExpectClicks(ServicePlaces(), GetParam());
}

TEST_P(EveryButton, OfARunsScreensClicksOnceBeforeItActsOrSoundsAsListed) { ExpectClicks(RunPlaces(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Purses, EveryButton, testing::Values(Purse::Full, Purse::Empty),
                         [](const testing::TestParamInfo<Purse>& info) {
                           return info.param == Purse::Full ? "WithAFullPurse" : "WithAnEmptyPurse";
                         });

TEST_F(ClickTest, TheSwitchOfTheEffectsIsHeardOnlyAsItTurnsThemOn) {
  Enter(RecordWith(Purse::Full), {.preferences = {{"IsSfxMute", 1}}, .audio = &ears});
  Tap({"settingButton"});
  for (const bool isHeard : {true, false, true}) {
    TapListening("sfxButton");
    EXPECT_EQ(ears.tapSounds, isHeard ? kClickBefore : Sounds{});
  }
}

// So that a new screen's buttons cannot go unheard.
TEST_F(ClickTest, ThosePlacesLeadToEveryScreenThatHasAButton) {
  std::set<std::string> visited;
  for (const auto& places : {LobbyPlaces(), ServicePlaces(), RunPlaces()}) {
    for (const Place& place : places) visited.insert(place.screen);
  }
  Enter(RecordWith(Purse::Full));
  std::set<std::string> withButtons;
  const std::function<void(const Object&, const std::string&)> gather = [&](const Object& object,
                                                                            const std::string& canvas) {
    if (const Button* button = object.Get<Button>(); button && button->HasListeners()) withButtons.insert(canvas);
    for (const Object* child : object.Children()) gather(*child, canvas);
  };
  for (const Canvas* canvas : Canvas::All()) gather(canvas->Owner(), canvas->Owner().name);
  // The lobby's bar of currencies is visited with the lobby.
  withButtons.erase("GoldAndGemUIController");
  EXPECT_THAT(visited, testing::IsSupersetOf(withButtons));
}

}  // namespace
}  // namespace brakkon
