#include "scenes/run_screens/run_screens.h"
#include "scenes/scenes.h"
#include "scenes/ui/shared_screens.h"

namespace brakkon {

void BuildGameScene() {
  BuildSharedScreens();
  BuildRunScreens();
}

}  // namespace brakkon
