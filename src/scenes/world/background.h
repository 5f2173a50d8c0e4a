#pragma once

#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/graphics/mesh_builder.h"

namespace brakkon {

// One kind of thing that stands about outside the walls, modelled on its origin.
struct Scenery {
  std::string name;
  // How often it is chosen, against the others of its landscape.
  int weight = 1;
  void (*build)(MeshBuilder&) = nullptr;
};

// What sets one stage background apart. The floor stays calm and mid-dark, so that cubes and tanks stand out.
struct Landscape {
  std::string name;
  Color floor;
  Color otherFloor;
  Color ground;
  // What the distance fades into.
  Color haze;
  Color wall;
  Color lamp;
  // Adds the landscape's own touch to a block of the wall, which lies along x with its top at y = 0.
  void (*dressWall)(MeshBuilder&) = nullptr;
  std::vector<Scenery> scenery;
};

Landscape Citadel();
Landscape Forest();
Landscape Canyon();
Landscape Glacier();
Landscape Foundry();

void BuildBackground(Object& background, const Landscape& landscape);

}  // namespace brakkon
