#pragma once

#include "platform/ui/canvas_particles.h"
#include "scenes/ui/widgets.h"

// Light and motion for the moments that reward the player. All of it runs in real time.
namespace brakkon {

// A flash and sparks that fly about 200 units from `at` on Play, with a shower of `art` ("ui/gold") if it is given.
CanvasParticles& AddRewardBurst(Host host, Vec2 at, Color color = palette::kGold, std::string_view art = {});
// On Play, a volley of paper that goes on raining from the top of the screen until Stop. The host fills the screen or
// is centred on it.
CanvasParticles& AddConfetti(Host host);
// Twinkles all over the box from Play until Stop.
CanvasParticles& AddSparkles(Host host, const Box& box, Color color = palette::kGold);

// Slowly turning rays in a glow, to stand behind a prize.
Object& AddRays(Host host, Vec2 at, float diameter, Color color = palette::kGold);
Image& AddGlow(Host host, const Box& box, Color color);

// Turns the object clockwise for as long as it is active.
void Spin(Host host, float degreesPerSecond);
// Makes the object breathe between its size and `scale` times that, for as long as it is active.
void Pulse(Host host, float scale = 1.06f, float period = 1.2f);

}  // namespace brakkon
