#pragma once

#include <vector>

#include "platform/graphics/mesh_builder.h"
#include "scenes/palette.h"

// The parts from which every tank is put together. A tank faces +z and stands on y = 0; a turret's parts are placed
// from its pivot on the deck.
namespace brakkon::kit {

inline constexpr Color kArmour = Hex(0xf4f6fc);
inline constexpr Color kPanel = Hex(0xc9d2e6);
inline constexpr Color kSteel = Hex(0xa3b0d0);
inline constexpr Color kIron = Hex(0x5b678c);
inline constexpr Color kRubber = palette::kGunmetal;
inline constexpr Color kSoot = Hex(0x161b2c);
inline constexpr Color kBrass = palette::kGold;
inline constexpr Color kGlass = Hex(0x2b6fd6);

inline constexpr float kDeckHeight = 0.66f;
// Of a gun's axis above the deck.
inline constexpr float kGunHeight = 0.22f;
// Between the outer barrels of a fan and its middle one, in degrees.
inline constexpr float kFanAngle = 15;
// Turns for a round shape: its top forward, or its axis across the tank.
inline constexpr Vec3 kLengthwise{90, 0, 0};
inline constexpr Vec3 kCrosswise{0, 0, 90};

struct Chassis {
  Color accent;
  float hullWidth = 0.88f;
  float length = 1.8f;
  float treadWidth = 0.36f;
  // In a row on each side.
  int treads = 1;
  // On each tread.
  int wheels = 4;

  float TreadLength() const { return (length + kTreadGap) / treads - kTreadGap; }
  // The middle of the right side's i-th tread, on the floor.
  Vec3 TreadCenter(int i) const;

  static constexpr float kTreadGap = 0.06f;
};

// Gives width to a side view of (z, y) points.
void Profile(MeshBuilder& b, std::vector<Vec2> outline, float width, Piece piece = {});
// A cylinder along z, from `back` to `front`. The piece's `at` moves it off the axis.
void Sleeve(MeshBuilder& b, float radius, float back, float front, Piece piece);

// Treads and wheels, rolled on by `phase`, the share of the way from one link to the next.
inline constexpr float kLinkPitch = 0.17f;
void RunningGear(MeshBuilder& b, const Chassis& chassis, float phase);
void Fenders(MeshBuilder& b, const Chassis& chassis);
// The usual hull with its fenders, lights, engine deck and exhausts.
void Hull(MeshBuilder& b, const Chassis& chassis);

// The ring on which a turret turns.
void Race(MeshBuilder& b, float radius);
// The usual turret, without hatch or gun.
void Turret(MeshBuilder& b, Vec3 size, Color accent);
void Hatch(MeshBuilder& b, Vec3 at, Color accent);
void Antenna(MeshBuilder& b, Vec3 foot, float height, Color tip);

struct Gun {
  Color accent;
  float radius = 0.085f;
  float back = 0.3f;
  float muzzle = 1.2f;
  float x = 0;
};

// A barrel along +z at the height of the guns, with its collar and its muzzle brake.
void Cannon(MeshBuilder& b, const Gun& gun);

}  // namespace brakkon::kit
