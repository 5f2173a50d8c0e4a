#pragma once

namespace brakkon {

// Lets something happen on every N-th shot. A counter at 0 is due on the very next shot.
struct ShotCounter {
  int shotsLeft = 0;

  // Counts one shot; true when that was the one, and the next is then `every` shots away.
  bool Count(int every) {
    if (--shotsLeft > 0) return false;
    shotsLeft = every;
    return true;
  }
};

}  // namespace brakkon
