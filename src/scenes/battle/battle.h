#pragma once

namespace brakkon {

class EnemyManager;
class FxManager;
class InGameManager;

// Each manager with its sounds; the enemies' also with the cube template and the scripted waves of stage 1.
InGameManager& BuildInGameManager();
FxManager& BuildFxManager();
EnemyManager& BuildEnemyManager();

// The gift box and the extra-time clock.
void BuildPickups();

}  // namespace brakkon
