#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class Widget;

// A highlight that races round a ring of slots, slows down, and blinks where it stops. The gift roulette and research
// both draw their prize with it. It runs in game time and goes on when its screen closes.
class SlotMachineRoll : public Component {
 public:
  struct Plan {
    // The highlight's positions, in the order in which it visits them.
    std::vector<Vec2> slots;
    // The slot on which it comes to rest.
    int winner = 0;
    // As it comes to rest.
    Action onStop;
    // After the blinking.
    Action grant;
    // A moment after the grant, when the roll is over.
    Action finish;
  };

  // The seconds before the next move.
  static float WaitBeforeMove(int movesDone, int moves);

  void Roll(Plan plan);
  // From Roll until just before `finish`.
  bool IsRolling() const { return isRolling; }

  // Shown and hidden through its object.
  Widget* selectedImage = nullptr;
  // Ticks, played in turn.
  std::vector<AudioSource*> slotSfx;
  AudioSource* getSfx = nullptr;

 private:
  Routine Run(Plan plan);

  bool isRolling = false;
};

}  // namespace brakkon
