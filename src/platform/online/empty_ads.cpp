/*
 * Stands in for an advertising service that has nothing to show. Its answers go through the shared
 * queue, so callers get them when it delivers and not inside their own call.
 */
#include "platform/online/empty_ads.h"

#include "platform/online/answer_queue.h"

namespace brakkon {
namespace {

constexpr const char* kReason = "No inventory";

class EmptyAd : public Ad {
 public:
  EmptyAd(AnswerQueue& answers, Listener listener)
      : answers_(answers), listener_(std::make_shared<Listener>(std::move(listener))) {}

  void Load(const std::string&) override {
    // The task holds the listener weakly, so a slot destroyed before delivery reports nothing. The
    // lock then keeps the listener alive while it runs, even if it destroys its own slot.
    answers_.Post([weakListener = std::weak_ptr(listener_)] {
      if (const auto listener = weakListener.lock()) (*listener)(AdEvent::FailedToLoad, kReason);
    });
  }
  bool IsLoaded() const override { return false; }
  void Show() override {}

 private:
  AnswerQueue& answers_;
  std::shared_ptr<Listener> listener_;
};

}  // namespace

void EmptyAds::Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> completion) {
  answers_.Reply(std::move(completion), std::vector<AdAdapterStatus>{{"Desktop", "Ready", kReason}});
}

std::unique_ptr<Ad> EmptyAds::CreateRewardedVideo(Ad::Listener listener) {
  return std::make_unique<EmptyAd>(answers_, std::move(listener));
}

std::unique_ptr<Ad> EmptyAds::CreateInterstitial(Ad::Listener listener) {
  return std::make_unique<EmptyAd>(answers_, std::move(listener));
}

}  // namespace brakkon
