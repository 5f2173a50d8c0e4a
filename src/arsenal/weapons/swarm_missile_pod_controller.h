#pragma once

#include <array>
#include <vector>

#include "arsenal/weapons/special_weapon.h"

namespace brakkon {

class Animator;
class AudioSource;
class SwarmMissileController;

// The MammothMk2's special: two racks that rear up, let off a salvo of twelve homing missiles and fold away again.
class SwarmMissilePodController : public SpecialWeapon {
 public:
  static constexpr int kMissileCount = 12;
  static constexpr char kUpClip[] = "MissilePodUpAnimation";
  static constexpr char kDownClip[] = "MissilePodDownAnimation";

  // The launch points: one rack's six, then the other's.
  std::array<Object*, kMissileCount> pod = {};
  Animator* animator = nullptr;
  AudioSource* missileShotSfx = nullptr;

  void Arm() override;
  void Disarm() override;

  void Start() override;

 private:
  int RequiredAttackCount() const override;
  void Launch() override;
  Routine Salvo();
  void FoldAway();

  std::vector<SwarmMissileController*> swarmMissile;
  bool isRaised = false;
};

}  // namespace brakkon
