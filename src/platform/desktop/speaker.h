#pragma once

#include <cstdint>
#include <future>

namespace brakkon {

class Mixer;

// Feeds a mixer to the default sound device. A sound server can take long to answer, so the device is opened in the
// background. Where there is none the game is silent. Make it after the window, and let it go before the window.
class Speaker {
 public:
  explicit Speaker(Mixer& mixer);
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Logs once, when that is known, that there is no device.
  void Poll();

  // Holds all sound, and the work of mixing it, while the game is in the background.
  void SetSuspended(bool suspended);

 private:
  std::shared_future<std::uint32_t> device_;  // 0 for none.
  bool hasAnswered_ = false;
  bool suspended_ = false;
};

}  // namespace brakkon
