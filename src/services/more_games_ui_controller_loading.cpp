#include "platform/core/log.h"
#include "platform/core/platform.h"
#include "platform/online/http.h"
#include "platform/storage/files.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "services/maker_servers.h"
#include "services/more_games_ui_controller.h"

namespace brakkon {
namespace {

constexpr int kLargestSide = 2048;

std::shared_ptr<const Bitmap> Decode(std::string_view file) {
  std::optional<Bitmap> bitmap = Outside().images->Decode(file);
  if (!bitmap || std::max(bitmap->width, bitmap->height) > kLargestSide) return nullptr;
  return std::make_shared<const Bitmap>(std::move(*bitmap));
}

// None of the game's own files ends like this, and Files refuses a name that leads out of the player's folder.
std::string CacheName(const std::string& url) { return url.substr(url.rfind('/') + 1) + ".png"; }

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

  gameButtonTexture.resize(moreGameData.PACKAGE.size());
  for (size_t i = 0; i < gameButtonTexture.size(); ++i) {
    packageData& package = moreGameData.PACKAGE[i];
    LoadImage(package.IMG_URL, gameButtonTexture[i], Cache::UseAndLogMiss);
    package.isDeny = !CheckAllowedApp(package);
  }
  LoadImage(moreGameData.BG_IMG_URL_ROW, bgImage->texture);
  LoadImage(moreGameData.X_IMG_URL, closeButtonImage.image->texture, Cache::Skip);
  LoadImage(moreGameData.MORE_IMG_URL, moreButtonImage.image->texture);
  LoadImage(moreGameData.START_IMG_URL, startButtonImage.image->texture);
  LoadImage(moreGameData.ICONBACK_IMG_URL, gameButtons.front().frameImage->texture);
  LoadImage(moreGameData.GOTIT_IMG_URL, gameButtons.front().gotItImage->texture);
}

void MoreGamesUIController::LoadImage(const std::string& url, Texture& texture, Cache cache) {
  const std::string name = CacheName(url);
  if (cache != Cache::Skip) {
    if (const std::optional<std::string> file = Outside().files->Read(name)) texture = Decode(*file);
    if (texture) return;
  }
  if (cache == Cache::UseAndLogMiss) Log("No Texture File");
  ++pendingImages;
  Outside().http->Send({url + ".png"}, [popup = Handle(this), &texture, name](const HttpResponse& response) {
    if (!popup) return;
    --popup->pendingImages;
    if (response.Succeeded()) texture = Decode(response.body);
    if (texture) Outside().files->Write(name, Outside().images->EncodePng(*texture));
  });
}

}  // namespace brakkon
