#include "battle/in_game_camera_controller.h"

namespace brakkon {
namespace {

// The share of the remaining way that the camera covers per second.
constexpr float kLobbyRate = 3;
constexpr float kBattleRate = 5;
// Following only part of the tank's way keeps more of the arena in view.
constexpr float kFollowShare = 0.65f;

}  // namespace

void InGameCameraController::SetAngleState(AngleState state) {
  angleState = state;
  const Vec3 offset = state == AngleState::InGame ? target->Position() : kZero;
  Owner().SetPose(Anchor().Position() + offset, Anchor().Rotation());
}

void InGameCameraController::LateUpdate() {
  if (angleState == AngleState::SubTankSelectUI) return;
  const bool inBattle = angleState == AngleState::InGame;
  const Vec3 goal = Anchor().Position() + (inBattle ? target->Position() * kFollowShare : kZero);
  const float blend = (inBattle ? kBattleRate : kLobbyRate) * Time::Delta();
  Owner().SetPose(Lerp(Owner().Position(), goal, blend), Lerp(Owner().Rotation(), Anchor().Rotation(), blend));
}

const Object& InGameCameraController::Anchor() const {
  if (angleState == AngleState::InGame) return *inGameAngleAnchor;
  return angleState == AngleState::Shop ? *shopAngleAnchor : *lobbyAngleAnchor;
}

}  // namespace brakkon
