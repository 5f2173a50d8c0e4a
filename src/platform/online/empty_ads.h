#pragma once

#include "platform/online/ads.h"

namespace brakkon {

class AnswerQueue;

// An advertising service with no inventory: it initialises, and every load fails.
class EmptyAds : public Ads {
 public:
  explicit EmptyAds(AnswerQueue& answers) : answers_(answers) {}

  void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> completion) override;
  std::unique_ptr<Ad> CreateRewardedVideo(Ad::Listener listener) override;
  std::unique_ptr<Ad> CreateInterstitial(Ad::Listener listener) override;

 private:
  AnswerQueue& answers_;
};

}  // namespace brakkon
