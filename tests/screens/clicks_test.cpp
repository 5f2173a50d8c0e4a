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
#include "support/promotion.h"
#include "support/run_moments.h"
#include "visit_test.h"

namespace brakkon {
namespace {

// Counts how often the interface's click is heard.
struct ClickCounter : AudioOutput {
  void Play(VoiceId, const AudioClip& clip, float gain, bool) override { clicks += clip == sound::kButton && gain > 0; }
  void Stop(VoiceId) override {}
  void SetGain(VoiceId, float) override {}
  void SetPaused(bool) override {}

  int clicks = 0;
};

// What the player has to spend. An empty purse holds no gems, gold or gears, and no chest is there to take.
enum class Purse { Full, Empty };

enum class Silence { Always, WhenShort };

// The buttons that make no click of their own, by canvas and name; "receiveButton*" stands for "receiveButton0" and
// its numbered siblings. Every other button that a player can reach clicks once at each tap.
const std::map<std::string, Silence> kSilentButtons = {
    // The shop that they open sounds as a popup.
    {"GoldAndGemUIController/goldShopButton", Silence::Always},
    {"GoldAndGemUIController/gemShopButton", Silence::Always},
    {"MainUIController/moreGameButton", Silence::Always},
    {"GoldShopUIController/goldPurchaseButton*", Silence::Always},
    {"GoldShopUIController/goldPurchaseInfoButton*", Silence::Always},
    // It opens the no-gems dialog for a player who is short.
    {"ShopUIController/noGemButton", Silence::Always},
    // Tabs, languages, pages and a store's page, and what opens a quiet panel.
    {"AdGiftUIController/adTabButton", Silence::Always},
    {"AdGiftUIController/stageTabButton", Silence::Always},
    {"AdGiftUIController/modeTabButton", Silence::Always},
    {"SettingUIController/howToPlayButton", Silence::Always},
    {"SettingUIController/languageButton", Silence::Always},
    {"SettingUIController/helpButton", Silence::Always},
    {"LanguageSelectUIController/languageButton*", Silence::Always},
    {"TutorialUIController/nextButton", Silence::Always},
    {"TutorialUIController/finishButton", Silence::Always},
    {"TutorialUIController/closeButton", Silence::Always},
    {"MoreGamesUIController/gameButton*", Silence::Always},
    // It switches the effects off before its click.
    {"SettingUIController/sfxButton", Silence::Always},
    // Leaving a run, or letting it go on.
    {"PauseUIController/resumeButton", Silence::Always},
    {"PauseUIController/exitButton", Silence::Always},
    {"EmergencyRepairUIController/exitButton", Silence::Always},
    {"SpecialModeResultUIController/okButton", Silence::Always},
    {"SpecialModeResultUIController/failedOkButton", Silence::Always},
    // The challenge lobby clicks only where it pays.
    {"SpecialModeUIController/easyModeButton", Silence::Always},
    {"SpecialModeUIController/normalModeButton", Silence::Always},
    {"SpecialModeUIController/hardModeButton", Silence::Always},
    {"SpecialModeUIController/challengeModeInfoButton", Silence::Always},
    {"SpecialModeUIController/closeButton", Silence::Always},
    {"SpecialModeUIController/playButton", Silence::Always},
    // A price in gems clicks only when it can be paid, and a chest only when it can be taken.
    {"SubTankUIController/secondTankLockedTabButton", Silence::WhenShort},
    {"GoldBonusUIController/buyButton", Silence::WhenShort},
    {"TimeTicketUIController/purchaseButton", Silence::WhenShort},
    {"SpecialModeUIController/gemPlayButton", Silence::WhenShort},
    {"EmergencyRepairUIController/gemRepairButton", Silence::WhenShort},
    {"AdGiftUIController/receiveButton*", Silence::WhenShort},
};

bool IsSilent(const std::string& button, Purse purse) {
  const std::string family = button.substr(0, button.find_last_not_of("0123456789") + 1) + "*";
  for (const std::string& name : {button, family}) {
    if (const auto silent = kSilentButtons.find(name); silent != kSilentButtons.end())
      return silent->second == Silence::Always || purse == Purse::Empty;
  }
  return false;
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

  // The game plays into the counter until it ends.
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
    options.audio = &counter;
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

  // Taps every button within reach of each place, once, each in a game of its own.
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
        const int before = counter.clicks;
        player->Tap(button);
        EXPECT_EQ(counter.clicks - before, IsSilent(button, purse) ? 0 : 1) << button;
      }
    }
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

  ClickCounter counter;
};

// With a full purse and with an empty one.
class EveryButton : public ClickTest, public testing::WithParamInterface<Purse> {};

TEST_P(EveryButton, OfTheLobbysScreensClicksOnceUnlessItIsMeantToBeSilent) { ExpectClicks(LobbyPlaces(), GetParam()); }

TEST_P(EveryButton, OfTheSettingsAndServicesClicksOnceUnlessItIsMeantToBeSilent) {
  ExpectClicks(ServicePlaces(), GetParam());
}

TEST_P(EveryButton, OfARunsScreensClicksOnceUnlessItIsMeantToBeSilent) { ExpectClicks(RunPlaces(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Purses, EveryButton, testing::Values(Purse::Full, Purse::Empty),
                         [](const testing::TestParamInfo<Purse>& info) {
                           return info.param == Purse::Full ? "WithAFullPurse" : "WithAnEmptyPurse";
                         });

TEST_F(ClickTest, TheSwitchOfTheEffectsIsHeardOnlyAsItTurnsThemOn) {
  Enter(RecordWith(Purse::Full), {.preferences = {{"IsSfxMute", 1}}, .audio = &counter});
  Tap({"settingButton"});
  for (const int heard : {1, 0, 1}) {
    const int before = counter.clicks;
    player->Tap("sfxButton");
    EXPECT_EQ(counter.clicks - before, heard);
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
