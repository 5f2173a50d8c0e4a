#pragma once

#include <cstdint>

// Game time is real time multiplied by the time scale.
namespace brakkon::Time {

inline constexpr float kFixedStep = 1.0f / 60;
inline constexpr float kLongestFrame = 1.0f / 20;
// Frame times add up with rounding; a wait this close to its end is over.
inline constexpr float kTolerance = 1e-5f;

// The game time of this frame, or the fixed step's inside a fixed step.
float Delta();
float RealDelta();
// Seconds since the engine started.
double Elapsed();
double RealElapsed();
uint64_t Frame();

float Scale();
void SetScale(float scale);

}  // namespace brakkon::Time
