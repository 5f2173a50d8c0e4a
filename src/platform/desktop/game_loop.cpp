/*
 * Owns the engine and all it runs on, and repeats one frame: wait, take events, collect answers,
 * step, draw, present. While minimised it only naps and takes events.
 */
#include "platform/desktop/game_loop.h"

#include <SDL.h>

namespace brakkon {
namespace {

// SDL's own wait for events wakes a thousand times a second with some video drivers, and misses signals with others.
constexpr int kMinimisedNapMilliseconds = 50;

}  // namespace

GameLoop::GameLoop()
    : mixer_(platform_.resources->FullPath("sounds")), renderer_(*platform_.resources), engine_(CompletePlatform()) {
  renderer_.StopWaitingForPictures();
  window_.SetIcon(platform_.resources->ReadText("art/app_icon.svg"));
  // Reaches the engine's Input, so it has to wait until the engine exists.
  events_.SetSizes(window_.Size(), window_.PixelSize());
}

Platform GameLoop::CompletePlatform() {
  platform_.audio = &mixer_;
  platform_.textMeasurer = &renderer_.Measurer();
  return platform_;
}

void GameLoop::Run() {
  while (!engine_.QuitRequested()) {
    const float seconds = pacer_.AwaitFrame(FramePeriod(engine_.targetFrameRate, window_.RefreshRate()));
    // Events are taken after the wait, so the frame acts on input that arrived during it.
    TakeEvents();
    if (events_.IsMinimised()) {
      SleepWhileMinimised();
      continue;
    }
    services_.Poll();
    speaker_.Poll();
    engine_.Step(seconds, [this] { renderer_.Draw(ScreenSize()); });
    window_.Present();
  }
  // Saves on the way out, also when quitting ends SleepWhileMinimised early.
  SetInBackground(true);
}

void GameLoop::TakeEvents() {
  for (SDL_Event event; SDL_PollEvent(&event);) events_.Translate(event);
  if (events_.TakeFullScreenSwitch()) window_.SwitchFullScreen();
  events_.SetSizes(window_.Size(), window_.PixelSize());
}

void GameLoop::SleepWhileMinimised() {
  SetInBackground(true);
  while (events_.IsMinimised()) {
    if (engine_.QuitRequested()) return;
    SDL_Delay(kMinimisedNapMilliseconds);
    TakeEvents();
  }
  SetInBackground(false);
  // Otherwise the whole nap would count as one long frame.
  pacer_.Restart();
}

void GameLoop::SetInBackground(bool inBackground) {
  // The engine is told before the flushes, so that anything it stores in response is written as
  // well.
  engine_.SetInBackground(inBackground);
  if (inBackground) {
    platform_.preferences->Flush();
    platform_.gameServices->Flush();
  }
  speaker_.SetSuspended(inBackground);
}

}  // namespace brakkon
