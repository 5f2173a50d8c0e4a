/*
 * Tests how sound sources start, end and change voices, with and without an audio output. Sources
 * are made in the current engine, so each test builds its Engine first, and RunFrames then moves
 * time on. Where an output is needed, a recording one keeps the gain of each live voice, and the
 * tests compare that map with what should be heard.
 */
#include "platform/audio/audio_source.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/audio/audio_listener.h"

namespace brakkon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

constexpr AudioClip kHalfSecond{"half_second", 0.5f};

// Keeps the gain of every voice that has not been stopped.
struct RecordingOutput : AudioOutput {
  void Play(VoiceId voice, const AudioClip&, float gain, bool) override { gains[voice] = gain; }
  void Stop(VoiceId voice) override { gains.erase(voice); }
  // at() throws for a voice that was stopped or never started, so a late gain change does not go
  // unnoticed.
  void SetGain(VoiceId voice, float gain) override { gains.at(voice) = gain; }
  void SetPaused(bool isPaused) override { paused = isPaused; }

  // Ordered by voice id, which lets the tests list voices in the order they were started.
  std::map<VoiceId, float> gains;
  bool paused = false;
};

AudioSource& NewSource() {
  AudioSource& source = NewObject("Source").Add<AudioSource>();
  source.clip = kHalfSecond;
  return source;
}

void RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) Engine::Current().Step(Time::kFixedStep);
}

TEST(AudioSource, PlaysForItsClipsLengthInRealTimeWithoutAnOutput) {
  Engine engine;
  AudioSource& once = NewSource();
  AudioSource& looping = NewSource();
  looping.loop = true;
  once.Play();
  looping.Play();
  // Game time stands still from here on, yet the clip must run out, since sound follows real time.
  Time::SetScale(0);

  // Thirty frames make up the half second. The sixty paused frames must not count, so one frame
  // after the pause ends the clip.
  RunFrames(29);
  Engine::Get<AudioListener>().SetPaused(true);
  RunFrames(60);
  EXPECT_TRUE(once.IsPlaying());

  Engine::Get<AudioListener>().SetPaused(false);
  RunFrames(1);
  EXPECT_FALSE(once.IsPlaying());
  EXPECT_TRUE(looping.IsPlaying());
}

TEST(AudioSource, PlayRestartsOneShotsOverlapAndAllEndWithTheObject) {
  RecordingOutput output;
  Engine engine({.audio = &output});
  AudioSource& source = NewSource();
  source.Play();
  source.PlayOneShot();
  source.PlayOneShot();
  source.Play();
  // The second Play replaced voice 1 with voice 4, while both one-shots kept playing.
  EXPECT_THAT(output.gains, ElementsAre(Pair(2, 1), Pair(3, 1), Pair(4, 1)));

  source.Owner().SetActive(false);
  // An inactive object starts nothing, and these calls are not made up for once it is active
  // again.
  source.Play();
  source.PlayOneShot();
  source.Owner().SetActive(true);
  EXPECT_FALSE(source.IsPlaying());
  EXPECT_THAT(output.gains, IsEmpty());

  source.Play();
  source.Owner().Destroy();
  RunFrames(2);
  EXPECT_THAT(output.gains, IsEmpty());
}

TEST(AudioSource, VolumesAndMuteReachWhatAlreadyPlays) {
  RecordingOutput output;
  Engine engine({.audio = &output});
  AudioSource& effect = NewSource();
  AudioSource& music = NewSource();
  music.ignoreListenerVolume = true;
  effect.PlayOneShot();
  music.Play();

  Engine::Get<AudioListener>().volume = 0;
  music.volume = 0.5f;
  // Volume changes are passed on to playing voices when a frame runs.
  RunFrames(1);
  EXPECT_THAT(output.gains, ElementsAre(Pair(1, 0), Pair(2, 0.5f)));

  Engine::Get<AudioListener>().volume = 1;
  music.mute = true;
  RunFrames(1);
  // Muting takes the gain to 0 but keeps the voice, so the music is still playing.
  EXPECT_THAT(output.gains, ElementsAre(Pair(1, 1), Pair(2, 0)));
  EXPECT_TRUE(music.IsPlaying());

  Engine::Get<AudioListener>().SetPaused(true);
  EXPECT_TRUE(output.paused);
}

}  // namespace
}  // namespace brakkon
