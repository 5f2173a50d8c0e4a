#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/platform.h"

namespace brakkon {

// The moments of a frame at which systems act, in order. The components' fixed steps come before Contacts, their
// per-frame steps before Bodies, their late steps before Effects, and drawing before EndOfFrame.
enum class Phase { Input, Contacts, Bodies, Routines, Tweens, Effects, EndOfFrame };

// State that belongs to one running game rather than to an object, made on first use by Engine::Get.
class System {
 public:
  virtual ~System() = default;
  virtual void Step(Phase /*phase*/) {}
};

// One running game: its scenes, its time and its frame. A process has one at a time, and it leaves nothing behind.
class Engine {
 public:
  struct Times {
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    double elapsed = 0;
    double realElapsed = 0;
    uint64_t frame = 0;
  };

  explicit Engine(const Platform& platform = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static bool IsRunning() { return current_ != nullptr; }
  static Engine& Current() { return *current_; }

  template <class T>
  static T& Get() {
    static const size_t slot = slotCount_++;
    System* system = slot < current_->slots_.size() ? current_->slots_[slot] : nullptr;
    return static_cast<T&>(system ? *system : current_->Install(slot, std::make_unique<T>()));
  }

  void RegisterScene(std::string name, std::function<void()> builder);
  // Replaces every object that is not kept across scenes: at the end of the frame, or at once between frames.
  void LoadScene(std::string name);
  const std::string& SceneName() const { return scene_; }

  // Runs one frame that took `seconds` of real time, calling `draw` at its moment.
  void Step(float seconds, const std::function<void()>& draw = {});

  // Tell the components when the state changes. Between frames only.
  void SetInBackground(bool inBackground);
  void SetFocus(bool hasFocus);

  // Asks whoever runs the frames to stop.
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  int targetFrameRate = 60;
  Platform platform;
  Times times;

  HandleTable& Handles() { return handles_; }

 private:
  System& Install(size_t slot, std::unique_ptr<System> system);
  void RunSystems(Phase phase);
  void RunFixedSteps();
  void SwitchScene();

  static inline Engine* current_ = nullptr;
  static inline size_t slotCount_ = 0;

  HandleTable handles_;
  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> slots_;
  std::map<std::string, std::function<void()>> scenes_;
  std::string scene_;
  std::string nextScene_;
  float unsteppedTime_ = 0;
  bool busy_ = false;
  bool inBackground_ = false;
  bool hasFocus_ = true;
  bool quitRequested_ = false;
};

}  // namespace brakkon
