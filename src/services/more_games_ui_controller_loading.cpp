#include <fmt/core.h>

#include <charconv>
#include <cstdint>
#include <map>
#include <set>
#include <string_view>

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

// The cache shares the player's folder, so its names begin with a mark that nothing else there carries, and only such
// names are ever deleted. Files refuses a name that leads out of the folder.
constexpr std::string_view kCacheMark = "promotion.";
constexpr std::string_view kCacheEnding = ".png";

std::string Stem(const std::string& url) { return url.substr(url.rfind('/') + 1); }

// The picture's name, with the size that it was made for: a launch in a larger window or at a higher density of
// pixels fetches it again, rather than drawing a small copy blown up.
std::string CacheName(const std::string& url, glm::ivec2 pixels) {
  return fmt::format("{}{}.{}x{}{}", kCacheMark, Stem(url), pixels.x, pixels.y, kCacheEnding);
}

struct CachedCopy {
  std::string stem;
  glm::ivec2 madeFor{0, 0};
};

// Nothing for a name that the cache does not give.
std::optional<CachedCopy> ReadCacheName(std::string_view name) {
  if (!name.starts_with(kCacheMark) || !name.ends_with(kCacheEnding)) return std::nullopt;
  name.remove_prefix(kCacheMark.size());
  name.remove_suffix(kCacheEnding.size());
  const std::size_t dot = name.rfind('.');
  if (dot == name.npos) return std::nullopt;
  CachedCopy copy{std::string(name.substr(0, dot))};
  const char* const end = name.data() + name.size();
  const auto [afterWidth, widthError] = std::from_chars(name.data() + dot + 1, end, copy.madeFor.x);
  if (widthError != std::errc() || afterWidth == end || *afterWidth != 'x') return std::nullopt;
  const auto [afterHeight, heightError] = std::from_chars(afterWidth + 1, end, copy.madeFor.y);
  if (heightError != std::errc() || afterHeight != end) return std::nullopt;
  return copy;
}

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
  for (int i = 0; i < std::ssize(gameButtonTexture); ++i) {
    packageData& package = moreGameData.PACKAGE[i];
    QueueImage({.url = package.IMG_URL,
                .package = i,
                .pixels = InPixels(first.gameImage->ActualSize()),
                .cache = Cache::UseAndLogMiss});
    package.isDeny = !CheckAllowedApp(package);
  }
  const auto drawn = [](RawImage* image) -> ImageLoad {
    return {.image = image, .pixels = InPixels(image->ActualSize()), .keepAspect = image->style.keepAspect};
  };
  const auto with = [](ImageLoad load, std::string url) {
    load.url = std::move(url);
    return load;
  };
  QueueImage(with(drawn(bgImage), moreGameData.BG_IMG_URL_ROW));
  ImageLoad close = with(drawn(closeButtonImage.image), moreGameData.X_IMG_URL);
  close.cache = Cache::Skip;
  QueueImage(close);
  // These buttons take the size of their pictures, up to the largest.
  for (const auto& [image, url] : {std::pair(moreButtonImage.image, moreGameData.MORE_IMG_URL),
                                   std::pair(startButtonImage.image, moreGameData.START_IMG_URL)}) {
    QueueImage({.url = url, .image = image, .pixels = InPixels(kLargestButton)});
  }
  QueueImage(with(drawn(first.frameImage), moreGameData.ICONBACK_IMG_URL));
  QueueImage(with(drawn(first.gotItImage), moreGameData.GOTIT_IMG_URL));
  ChooseCachedCopies();
  LoadNextImages();
}

void MoreGamesUIController::QueueImage(ImageLoad load) { waitingLoads.push_back(std::move(load)); }

