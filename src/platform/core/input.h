#pragma once

#include <array>
#include <utility>
#include <vector>

#include "platform/core/engine.h"
#include "platform/core/math.h"

namespace brakkon {

struct Touch {
  // A cancelled touch ends without counting as a tap.
  enum class Kind { Down, Move, Up, Cancel };

  Kind kind = Kind::Down;
  int finger = 0;
  // In pixels from the bottom left corner of the screen.
  Vec2 position;
};

// The two groups of four keys that stand in for a thumb.
enum class KeyStick { Move, Aim };

// What the player did since the last frame. The window, or a test, pushes events between frames.
class Input : public System {
 public:
  void PushTouch(const Touch& touch) { pendingTouches_.push_back(touch); }
  void PushBackKey() { pendingBackKey_ = true; }
  // Each axis is -1, 0 or 1, with y up; zero when no key of the group is held.
  void SetKeyDirection(KeyStick stick, Vec2 direction) { keyDirections_[static_cast<int>(stick)] = direction; }

  const std::vector<Touch>& Touches() const { return touches_; }
  bool BackKeyWentDown() const { return backKey_; }
  Vec2 KeyDirection(KeyStick stick) const { return keyDirections_[static_cast<int>(stick)]; }

  void Step(Phase phase) override {
    if (phase != Phase::Input) return;
    touches_.clear();
    touches_.swap(pendingTouches_);
    backKey_ = std::exchange(pendingBackKey_, false);
  }

  // In pixels.
  Vec2 screenSize{1280, 720};

 private:
  std::vector<Touch> touches_;
  std::vector<Touch> pendingTouches_;
  bool backKey_ = false;
  bool pendingBackKey_ = false;
  std::array<Vec2, 2> keyDirections_;
};

inline Vec2 ScreenSize() { return Engine::Get<Input>().screenSize; }

}  // namespace brakkon
