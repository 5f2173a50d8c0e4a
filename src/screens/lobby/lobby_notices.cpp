/*
 * Holds a sorted queue in which a notice passes through two stages. First its wait runs out and
 * its finder either supplies an action or drops it, wherever it stands in the queue. Then Step
 * opens it, but only from the front, so a resolved notice still waits behind an unresolved one.
 */
#include "screens/lobby/lobby_notices.h"

#include <algorithm>

namespace brakkon {

void LobbyNotices::Announce(Kind kind, Action open) {
  Announce(kind, {}, [open = std::move(open)] { return open; });
}

void LobbyNotices::Announce(Kind kind, Delay delay, Finder finder) {
  // The upper bound places a new notice behind those of its own kind, which keeps their order of
  // announcement.
  const auto after = std::ranges::upper_bound(notices, kind, {}, &Notice::kind);
  notices.insert(
      after, {.id = ++lastId, .kind = kind, .delay = delay, .firstFrame = Time::Frame(), .finder = std::move(finder)});
}

bool LobbyNotices::IsAnnounced(Kind kind) const {
  return std::ranges::find(notices, kind, &Notice::kind) != notices.end();
}

void LobbyNotices::Step(const std::function<bool()>& isLobbyBare) {
  FindDue();
  while (!notices.empty() && notices.front().knowsWhatItOpens && isLobbyBare()) {
    // The action leaves the queue before it runs, because it may announce another notice and so
    // shift or reallocate the vector.
    const Action open = std::move(notices.front().open);
    notices.erase(notices.begin());
    open();
  }
}

void LobbyNotices::FindDue() {
  const uint64_t frame = Time::Frame();
  if (std::exchange(lastFrame, frame) != frame) {
    for (Notice& notice : notices) {
      if (notice.knowsWhatItOpens || frame == notice.firstFrame) continue;
      notice.delay.seconds -= notice.delay.isRealTime ? Time::RealDelta() : Time::Delta();
    }
  }
  // A finding may announce more, so the search begins again after each.
  const auto isDue = [](const Notice& notice) {
    return !notice.knowsWhatItOpens && notice.delay.seconds <= Time::kTolerance;
  };
  for (auto due = std::ranges::find_if(notices, isDue); due != notices.end();
       due = std::ranges::find_if(notices, isDue)) {
    // The finder may announce too, which invalidates iterators, so the notice is found again by
    // its id.
    const uint64_t id = due->id;
    const Finder finder = std::move(due->finder);
    Action open = finder();
    const auto found = std::ranges::find(notices, id, &Notice::id);
    if (open) {
      found->knowsWhatItOpens = true;
      found->open = std::move(open);
    } else {
      notices.erase(found);
    }
  }
}

}  // namespace brakkon
