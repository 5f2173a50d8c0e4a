#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <mutex>
#include <ranges>

#include "loopback_server.h"
#include "platform/desktop/sdl_image_codec.h"
#include "platform/online/http.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/more_game_data.h"
#include "services/more_games_ui_controller.h"
#include "support/promotion.h"
#include "support/temporary_folder.h"
#include "visit_test.h"

namespace brakkon {
namespace {

using testing::Contains;
using testing::UnorderedElementsAre;

constexpr char kPopup[] = "MoreGamesUIController";

// The real web client against a server that answers with `pages`, and with a picture for any other ".png".
class MakerServersTest : public VisitTest {
 protected:
  MakerServersTest() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
      const std::scoped_lock lock(mutex);
      requests.push_back(request.path + request.body);
      if (pages.contains(request.path)) return response.set_content(pages[request.path], "text/plain");
      if (request.path.ends_with(".png")) return response.set_content(picture, "image/png");
      response.status = 404;
    };
    server.Get(".*", answer).Post(".*", answer);
    host = server.Start();
  }

  void Serve(const std::string& path, std::string body) {
    const std::scoped_lock lock(mutex);
    pages[path] = std::move(body);
  }

  std::vector<std::string> TakeRequests() {
    const std::scoped_lock lock(mutex);
    return std::exchange(requests, {});
  }

  HeadlessOptions Options(PlatformKind platform = PlatformKind::Desktop) {
    return {.platform = platform, .playerFolder = folder.Path(), .editSettings = [this](Settings& settings) {
              settings.crossPromotionHost = settings.rewardServiceHost = host;
              settings.appStoreHost = "store.test";
            }};
  }

  std::vector<std::string> LinksOfOfferedGames() {
    Tap({"moreGameButton"});
    for (const ReachableButton& button : ReachableButtons()) {
      if (button.name.starts_with("gameButton")) game->Tap(button.center);
    }
    return game->GetDevice().openedUrls;
  }

  const std::string picture = PlainPng(0x336699);
  TemporaryFolder folder;
  std::mutex mutex;
  std::map<std::string, std::string> pages;
  std::vector<std::string> requests;
  LoopbackServer server;
  std::string host;
};

TEST_F(MakerServersTest, PromotesTheAllowedGamesAndCachesTheirPictures) {
  Serve(kPromotionListPath,
        PromotionList(host, {{"open"},
                             {"here", {{"AOS_ALLOW_CONTRY_CODE", "kr|us"}, {"AOS_DENY_CONTRY_CODE", "us"}}},
                             {"elsewhere", {{"AOS_ALLOW_CONTRY_CODE", "kr|jp"}}},
                             {"denied", {{"AOS_DENY_CONTRY_CODE", "us"}}},
                             {"org.brakkon.Brakkon"}}));
  HeadlessOptions options = Options(PlatformKind::Android);
  options.scripts.installedPackages = {"here"};
  Enter(RecordAt(1), options);
  EXPECT_THAT(LinksOfOfferedGames(), UnorderedElementsAre("market://details?id=open", "market://details?id=here"));
  EXPECT_EQ(TakeRequests().size(), 1u + 5 + 6);
  for (const MoreGamesUIController::Slot& slot : MoreGamesUIController::Instance->gameButtons) {
    if (slot.dataIndex < 0) continue;
    const bool isInstalled = slot.dataIndex == 1;
    EXPECT_FLOAT_EQ(slot.gameImage->color.a, isInstalled ? 0.7f : 1);
    EXPECT_EQ(slot.gotItImage->Owner().IsActiveSelf(), isInstalled);
  }

  // A damaged picture in the cache is fetched again, and so is one larger than any that the cache writes (a 2048 px
  // square stored without compression), unread.
  game->GetFiles().Write("open.png", "damaged");
  game->GetFiles().Write("here.png", picture + std::string(17 << 20, '\0'));
  game->Restart();
  player->WaitFor(kPopup);
  EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kPromotionListPath, "/open.png", "/here.png", "/X_IMG_URL.png"));
  player->Back();
  EXPECT_FALSE(IsCanvasShown(kPopup));
}

