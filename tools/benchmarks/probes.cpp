/*
 * Takes measurements that need a process to themselves and prints them as figure lines. The launch
 * probe runs the game loop with a watcher component that notes the time of each step, and ends the
 * loop by posting a quit event. The memory probe plays many fights in one game, then renders two
 * minutes of sound. It is also what a name gets that is neither "launch" nor begins with
 * "promotion".
 */
#include "benchmarks/probes.h"

#include <SDL.h>

#include <thread>

#include "benchmarks/timed_game.h"
#include "benchmarks/worst_fight.h"
#include "platform/desktop/game_loop.h"
#include "scenes/scenes.h"

namespace brakkon {
namespace {

constexpr int kLobbyFrames = 30;
constexpr std::chrono::seconds kTimeMinimised(2);
constexpr int kRuns = 50;
constexpr int kSettlingRuns = 10;

void Print(std::string_view name, double value) { fmt::print("figure {} {}\n", name, value); }

void SendWindowEvent(SDL_WindowEventID what) {
  SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = what}};
  SDL_PushEvent(&event);
}

// Follows a launch into the lobby, minimises the window for a while, and quits.
class LaunchWatcher : public Component {
 public:
  void Update() override {
    // A frame has been shown by the time that the next one steps.
    const double before = std::exchange(lastStep_, Now());
    if (Time::Frame() == 2) Print("first_frame_at", lastStep_);
    if (Engine::Current().SceneName() == kStartupScene) {
      // At frame 2 the gap is the first frame itself, which first_frame_at already covers, so gaps
      // count from frame 3 on.
      if (Time::Frame() > 2) slowestLogoFrame_ = std::max(slowestLogoFrame_, lastStep_ - before);
      // Ends up as the last step in the start-up scene. The scene change is measured from there to
      // the second lobby step, so it includes the lobby's first frame.
      lastLogoStep_ = lastStep_;
    } else if (++lobbyFrames_ == 2) {
      Print("slowest_logo_frame_ms", slowestLogoFrame_);
      Print("scene_change_ms", lastStep_ - lastLogoStep_);
      Print("lobby_at", lastStep_);
    } else if (lobbyFrames_ == kLobbyFrames) {
      SendWindowEvent(SDL_WINDOWEVENT_MINIMIZED);
    }
  }

  void OnApplicationPause(bool isPaused) override {
    // Once the idler has been started, further pauses must not start a second measurement.
    if (!isPaused || idler_.joinable()) return;
    // Waits on a thread of its own, since sleeping in this callback would hold up its caller and
    // hide what the loop uses while minimised.
    idler_ = std::jthread([] {
      // The save on the way out is not part of it.
      std::this_thread::sleep_for(kTimeMinimised / 4.0);
      const double start = Now(), processorAtStart = ProcessorTime();
      std::this_thread::sleep_for(kTimeMinimised);
      // 20 ms of processor time in 2000 ms prints 1. Threads add up, so several busy ones can
      // exceed 100.
      Print("minimised_cpu_percent", 100 * (ProcessorTime() - processorAtStart) / (Now() - start));
      SDL_Event quit{.type = SDL_QUIT};
      SDL_PushEvent(&quit);
    });
  }

 private:
  double lastStep_ = 0;
  double lastLogoStep_ = 0;
  double slowestLogoFrame_ = 0;
  int lobbyFrames_ = 0;
  std::jthread idler_;
};

void ProbeLaunch() {
  GameLoop loop;
  RegisterScenes(loop.GetEngine());
  Object& watcher = NewObject("LaunchWatcher");
  watcher.KeepAcrossScenes();
  watcher.Add<LaunchWatcher>();
  loop.GetEngine().LoadScene(kStartupScene);
  loop.Run();
  Print("lobby_peak_mb", Megabytes("VmHWM:"));
}

void ProbeMemory() {
  constexpr int kFramesPerPicture = 240;
  constexpr double kRunSeconds = 40;
  constexpr int kLongestMusicSeconds = 120;
  Mixer mixer(Resources(FindResourceFolder()).FullPath("sounds"));
  TimedGame timed(WorstFight::Record(), Drawing::FlatOut, {.audio = &mixer});
  timed.drawEvery = kFramesPerPicture;
  for (int run = 1; run <= kRuns; ++run) {
    WorstFight(timed.game, timed.player).Play(kRunSeconds);
    timed.player.GoToLobby();
    timed.TakeFrames();
    // The log would otherwise grow from run to run and be counted in the memory figures.
    timed.game.log.clear();
    // Prints after runs 1, 10, 20, 30, 40 and 50, which shows whether memory settles.
    if (run == 1 || run % kSettlingRuns == 0) Print(fmt::format("run_{:02}_mb", run), Megabytes("VmRSS:"));
  }
  timed.drawEvery = 1;
  WorstFight(timed.game, timed.player).Play(2);
  // Sound files take memory only as they are played.
  std::vector<float> samples(kSampleRate * Mixer::kChannels);
  for (int second = 0; second < kLongestMusicSeconds; ++second) mixer.Mix(samples);
  Print("peak_mb", Megabytes("VmHWM:"));
}

}  // namespace

void RunProbe(std::string_view name) {
  if (name == "launch") return ProbeLaunch();
  if (name.starts_with("promotion")) return ProbePromotion(name);
  ProbeMemory();
}

}  // namespace brakkon
