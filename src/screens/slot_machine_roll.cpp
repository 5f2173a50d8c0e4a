/*
 * Plays the roll as one coroutine. Run picks the number of moves, works back from the winner to
 * the starting slot, moves the highlight with growing waits, blinks it, and calls the plan's
 * actions along the way.
 */
#include "screens/slot_machine_roll.h"

#include <algorithm>

#include "platform/audio/audio_source.h"
#include "platform/core/random.h"
#include "platform/ui/widget.h"

namespace brakkon {
namespace {

constexpr int kFewestMoves = 45;
constexpr int kMostMoves = 54;
constexpr float kShortestWait = 0.05f;
constexpr float kLongestWait = 0.4f;
constexpr int kBlinkToggles = 10;
constexpr float kBlinkTime = 0.1f;
constexpr float kRestTime = 0.3f;

}  // namespace

float SlotMachineRoll::WaitBeforeMove(int movesDone, int moves) {
  // The curve starts below the shortest wait, so the roll keeps its full speed for two thirds of the way.
  const float progress = static_cast<float>(movesDone) / moves;
  // For example, 45 moves done of 50 give 0.05 + 0.65 * 0.81 - 0.3, about 0.28 seconds.
  return std::clamp(kShortestWait + 0.65f * progress * progress - 0.3f, kShortestWait, kLongestWait);
}

void SlotMachineRoll::Roll(Plan plan) { StartRoutine(Run(std::move(plan))); }

Routine SlotMachineRoll::Run(Plan plan) {
  isRolling = true;
  const int count = static_cast<int>(plan.slots.size());
  const int moves = Random().Range(kFewestMoves, kMostMoves + 1);
  // Starts where the last move will land on the winner: with 8 slots, winner 3 and 50 moves, that
  // is slot 1. In C++ -47 % 8 is -7, hence the added count. The ring needs at least one slot.
  int slot = ((plan.winner - moves) % count + count) % count;
  Object& highlight = selectedImage->Owner();
  highlight.SetActive(true);
  selectedImage->SetPosition(plan.slots[slot]);

  for (int move = 0; move < moves; ++move) {
    co_await Seconds(WaitBeforeMove(move, moves));
    slotSfx[move % slotSfx.size()]->Play();
    slot = (slot + 1) % count;
    selectedImage->SetPosition(plan.slots[slot]);
  }

  getSfx->Play();
  Call(plan.onStop);
  for (int toggle = 1; toggle <= kBlinkToggles; ++toggle) {
    co_await Seconds(kBlinkTime);
    // The last toggle, the tenth, is even and leaves the highlight visible.
    highlight.SetActive(toggle % 2 == 0);
  }
  Call(plan.grant);
  co_await Seconds(kRestTime);
  // Cleared before `finish`, so that a roll started from there keeps its own flag.
  isRolling = false;
  Call(plan.finish);
}

}  // namespace brakkon
