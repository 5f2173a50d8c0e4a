/*
 * Shows an unlocked tank's icon and name with a sound and particles, which are cleared when the
 * popup closes.
 */
#include "screens/lobby/tank_unlock_ui_controller.h"

#include "data/localization_parsing_manager.h"
#include "data/localization_text_setting.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/canvas_particles.h"
#include "screens/lobby/tank_facts.h"
#include "screens/sprite_change_controller.h"

namespace brakkon {

void TankUnlockUIController::BindButtons() {
  OnClick(okButton, [this] { CloseUI(); });
}

void TankUnlockUIController::SetOnUI(TankType tankType) {
  Open();
  unlockFx->Play();
  unlockSfx->Play();
  tankIcon->SetSprite(ToIndex(tankType));
  // The key is translated first, since the label replaces its "*" with the text exactly as given.
  nameText->SetReplacedText("*", Localized(TankNameKey(tankType)));
}

void TankUnlockUIController::OnClosing() { unlockFx->StopAndClear(); }

}  // namespace brakkon
