/*
 * Loads, shows and reloads the ads, driven by the events that the ad service sends. Awake requests
 * both interstitials straight away, but the rewarded video is created only once the service
 * reports that it has initialised. From then on a shown ad runs in a circle: its closing calls the
 * game back, brings the sound back after a short delay and requests the next ad. The game's
 * callbacks wait in members between the showing and the event, one pair for the video and one for
 * both interstitials.
 */
#include "services/admob_manager.h"

#include "data/audio_manager.h"
#include "platform/audio/audio_listener.h"
#include "platform/core/log.h"
#include "platform/storage/settings.h"
#include "services/persistent_service.h"

namespace brakkon {
namespace {

// The wait for a video and the return of the sound run in real time, since one can be asked for over a paused run.
constexpr float kLoadPollInterval = 0.1f;
constexpr float kLongestLoadWait = 5;
constexpr float kRetryDelayGrowth = 5;
constexpr float kSoundReturnDelay = 0.1f;

}  // namespace

AdmobManager& AdmobManager::GetSharedInstance() { return PersistentService<AdmobManager>("AdmobManager"); }

void AdmobManager::Awake() {
  Outside().ads->Initialize([this](const std::vector<AdAdapterStatus>& adapters) { HandleInitialized(adapters); });
  RequestInterstitialAd(amInterstitial, Outside().settings->amInterstitialPlacementId);
  RequestInterstitialAd(interstitial, Outside().settings->interstitialPlacementId);
}

void AdmobManager::HandleInitialized(const std::vector<AdAdapterStatus>& adapters) {
  for (const AdAdapterStatus& adapter : adapters) {
    Log("AdMob Initialize - Key : {}  || Status : {}  || Desc : {}", adapter.name, adapter.state, adapter.description);
  }
  rewardBasedVideo = Outside().ads->CreateRewardedVideo(
      [this](AdEvent event, const std::string& message) { HandleRewardBasedVideoEvent(event, message); });
  RequestRewardBasedVideo(Outside().settings->amPlacementId);
}

void AdmobManager::SetOnOffSound(bool isOn) {
  AudioManager::Instance->SetBgmVolume(isOn ? 1.0f : 0.0f);
  // With the effects muted the listener is left as it is, so only the music volume follows the ad.
  if (!AudioManager::Instance->IsSfxMute()) Engine::Get<AudioListener>().SetPaused(!isOn);
}

Routine AdmobManager::DelayOnSound() {
  co_await RealSeconds(kSoundReturnDelay);
  SetOnOffSound(true);
}

void AdmobManager::ShowAd(Action onCompleted, Action onClosed, Action onFailed) {
  StartRoutine(ShowWhenLoaded(std::move(onCompleted), std::move(onClosed), std::move(onFailed)));
}

Routine AdmobManager::ShowWhenLoaded(Action complete, Action close, Action failed) {
  // The test comes before the first wait, so a video that is ready is shown without delay.
  // Otherwise it is looked for about fifty times, 0.1 seconds apart. A video that does not exist
  // yet counts as not loaded, which covers calls made before initialisation.
  for (float waited = 0; waited < kLongestLoadWait && !IsVideoLoaded(); waited += kLoadPollInterval) {
    co_await RealSeconds(kLoadPollInterval);
  }
  if (!IsVideoLoaded()) {
    Call(failed);
    co_return;
  }
  // Stored only when a video is ready, so a request that gave up leaves the members untouched.
  onComplete = std::move(complete);
  onClose = std::move(close);
  rewardBasedVideo->Show();
  SetOnOffSound(false);
}

void AdmobManager::RequestRewardBasedVideo(const std::string& placement) { rewardBasedVideo->Load(placement); }

// Takes the placement by value because the routine resumes after its caller has returned, when a
// reference could dangle.
Routine AdmobManager::DelayRequestRewardedAds(std::string placement, float delay) {
  co_await Seconds(delay);
  RequestRewardBasedVideo(placement);
}

// Takes a pointer to the member rather than the action itself, so the action is read after the
// wait and is whatever the member holds by then.
Routine AdmobManager::CallAtEndOfFrame(Action AdmobManager::*callback) {
  co_await EndOfFrame();
  Call(this->*callback);
}

void AdmobManager::HandleRewardBasedVideoEvent(AdEvent event, const std::string& message) {
  switch (event) {
    case AdEvent::Loaded:
      Log("Rewarded Ad Loaded : {}", isAdManagerFailed ? "False" : "True");
      break;
    case AdEvent::FailedToLoad:
      HandleRewardBasedVideoFailedToLoad(message);
      break;
    case AdEvent::Rewarded:
      StartRoutine(CallAtEndOfFrame(&AdmobManager::onComplete));
      break;
    case AdEvent::Closed:
      HandleRewardBasedVideoClosed();
      break;
    default:
      break;
  }
}

// Retries without end, swapping between the two placements and waiting five seconds longer each
// time. From the starting values the first failure asks for amPlacementId again after 0.1 seconds,
// the second for placementId after 5.1 and the third for amPlacementId after 10.1. Only a closed
// video resets this; a successful load does not.
void AdmobManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
  Log("HandleRewardBasedVideoFailedToLoad event received with message: {}", message);
  const Settings& settings = *Outside().settings;
  // The placement and the delay are chosen here, before the two lines below change them for the
  // next failure.
  StartRoutine(
      DelayRequestRewardedAds(isAdManagerFailed ? settings.placementId : settings.amPlacementId, rewardedAdLoadDelay));
  isAdManagerFailed = !isAdManagerFailed;
  rewardedAdLoadDelay += kRetryDelayGrowth;
}

