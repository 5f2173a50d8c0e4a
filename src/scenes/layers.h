#pragma once

namespace brakkon::Layer {

// The physics layers of the arena.
enum : int { Tank, PlayerShot, Enemy, BossAttack, Pickup, Wall, Prop };

// Says which of them touch.
void Connect();

}  // namespace brakkon::Layer
