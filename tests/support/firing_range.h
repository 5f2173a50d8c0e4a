#pragma once

#include <vector>

#include "battle/enemy_controller.h"
#include "support/player.h"

namespace brakkon {

// A cube that notes the damage of every hit that it takes.
class TargetCube : public EnemyController {
 public:
  std::vector<float> hits;

  void AddHp(float value, bool isFlicking, Vec3 attackDir) override;
  void ReturnEnemy() override { RemoveEnemy(); }
};

struct TargetOptions {
  float hp = 1e6f;
  int tier = 1;
  Vec3 velocity = kZero;
  float splitChance = 0;
};

// A real run, turned into a range for trying out weapons. The tank stands at the origin, armed as its type and its
// escorts arm it and with no ability besides, and the only enemies are the targets that are put up.
class FiringRange {
 public:
  // The main gun's.
  static constexpr float kDamage = 10;
  static constexpr float kHp = 1000;

  // Starts a run and waits until the guns are free.
  FiringRange(HeadlessGame& headlessGame, Player& player);

  // The first one takes the place of the wave's own cubes. The wave ends when no enemy is left.
  TargetCube& AddTarget(Vec3 position, const TargetOptions& options = {});
  void Grant(const std::vector<AbilityType>& abilities);

  void Aim(Vec3 direction);
  // For each shot, waits until the gun is ready. No frame passes after the last.
  void Shoot(int shots = 1);
  // Keeps the trigger pulled.
  void ShootFor(double seconds);

 private:
  HeadlessGame& game;
  bool hasTargets = false;
};

// The names of the objects that show a mesh, a line, a glow or particles, or that hold a trigger, above the floor and
// inside the arena. Compare two of these to find what a run has left behind.
std::vector<std::string> ThingsInTheArena();

}  // namespace brakkon
