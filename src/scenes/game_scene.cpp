#include "scenes/scenes.h"

namespace brakkon {

void BuildGameScene() {}

}  // namespace brakkon
