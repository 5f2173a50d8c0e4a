#pragma once

#include <array>
#include <vector>

#include "platform/core/component.h"

namespace brakkon {

class MeshRenderer;
class ParticleSystem;

// What is seen of a tank: the turret that follows the aim, the muzzles with their flashes, and the paint's glow.
class TankModelController : public Component {
 public:
  enum Barrel {
    kFrontBarrel,
    kFirstMultiBarrel,
    kSecondMultiBarrel,
    kBackBarrel,
    kLeftBarrel,
    kRightBarrel,
    kBarrelCount
  };

  Object* turret = nullptr;
  // The muzzles: a bullet starts at one and flies along its forward.
  std::array<Object*, kBarrelCount> barrel = {};
  // Every part that blackens in a wreck and glows after a hit.
  std::vector<MeshRenderer*> baseRenderer;

  Vec3 turretDirection = kForward;

  void SetColor(Color color);
  // 0 is plain, 1 the glow after a hit, 3 that after a revive.
  void SetEmissionRatio(float ratio);
  Object* GetBarrelTransform(int index) const { return barrel.at(index); }

  void PlayBarrelFireFx();
  void PlayDoubleBarrelFireFx();
  void PlaySideBarrelFireFx();
  void PlayBackBarrelFireFx();

  void Start() override;
  void LateUpdate() override;

 private:
  ParticleSystem* barrelFireFx = nullptr;
  ParticleSystem* doubleBarrelFireFx = nullptr;
  ParticleSystem* leftBarrelFireFx = nullptr;
  ParticleSystem* rightBarrelFireFx = nullptr;
  ParticleSystem* backBarrelFireFx = nullptr;
};

}  // namespace brakkon
