#pragma once

#include "platform/audio/mixer.h"
#include "platform/core/engine.h"
#include "platform/desktop/desktop_services.h"
#include "platform/desktop/event_translator.h"
#include "platform/desktop/frame_pacer.h"
#include "platform/desktop/renderer.h"
#include "platform/desktop/speaker.h"
#include "platform/desktop/window.h"

namespace brakkon {

// An engine on the desktop, with its window, sound and services, and the loop that runs its frames.
class GameLoop {
 public:
  // Throws one clear line when the game cannot run here.
  GameLoop();

  Engine& GetEngine() { return engine_; }

  // Returns when the player, the game or a signal has asked to quit, and the game has saved.
  void Run();

 private:
  Platform CompletePlatform();
  void TakeEvents();
  void SleepWhileMinimised();
  void SetInBackground(bool inBackground);

  DesktopServices services_;
  Platform platform_ = services_.MakePlatform();
  Window window_;
  Mixer mixer_;
  Speaker speaker_{mixer_};
  Renderer renderer_;
  Engine engine_;
  EventTranslator events_;
  FramePacer pacer_;
};

}  // namespace brakkon
