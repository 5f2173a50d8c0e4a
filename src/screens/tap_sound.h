#pragma once

#include <functional>

#include "platform/ui/button.h"

// How the screens' buttons sound. Each button says so where its screen wires it, with OnClick or OnTap.
namespace brakkon {

struct TapSound {
  enum class Kind { Click, ClickAfter, Popup, None };

  Kind kind = Kind::Click;
  // When set, the click waits on it: it plays only if this holds when it is due.
  std::function<bool()> when;
};

// The click, then the action: the sound of nearly every button.
inline const TapSound kClick{};
// No sound of its own, where the screen is meant to be quiet, or what the button opens is heard instead.
inline const TapSound kSilent{TapSound::Kind::None};
// The popup's sound in place of the click.
inline const TapSound kPopupSound{TapSound::Kind::Popup};
// The click after the action: for the switch of the effects, heard when it has turned them on and not when off, and
// for a button whose dialog opens with a sound of its own before the click.
inline const TapSound kClickAfter{TapSound::Kind::ClickAfter};
// The click only while the condition holds at the tap, such as a price that the player can pay. The action runs either
// way and deals with the other case, such as the no-gems dialog, itself.
TapSound ClickIf(std::function<bool()> condition);

// At each tap the button sounds as it is told and then acts.
void OnTap(Button* button, TapSound sound, Action action);
inline void OnClick(Button* button, Action action) { OnTap(button, kClick, std::move(action)); }

}  // namespace brakkon
