/*
 * Wraps a button's action in a listener that plays its sound before or after it, as the kind says.
 */
#include "screens/tap_sound.h"

#include "data/audio_manager.h"

namespace brakkon {

TapSound ClickIf(std::function<bool()> condition) { return {.when = std::move(condition)}; }

void OnTap(Button* button, TapSound sound, Action action) {
  button->AddListener([sound = std::move(sound), action = std::move(action)] {
    AudioManager& audio = *AudioManager::Instance;
    // The condition is asked when the click is due, so for ClickAfter it sees what the action has
    // changed. An empty one lets the click play.
    const auto click = [&] {
      if (!sound.when || sound.when()) audio.PlayButtonSfx();
    };
    switch (sound.kind) {
      case TapSound::Kind::Click:
        click();
        return action();
      case TapSound::Kind::ClickAfter:
        action();
        return click();
      case TapSound::Kind::Popup:
        audio.PlayPopupSfx();
        return action();
      case TapSound::Kind::None:
        return action();
    }
  });
}

}  // namespace brakkon
