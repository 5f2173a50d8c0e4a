#pragma once

#include "platform/core/component.h"

namespace brakkon {

// Small motions that give the gear life and that no rule depends on.

// Lets its object spring up to full size each time it appears.
class SpringIn : public Component {
 public:
  void OnEnable() override;
};

// Swells and shrinks its object to a beat: a warning lamp.
class Beacon : public Component {
 public:
  void Update() override;
};

// Bobs a drone's model above its parent, and lifts it over any enemy that it would otherwise fly through.
class Hover : public Component {
 public:
  explicit Hover(float cruisingHeight) : cruise(cruisingHeight), height(cruisingHeight) {}

  void LateUpdate() override;

 private:
  float cruise;
  float height;
};

}  // namespace brakkon
