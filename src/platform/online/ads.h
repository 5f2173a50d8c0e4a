#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace brakkon {

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };

// A slot that loads and shows one full-screen ad at a time. A destroyed slot reports nothing more; its own
// listener may destroy it.
class Ad {
 public:
  // The message says why a load failed.
  using Listener = std::function<void(AdEvent event, const std::string& message)>;

  virtual ~Ad() = default;

  virtual void Load(const std::string& unit) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

struct AdAdapterStatus {
  std::string name;
  std::string state;
  std::string description;
};

// The advertising service. It answers on the main thread between frames, never inside a call.
class Ads {
 public:
  virtual ~Ads() = default;

  virtual void Initialize(std::function<void(const std::vector<AdAdapterStatus>&)> completion) = 0;
  virtual std::unique_ptr<Ad> CreateRewardedVideo(Ad::Listener listener) = 0;
  virtual std::unique_ptr<Ad> CreateInterstitial(Ad::Listener listener) = 0;
};

}  // namespace brakkon
