/*
 * Reads the wave files of the game's sounds and measures their samples, channel by channel, for
 * loudness, offset from zero and a jump where the end meets the start. The music clips are also
 * held to a length and a channel count.
 */
#include "scenes/sounds/sounds.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/audio/wave_file.h"
#include "platform/desktop/folders.h"

namespace brakkon {
namespace {

std::string SoundFolder() { return FindResourceFolder() + "/sounds"; }

// The step from the last sample back to the first must be no steeper than those around it. For a clip that plays once
// this means that it starts and ends in silence.
void ExpectSmoothJoin(const WaveFile& wave, int channel) {
  constexpr size_t kAround = 64;
  const size_t frames = wave.Frames();
  const auto stepInto = [&](size_t frame) {
    // The index wraps around. In a clip of 1000 frames, stepInto(1000) goes from sample 999 to
    // sample 0, and stepInto(1001) from sample 0 to sample 1.
    return std::abs(wave.Sample(frame % frames, channel) - wave.Sample((frame - 1) % frames, channel));
  };
  float steepest = 0;
  // Starts at 1 to leave the join itself out of the steps it is measured against.
  for (size_t i = 1; i <= kAround; ++i) steepest = std::max({steepest, stepInto(frames - i), stepInto(frames + i)});
  EXPECT_LE(stepInto(frames), steepest);
}

TEST(Sounds, EveryClipIsAudibleUnclippedCentredAndFreeOfClicksAtItsEnds) {
  int clips = 0;
  for (const auto& file : std::filesystem::directory_iterator(SoundFolder())) {
    SCOPED_TRACE(file.path().filename());
    const WaveFile wave(file.path());
    for (int channel = 0; channel < wave.Channels(); ++channel) {
      float peak = 0;
      double sum = 0;
      for (size_t frame = 0; frame < wave.Frames(); ++frame) {
        const float sample = wave.Sample(frame, channel);
        peak = std::max(peak, std::abs(sample));
        sum += sample;
      }
      EXPECT_GT(peak, 0.08f);
      EXPECT_LT(peak, 0.95f);
      EXPECT_NEAR(sum / wave.Frames(), 0, 0.001);
      ExpectSmoothJoin(wave, channel);
    }
    ++clips;
  }
  // An empty folder would otherwise pass without a single check.
  EXPECT_GT(clips, 0);
}

TEST(Sounds, TheMusicIsLongAndStereo) {
  for (const AudioClip& clip : {sound::kLobbyMusic, sound::kBattleMusic, sound::kBossMusic}) {
    const WaveFile wave(fmt::format("{}/{}.wav", SoundFolder(), clip.name));
    EXPECT_EQ(wave.Channels(), 2) << clip.name;
    // At least thirty seconds, as a frame holds one sample for each channel.
    EXPECT_GE(wave.Frames(), 30u * kSampleRate) << clip.name;
  }
}

}  // namespace
}  // namespace brakkon
