#pragma once

#include "platform/core/color.h"

namespace brakkon {

enum class Shading {
  // Solid, shaded by the sun and the ambient light.
  Lit,
  // Solid, in its plain colours.
  Unlit,
  // Plain colours, see-through by their alpha: markers, bubbles, ice.
  Alpha,
  // Adds its colours, times their alpha, to what is behind: beams and glows.
  Additive,
};

// How a mesh is coloured. It is a plain value, free to change every frame without breaking a batch.
struct Material {
  // Multiplies the colours of the mesh.
  Color color = kWhite;
  // Light of its own, which shows in the shade too and grows with `emissionRatio`.
  Color emissionColor = kBlack;
  // 0 is the base look, 1 a full glow or hit flash, 3 nearly white.
  float emissionRatio = 0;
  Shading shading = Shading::Lit;
  // Only solid meshes cast shadows. Switch it off for floors and for tiny or far things.
  bool castsShadow = true;
  // For the ground, whose top belongs at y = 0: shadows are worked out for that plane. A receiver casts none.
  bool receivesShadow = false;

  bool IsSolid() const { return shading == Shading::Lit || shading == Shading::Unlit; }
};

}  // namespace brakkon
