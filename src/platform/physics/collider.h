#pragma once

#include <cstdint>
#include <optional>

#include "platform/core/component.h"
#include "platform/core/listed.h"

namespace brakkon {

struct ColliderOptions {
  // From 0 to 31; the game names its layers and says which of them touch.
  int layer = 0;
  Vec3 center = kZero;
  // Above zero makes a sphere; otherwise it is a box of `size`.
  float radius = 0;
  Vec3 size = kOne;
  // Bodies slide along a solid box, which must stand square to the world's axes.
  bool solid = false;
};

// A collider's volume in the world.
struct Volume {
  Vec3 center;
  // A sphere's radius, or that of the sphere around a box.
  float radius = 0;
  bool isBox = false;
  Vec3 halfSize;
  glm::mat3 axes;
};

bool Overlap(const Volume& a, const Volume& b);
// How far along a ray with a unit direction the shape begins, if the ray meets it.
std::optional<float> Intersect(const Volume& shape, Vec3 origin, Vec3 direction);

// A trigger volume that follows its object's pose and scale. Contacts go to the components of its own object.
class Collider : public Component, public Listed<Collider>, public ColliderOptions {
 public:
  explicit Collider(const ColliderOptions& options);

  Volume WorldShape() const;

  void OnEnable() override;

 private:
  friend class Physics;

  // New each time the collider comes on, so that its earlier contacts do not count as continuing.
  uint64_t visit_ = 0;
};

}  // namespace brakkon
