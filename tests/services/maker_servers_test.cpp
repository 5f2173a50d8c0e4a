#include <fmt/core.h>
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

  // The cached pictures, each a ".png" that the cache marks as its own and names for the size that it was made for.
  std::vector<std::string> CachedPictures() const {
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
      const std::string name = file.path().filename();
      if (name.starts_with("promotion.") && name.ends_with(".png")) names.push_back(name);
    }
    return names;
  }

  std::string CachedPicture(const std::string& stem) const {
    for (const std::string& name : CachedPictures()) {
      if (name.starts_with("promotion." + stem + ".")) return name;
    }
    return "";
  }

  // A new launch, in a window of that many pixels to a unit of the canvas, that opens the popup.
  void OpenInWindow(float pixelsPerUnit) {
    game.reset();
    HeadlessOptions options = Options();
    options.screenSize = kSmallestCanvas * pixelsPerUnit;
    Enter(RecordAt(1), options);
    Tap({"moreGameButton"});
    ASSERT_TRUE(IsCanvasShown(kPopup));
  }

  static glm::ivec2 SizeOf(const RawImage& image) { return image.texture ? image.texture->Size() : glm::ivec2(0); }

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
  EXPECT_EQ(game->GetFiles().Write(CachedPicture("open"), "damaged"), WriteError::None);
  EXPECT_EQ(game->GetFiles().Write(CachedPicture("here"), picture + std::string(17 << 20, '\0')), WriteError::None);
  game->Restart();
  player->WaitFor(kPopup);
  EXPECT_THAT(TakeRequests(), UnorderedElementsAre(kPromotionListPath, "/open.png", "/here.png", "/X_IMG_URL.png"));
  player->Back();
  EXPECT_FALSE(IsCanvasShown(kPopup));
}

// A picture far larger than the popup draws it costs only what is drawn, in memory and in the cache. A larger window
// or a higher density fetches it again rather than blowing a small copy up, a smaller one makes do with the larger
// copy, and a button keeps its size and shape. The cache holds one copy of each picture of the latest list, and
// nothing that an earlier list left, and it never takes a file of the player's for its own, even one named like a
// picture of the list.
TEST_F(MakerServersTest, PicturesAreKeptAndCachedAtTheSizeThatTheyAreDrawn) {
  const std::string large = PlainPng(0x336699, 2048);
  for (const char* path : {"/big.png", "/BG_IMG_URL_ROW.png", "/START_IMG_URL.png", "/old.png"}) Serve(path, large);
  Serve(kPromotionListPath, PromotionList(host, {{"big"}, {"old"}, {"holiday"}}));
  std::ofstream(folder.Path() + "/promotion.gone.156x156.png", std::ios::binary) << large;
  // The player's own files, which the cache must never take for its own, with its mark or without.
  const std::vector<std::string> players = {
      "holiday.png",         "holiday.1920x1080.png", "gone.156x156.png",           "big.png",  "promotion.holiday.png",
      "promotion.notes.txt", "promotion.a.bxc.png",   "preferences.json.damaged-1", "notes.txt"};
  for (const std::string& name : players) std::ofstream(folder.Path() + "/" + name) << "mine";
  std::filesystem::create_directory(folder.Path() + "/promotion.pics.156x156.png");
  std::filesystem::create_symlink(folder.Path() + "/notes.txt", folder.Path() + "/promotion.link.156x156.png");
  const struct {
    float pixelsPerUnit;
    bool isFetched;
    float cachedAt;
  } launches[] = {{1.0f, true, 1.0f}, {1.5f, true, 1.5f}, {1.0f, false, 1.5f}};
  for (const auto& [pixelsPerUnit, isFetched, cachedAt] : launches) {
    SCOPED_TRACE(pixelsPerUnit);
    ASSERT_NO_FATAL_FAILURE(OpenInWindow(pixelsPerUnit));

    const auto inPixels = [](glm::ivec2 size, float scale) { return glm::ivec2(Vec2(size) * scale); };
    const MoreGamesUIController& popup = *MoreGamesUIController::Instance;
    for (const MoreGamesUIController::Slot& slot : popup.gameButtons | std::views::take(2)) {
      EXPECT_EQ(SizeOf(*slot.gameImage), inPixels({156, 156}, pixelsPerUnit));
    }
    EXPECT_EQ(SizeOf(*popup.bgImage), inPixels({1100, 660}, pixelsPerUnit));
    EXPECT_EQ(SizeOf(*popup.startButtonImage.image), inPixels({130, 130}, pixelsPerUnit));
    EXPECT_EQ(popup.startButton->Owner().Get<Widget>()->size, Vec2(130, 130));
    EXPECT_EQ(SizeOf(*popup.moreButtonImage.image), glm::ivec2(64, 64));
    EXPECT_EQ(popup.moreButton->Owner().Get<Widget>()->size, Vec2(64, 64));

    const std::vector<std::string> requests = TakeRequests();
    for (const char* path : {"/big.png", "/old.png", "/BG_IMG_URL_ROW.png", "/START_IMG_URL.png"}) {
      EXPECT_EQ(std::ranges::count(requests, path), isFetched ? 1 : 0) << path;
    }
    const struct {
      std::string stem;
      glm::ivec2 drawn;
      glm::ivec2 picture;
    } cached[] = {{"big", {156, 156}, {156, 156}},
                  {"old", {156, 156}, {156, 156}},
                  {"BG_IMG_URL_ROW", {1100, 660}, {1100, 660}},
                  {"START_IMG_URL", {460, 130}, {130, 130}}};
    for (const auto& [stem, drawn, picture] : cached) {
      const glm::ivec2 madeFor = inPixels(drawn, cachedAt);
      EXPECT_EQ(CachedPicture(stem), fmt::format("promotion.{}.{}x{}.png", stem, madeFor.x, madeFor.y));
      const std::optional<std::string> file = game->GetFiles().Read(CachedPicture(stem));
      ASSERT_TRUE(file) << stem;
      EXPECT_EQ(SdlImageCodec().Decode(*file)->Size(), inPixels(picture, cachedAt)) << stem;
    }
    // Three games and the popup's six pictures, beside the player's files, the folder and the link that only look
    // like them.
    EXPECT_EQ(CachedPictures().size(), 9u + 4);
  }

  // A list that no longer names a game takes its picture out of the cache.
  Serve(kPromotionListPath, PromotionList(host, {{"big"}, {"holiday"}}));
  game->Restart();
  player->WaitFor(kPopup);
  EXPECT_EQ(CachedPicture("old"), "");
  EXPECT_EQ(CachedPictures().size(), 8u + 4);
  EXPECT_TRUE(game->GetFiles().Exists("preferences.json"));
  for (const std::string& name : players) {
    EXPECT_EQ(game->GetFiles().Read(name), "mine") << name;
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "/promotion.pics.156x156.png"));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.Path() + "/promotion.link.156x156.png"));
}

