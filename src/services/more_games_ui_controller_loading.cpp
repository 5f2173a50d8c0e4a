#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/graphics/thumbnailer.h"
#include "platform/online/http.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "services/maker_servers.h"
#include "services/more_games_ui_controller.h"

namespace brakkon {
namespace {

constexpr int kLargestSide = 2048;
// The largest file that this version writes to the cache: a picture of the largest side stored without compression,
// row filters, deflate blocks and chunks included. A larger one, as an earlier version could leave, is fetched again.
constexpr std::size_t kLargestCacheFile = std::size_t{kLargestSide} * (kLargestSide * 4 + 1) * 1001 / 1000 + 4096;
// Pictures on their way, from the request to the thumbnail. A large download waits its turn rather than lying in
// memory behind the others.
constexpr int kMostLoadsAtOnce = 4;

// None of the game's own files ends like this, and Files refuses a name that leads out of the player's folder.
std::string CacheName(const std::string& url) { return url.substr(url.rfind('/') + 1) + ".png"; }

// A window smaller than the canvas draws it smaller still, but may soon be larger again.
glm::ivec2 InPixels(Vec2 drawnSize) {
  return glm::ivec2(glm::ceil(drawnSize * std::max(1.0f, Canvas::PixelsPerUnit())));
}

}  // namespace

bool MoreGamesUIController::HasServer() { return !Outside().settings->crossPromotionHost.empty(); }

void MoreGamesUIController::RequestMoreGamesJson() {
  Outside().http->Send({MakeUrl("https", Outside().settings->crossPromotionHost, "/new_morelist/arcade/morelist.json")},
                       [popup = Handle(this)](const HttpResponse& response) {
                         if (popup) popup->TakeList(response);
                       });
}

void MoreGamesUIController::TakeList(const HttpResponse& response) {
  if (!response.Succeeded()) return Log("Error : {}", response.error);
  std::optional<MoreGameData> list = MoreGameData::Parse(response.body);
  if (!list) return Log("Error : the answer is not a list of games");
  moreGameData = std::move(*list);
  IsDenyApp = ListContains(moreGameData.DENY_APPID, Outside().settings->applicationId);
  const std::optional<int> listedRate = ParseWholeNumber(moreGameData.RATE);
  if (!listedRate) return Log("Error : the list's rate is not a whole number");
  rate = *listedRate;

  const Slot& first = gameButtons.front();
  gameButtonTexture.resize(moreGameData.PACKAGE.size());
  for (size_t i = 0; i < gameButtonTexture.size(); ++i) {
    packageData& package = moreGameData.PACKAGE[i];
    LoadImage({package.IMG_URL, &gameButtonTexture[i], first.gameImage->ActualSize(), true, Cache::UseAndLogMiss});
    package.isDeny = !CheckAllowedApp(package);
  }
  LoadImage({moreGameData.BG_IMG_URL_ROW, &bgImage->texture, bgImage->ActualSize(), bgImage->style.keepAspect});
  LoadImage({moreGameData.X_IMG_URL, &closeButtonImage.image->texture, closeButtonImage.image->ActualSize(), true,
             Cache::Skip});
  // These buttons take the size of their pictures, up to the largest.
  LoadImage({moreGameData.MORE_IMG_URL, &moreButtonImage.image->texture, kLargestButton});
  LoadImage({moreGameData.START_IMG_URL, &startButtonImage.image->texture, kLargestButton});
  LoadImage({moreGameData.ICONBACK_IMG_URL, &first.frameImage->texture, first.frameImage->ActualSize()});
  LoadImage({moreGameData.GOTIT_IMG_URL, &first.gotItImage->texture, first.gotItImage->ActualSize()});
  LoadNextImages();
}

void MoreGamesUIController::LoadImage(ImageLoad load) {
  ++pendingImages;
  waitingLoads.push_back(std::move(load));
}

void MoreGamesUIController::LoadNextImages() {
  for (; loadsUnderWay < kMostLoadsAtOnce && !waitingLoads.empty(); waitingLoads.pop_front()) {
    ++loadsUnderWay;
    StartLoad(waitingLoads.front());
  }
}

void MoreGamesUIController::StartLoad(const ImageLoad& load) {
  if (load.cache != Cache::Skip) {
    if (std::optional<std::string> file = Outside().files->Read(CacheName(load.url), kLargestCacheFile)) {
      return TakeImage(load, std::move(*file), /*isDownload=*/false);
    }
  }
  Download(load);
}

void MoreGamesUIController::Download(const ImageLoad& load) {
  if (load.cache == Cache::UseAndLogMiss) Log("No Texture File");
  Outside().http->Send({load.url + ".png"}, [popup = Handle(this), load](const HttpResponse& response) {
    if (!popup) return;
    if (!response.Succeeded()) return popup->FinishLoad();
    popup->TakeImage(load, response.body, /*isDownload=*/true);
  });
}

// A cached file that is no picture is fetched again, and one kept from before at a larger size is replaced.
void MoreGamesUIController::TakeImage(const ImageLoad& load, std::string file, bool isDownload) {
  const ThumbnailOrder order{.file = std::move(file),
                             .largest = InPixels(load.drawnSize),
                             .keepAspect = load.keepAspect,
                             .mostSide = kLargestSide,
                             .png = isDownload ? ThumbnailOrder::Png::Always : ThumbnailOrder::Png::IfShrunk};
  Engine::Get<Thumbnailer>().Make(order, [popup = Handle(this), load, isDownload](Thumbnail thumbnail) {
    if (!popup) return;
    if (!thumbnail.picture && !isDownload) return popup->Download(load);
    *load.texture = std::move(thumbnail.picture);
    if (!thumbnail.png.empty()) Outside().files->WriteCopy(CacheName(load.url), thumbnail.png);
    popup->FinishLoad();
  });
}

void MoreGamesUIController::FinishLoad() {
  --pendingImages;
  --loadsUnderWay;
  LoadNextImages();
}

}  // namespace brakkon
