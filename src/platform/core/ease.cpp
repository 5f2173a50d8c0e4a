/*
 * Maps progress to eased progress, with both ends exact. The Out curves are In curves turned
 * round: 1 - In(1 - t).
 */
#include "platform/core/ease.h"

#include "platform/core/math.h"

namespace brakkon {
namespace {

// Below zero until t is about 0.63; at 0.5 it is about -0.088.
float InBack(float t) {
  constexpr float kOvershoot = 1.70158f;
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall, then three hops, each half as long as the one before.
float OutBounce(float t) {
  float x = t * 2.75f;
  if (x < 1) return x * x;
  x -= 1;
  float hop = 1;
  // The fall and hops last 1 + 1 + 0.5 + 0.25 = 2.75. At t = 0.8, x is 1.2, then 0.2 into the
  // half-long hop: 1 - 0.2 * 0.3 = 0.94.
  for (; x > hop && hop > 0.25f; hop /= 2) x -= hop;
  return 1 - x * (hop - x);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const float rest = 1 - t;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - rest * rest;
    case Ease::InOutQuint:
      return t < 0.5f ? 16 * t * t * t * t * t : 1 - 16 * rest * rest * rest * rest * rest;
    case Ease::InOutSine:
      return 0.5f - 0.5f * std::cos(kPi * t);
    case Ease::InBack:
      return InBack(t);
    case Ease::OutBack:
      return 1 - InBack(rest);
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace brakkon