// A launch in a larger window that cannot fetch the pictures draws the copies cached for a smaller one, and keeps them
// until the pictures are cached at the larger size.
TEST_F(MakerServersTest, ASmallerCopyServesUntilTheLargerIsCached) {
  std::string closedHost;
  {
    LoopbackServer gone;
    closedHost = gone.Start();
  }
  Serve("/big.png", PlainPng(0x336699, 2048));
  const struct {
    float pixelsPerUnit;
    bool isOnline;
    float drawnAt;
  } launches[] = {{1.0f, true, 1.0f}, {1.5f, false, 1.0f}, {1.5f, false, 1.0f}, {1.5f, true, 1.5f}};
  for (const auto& [pixelsPerUnit, isOnline, drawnAt] : launches) {
    SCOPED_TRACE(testing::Message() << pixelsPerUnit << (isOnline ? " online" : " offline"));
    Serve(kPromotionListPath, PromotionList(isOnline ? host : closedHost, {{"big"}}));
    ASSERT_NO_FATAL_FAILURE(OpenInWindow(pixelsPerUnit));
    const MoreGamesUIController& popup = *MoreGamesUIController::Instance;
    EXPECT_EQ(SizeOf(*popup.gameButtons.front().gameImage), glm::ivec2(Vec2(156, 156) * drawnAt));
    EXPECT_EQ(SizeOf(*popup.bgImage), glm::ivec2(64, 64));
    const glm::ivec2 madeFor(Vec2(156, 156) * drawnAt);
    EXPECT_EQ(CachedPicture("big"), fmt::format("promotion.big.{}x{}.png", madeFor.x, madeFor.y));
    // One copy of each picture but the close button's, which is always fetched and so not kept for a smaller size.
    EXPECT_EQ(CachedPictures().size(), isOnline ? 7u : 6u);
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
    EXPECT_THAT(file.path().filename().string(), testing::Not(testing::ContainsRegex("huge|broken|logo|\\\\up\\.")));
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
