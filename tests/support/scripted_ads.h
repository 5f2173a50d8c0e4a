#pragma once

#include "platform/online/ads.h"
#include "support/service_scripts.h"
#include "support/timeline.h"

namespace brakkon {

// An advertising service that loads and plays ads as the scripts say, and notes what it was asked.
class ScriptedAds : public Ads {
 public:
  struct Request {
    std::string unit;
    double time;
  };

  std::vector<Request> rewardedLoads;
  std::vector<Request> interstitialLoads;
  std::vector<std::string> shownUnits;

  ScriptedAds(const ServiceScripts& scripts, Timeline& timeline, bool hasInventory)
      : scripts_(scripts), timeline_(timeline), hasInventory_(hasInventory) {}

  void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> completion) override;
  std::unique_ptr<Ad> CreateRewardedVideo(Ad::Listener listener) override;
  std::unique_ptr<Ad> CreateInterstitial(Ad::Listener listener) override;

 private:
  class Slot;

  const ServiceScripts& scripts_;
  Timeline& timeline_;
  bool hasInventory_;
};

}  // namespace brakkon
