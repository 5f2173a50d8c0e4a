#pragma once

// All that a screen's builder needs for the game's look. shared_screens.cpp shows it in use.

#include "scenes/ui/ability_widgets.h"
#include "scenes/ui/art.h"
#include "scenes/ui/buttons.h"
#include "scenes/ui/flourishes.h"
#include "scenes/ui/modal.h"
#include "scenes/ui/widgets.h"
