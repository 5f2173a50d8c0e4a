#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/input.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "platform/storage/resources.h"
#include "platform/storage/settings.h"
#include "support/fake_clock.h"
#include "support/scripted_ads.h"
#include "support/scripted_device.h"
#include "support/scripted_game_services.h"
#include "support/scripted_http.h"

namespace brakkon {

struct HeadlessOptions {
  uint64_t seed = 1;
  PlatformKind platform = PlatformKind::Desktop;
  // Loads the real start-up scene. Otherwise the engine starts empty.
  bool boot = false;
  // A real folder for the player's files; without one they are kept in memory.
  std::string playerFolder = {};
  // Already saved when the game first starts.
  std::map<std::string, std::variant<int, std::string>> preferences = {};
  // Contents by path, in place of the shipped resources.
  std::map<std::string, std::string> resources = {};
  std::function<void(Settings&)> editSettings = {};
  ServiceScripts scripts = {};
  FakeClock clock = {};
  float frameTime = Time::kFixedStep;
  Vec2 screenSize = {1280, 720};
  AudioOutput* audio = nullptr;
  TextMeasurer* textMeasurer = nullptr;
  // Runs at every launch, once the engine exists and before any scene is loaded.
  std::function<void()> onLaunch = {};
  // Also writes the log to stderr.
  bool echoLog = false;
  // Lets pictures that are being made on another thread come back whenever they are ready, as in the game, instead
  // of waiting for them before each frame so that they come back at the same frame every time.
  bool picturesInRealTime = false;
  // Sends every request through the real web client, whose answers arrive between frames as on the desktop.
  bool realWeb = false;
};

// The game with no window, sound or network, on a fake clock and scripted services, stepped by hand.
class HeadlessGame {
 public:
  // Quitting goes to the background and flushes the preferences first, as the window does.
  enum class Ending { Quit, Kill };

  explicit HeadlessGame(HeadlessOptions options = {});
  ~HeadlessGame();

  void Step(int frames = 1, const std::function<void()>& draw = {});
  void Run(double seconds);
  // False when it has not come true within that many seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& isDone, double limit = 60);

  // Positions are in pixels from the bottom left corner. These take effect in the next frame.
  void Press(Vec2 position, int finger = 0);
  void Drag(Vec2 position, int finger = 0);
  void Release(Vec2 position, int finger = 0);
  // These run the frames that they need.
  void Tap(Vec2 position);
  void PressBackKey();

  void SetFocus(bool hasFocus);
  // Going to the background flushes the preferences once the game has been told.
  void SetInBackground(bool inBackground);
  // Goes to the background and comes back when the clock has moved on that far.
  void StayAway(double seconds);

  // Ends the game and launches it again on the same files, `secondsAway` later. The services start afresh.
  void Restart(Ending ending = Ending::Quit, double secondsAway = 0);

  // How many lines of the log contain the text.
  int CountLogged(std::string_view text) const;
  bool Logged(std::string_view text) const { return CountLogged(text) > 0; }

  Engine& GetEngine() { return *engine_; }
  Files& GetFiles() { return *files_; }
  Preferences& GetPreferences();
  ScriptedAds& GetAds();
  ScriptedGameServices& GetGameServices();
  ScriptedDevice& GetDevice();
  RecordedNotifications& GetNotifications();

  // These last through restarts, and may be changed at any time.
  ServiceScripts scripts;
  FakeClock clock;
  Resources resources;
  Settings settings;
  RecordedAnalytics analytics;
  std::vector<std::string> log;

 private:
  struct Services;

  void Launch();

  HeadlessOptions options_;
  LogCapture logCapture_;
  std::unique_ptr<Files> files_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Engine> engine_;
  int launchCount_ = 0;
};

}  // namespace brakkon
