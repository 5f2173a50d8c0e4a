/*
 * Owns the systems and scenes and drives each frame. Step fixes the frame's times, then runs
 * input, fixed steps, frame steps, the remaining phases and drawing in a set order. Objects doomed
 * on the way are destroyed near the end, and a scene asked for meanwhile is loaded last. The Time
 * functions read the current engine, so one must exist when they are called.
 */
#include "platform/core/engine.h"

#include <stdexcept>

#include "platform/core/input.h"
#include "platform/core/scheduler.h"
#include "platform/core/time.h"
#include "platform/core/world.h"

namespace brakkon {

Engine::Engine(const Platform& outside) : platform(outside) {
  if (current_) throw std::logic_error("Another engine is still running");
  current_ = this;
  // Systems act in order of creation, and the others rely on these.
  Get<World>();
  Get<Input>();
  Get<Scheduler>();
}

Engine::~Engine() {
  World& world = Get<World>();
  // Repeated because a component being destroyed may create new objects.
  while (!world.Objects().empty()) {
    world.DoomRoots(/*persistentToo=*/true);
    world.DestroyDoomed();
  }
  while (!systems_.empty()) {
    // Systems go in reverse order, each off the list before its destructor runs. `current_` is
    // cleared last, so they can still reach the engine.
    const std::unique_ptr<System> last = std::move(systems_.back());
    systems_.pop_back();
  }
  current_ = nullptr;
}

// `systems_` owns the systems in order of creation; `slots_` only finds them by number and may
// have gaps.
System& Engine::Install(size_t slot, std::unique_ptr<System> system) {
  if (slot >= slots_.size()) slots_.resize(slot + 1);
  slots_[slot] = system.get();
  return *systems_.emplace_back(std::move(system));
}

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
  scenes_[std::move(name)] = std::move(builder);
}

void Engine::LoadScene(std::string name) {
  if (!scenes_.contains(name)) throw std::runtime_error("There is no scene named \"" + name + "\"");
  nextScene_ = std::move(name);
  // During a step or a switch the name is only noted, and the last one asked for wins.
  if (!busy_) SwitchScene();
}

void Engine::SwitchScene() {
  World& world = Get<World>();
  busy_ = true;
  // Building or starting a scene may ask for another, which is then loaded in the next round
  // instead of inside this one.
  while (!nextScene_.empty()) {
    scene_ = std::exchange(nextScene_, {});
    world.DoomRoots(/*persistentToo=*/false);
    world.DestroyDoomed();
    world.Build(scenes_.at(scene_));
    world.StartNewComponents();
  }
  busy_ = false;
}

void Engine::Step(float seconds, const std::function<void()>& draw) {
  World& world = Get<World>();
  busy_ = true;
  ++times.frame;
  // After a long stall the game resumes with one frame of limited length; a negative time counts
  // as 0.
  times.realDelta = std::clamp(seconds, 0.0f, Time::kLongestFrame);
  times.realElapsed += times.realDelta;
  times.delta = times.realDelta * times.scale;
  world.StartNewComponents();
  RunSystems(Phase::Input);

  // A touch may just have paused or resumed the game.
  times.delta = times.realDelta * times.scale;
  times.elapsed += times.delta;
  RunFixedSteps();
  // A fixed step may just have paused the game: then the frame's steps see no time pass.
  if (times.scale == 0) times.delta = 0;
  world.RunFrameSteps();
  // So may a frame step, such as the back key, and no wait may end behind the pause screen.
  if (times.scale == 0) times.delta = 0;
  RunSystems(Phase::Bodies);
  RunSystems(Phase::Routines);
  RunSystems(Phase::Tweens);
  world.RunLateSteps();
  RunSystems(Phase::Effects);
  if (draw) draw();
  RunSystems(Phase::EndOfFrame);
  world.DestroyDoomed();
  SwitchScene();
}

void Engine::RunFixedSteps() {
  unsteppedTime_ += times.delta;
  // Fixed steps see the fixed length as their delta; the frame's own is put back afterwards. With
  // steps of 0.02, a frame of 0.05 runs two and carries 0.01 over.
  const float frameDelta = std::exchange(times.delta, Time::kFixedStep);
  // The tolerance keeps rounding from putting off a step that is due. A pause ends the loop, and
  // the time left waits.
  while (times.scale > 0 && unsteppedTime_ >= Time::kFixedStep - Time::kTolerance) {
    unsteppedTime_ -= Time::kFixedStep;
    Get<World>().RunFixedSteps();
    RunSystems(Phase::Contacts);
  }
  times.delta = frameDelta;
}

void Engine::RunSystems(Phase phase) {
  // By index, since a step may install another system and so move the list's storage.
  for (size_t i = 0; i < systems_.size(); ++i) systems_[i]->Step(phase);
}

void Engine::SetInBackground(bool inBackground) {
  // Being told the same state twice broadcasts nothing.
  if (std::exchange(inBackground_, inBackground) == inBackground) return;
  Get<World>().Broadcast(&Component::OnApplicationPause, inBackground);
}

void Engine::SetFocus(bool hasFocus) {
  if (std::exchange(hasFocus_, hasFocus) == hasFocus) return;
  Get<World>().Broadcast(&Component::OnApplicationFocus, hasFocus);
}

const Platform& Outside() { return Engine::Current().platform; }

float Time::Delta() { return Engine::Current().times.delta; }
float Time::RealDelta() { return Engine::Current().times.realDelta; }
double Time::Elapsed() { return Engine::Current().times.elapsed; }
double Time::RealElapsed() { return Engine::Current().times.realElapsed; }
uint64_t Time::Frame() { return Engine::Current().times.frame; }
float Time::Scale() { return Engine::Current().times.scale; }
void Time::SetScale(float scale) { Engine::Current().times.scale = scale; }

}  // namespace brakkon
