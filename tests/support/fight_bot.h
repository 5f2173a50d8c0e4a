#pragma once

#include <deque>
#include <vector>

#include "platform/core/random.h"
#include "platform/physics/collider.h"

namespace brakkon {

// Which way each thumb pushes, in the ground plane; zero is a lifted thumb.
struct Thumbs {
  Vec3 move = kZero;
  Vec3 aim = kZero;
};

// Fights with a person's limits: it acts on what it saw a quarter of a second ago, follows only the boss and the
// nearest few enemies, misjudges their speed, and aims with a wandering hand.
class FightBot {
 public:
  explicit FightBot(uint64_t seed) : random(seed) {}

  // Call once in every frame of a fight.
  Thumbs Think();
  void Forget();

  // On the keyboard it drives and aims in eight directions only.
  bool usesKeys = false;

 private:
  struct Sighting {
    const void* who = nullptr;
    Vec3 position;
    Vec3 velocity;
    float size = 0;
    bool isBoss = false;
  };

  struct Glance {
    double time = 0;
    std::vector<Sighting> enemies;
    std::vector<Volume> beams;
  };

  Glance Look();
  std::vector<Sighting> Predict(const Glance& glance, Vec3 tank);
  static const Sighting& Target(const std::vector<Sighting>& enemies, Vec3 tank);
  Vec3 Aim(const std::vector<Sighting>& enemies, Vec3 tank);
  Vec3 Steer(const std::vector<Sighting>& enemies, const std::vector<Volume>& beams, Vec3 tank) const;

  RandomStream random;
  std::deque<Glance> glances;
  Thumbs thumbs;
  float aimError = 0;
};

}  // namespace brakkon