// A copy made for the size drawn serves, and so does one made for a larger size. Without one, the largest copy made
// for a smaller size is kept for when the download fails. Every other cached picture is deleted, so that the cache
// never holds more than the pictures of one list. No other file of the folder is touched.
void MoreGamesUIController::ChooseCachedCopies() {
  Files& files = *Outside().files;
  const std::vector<std::string> names = files.Names();
  std::multimap<std::string, glm::ivec2, std::less<>> copies;
  for (const std::string& name : names) {
    if (std::optional<CachedCopy> copy = ReadCacheName(name)) copies.emplace(std::move(copy->stem), copy->madeFor);
  }
  const auto area = [](glm::ivec2 size) { return std::int64_t{size.x} * size.y; };
  std::set<std::string, std::less<>> kept;
  for (ImageLoad& load : waitingLoads) {
    kept.insert(CacheName(load.url, load.pixels));
    if (load.cache == Cache::Skip) continue;
    std::optional<glm::ivec2> best;
    std::optional<glm::ivec2> smaller;
    const auto [first, last] = copies.equal_range(Stem(load.url));
    for (auto copy = first; copy != last; ++copy) {
      const glm::ivec2 madeFor = copy->second;
      if (glm::any(glm::lessThan(madeFor, load.pixels))) {
        if (!smaller || area(madeFor) > area(*smaller)) smaller = madeFor;
      } else if (!best || area(madeFor) < area(*best)) {
        best = madeFor;
      }
    }
    if (best) {
      kept.insert(load.cached = CacheName(load.url, *best));
    } else if (smaller) {
      kept.insert(load.smaller = CacheName(load.url, *smaller));
    }
  }
  for (const std::string& name : names) {
    if (!kept.contains(name) && ReadCacheName(name)) files.Remove(name);
  }
}

void MoreGamesUIController::LoadNextImages() {
  for (; loadsUnderWay < kMostLoadsAtOnce && !waitingLoads.empty(); waitingLoads.pop_front()) {
    ++loadsUnderWay;
    StartLoad(waitingLoads.front());
  }
}

void MoreGamesUIController::StartLoad(const ImageLoad& load) {
  if (!load.cached.empty()) {
    if (std::optional<std::string> file = Outside().files->Read(load.cached, kLargestCacheFile)) {
      return TakeImage(load, std::move(*file), Source::Cache);
    }
  }
  Download(load);
}

void MoreGamesUIController::Download(const ImageLoad& load) {
  if (load.cache == Cache::UseAndLogMiss) Log("No Texture File");
  Outside().http->Send({load.url + ".png"}, [popup = Handle(this), load](const HttpResponse& response) {
    if (!popup) return;
    if (!response.Succeeded()) return popup->TakeSmallerCopy(load);
    popup->TakeImage(load, response.body, Source::Download);
  });
}

// Drawn small rather than not at all, when the picture cannot be had at its size.
void MoreGamesUIController::TakeSmallerCopy(const ImageLoad& load) {
  if (!load.smaller.empty()) {
    if (std::optional<std::string> file = Outside().files->Read(load.smaller, kLargestCacheFile)) {
      return TakeImage(load, std::move(*file), Source::SmallerCopy);
    }
  }
  FinishLoad();
}

// A cached copy that is no picture is deleted and fetched again. A download is cached at the size that it is drawn,
// and then the smaller copy goes.
void MoreGamesUIController::TakeImage(const ImageLoad& load, std::string file, Source source) {
  const ThumbnailOrder order{
      .file = std::move(file),
      .largest = load.pixels,
      .keepAspect = load.keepAspect,
      .mostSide = kLargestSide,
      .png = source == Source::Download ? ThumbnailOrder::Png::Always : ThumbnailOrder::Png::Never};
  Engine::Get<Thumbnailer>().Make(order, [popup = Handle(this), load, source](Thumbnail thumbnail) {
    if (!popup) return;
    if (!thumbnail.picture) {
      switch (source) {
        case Source::Cache:
          Outside().files->Remove(load.cached);
          return popup->Download(load);
        case Source::Download:
          return popup->TakeSmallerCopy(load);
        case Source::SmallerCopy:
          Outside().files->Remove(load.smaller);
          return popup->FinishLoad();
      }
    }
    popup->TextureOf(load) = std::move(thumbnail.picture);
    // A copy that cannot be kept is fetched again next time, and the smaller one serves until then.
    if (!thumbnail.png.empty() &&
        Outside().files->WriteCopy(CacheName(load.url, load.pixels), thumbnail.png) == WriteError::None &&
        !load.smaller.empty()) {
      Outside().files->Remove(load.smaller);
    }
    popup->FinishLoad();
  });
}

void MoreGamesUIController::FinishLoad() {
  --loadsUnderWay;
  LoadNextImages();
}

MoreGamesUIController::Texture& MoreGamesUIController::TextureOf(const ImageLoad& load) {
  return load.image ? load.image->texture : gameButtonTexture[load.package];
}

}  // namespace brakkon
