#pragma once

#include "platform/core/component.h"

namespace brakkon {

class AudioSource;
class CanvasParticles;

// An announcement that unfolds across the HUD, stays a moment and folds flat again, in game time.
class Banner : public Component {
 public:
  void Start() override { Hide(); }

  void Show(float stayTime, Action onFolded = {});
  // At once, and without the callback.
  void Hide();

  AudioSource* sfx = nullptr;
  // Plays for as long as the banner is up. It lies outside the banner, so that it does not fold with it.
  CanvasParticles* fx = nullptr;
};

}  // namespace brakkon
