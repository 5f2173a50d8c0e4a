#include "platform/desktop/speaker.h"

#include <SDL.h>

#include <chrono>
#include <utility>

#include "platform/audio/mixer.h"
#include "platform/core/log.h"

namespace brakkon {
namespace {

constexpr int kBufferFrames = 512;  // 12 ms

void Fill(void* mixer, Uint8* bytes, int size) {
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<float*>(bytes), size / sizeof(float)});
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// Without a sound card ALSA writes a screenful to stderr. Its library is SDL's to load, and may not be there at all.
void SilenceAlsa() {
  static void* const library = SDL_LoadObject("libasound.so.2");
  void* const setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&IgnoreAlsaError))>(setHandler)(IgnoreAlsaError);
}

// SDL_AudioInit leaves alone the bookkeeping of SDL's other subsystems, which the main thread is using.
SDL_AudioDeviceID OpenDevice(Mixer* mixer) {
  SilenceAlsa();
  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = Mixer::kChannels,
                             .samples = kBufferFrames,
                             .callback = Fill,
                             .userdata = mixer};
  const SDL_AudioDeviceID device =
      SDL_AudioInit(nullptr) == 0 ? SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0) : 0;
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  // SDL frees what it keeps for a thread, such as the last error, only in threads of its own.
  SDL_TLSCleanup();
  return device;
}

}  // namespace

Speaker::Speaker(Mixer& mixer) : device_(std::async(std::launch::async, OpenDevice, &mixer)) {}

Speaker::~Speaker() {
  if (device_.get() != 0) SDL_CloseAudioDevice(device_.get());
  SDL_AudioQuit();
}

void Speaker::Poll() {
  if (hasAnswered_ || device_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
  hasAnswered_ = true;
  if (device_.get() == 0) LogLine("There is no sound device; the game is silent");
}

void Speaker::SetSuspended(bool suspended) {
  if (std::exchange(suspended_, suspended) == suspended) return;
  if (device_.get() != 0) SDL_PauseAudioDevice(device_.get(), suspended);
}

}  // namespace brakkon
