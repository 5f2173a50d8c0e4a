#pragma once

#include "platform/core/component.h"

namespace brakkon {

// Moves the one camera between its poses for the lobby, the showroom and battle, where it follows the tank.
class InGameCameraController : public Component, public Singleton<InGameCameraController> {
 public:
  enum class AngleState { Lobby, InGame, Shop, SubTankSelectUI };

  // Its position is an offset from the point that the camera follows.
  Object* inGameAngleAnchor = nullptr;
  Object* lobbyAngleAnchor = nullptr;
  Object* shopAngleAnchor = nullptr;
  AngleState angleState = AngleState::Lobby;
  Object* target = nullptr;

  // Snaps to the state's pose.
  void SetAngleState(AngleState state);

  void Awake() override { BecomeInstance(); }
  void LateUpdate() override;

 private:
  const Object& Anchor() const;
};

}  // namespace brakkon
