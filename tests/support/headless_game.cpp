/*
 * Builds the engine on a fake clock and scripted services and moves it one frame at a time. Files,
 * clock, resources, settings and log last as long as the HeadlessGame, while the services and the
 * engine are rebuilt by Launch at every restart. The engine holds pointers to all of these except
 * the log, so it has to go before the services do. Step is where frames pass; StayAway and Restart
 * only move the clock.
 */
#include "support/headless_game.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/desktop/curl_http.h"
#include "platform/desktop/folders.h"
#include "platform/desktop/sdl_image_codec.h"
#include "platform/graphics/thumbnailer.h"
#include "platform/online/answer_queue.h"
#include "platform/storage/folder_files.h"
#include "platform/storage/save_failures.h"
#include "scenes/scenes.h"
#include "support/memory_files.h"

namespace brakkon {
namespace {

std::unique_ptr<Files> OpenPlayerFiles(const HeadlessOptions& options) {
  std::unique_ptr<Files> files = std::make_unique<MemoryFiles>();
  if (!options.playerFolder.empty()) files = std::make_unique<FolderFiles>(options.playerFolder);
  if (options.preferences.empty()) return files;

  // A short-lived store over the same files. It has to be flushed here, because the game reads
  // these values through another Preferences that is built later, at launch.
  Preferences preferences(*files);
  for (const auto& [key, value] : options.preferences) {
    if (const int* number = std::get_if<int>(&value)) {
      preferences.SetInt(key, *number);
    } else {
      preferences.SetString(key, std::get<std::string>(value));
    }
  }
  preferences.Flush();
  return files;
}

}  // namespace

// What lasts for one launch.
struct HeadlessGame::Services {
  Services(HeadlessGame& game, PlatformKind kind)
      : preferences(*game.files_, &saveFailures),
        http(game.scripts, timeline, game.clock, game.settings),
        web(answers),
        ads(game.scripts, timeline, /*hasInventory=*/kind != PlatformKind::Desktop),
        gameServices(game.scripts, timeline, kind, *game.files_, game.clock, answers, &saveFailures),
        device(game.scripts, kind) {}

