#include "platform/desktop/speaker.h"

#include <SDL.h>

#include <utility>

#include "platform/audio/mixer.h"

namespace brakkon {
namespace {

constexpr int kBufferFrames = 512;  // 12 ms

void Fill(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

// SDL_AudioInit leaves alone the bookkeeping of SDL's other subsystems, which the main thread is using.
SDL_AudioDeviceID OpenDevice(Mixer* mixer) {
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = kBufferFrames,
                             .callback = Fill,
                             .userdata = mixer};
  const SDL_AudioDeviceID device =
      SDL_AudioInit(nullptr) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : device_(std::async(std::launch::async, OpenDevice, &mixer)) {}

Speaker::~Speaker() {
  if (device_.get() != 0) SDL_CloseAudioDevice(device_.get());
  SDL_AudioQuit();
}

void Speaker::SetSuspended(bool suspended) {
  if (std::exchange(suspended_, suspended) == suspended) return;
  if (device_.get() != 0) SDL_PauseAudioDevice(device_.get(), suspended);
}

}  // namespace brakkon
