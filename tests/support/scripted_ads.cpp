/*
 * Plays the part of an ad service on the fake timeline. Each ad is a `Slot` that notes its
 * requests in the service's public lists and schedules its events by the scripts. The listener and
 * the loaded flag live in a shared state, which scheduled events refer to only weakly.
 */
#include "support/scripted_ads.h"

namespace brakkon {

class ScriptedAds::Slot : public Ad {
 public:
  Slot(ScriptedAds& ads, bool isRewarded, Listener listener)
      : ads_(ads), isRewarded_(isRewarded), state_(std::make_shared<State>(State{std::move(listener)})) {}

  void Load(const std::string& unit) override {
    unit_ = unit;
    (isRewarded_ ? ads_.rewardedLoads : ads_.interstitialLoads).push_back({unit, ads_.timeline_.Now()});
    // The outcome is settled at the time of the request; later changes to the scripts do not touch
    // it.
    const Reply reply = isRewarded_ ? ads_.scripts_.rewardedLoad : ads_.scripts_.interstitialLoad;
    const bool loads = ads_.hasInventory_ && reply.succeeds && !ads_.scripts_.emptyAdUnits.contains(unit);
    Report(reply.delay, loads ? AdEvent::Loaded : AdEvent::FailedToLoad);
  }

  bool IsLoaded() const override { return state_->isLoaded; }

  void Show() override {
    if (!IsLoaded()) return;
    // One load is good for one show. A second `Show` does nothing until another load succeeds.
    state_->isLoaded = false;
    ads_.shownUnits.push_back(unit_);
    Report(0, AdEvent::Opening);
    if (isRewarded_) Report(0, AdEvent::Started);
    // Reported before Closed with the same delay, and the timeline keeps that order for equal
    // times. With a length of 1, Opening and Started are due at once, then Rewarded and Closed a
    // second later.
    if (isRewarded_ && ads_.scripts_.adIsWatchedToTheEnd) Report(ads_.scripts_.adLength, AdEvent::Rewarded);
    Report(ads_.scripts_.adLength, AdEvent::Closed);
  }

 private:
  struct State {
    Listener listener;
    bool isLoaded = false;
  };

  void Report(float delay, AdEvent event) {
    // Events of an ad that has been destroyed are dropped. During a call the lock keeps the state
    // alive, even if the listener destroys the ad.
    ads_.timeline_.After(delay, [weakState = std::weak_ptr(state_), event] {
      const auto state = weakState.lock();
      if (!state) return;
      // Set before the listener is told, so that it can show the ad at once.
      if (event == AdEvent::Loaded) state->isLoaded = true;
      state->listener(event, event == AdEvent::FailedToLoad ? "No fill" : "");
    });
  }

  ScriptedAds& ads_;
  bool isRewarded_;
  std::shared_ptr<State> state_;
  std::string unit_;
};

void ScriptedAds::Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> completion) {
  timeline_.After(scripts_.adsInitializeDelay, [completion] { completion({{"Scripted", "Ready", "For tests"}}); });
}

std::unique_ptr<Ad> ScriptedAds::CreateRewardedVideo(Ad::Listener listener) {
  return std::make_unique<Slot>(*this, true, std::move(listener));
}

std::unique_ptr<Ad> ScriptedAds::CreateInterstitial(Ad::Listener listener) {
  return std::make_unique<Slot>(*this, false, std::move(listener));
}

}  // namespace brakkon
