/*
 * Plays the game with its sound rendered in step with its frames, and reports how loud the whole
 * mix and its clips are. Studio is the game's audio output and passes each command on to its
 * tracks. Tape, an engine system, has Studio record one frame's worth of samples at the end of
 * each game frame. Record connects the two, plays a scenario and reports.
 */
#include "benchmarks/timed_game.h"
#include "benchmarks/worst_fight.h"
#include "platform/audio/mixer.h"

namespace brakkon {
namespace {

// Samples of all channels for a sixtieth of a second: a rate of 48000 and two channels would give
// 800 * 2 = 1600.
constexpr int kSamplesPerFrame = kSampleRate / 60 * Mixer::kChannels;
constexpr size_t kClipsListed = 8;

// Takes a mean square, not an amplitude, hence 10 and not 20: 0.01 gives -20 dB. Silence gives
// minus infinity.
double Decibels(double power) { return 10 * std::log10(power); }

// A mixer and the level of what it has put out.
struct Track {
  void Record() {
    std::array<float, kSamplesPerFrame> samples;
    mixer.Mix(samples);
    for (const float sample : samples) {
      energy += sample * sample;
      peak = std::max(peak, std::abs(sample));
      limited += std::abs(sample) > Limiter::kThreshold;
    }
  }

  Mixer mixer{Resources(FindResourceFolder()).FullPath("sounds")};
  double energy = 0;
  float peak = 0;
  int limited = 0;
};

// Records the whole mix, and each clip on a track of its own.
class Studio : public AudioOutput {
 public:
  void Play(VoiceId voice, const AudioClip& clip, float gain, bool loop) override {
    // The first play of a clip creates its track, with a mixer of its own. The map's keys only
    // view the names, so their characters must outlive it.
    for (Track* track : {&mix_, &clips_[clip.name]}) track->mixer.Play(voice, clip, gain, loop);
  }
  void Stop(VoiceId voice) override {
    // A voice id does not tell which clip it plays, so the command goes to each track.
    ForEachTrack([&](Track& track) { track.mixer.Stop(voice); });
  }
  void SetGain(VoiceId voice, float gain) override {
    ForEachTrack([&](Track& track) { track.mixer.SetGain(voice, gain); });
  }
  void SetPaused(bool paused) override {
    ForEachTrack([&](Track& track) { track.mixer.SetPaused(paused); });
  }

  void RecordFrame() {
    ForEachTrack(&Track::Record);
    samples_ += kSamplesPerFrame;
  }

  void Report(benchmark::State& state) const {
    state.counters["peak"] = mix_.peak;
    state.counters["level_db"] = Decibels(mix_.energy / samples_);
    state.counters["limited_percent"] = 100 * mix_.limited / samples_;
    std::vector<std::pair<double, std::string_view>> loudest;
    for (const auto& [name, track] : clips_) loudest.emplace_back(track.energy, name);
    std::ranges::sort(loudest, std::greater());
    loudest.resize(std::min(loudest.size(), kClipsListed));
    // Divides by the length of the whole recording, not by the time that the clip sounded, so a
    // loud but rare clip ranks low.
    for (const auto& [energy, name] : loudest) fmt::print("  {:<22} {:5.1f} dB\n", name, Decibels(energy / samples_));
  }

 private:
  void ForEachTrack(const std::function<void(Track&)>& action) {
    action(mix_);
    for (auto& [name, track] : clips_) action(track);
  }

  Track mix_;
  std::map<std::string_view, Track> clips_;
  // A double, so that dividing the whole number of limited samples by it keeps the fraction.
  double samples_ = 0;
};

struct Tape : System {
  void Step(Phase phase) override {
    if (phase == Phase::EndOfFrame) studio->RecordFrame();
  }

  Studio* studio = nullptr;
};

void Record(benchmark::State& state, const UserData& record, const std::function<void(HeadlessGame&, Player&)>& play) {
  // Declared before the game, which holds pointers to it, and so destroyed after it.
  Studio studio;
  // Tape uses its studio pointer unchecked, so it has to be set before the first frame ends.
  HeadlessGame game(Saved(record, {.audio = &studio, .onLaunch = [&] { Engine::Get<Tape>().studio = &studio; }}));
  Player player(game);
  for (auto _ : state) play(game, player);
  studio.Report(state);
}

void SoundOfARun(benchmark::State& state) {
  Record(state, RecordAt(10, 60), [](HeadlessGame&, Player& player) {
    player.StartRun();
    player.PlayToResult();
  });
}

void SoundOfTheWorstFight(benchmark::State& state) {
  Record(state, WorstFight::Record(), [](HeadlessGame& game, Player& player) { WorstFight(game, player).Play(120); });
}

BENCHMARK(SoundOfARun)->Apply(Once);
BENCHMARK(SoundOfTheWorstFight)->Apply(Once);

}  // namespace
}  // namespace brakkon
