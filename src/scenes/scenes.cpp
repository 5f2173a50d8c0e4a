/*
 * Gives the engine the builder of each scene under the scene's name, for it to call.
 */
#include "scenes/scenes.h"

#include "data/loading_scene_manager.h"
#include "platform/core/engine.h"

namespace brakkon {

void RegisterScenes(Engine& engine) {
  engine.RegisterScene(kStartupScene, BuildStartupScene);
  engine.RegisterScene(kGameScene, BuildGameScene);
}

}  // namespace brakkon
