/*
 * Puts a SlotMachineRoll on the screen's own object, together with the sound sources it keeps
 * pointers to.
 */
#include "scenes/ui/slot_machine.h"

#include "scenes/sounds/sounds.h"

namespace brakkon {

SlotMachineRoll& AddSlotMachineRoll(Host screen, Widget& highlight) {
  auto& roll = screen.object.Add<SlotMachineRoll>();
  // Only a pointer is kept, so the highlight must live as long as the roll uses it.
  roll.selectedImage = &highlight;
  highlight.Owner().SetActive(false);
  for (const AudioClip& tick : sound::kSlotTicks) roll.slotSfx.push_back(&AddSound(screen.object, tick));
  roll.getSfx = &AddSound(screen.object, sound::kSlotStop);
  return roll;
}

}  // namespace brakkon
