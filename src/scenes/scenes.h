#pragma once

namespace brakkon {

class Engine;

// The scene to load first. It goes on to the main scene by itself.
inline constexpr char kStartupScene[] = "StartupScene";

void RegisterScenes(Engine& engine);

// The managers that last for the whole game, and the start-up sequence.
void BuildStartupScene();
// The arena and the lobby, with every screen.
void BuildGameScene();

}  // namespace brakkon
