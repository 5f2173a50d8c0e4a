/*
 * Runs the popup that promotes other games. Awake requests the list, and the controller survives
 * scene changes so that what it has loaded stays usable. SetOnMoreGames opens the popup only when
 * the app is not denied, nothing is still loading and a random roll lets it through. It then deals
 * a different game to each slot, and a tap opens the store page of the game its slot holds.
 * Packages and their pictures share one index, which a slot keeps in dataIndex.
 */
#include "services/more_games_ui_controller.h"

#include <algorithm>

#include "data/android_back_button_manager.h"
#include "data/audio_manager.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"
#include "platform/online/device.h"
#include "platform/online/http.h"
#include "platform/storage/settings.h"
#include "platform/ui/image.h"
#include "screens/panel_controller.h"
#include "services/simple_plug_in.h"

namespace brakkon {
namespace {

constexpr float startButtonAniScale = 1.03f;
constexpr float kNarrowAspect = 0.5622189f;
constexpr float kWideAspect = 1.6666666f;

float ScreenAspect() { return ScreenSize().x / ScreenSize().y; }
bool IsAndroid() { return Outside().device->Kind() == PlatformKind::Android; }
bool IsJapanese() { return Outside().device->Language() == "ja"; }

// Android opens the developer's page in the store, any other platform the home page from the
// settings.
void OpenMakersPage() {
  const Settings& settings = *Outside().settings;
  Outside().device->OpenUrl(IsAndroid() ? MakeUrl("https", settings.androidStoreHost,
                                                  "/store/apps/dev?id=" + PercentEncode(settings.developerId))
                                        : settings.homePageUrl);
}

// A button takes the size of its picture, in proportion, up to the largest. The picture was kept as large as the
// largest button at no fewer than one pixel a unit, so fitting its pixel size gives the same button in any window.
void TakePixelSize(Button& button, const RawImage& image) {
  if (!image.texture) return;
  const Vec2 size(image.texture->Size());
  // The share of the picture that fits in each direction. A picture twice as wide as the largest
  // button gives 0.5 for x, so both its sides are halved, while the 1 in the minimum keeps small
  // pictures from growing.
  const Vec2 room = MoreGamesUIController::kLargestButton / size;
  button.Owner().Get<Widget>()->size = size * std::min({1.0f, room.x, room.y});
}

}  // namespace

void MoreGamesUIController::Awake() {
  BecomeInstance();
  canvas->SetEnabled(false);
  RequestMoreGamesJson();
  Owner().KeepAcrossScenes();
}

void MoreGamesUIController::Start() {
  // The handler refers to the slot itself and reads dataIndex at the tap, so it follows each new
  // deal. The slots must therefore stay where they are in memory after this.
  for (const Slot& slot : gameButtons) OnTap(slot.button, kSilent, [this, &slot] { OpenStorePage(slot); });
  OnClick(moreButton, OpenMakersPage);
  for (Button* button : {closeButton, startButton}) OnClick(button, [this] { CloseUI(); });
}

void MoreGamesUIController::Update() {
  // A wide screen leaves the popup clear of its notches as it is.
  if (canvas->Enabled() && ScreenAspect() < kWideAspect)
    contentsAnchor->SetLocalScale(Vec3(Outside().device->SafeAreaShare()));
}

void MoreGamesUIController::SetOnMoreGames() {
  if (IsDenyApp) return Log("MoreGames : Deny app");
  if (IsLoading()) return Log("MoreGames : Image Load not Complete");
  // The rate is the highest roll that still opens the popup: with 30, a roll of 30 passes and 31
  // does not.
  if (rate < Random().Range(0, 100)) return Log("MoreGames : Random Cut {}", rate);

  AudioManager::Instance->PlayPopupSfx();
  canvas->SetEnabled(true);
  FillSlots();
  ShowButtons();
  for (Object* overlay : jpOverlays) overlay->SetActive(IsJapanese());
  AndroidBackButtonManager::Instance->SetBackButtonEvent({this, &MoreGamesUIController::CloseUI});
}

void MoreGamesUIController::CloseUI() {
  canvas->SetEnabled(false);
  AndroidBackButtonManager::Instance->RemoveBackButtonEvent({this, &MoreGamesUIController::CloseUI});
}

// Deals the games at random without repeats. A package takes part only if it is not denied and its
// picture has loaded, so there must be a package for each texture index.
void MoreGamesUIController::FillSlots() {
  std::vector<int> candidates;
  for (int i = 0; i < std::ssize(gameButtonTexture); ++i) {
    if (!moreGameData.PACKAGE[i].isDeny && gameButtonTexture[i]) candidates.push_back(i);
  }
  for (Slot& slot : gameButtons) {
    // With three candidates and four slots, the last slot gets -1 and its button is hidden. The
    // test for an empty list has to come before the pick.
    slot.dataIndex = candidates.empty() ? -1 : Random().Pick(candidates);
    // Taking the pick out of the list is what stops two slots from showing the same game.
    std::erase(candidates, slot.dataIndex);
    SetShown(slot.button, slot.dataIndex >= 0);
    if (slot.dataIndex >= 0) ShowSlot(slot);
  }
}

void MoreGamesUIController::ShowSlot(const Slot& slot) const {
  const bool isInstalled = SimplePlugIn::GetIsInstalled(moreGameData.PACKAGE[slot.dataIndex].AOS_PACKAGE);
  slot.gameImage->texture = gameButtonTexture[slot.dataIndex];
  slot.gameImage->color = kWhite.WithAlpha(isInstalled ? 0.7f : 1);
  // The frame and the got-it mark are shared: the first slot's textures serve all the slots, so
  // they need to be set only there.
  slot.frameImage->texture = gameButtons.front().frameImage->texture;
  slot.gotItImage->texture = gameButtons.front().gotItImage->texture;
  SetShown(slot.gotItImage, isInstalled);
  slot.jpAdInstallImage0->SetActive(IsJapanese() && !isInstalled);
  slot.jpAdInstallImage1->SetActive(IsJapanese() && isInstalled);
  slot.jpGotItImage->SetActive(IsJapanese() && isInstalled);
}

void MoreGamesUIController::ShowButtons() {
  for (const Picture& picture : {closeButtonImage, moreButtonImage, startButtonImage})
    picture.standIn->SetActive(!picture.image->texture);
  TakePixelSize(*moreButton, *moreButtonImage.image);
  TakePixelSize(*startButton, *startButtonImage.image);

  Object& start = startButtonImage.image->Owner();
  // The pulse has no end of its own, so one from an earlier opening may still be running.
  // Cancelling it and going back to full size keeps the new pulse from starting at a half-grown
  // scale.
  Tween(start).Cancel();
  start.SetLocalScale(kOne);
  Tween(start).Scale(Vec3(startButtonAniScale), {.duration = 0.35f, .pingPong = true});

  // Shrinks the two buttons on screens narrower than the limit. An aspect of 0.46 falls short by
  // about 0.10, which gives a scale of about 0.90; at the limit or above the scale stays 1.
  const float narrowness = std::max(0.0f, kNarrowAspect - ScreenAspect());
  for (Object* anchor : {moreButtonAnchor, startButtonAnchor}) anchor->SetLocalScale(Vec3(1 - narrowness));
}

// Needs a slot that holds a game; the button of an empty one is hidden, so it cannot be tapped.
void MoreGamesUIController::OpenStorePage(const Slot& slot) const {
  const packageData& package = moreGameData.PACKAGE[slot.dataIndex];
  // The ids come from the downloaded list, so they are encoded to keep special characters from
  // changing the rest of the address.
  Outside().device->OpenUrl(IsAndroid() ? "market://details?id=" + PercentEncode(package.AOS_PACKAGE)
                                        : MakeUrl("https", Outside().settings->appStoreHost,
                                                  "/app/id" + PercentEncode(package.iOS_APPID) + "?mt=8"));
}

}  // namespace brakkon
