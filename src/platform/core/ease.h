#pragma once

namespace brakkon {

enum class Ease { Linear, InQuad, OutQuad, InOutQuint, InOutSine, InBack, OutBack, OutBounce };

// How far along a curve is at `t` in [0, 1]. The Back curves overshoot.
float Evaluate(Ease ease, float t);

}  // namespace brakkon
