#pragma once

namespace brakkon {

class FxManager;
class InGameManager;

// Builds a tank and an escort of every type, and gives the effect registry the templates of their special weapons.
void BuildTanks(InGameManager& game, FxManager& fx);

}  // namespace brakkon
