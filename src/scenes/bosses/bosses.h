#pragma once

namespace brakkon {

class EnemyManager;

// Builds the nine bosses, parked until they are summoned, with what they own and the absorb boss's places.
void BuildBosses(EnemyManager& enemies);

}  // namespace brakkon
