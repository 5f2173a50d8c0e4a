/*
 * Writes 16-bit WAV files and maps them back for reading. Both directions build the header with
 * HeaderFor, so the reader accepts just what the writer would have produced for that channel count
 * and file size. The samples are then used in place, and stay valid as long as the WaveFile that
 * owns the mapping.
 */
#include "platform/audio/wave_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace brakkon {
namespace {

static_assert(std::endian::native == std::endian::little, "Samples are used as they lie in the file");

struct Header {
  std::array<char, 4> riff{'R', 'I', 'F', 'F'};
  std::uint32_t riffSize;
  std::array<char, 8> format{'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatSize = 16;
  std::uint16_t encoding = 1;
  std::uint16_t channels;
  std::uint32_t sampleRate = kSampleRate;
  std::uint32_t bytesPerSecond;
  std::uint16_t bytesPerFrame;
  std::uint16_t bitsPerSample = 16;
  std::array<char, 4> data{'d', 'a', 't', 'a'};
  std::uint32_t dataSize;

  bool operator==(const Header&) const = default;
};
// The struct is written and read as raw bytes, so it must have no padding.
static_assert(sizeof(Header) == 44);

Header HeaderFor(int channels, std::size_t dataSize) {
  const auto bytesPerFrame = static_cast<std::uint16_t>(channels * sizeof(std::int16_t));
  // The RIFF size leaves out the first 8 bytes: 400 bytes of samples give 44 - 8 + 400 = 436.
  return {.riffSize = static_cast<std::uint32_t>(sizeof(Header) - offsetof(Header, format) + dataSize),
          .channels = static_cast<std::uint16_t>(channels),
          .bytesPerSecond = static_cast<std::uint32_t>(kSampleRate * bytesPerFrame),
          .bytesPerFrame = bytesPerFrame,
          .dataSize = static_cast<std::uint32_t>(dataSize)};
}

}  // namespace

void WriteWaveFile(const std::string& path, std::span<const float> samples, int channels) {
  std::vector<std::int16_t> encoded(samples.size());
  std::ranges::transform(samples, encoded.begin(), [](float sample) {
    // Without the clamp, 1.2 would become 39320, which 16 bits cannot hold.
    return static_cast<std::int16_t>(std::lrint(std::clamp(sample, -1.0f, 1.0f) * WaveFile::kFullScale));
  });
  const Header header = HeaderFor(channels, std::span(encoded).size_bytes());

  // A running game may have the old file mapped: it is replaced, never cut short.
  unlink(path.c_str());
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(encoded.data()), header.dataSize);
  // Closing flushes what is still buffered, so the check below also catches a disk that filled up
  // late.
  file.close();
  if (!file) throw std::runtime_error("Cannot write " + path);
}

WaveFile::WaveFile(const std::string& path) {
  const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) throw std::runtime_error("Cannot open " + path);
  size_ = std::max<off_t>(lseek(file, 0, SEEK_END), 0);
  // Room for a header and one stereo frame. A failed seek counts as size 0 and ends here too,
  // before anything is mapped.
  const bool hasSamples = size_ >= sizeof(Header) + 2 * sizeof(std::int16_t);
  mapping_ = hasSamples ? mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, file, 0) : MAP_FAILED;
  // The mapping outlives the descriptor.
  close(file);
  if (mapping_ == MAP_FAILED) throw std::runtime_error("Cannot read " + path);

  const auto* header = static_cast<const Header*>(mapping_);
  // Any other count is taken as mono and then fails the comparison, as does a file whose length
  // disagrees with its header.
  channels_ = header->channels == 2 ? 2 : 1;
  if (*header != HeaderFor(channels_, size_ - sizeof(Header))) {
    // The destructor does not run when a constructor throws, so the mapping is released here.
    munmap(mapping_, size_);
    throw std::runtime_error(path + " is damaged");
  }
  samples_ = {reinterpret_cast<const std::int16_t*>(header + 1), header->dataSize / sizeof(std::int16_t)};
  // Spares the sound thread a wait for the disk.
  madvise(mapping_, size_, MADV_WILLNEED);
}

WaveFile::~WaveFile() { munmap(mapping_, size_); }

// The mapping itself stays, so `samples_` remains valid.
void WaveFile::ReleasePages() const { madvise(mapping_, size_, MADV_DONTNEED); }

}  // namespace brakkon