  // Members are built in this order, so the timeline, the answers and the save failures exist
  // before the services that are handed them, and are destroyed after them.
  Timeline timeline;
  AnswerQueue answers;
  SaveFailures saveFailures;
  Preferences preferences;
  ScriptedHttp http;
  CurlHttp web;
  SdlImageCodec images;
  ScriptedAds ads;
  ScriptedGameServices gameServices;
  RecordedNotifications notifications;
  ScriptedDevice device;
};

// The scripts and the clock are copied before the options are moved from, since the public members
// are declared first. Everything after that reads options_. The log capture starts before the
// files are opened, so what is logged while opening them is kept as well.
HeadlessGame::HeadlessGame(HeadlessOptions options)
    : scripts(options.scripts),
      clock(options.clock),
      resources(FindResourceFolder()),
      options_(std::move(options)),
      logCapture_([this](std::string_view line) {
        log.emplace_back(line);
        if (options_.echoLog) fmt::print(stderr, "{}\n", line);
      }),
      files_(OpenPlayerFiles(options_)) {
  // Replacements go in before the settings are loaded, so a replaced settings file counts. The
  // edit comes last and overrides both.
  for (const auto& [path, content] : options_.resources) resources.Replace(path, content);
  settings = LoadSettings(resources);
  if (options_.editSettings) options_.editSettings(settings);
  Launch();
}

// Defined here because Services is incomplete in the header, where unique_ptr could not destroy
// it.
HeadlessGame::~HeadlessGame() = default;

// Replacing services_ destroys the old ones, so no engine may still be using them when this is
// called.
void HeadlessGame::Launch() {
  services_ = std::make_unique<Services>(*this, options_.platform);
  // Each launch gets the next seed: with seed 1 the first launch runs on 1 and the one after a
  // restart on 2.
  engine_ = std::make_unique<Engine>(
      Platform{.seed = options_.seed + launchCount_++,
               .settings = &settings,
               .clock = &clock,
               .resources = &resources,
               .files = files_.get(),
               .preferences = &services_->preferences,
               .saveFailures = &services_->saveFailures,
               .http = options_.realWeb ? static_cast<Http*>(&services_->web) : &services_->http,
               .images = &services_->images,
               .ads = &services_->ads,
               .gameServices = &services_->gameServices,
               .notifications = &services_->notifications,
               .analytics = &analytics,
               .device = &services_->device,
               .audio = options_.audio,
               .textMeasurer = options_.textMeasurer});
  Engine::Get<Input>().screenSize = options_.screenSize;
  RegisterScenes(*engine_);
  if (options_.onLaunch) options_.onLaunch();
  if (options_.boot) engine_->LoadScene(kStartupScene);
}

void HeadlessGame::Step(int frames, const std::function<void()>& draw) {
  for (int frame = 0; frame < frames; ++frame) {
    // Time moves and answers are delivered before the engine steps, so an answer that falls due
    // now is seen in this same frame.
    clock.unixSeconds += options_.frameTime;
    services_->timeline.Advance(options_.frameTime);
    services_->answers.Deliver();
    if (!options_.picturesInRealTime) Engine::Get<Thumbnailer>().Settle();
    engine_->Step(options_.frameTime, draw);
  }
}

// Rounds to the nearest whole frame: 0.3 seconds at 0.02 a frame makes 15 frames, and less than
// half a frame makes none.
void HeadlessGame::Run(double seconds) { Step(static_cast<int>(std::lround(seconds / options_.frameTime))); }

bool HeadlessGame::RunUntil(const std::function<bool()>& isDone, double limit) {
  // The condition is checked before the first frame, so one that already holds costs no time, and
  // once more when the limit is reached. A limit of 1 with frames of 0.25 gives four frames and
  // five checks.
  for (double waited = 0; !isDone(); waited += options_.frameTime) {
    if (waited >= limit) return false;
    Step();
  }
  return true;
}

void HeadlessGame::Press(Vec2 position, int finger) {
  Engine::Get<Input>().PushTouch({Touch::Kind::Down, finger, position});
}

void HeadlessGame::Drag(Vec2 position, int finger) {
  Engine::Get<Input>().PushTouch({Touch::Kind::Move, finger, position});
}

void HeadlessGame::Release(Vec2 position, int finger) {
  Engine::Get<Input>().PushTouch({Touch::Kind::Up, finger, position});
}

// The frame between the two lets the game see the finger down before it comes up; the last frame
// handles the release before this returns.
void HeadlessGame::Tap(Vec2 position) {
  Press(position);
  Step();
  Release(position);
  Step();
}

void HeadlessGame::PressBackKey() {
  Engine::Get<Input>().PushBackKey();
  Step();
}

void HeadlessGame::SetFocus(bool hasFocus) { engine_->SetFocus(hasFocus); }

void HeadlessGame::SetInBackground(bool inBackground) {
  engine_->SetInBackground(inBackground);
  // Flushed after the engine has been told, so what the game saves on its way out is written too.
  // Coming back flushes nothing.
  if (inBackground) {
    services_->preferences.Flush();
    services_->gameServices.Flush();
  }
}

void HeadlessGame::StayAway(double seconds) {
  SetFocus(false);
  SetInBackground(true);
  // Only the clock jumps. No frame runs and the timeline stays where it is, so scripted answers do
  // not fall due meanwhile.
  clock.unixSeconds += seconds;
  SetInBackground(false);
  SetFocus(true);
}

void HeadlessGame::Restart(Ending ending, double secondsAway) {
  if (ending == Ending::Quit) SetInBackground(true);
  // The engine goes first, as it points into the services that Launch replaces. The clock moves
  // before the launch, so the new game starts with the time away already past.
  engine_.reset();
  clock.unixSeconds += secondsAway;
  Launch();
}

// Counts lines, not occurrences, and includes those of earlier launches. An empty text matches
// every line.
int HeadlessGame::CountLogged(std::string_view text) const {
  return static_cast<int>(
      std::ranges::count_if(log, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

// The references from these getters are good until the next Restart, which builds new services.
Preferences& HeadlessGame::GetPreferences() { return services_->preferences; }
ScriptedAds& HeadlessGame::GetAds() { return services_->ads; }
ScriptedGameServices& HeadlessGame::GetGameServices() { return services_->gameServices; }
ScriptedDevice& HeadlessGame::GetDevice() { return services_->device; }
RecordedNotifications& HeadlessGame::GetNotifications() { return services_->notifications; }

}  // namespace brakkon
