#pragma once

#include "platform/core/component.h"

namespace brakkon {

inline constexpr char kGameScene[] = "GameScene";

// Starts the game: brings up the outside services, reads the configuration and the player's record, signs in, and a
// second later replaces the start-up scene with the main one.
class LoadingSceneManager : public Component {
 public:
  void Awake() override;
  void Start() override;

 private:
  Routine LoadGameScene();
};

}  // namespace brakkon
