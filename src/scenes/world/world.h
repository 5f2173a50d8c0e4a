#pragma once

namespace brakkon {

class FxManager;
class InGameManager;

// The stage on which everything stands: camera, day cycle, walls, the tanks' anchors and the backgrounds.
void BuildWorld(InGameManager& game, FxManager& fx);

}  // namespace brakkon
