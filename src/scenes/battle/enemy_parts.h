#pragma once

namespace brakkon {

class EnemyController;

// Gives an enemy of any class, on its own object, what all enemies have: the bevelled cube with its trigger, the
// number on top, the head anchor and the status components with their particles.
//   auto& boss = object.Add<DashBossController>();
//   AddEnemyParts(boss);
// In the space of `cubeModelTransform` the cube spans -0.5 to 0.5 in x and z and 0 to 1 in y. Marks go below
// `modelRenderer->Owner()`, which has the same space and also jolts with every hit. The object is left active.
void AddEnemyParts(EnemyController& enemy);

}  // namespace brakkon
