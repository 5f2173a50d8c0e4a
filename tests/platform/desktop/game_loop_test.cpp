/*
 * Runs the real game loop from start to exit, with a component inside it that plays the part of
 * the user and the system. The component writes what it is told into the preferences, and the test
 * reads them back through a new platform after the loop is gone, so only what was really saved
 * counts.
 */
#include "platform/desktop/game_loop.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "support/temporary_folder.h"

namespace brakkon {
namespace {

// Minimises the window, restores it, and is then terminated.
class Player : public Component {
 public:
  void Update() override {
    if (Time::Frame() == 2) Send(SDL_WINDOWEVENT_MINIMIZED);
    if (Time::Frame() == 4) std::raise(SIGTERM);
  }

  void OnApplicationPause(bool paused) override {
    Preferences& preferences = *Outside().preferences;
    // Appends to the stored text, so the order and number of the calls can be read from it.
    preferences.SetString("story", preferences.GetString("story") + (paused ? "away " : "back "));
    if (paused) Send(SDL_WINDOWEVENT_RESTORED);
  }

 private:
  static void Send(SDL_WindowEventID what) {
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = what}};
    // SDL copies the event into its queue, so the local one may go out of scope.
    SDL_PushEvent(&event);
  }
};

// Changes the environment for as long as it lives; null removes the variable.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const char* value) : name_(name) {
    // Copied at once, since setting the variable may overwrite the text that getenv points to.
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedVariable() { Set(old_ ? old_->c_str() : nullptr); }

 private:
  void Set(const char* value) { value ? setenv(name_, value, 1) : unsetenv(name_); }

  const char* name_;
  std::optional<std::string> old_;
};

TEST(GameLoop, MinimisingAndATerminationSignalTellTheGameAndThenSave) {
  const TemporaryFolder home;
  // Set before the loop exists, so that SDL and the data folder start out with these values.
  const ScopedVariable environment[] = {
      {"XDG_DATA_HOME", home.Path().c_str()}, {"SDL_VIDEODRIVER", "offscreen"}, {"SDL_AUDIODRIVER", "dummy"}};
  {
    GameLoop loop;
    NewObject("Player").Add<Player>();
    loop.Run();
  }
  // The first two words come from minimising and restoring, the last from the signal, after which
  // no return is told.
  EXPECT_EQ(DesktopServices().MakePlatform().preferences->GetString("story"), "away back away ");
}

}  // namespace
}  // namespace brakkon
