#pragma once

namespace brakkon {

class EnemyController;
class EnemyManager;
class Object;

// Builds the nine bosses, parked until they are summoned, with what they own and the absorb boss's places.
void BuildBosses(EnemyManager& enemies);

// Each makes its boss on `object`. What must not move or vanish with the boss goes beside it, under its parent.
EnemyController& BuildChaserBoss(Object& object);
EnemyController& BuildDashBoss(Object& object);
EnemyController& BuildCubeShooterBoss(Object& object);
EnemyController& BuildLaserBoss(Object& object);
EnemyController& BuildDropTheCubeBoss(Object& object);
EnemyController& BuildTinyBoss(Object& object);
EnemyController& BuildAbsorbBoss(Object& object);
EnemyController& BuildSnakeBoss(Object& object);
EnemyController& BuildExtraGoldBoss(Object& object);

}  // namespace brakkon
