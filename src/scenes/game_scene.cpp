#include "scenes/scenes.h"
#include "scenes/ui/shared_screens.h"

namespace brakkon {

void BuildGameScene() { BuildSharedScreens(); }

}  // namespace brakkon
