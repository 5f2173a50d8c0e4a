#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace brakkon {

// Writes interleaved samples in [-1, 1] as a 16-bit WAV file at `kSampleRate`. Throws if it cannot.
void WriteWaveFile(const std::string& path, std::span<const float> samples, int channels);

// A file made by `WriteWaveFile`, mapped into memory so that only what is played is ever read.
class WaveFile {
 public:
  static constexpr float kFullScale = 32767;

  // Throws if the file is missing, empty or of another format.
  explicit WaveFile(const std::string& path);
  ~WaveFile();
  WaveFile(const WaveFile&) = delete;
  WaveFile& operator=(const WaveFile&) = delete;

  int Channels() const { return channels_; }
  std::size_t Frames() const { return samples_.size() / channels_; }

  // A mono file answers the same for both channels.
  float Sample(std::size_t frame, int channel) const {
    return samples_[frame * channels_ + channel % channels_] / kFullScale;
  }

  // Hands what has been read back to the system, whose file cache supplies it again if it is needed.
  void ReleasePages() const;

 private:
  void* mapping_ = nullptr;
  std::size_t size_ = 0;
  int channels_ = 1;
  std::span<const std::int16_t> samples_;
};

}  // namespace brakkon
