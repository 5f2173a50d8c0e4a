// Turns the recipes into the game's sound files. The build runs it; `--report` also prints each clip's levels.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <stdexcept>
#include <string>

#include "platform/audio/wave_file.h"
#include "scenes/sounds/recipes/recipes.h"

namespace brakkon {
namespace {

struct Options {
  std::string folder;
  bool report = false;
};

// Sums are kept in double, as a long song has many small values to add. Levels are relative to
// full scale: a peak of 0.5 prints as -6.0 dB, and a mean square of 0.01 as -20.0 dB. The offset
// is the mean sample, near zero for a well-centred wave.
void Report(const AudioClip& clip, const synth::Samples& samples) {
  float peak = 0;
  double sum = 0;
  double energy = 0;
  for (float sample : samples) {
    peak = std::max(peak, std::abs(sample));
    sum += sample;
    energy += sample * sample;
  }
  std::printf("%-20s %5.2f s   peak %5.1f dB   rms %5.1f dB   offset %8.5f\n", std::string(clip.name).c_str(),
              clip.seconds, 20 * std::log10(peak), 10 * std::log10(energy / samples.size()), sum / samples.size());
}

void Save(const Options& options, const AudioClip& clip, const synth::Samples& samples) {
  constexpr float kLengthTolerance = 0.01f;
  const std::string name(clip.name);
  const int channels = clip.kind == ClipKind::Music ? 2 : 1;
  // Samples of both channels share one buffer, so its size is divided by the channels before the
  // rate.
  const float seconds = static_cast<float>(samples.size()) / channels / kSampleRate;
  // Checked before writing, so a clip of the wrong length leaves no new file: one declared as 2
  // seconds may not last 2.02.
  if (std::abs(seconds - clip.seconds) > kLengthTolerance) {
    throw std::runtime_error(name + " lasts " + std::to_string(seconds) + " s, which is not what sounds.h says");
  }
  WriteWaveFile(options.folder + "/" + name + ".wav", samples, channels);
  if (options.report) Report(clip, samples);
}

void BakeAll(const Options& options) {
  using namespace recipes;
  std::filesystem::create_directories(options.folder);

  std::vector<std::future<void>> songs;
  for (const synth::Song& song : {LobbyMusic(), BattleMusic(), BossMusic()}) {
    // The song is captured by value because the loop variable is gone before the thread is done.
    // The options may be a reference: the futures wait for their threads when destroyed, even if
    // an effect throws.
    songs.push_back(std::async(std::launch::async, [&options, song] { Save(options, song.clip, Bake(song)); }));
  }
  for (const auto& effects : {ScreenEffects(), ArenaEffects(), ArsenalEffects()}) {
    for (const synth::Effect& effect : effects) Save(options, effect.clip, Bake(effect));
  }
  // An error thrown while baking a song is stored in its future and surfaces only through get.
  for (std::future<void>& song : songs) song.get();
}

}  // namespace
}  // namespace brakkon

int main(int argc, char** argv) {
  // A third argument other than this flag leaves report false and so ends in the usage text, with
  // exit code 2 instead of the 1 for a failed bake.
  const bool report = argc == 3 && std::string(argv[2]) == "--report";
  if (argc != 2 && !report) {
    std::fprintf(stderr, "Usage: sound_baker FOLDER [--report]\n");
    return 2;
  }
  try {
    brakkon::BakeAll({.folder = argv[1], .report = report});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sound_baker: %s\n", error.what());
    return 1;
  }
}
