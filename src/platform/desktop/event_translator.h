#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>

#include "platform/core/input.h"

union SDL_Event;
struct SDL_KeyboardEvent;

namespace brakkon {

// F11, or Enter with Alt held: the keys that switch between the window and the full screen.
bool SwitchesFullScreen(const SDL_KeyboardEvent& key);

// Passes what SDL reports to the running engine: fingers, the mouse as one more finger, the keys that stand in for
// the two thumbs, the back key, focus, minimising and quitting. The full-screen keys are the window's alone.
class EventTranslator {
 public:
  // `windowSize` is in the mouse's units, which on a high-DPI screen are larger than pixels.
  void SetSizes(Vec2 windowSize, Vec2 pixelSize);
  void Translate(const SDL_Event& event);

  bool IsMinimised() const { return minimised_; }
  // Whether the window should switch: after an odd number of presses of the full-screen keys since the last call.
  bool TakeFullScreenSwitch() { return std::exchange(switchesFullScreen_, false); }

 private:
  // A touch device and one of its fingers.
  using Pointer = std::pair<std::int64_t, std::int64_t>;

  struct Contact {
    int finger = 0;
    Vec2 position;
  };

  // `place` runs from (0, 0) at the window's top left to (1, 1).
  void Point(Touch::Kind kind, Pointer pointer, Vec2 place);
  void SetKey(int scancode, bool down);
  void TranslateWindowEvent(int what);
  void LetGoOfEverything();
  void ReportKeys() const;

  Vec2 windowSize_{1, 1};
  std::map<Pointer, Contact> contacts_;
  std::set<int> heldKeys_;
  int nextFinger_ = 0;
  bool minimised_ = false;
  bool switchesFullScreen_ = false;
};

}  // namespace brakkon
