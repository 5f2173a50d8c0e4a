/*
 * Keeps two seeded streams per engine, made together on first use, and derives each kind of number
 * from the same 64-bit generator. Every draw advances its stream, so the number and order of draws
 * decide later results.
 */
#include "platform/core/random.h"

#include "platform/core/engine.h"

namespace brakkon {
namespace {

struct RandomStreams : System {
  RandomStream rules{Outside().seed};
  // The inverted seed and one draw start this stream at a different state from the rules' stream.
  RandomStream effects{RandomStream(~Outside().seed).Next()};
};

}  // namespace

// SplitMix64.
uint64_t RandomStream::Next() {
  uint64_t bits = state_ += 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
  bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
  return bits ^ bits >> 31;
}

// A float holds 24 significant bits, so the top 24 convert exactly and the largest result is 1 -
// 2^-24, not 1.
float RandomStream::Value() { return static_cast<float>(Next() >> 40) * 0x1p-24f; }

int RandomStream::Range(int min, int end) {
  if (end <= min) return min;
  // Subtracts in 64 bits, since -2000000000 to 2000000000 spans 4000000000, too much for an int.
  const auto count = static_cast<uint64_t>(int64_t{end} - min);
  return static_cast<int>(min + static_cast<int64_t>(Next() % count));
}

float RandomStream::Range(float min, float max) { return min + (max - min) * Value(); }

Vec3 RandomStream::OnUnitSphere() {
  // Equal bands of height cover equal areas of a sphere, so a uniform y gives no crowding at the
  // poles.
  const float y = Range(-1.0f, 1.0f);
  const float angle = Range(0.0f, 2 * kPi);
  const float radius = std::sqrt(1 - y * y);
  return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

RandomStream& Random() { return Engine::Get<RandomStreams>().rules; }
RandomStream& EffectRandom() { return Engine::Get<RandomStreams>().effects; }

}  // namespace brakkon
