#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace brakkon {

// The notices that the lobby opens by itself: the popups of a launch, what was earned while away, what the last run
// unlocked, and the word that saves fail. They open one at a time, only while nothing is open over the lobby, and in
// the order of their kinds whenever they were announced: a notice waits for each one of an earlier kind that is
// announced, also for one that is not due yet. The queue counts its waits itself and asks nothing of a notice but to
// open, so no routine, callback or screen that goes astray can hold it up.
class LobbyNotices {
 public:
  // In the order in which they open.
  enum class Kind { Terms, Consent, DamagedSave, Promotion, OfflineEarnings, TankUnlock, AbilityUnlock, FailedSave };
  // How long after its announcement a notice is due, in game time or in real time.
  struct Delay {
    float seconds = 0;
    bool isRealTime = false;
  };
  // Run when the notice is due, whatever is open then: says what the notice opens, or nothing when it has nothing to
  // tell after all.
  using Finder = std::function<Action()>;

  // Opens `open` in its turn. It may open nothing, and then the next notice follows at once.
  void Announce(Kind kind, Action open);
  void Announce(Kind kind, Delay delay, Finder finder);
  bool IsAnnounced(Kind kind) const;
  bool IsEmpty() const { return notices.empty(); }

  // Once a frame: counts the waits down, and opens the first notice for as long as `isLobbyBare` holds. The frame of an
  // announcement does not count towards its wait, as for a routine.
  void Step(const std::function<bool()>& isLobbyBare);

 private:
  struct Notice {
    uint64_t id;
    Kind kind;
    Delay delay;
    uint64_t firstFrame = 0;
    Finder finder;
    Action open;
    bool knowsWhatItOpens = false;
  };

  void FindDue();

  // By kind, and in the order of announcement within one.
  std::vector<Notice> notices;
  uint64_t lastId = 0;
  // The waits are counted once a frame, however often the queue is stepped.
  uint64_t lastFrame = 0;
};

}  // namespace brakkon
