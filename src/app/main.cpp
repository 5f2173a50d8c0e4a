/*
 * Registers the scenes before it loads the startup one, runs the loop, and turns a std::exception
 * into a failure exit code.
 */
#include <cstdlib>
#include <exception>

#include "platform/core/log.h"
#include "platform/desktop/game_loop.h"
#include "scenes/scenes.h"

int main() {
  using namespace brakkon;
  try {
    GameLoop loop;
    RegisterScenes(loop.GetEngine());
    loop.GetEngine().LoadScene(kStartupScene);
    loop.Run();
  } catch (const std::exception& error) {
    Log("Brakkon cannot run. {}", error.what());
    return EXIT_FAILURE;
  }
}
