/*
 * Carries one ad request from the tap to the close. A watched video runs grant, the save and apply
 * in that order, and finish once it has closed; apply and finish are dropped if the screen has
 * meanwhile closed or been opened anew. Without an ad service the same steps run at once.
 */
#include "screens/rewarded_ad.h"

#include "battle/in_game_manager.h"
#include "data/user_data.h"
#include "platform/core/platform.h"
#include "platform/online/device.h"
#include "screens/loading_ui_controller.h"
#include "screens/lobby/main_ui_controller.h"
#include "screens/popup_ui_controller.h"
#include "services/admob_manager.h"

namespace brakkon {
namespace {

// One request for a video, from the tap to its close.
class Viewing {
 public:
  explicit Viewing(const RewardedAd& offer)
      : ad(offer), screen(offer.screen), openCount(offer.screen ? offer.screen->OpenCount() : 0) {}

  void Complete() {
    if (InGameManager::Instance) InGameManager::Instance->adSkipTime = 0;
    ++UserData::Instance->adViewCount;
    Call(ad.grant);
    if (ad.saves) UserData::SaveData();
    if (ad.refreshesChestDot && MainUIController::Instance) MainUIController::Instance->RefreshAdGiftNotiUI();
    // Tells Finish a watched video from a skipped one, which closes without completing.
    isWatched = true;
    if (IsStillShown()) Call(ad.apply);
  }

  void Finish() const {
    if (isWatched && IsStillShown()) Call(ad.finish);
  }

  void Close() const {
    LoadingUIController::Instance->CloseUI();
    Finish();
    // The time spent in the video is not time away from the game.
    if (ad.stampsOfflineTime) UserData::SetOfflineTime(DateTime::Now());
  }

 private:
  // An open screen is not enough: closed at count 2 and opened again at 3, it is a different
  // showing. The screen is reached through the handle, and the offer's own pointer is only tested
  // for null.
  bool IsStillShown() const { return !ad.screen || (screen && screen->IsOpen() && screen->OpenCount() == openCount); }

  RewardedAd ad;
  Handle<PanelController> screen;
  int openCount;
  bool isWatched = false;
};

void ReportFailure() {
  LoadingUIController::Instance->CloseUI();
  ShowNetworkDialog();
}

}  // namespace

bool HasAdService() { return Outside().device->IsPhone(); }

void ShowRewardedAd(const RewardedAd& ad) {
  // Shared by both callbacks, so it outlives this function and the close sees what completion has
  // set.
  const auto viewing = std::make_shared<Viewing>(ad);
  if (!HasAdService()) {
    viewing->Complete();
    viewing->Finish();
    return;
  }
  LoadingUIController::Instance->SetOnUI();
  AdmobManager::GetSharedInstance().ShowAd([viewing] { viewing->Complete(); }, [viewing] { viewing->Close(); },
                                           ReportFailure);
}

}  // namespace brakkon
