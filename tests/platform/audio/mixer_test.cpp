/*
 * Plays short generated wave files through a Mixer and judges it by the samples it returns.
 * NewClip writes a file into a temporary folder, Play starts it under a fresh voice number, and
 * Mix moves the sound on by the time asked for, so no test waits for a real clock. Every level is
 * a sum of known clip levels, which lets one number show which voices were let in, dropped or
 * faded.
 */
#include "platform/audio/mixer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "platform/audio/wave_file.h"
#include "platform/core/log.h"
#include "support/log_lines.h"
#include "support/temporary_folder.h"

namespace brakkon {
namespace {

constexpr float kLevel = 0.01f;
constexpr float kTolerance = kLevel / 5;

// Its clips hold one steady level, so the mixed level tells which voices play.
class MixerTest : public testing::Test {
 protected:
  AudioClip NewClip(ClipKind kind, float level = kLevel, float seconds = 1) {
    // The deque leaves earlier strings in place as it grows, so the reference and views of older
    // names stay valid. The count taken before the insertion makes each name unique.
    const std::string& name = names_.emplace_back(std::to_string(names_.size()));
    WriteWaveFile(PathOf(name), std::vector(static_cast<size_t>(seconds * kSampleRate), level), 1);
    return {name, seconds, kind};
  }

  std::string PathOf(std::string_view name) const { return fmt::format("{}/{}.wav", folder_.Path(), name); }

  VoiceId Play(const AudioClip& clip) {
    mixer_.Play(++lastId_, clip, 1, clip.IsLooping());
    return lastId_;
  }

  std::vector<float> Mix(float seconds) {
    std::vector<float> samples(Mixer::kChannels * static_cast<size_t>(seconds * kSampleRate));
    mixer_.Mix(samples);
    return samples;
  }

  float LevelAfter(float seconds = 0.03f) { return Mix(seconds).back(); }

  TemporaryFolder folder_;
  std::deque<std::string> names_;
  Mixer mixer_{folder_.Path()};
  VoiceId lastId_ = 0;
};

TEST_F(MixerTest, AClipPlaysOnceAMomentAndOnAFewVoices) {
  const AudioClip clip = NewClip(ClipKind::Repeated);
  for (int i = 0; i < 5; ++i) Play(clip);
  // The five plays come with no Mix between them and count as one voice; five voices would give
  // 0.05.
  EXPECT_NEAR(LevelAfter(), kLevel, kTolerance);

  for (int i = 0; i < 10; ++i) {
    Play(clip);
    Mix(0.03f);
  }
  // The ten plays are 0.03 s apart and each clip lasts 1 s, so without a limit for one clip all
  // ten would still sound.
  EXPECT_NEAR(LevelAfter(), Mixer::kMaxVoicesPerClip * kLevel, kTolerance);
  EXPECT_EQ(LevelAfter(1.1f), 0);
}

TEST_F(MixerTest, PastTheVoiceLimitRepeatedEffectsGiveWayAndLoopsNever) {
  constexpr float kMusicLevel = 0.1f;
  Play(NewClip(ClipKind::Music, kMusicLevel));
  for (int i = 1; i < Mixer::kMaxVoices; ++i) Play(NewClip(ClipKind::Single));
  Play(NewClip(ClipKind::Repeated, -kLevel));
  // The negative level shows whether the repeated effect plays: the singles add kMaxVoices - 1
  // levels and it takes one away. So the music uses up no place under the limit.
  EXPECT_NEAR(LevelAfter(), kMusicLevel + (Mixer::kMaxVoices - 2) * kLevel, kTolerance);

  Play(NewClip(ClipKind::Single));
  Play(NewClip(ClipKind::Repeated, -kLevel));
  // The new single takes the place of the repeated effect, and the second repeated effect finds no
  // place.
  EXPECT_NEAR(LevelAfter(), kMusicLevel + Mixer::kMaxVoices * kLevel, kTolerance);
}

TEST_F(MixerTest, ALoopJoinsWithoutAGapAndFadesWhenStopped) {
  const VoiceId hum = Play(NewClip(ClipKind::Loop, 0.5f, 0.01f));
  Mix(0.02f);
  // The clip lasts 0.01 s, so this stretch crosses its seam more than once, and a gap would show
  // as a sample away from 0.5.
  EXPECT_THAT(Mix(0.03f), testing::Each(testing::FloatNear(0.5f, kTolerance)));

  mixer_.SetGain(hum, 0.5f);
  EXPECT_NEAR(LevelAfter(), 0.25f, kTolerance);

  mixer_.Stop(hum);
  const std::vector<float> fade = Mix(0.02f);
  EXPECT_NEAR(fade.front(), 0.25f, kTolerance);
  EXPECT_EQ(fade.back(), 0);
}

TEST_F(MixerTest, APauseHoldsSoundsWhereTheyAre) {
  Play(NewClip(ClipKind::Single, kLevel, 0.1f));
  mixer_.SetPaused(true);
  // The pause is five times as long as the clip, which would be over if it ran on silently.
  EXPECT_EQ(LevelAfter(0.5f), 0);
  mixer_.SetPaused(false);
  EXPECT_NEAR(LevelAfter(), kLevel, kTolerance);
}

TEST_F(MixerTest, TheLoudestCrowdDoesNotClipAndTheLevelRecovers) {
  Play(NewClip(ClipKind::Loop));
  for (int i = 0; i < Mixer::kMaxVoices; ++i) Play(NewClip(ClipKind::Single, 1, 0.1f));
  const std::vector<float> crowd = Mix(0.1f);
  EXPECT_LE(std::ranges::max(crowd), Limiter::kCeiling);
  EXPECT_NEAR(crowd.back(), Limiter::kThreshold, kTolerance);
  EXPECT_NEAR(LevelAfter(1), kLevel, kTolerance);
}

TEST_F(MixerTest, AMissingOrDamagedFileIsSilentAndLoggedOnce) {
  LogLines log;
  const AudioClip cutShort = NewClip(ClipKind::Music);
  std::filesystem::resize_file(PathOf(cutShort.name), 1000);

  // Each bad clip is played twice, yet the log may hold one line for each.
  for (const AudioClip& clip : {cutShort, cutShort, AudioClip{"missing", 1}, AudioClip{"missing", 1}}) Play(clip);
  EXPECT_EQ(LevelAfter(), 0);
  EXPECT_THAT(log, testing::ElementsAre(testing::HasSubstr("damaged"), testing::HasSubstr("missing.wav")));
}

}  // namespace
}  // namespace brakkon
