#pragma once

#include <cstdint>
#include <iterator>

#include "platform/core/math.h"

namespace brakkon {

// Seeded random numbers that are the same with every compiler and standard library.
class RandomStream {
 public:
  explicit RandomStream(uint64_t seed) : state_(seed) {}

  uint64_t Next();
  // Uniform in [0, 1).
  float Value();
  // Uniform in [min, end); `min` when that range is empty.
  int Range(int min, int end);
  float Range(float min, float max);
  bool Chance(float probability) { return Value() < probability; }
  Vec3 OnUnitSphere();

  // One element of a list that is not empty.
  template <class List>
  auto Pick(const List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
  }

 private:
  uint64_t state_;
};

// The stream that the game's rules draw from.
RandomStream& Random();
// The stream for what is only seen or heard, so that a change of look never changes a game.
RandomStream& EffectRandom();

}  // namespace brakkon
