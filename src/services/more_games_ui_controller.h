#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/graphics/bitmap.h"
#include "services/more_game_data.h"

namespace brakkon {

class Button;
class Canvas;
class RawImage;
struct HttpResponse;

// Promotes the maker's other games. It fetches their list and every picture once, at start-up, and stays hidden
// unless all of that has finished. Each picture is kept, and cached, at the size at which the popup draws it; the
// cache holds the pictures of the latest list only.
class MoreGamesUIController : public Component, public Singleton<MoreGamesUIController> {
 public:
  // Downloaded art, with a look of the game's own for when the download has failed.
  struct Picture {
    RawImage* image = nullptr;
    Object* standIn = nullptr;
  };

  struct Slot {
    Button* button = nullptr;
    RawImage* frameImage = nullptr;
    RawImage* gameImage = nullptr;
    RawImage* gotItImage = nullptr;
    // Japanese law asks that advertisements be marked as such.
    Object* jpAdInstallImage0 = nullptr;
    Object* jpAdInstallImage1 = nullptr;
    Object* jpGotItImage = nullptr;
    // The package that it shows.
    int dataIndex = -1;
  };

  // So that a button's picture cannot cover the way out of the popup.
  static constexpr Vec2 kLargestButton{460, 130};

  // A build without a promotion server offers no way to the popup.
  static bool HasServer();

  // May decline: the list says how often it is shown.
  void SetOnMoreGames();
  void CloseUI();

  void Awake() override;
  void Start() override;
  void Update() override;

  Canvas* canvas = nullptr;
  Object* contentsAnchor = nullptr;
  RawImage* bgImage = nullptr;
  Picture closeButtonImage;
  Picture moreButtonImage;
  Picture startButtonImage;
  Object* moreButtonAnchor = nullptr;
  Object* startButtonAnchor = nullptr;
  Button* closeButton = nullptr;
  Button* moreButton = nullptr;
  Button* startButton = nullptr;
  std::vector<Slot> gameButtons;
  // The title and the two buttons' captions, for a Japanese device.
  std::vector<Object*> jpOverlays;

  bool IsDenyApp = false;

 private:
  using Texture = std::shared_ptr<const Bitmap>;
  enum class Cache { Skip, Use, UseAndLogMiss };
  enum class Source { Cache, Download, SmallerCopy };

  // One picture to fetch, and where it goes: a package's icon, or else the image's own picture.
  struct ImageLoad {
    std::string url;
    int package = -1;
    RawImage* image = nullptr;
    // The size at which it is drawn, in pixels.
    glm::ivec2 pixels{0, 0};
    bool keepAspect = true;
    Cache cache = Cache::Use;
    // The cached copy that serves, if there is one.
    std::string cached;
    // Else a copy cached for a smaller size, drawn when the download fails, until the picture is cached at its size.
    std::string smaller;
  };

  void RequestMoreGamesJson();
  void TakeList(const HttpResponse& response);
  void QueueImage(ImageLoad load);
  void ChooseCachedCopies();
  void LoadNextImages();
  void StartLoad(const ImageLoad& load);
  void Download(const ImageLoad& load);
  void TakeSmallerCopy(const ImageLoad& load);
  void TakeImage(const ImageLoad& load, std::string file, Source source);
  void FinishLoad();
  Texture& TextureOf(const ImageLoad& load);
  bool IsLoading() const { return loadsUnderWay > 0 || !waitingLoads.empty(); }

  void FillSlots();
  void ShowSlot(const Slot& slot) const;
  void ShowButtons();
  void OpenStorePage(const Slot& slot) const;

  MoreGameData moreGameData;
  std::vector<Texture> gameButtonTexture;
  std::deque<ImageLoad> waitingLoads;
  int loadsUnderWay = 0;
  int rate = -1;
};

}  // namespace brakkon