void AdmobManager::HandleRewardBasedVideoClosed() {
  StartRoutine(CallAtEndOfFrame(&AdmobManager::onClose));
  rewardedAdLoadDelay = 0;
  isAdManagerFailed = false;
  RequestRewardBasedVideo(Outside().settings->amPlacementId);
  StartRoutine(DelayOnSound());
}

void AdmobManager::ShowInterstitial(Action callback) {
  // The direct unit stands in only when the mediated one is not loaded. If neither is, the sound
  // stays on and the stored callback is not replaced.
  Ad& ad = amInterstitial->IsLoaded() ? *amInterstitial : *interstitial;
  if (!ad.IsLoaded()) return Call(callback);
  SetOnOffSound(false);
  ad.Show();
  onInterstitialClosed = std::move(callback);
}

void AdmobManager::RequestInterstitialAd(std::unique_ptr<Ad>& slot, const std::string& placement) {
  slot.reset();
  // The handler keeps a reference to the slot, so the slot must be a member that lives as long as
  // this component, never a local variable. The placement is copied into it.
  slot = Outside().ads->CreateInterstitial([this, &slot, placement](AdEvent event, const std::string& message) {
    HandleInterstitialEvent(slot, placement, event, message);
  });
  slot->Load(placement);
}

void AdmobManager::HandleInterstitialEvent(std::unique_ptr<Ad>& slot, const std::string& placement, AdEvent event,
                                           const std::string& message) {
  switch (event) {
    case AdEvent::Loaded:
      Log("HandleAdLoaded event received");
      break;
    case AdEvent::FailedToLoad:
      Log("HandleFailedToReceiveAd event received with message: {}", message);
      break;
    case AdEvent::Opening:
      Log("HandleAdOpened event received");
      break;
    case AdEvent::LeavingApplication:
      Log("HandleAdLeavingApplication event received");
      break;
    case AdEvent::Closed:
      Call(onInterstitialClosed);
      StartRoutine(DelayOnSound());
      RequestInterstitialAd(slot, placement);
      break;
    default:
      break;
  }
}

}  // namespace brakkon
