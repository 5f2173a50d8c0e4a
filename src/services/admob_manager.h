#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/online/ads.h"

namespace brakkon {

// The game's only door to the advertising service. It keeps a rewarded video and two interstitials loaded or
// loading, each from a mediation unit or a direct one, and silences the game while an ad covers it.
class AdmobManager : public Component {
 public:
  static AdmobManager& GetSharedInstance();

  void Awake() override;

  // Waits about five seconds for a video, then either calls `onFailed` or shows it. `onCompleted` runs if the reward
  // is earned and `onClosed` when the video is dismissed, each at the end of a frame. Any of them may be empty.
  void ShowAd(Action onCompleted, Action onClosed, Action onFailed);

  // The callback runs when the interstitial closes, or at once when none is loaded.
  void ShowInterstitial(Action callback = {});

  void SetOnOffSound(bool isOn);

 private:
  void HandleInitialized(const std::vector<AdAdapterStatus>& adapters);
  Routine DelayOnSound();

  void RequestRewardBasedVideo(const std::string& placement);
  Routine DelayRequestRewardedAds(std::string placement, float delay);
  Routine ShowWhenLoaded(Action complete, Action close, Action failed);
  Routine CallAtEndOfFrame(Action AdmobManager::*callback);
  bool IsVideoLoaded() const { return rewardBasedVideo && rewardBasedVideo->IsLoaded(); }
  void HandleRewardBasedVideoEvent(AdEvent event, const std::string& message);
  void HandleRewardBasedVideoFailedToLoad(const std::string& message);
  void HandleRewardBasedVideoClosed();

  void RequestInterstitialAd(std::unique_ptr<Ad>& slot, const std::string& placement);
  void HandleInterstitialEvent(std::unique_ptr<Ad>& slot, const std::string& placement, AdEvent event,
                               const std::string& message);

  std::unique_ptr<Ad> rewardBasedVideo;  // None until the service has initialised.
  std::unique_ptr<Ad> amInterstitial;
  std::unique_ptr<Ad> interstitial;
  Action onComplete;
  Action onClose;
  Action onInterstitialClosed;
  float rewardedAdLoadDelay = 0.1f;
  bool isAdManagerFailed = false;
};

}  // namespace brakkon
