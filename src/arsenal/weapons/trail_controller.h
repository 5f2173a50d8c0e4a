#pragma once

#include <vector>

#include "arsenal/weapons/special_weapon.h"

namespace brakkon {

class EnemyController;
class ParticleSystem;

// A line of points that its object leaves on the floor, which for a few seconds afflict the enemies that cross them.
class TrailController : public SpecialWeapon {
 public:
  static constexpr float kPointLifeTime = 3;

  ParticleSystem* trailFx = nullptr;

  void Arm() override;
  void Disarm() override;

  void Update() override;

 private:
  struct CollInfo {
    Vec3 pos;
    float lifeTime;
  };

  virtual float FirstPointLifeTime() const { return kPointLifeTime; }
  // Counts against the squared radius of a point, together with the enemy's squared distance from it.
  virtual float SizeHandicap(const EnemyController& /*enemy*/) const { return 0; }
  virtual void Afflict(EnemyController& enemy) const = 0;

  void TestPoints() const;

  std::vector<CollInfo> collPos;
  float collCheckTime = 0;
};

// The BlazeTank's trail sets small cubes alight.
class BlazeController : public TrailController {
  float FirstPointLifeTime() const override;
  float SizeHandicap(const EnemyController& enemy) const override;
  void Afflict(EnemyController& enemy) const override;
};

// The Frost's trail slows enemies of any size.
class PathOfFrostController : public TrailController {
  void Afflict(EnemyController& enemy) const override;
};

}  // namespace brakkon