// A picture far larger than the popup draws it costs only what is drawn, in memory and in the cache, and so does one
// that an earlier version cached as it was downloaded. A larger window draws it with more pixels, and a button keeps
// its size and shape.
TEST_F(MakerServersTest, PicturesAreKeptAndCachedAtTheSizeThatTheyAreDrawn) {
  const std::string large = PlainPng(0x336699, 2048);
  for (const char* path : {"/big.png", "/BG_IMG_URL_ROW.png", "/START_IMG_URL.png", "/old.png"}) Serve(path, large);
  Serve(kPromotionListPath, PromotionList(host, {{"big"}, {"old"}}));
  for (const float pixelsPerUnit : {1.0f, 1.5f}) {
    SCOPED_TRACE(pixelsPerUnit);
    // Each window starts with the cache as an earlier version left it.
    game.reset();
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) std::filesystem::remove(file);
    std::ofstream(folder.Path() + "/old.png", std::ios::binary) << large;
    HeadlessOptions options = Options();
    options.screenSize = kSmallestCanvas * pixelsPerUnit;
    Enter(RecordAt(1), options);
    Tap({"moreGameButton"});
    ASSERT_TRUE(IsCanvasShown(kPopup));

    const auto inPixels = [&](glm::ivec2 size) { return glm::ivec2(Vec2(size) * pixelsPerUnit); };
    const MoreGamesUIController& popup = *MoreGamesUIController::Instance;
    const auto sizeOf = [](const RawImage& image) { return image.texture ? image.texture->Size() : glm::ivec2(0); };
    for (const MoreGamesUIController::Slot& slot : popup.gameButtons | std::views::take(2)) {
      EXPECT_EQ(sizeOf(*slot.gameImage), inPixels({156, 156}));
    }
    EXPECT_EQ(sizeOf(*popup.bgImage), inPixels({1100, 660}));
    EXPECT_EQ(sizeOf(*popup.startButtonImage.image), inPixels({130, 130}));
    EXPECT_EQ(popup.startButton->Owner().Get<Widget>()->size, Vec2(130, 130));
    EXPECT_EQ(sizeOf(*popup.moreButtonImage.image), glm::ivec2(64, 64));
    EXPECT_EQ(popup.moreButton->Owner().Get<Widget>()->size, Vec2(64, 64));

    const std::vector<std::string> requests = TakeRequests();
    EXPECT_THAT(requests, Contains("/big.png"));
    EXPECT_THAT(requests, testing::Not(Contains("/old.png")));
    for (const auto& [name, size] : {std::pair("big.png", glm::ivec2(156, 156)),
                                     {"old.png", {156, 156}},
                                     {"BG_IMG_URL_ROW.png", {1100, 660}},
                                     {"START_IMG_URL.png", {130, 130}}}) {
      const std::optional<std::string> cached = game->GetFiles().Read(name);
      ASSERT_TRUE(cached) << name;
      EXPECT_EQ(SdlImageCodec().Decode(*cached)->Size(), inPixels(size)) << name;
    }
  }
}

TEST_F(MakerServersTest, HostileEntriesReachNeitherFilesNorLinks) {
  Serve("/huge.png", PlainPng(0, 2049));
  Serve("/broken.png", "not a picture");
  Serve(kPromotionListPath, PromotionList(host, {{"huge"},
                                                 {"broken"},
                                                 {"local", {{"IMG_URL", "file:///usr/share/pixmaps/debian-logo"}}},
                                                 {"up", {{"IMG_URL", host + "/..\\up"}, {"iOS_APPID", "1?x=../ 2"}}},
                                                 {"preferences.json"}}));
  Enter(RecordAt(7), Options());
  EXPECT_THAT(LinksOfOfferedGames(), UnorderedElementsAre("https://store.test/app/id1%3Fx%3D..%2F%202?mt=8",
                                                          "https://store.test/app/idpreferences.json?mt=8"));
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    EXPECT_THAT(file.path().filename().string(), testing::Not(testing::ContainsRegex("huge|broken|logo|up\\.png")));
  }
  Crash();
  EXPECT_EQ(Record().currentStage, 7);
}

