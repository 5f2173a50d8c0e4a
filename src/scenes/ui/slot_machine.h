#pragma once

#include "scenes/ui/widgets.h"
#include "screens/slot_machine_roll.h"

namespace brakkon {

// Gives a screen a roll, with its sounds, that moves `highlight`. The highlight starts hidden.
SlotMachineRoll& AddSlotMachineRoll(Host screen, Widget& highlight);

}  // namespace brakkon