// Without a mobile network only a game that no list of this platform's pair restricts is offered.
TEST(PromotedGames, WithoutACountryOnlyUnrestrictedGamesAreOffered) {
  const auto with = [](std::string packageData::*list) {
    packageData game{.AOS_PACKAGE = "other"};
    if (list) game.*list = "kr";
    return game;
  };
  const struct {
    std::string packageData::*list;
    bool isOfferedOnAndroid;
    bool isOfferedElsewhere;
  } cases[] = {
      {nullptr, true, true},
      {&packageData::AOS_ALLOW_CONTRY_CODE, false, true},
      {&packageData::AOS_DENY_CONTRY_CODE, false, true},
      {&packageData::IOS_ALLOW_CONTRY_CODE, true, false},
      {&packageData::IOS_DENY_CONTRY_CODE, true, false},
  };
  for (const PlatformKind platform : {PlatformKind::Android, PlatformKind::Desktop}) {
    HeadlessGame game({.platform = platform, .scripts = {.country = ""}});
    for (const auto& [list, isOfferedOnAndroid, isOfferedElsewhere] : cases) {
      EXPECT_EQ(CheckAllowedApp(with(list)),
                platform == PlatformKind::Android ? isOfferedOnAndroid : isOfferedElsewhere);
    }
  }
}

TEST_F(MakerServersTest, AnUnusableListShowsNothing) {
  for (const std::string& list : {std::string("<html>"), std::string(R"({"RATE": "100", "PACKAGE": [1]})"),
                                  PromotionList(host, {{"a"}}, {{"RATE", "often"}}),
                                  PromotionList(host, {{"a"}}, {{"DENY_APPID", "x|org.brakkon.Brakkon"}})}) {
    Serve(kPromotionListPath, list);
    Enter(RecordAt(1), Options());
    Tap({"moreGameButton"});
    EXPECT_FALSE(IsCanvasShown(kPopup)) << list;
  }
}

TEST_F(MakerServersTest, AClaimCreditsWhatTheServiceAnswers) {
  constexpr int kMost = std::numeric_limits<int>::max();
  const std::pair<const char*, int> kGemsAfterAnswer[] = {
      {nullptr, 0}, {"0", 0},        {"30\r\n", 30},        {"-5", 30},
      {"", 30},     {"30 gems", 30}, {"2147483640", kMost}, {"99999999999999", kMost}};
  UserData record = RecordAt(1);
  record.gem = 0;
  Enter(record, Options());
  for (const auto& [answer, gems] : kGemsAfterAnswer) {
    if (answer) Serve("/KarvexGameData/GameReward.aspx", answer);
    const bool isGift = gems > Record().gem || gems == kMost;
    Tap({"settingButton", "helpButton", "processButton"});
    player->WaitFor(Player::kDialog);
    EXPECT_TRUE(Shows(isGift ? "Popup_HelpYes_title" : "Popup_HelpNo_title"));
    Crash();
    EXPECT_EQ(Record().gem, gems);
  }
  EXPECT_THAT(TakeRequests(), Contains("/KarvexGameData/GameReward.aspxidx=456789abcdef&gameid=brakkon"));
}

TEST_F(MakerServersTest, AClaimThatNobodyAnswersShowsTheIdentifierAndCreditsNothing) {
  std::string closedHost;
  {
    LoopbackServer gone;
    closedHost = gone.Start();
  }
  HeadlessOptions options = Options();
  options.editSettings = [edit = options.editSettings, closedHost](Settings& settings) {
    edit(settings);
    settings.rewardServiceHost = closedHost;
  };
  UserData record = RecordAt(1);
  record.gem = 5;
  Enter(record, options);
  Tap({"settingButton", "helpButton"});
  game->Run(0.5);
  EXPECT_THAT(VisibleTexts("UserSupportPopupUIController"), Contains(Localized("Support_id", "456789abcdef")));
  Tap({"processButton"});
  player->WaitFor(Player::kDialog);
  EXPECT_TRUE(Shows("Popup_HelpNo_title"));
  Crash();
  EXPECT_EQ(Record().gem, 5);
}

}  // namespace
}  // namespace brakkon
