#pragma once

#include <functional>
#include <initializer_list>

#include "platform/graphics/mesh_builder.h"

// The colours and shapes that the bosses' models share, in the space of a cube of edge 1 that stands on y = 0.
namespace brakkon::boss_shapes {

inline constexpr Color kIvory = Hex(0xfff6e6);
inline constexpr Color kInk = Hex(0x3a160a);
inline constexpr Color kIron = Hex(0x2b2d3c);
inline constexpr Color kSteel = Hex(0xc3cce4);
inline constexpr Color kBlood = Hex(0xd62a50);

// Stands what is modelled lying flat up against the side that faces the camera: x runs right, z up and y outwards,
// from the middle of that side.
void OnFace(MeshBuilder& b, const std::function<void()>& shapes);
// The same on the +z side, the front of a boss that turns.
void OnFront(MeshBuilder& b, const std::function<void()>& shapes);

// A raised mark that stays legible in the shade. Of a colour that no material changes.
void Emblem(MeshBuilder& b, std::vector<Vec2> outline, Piece piece);
// These lie flat, point along +z, and span 1 unit until they are scaled.
std::vector<Vec2> Arrow();
std::vector<Vec2> Chevron();
std::vector<Vec2> Tooth();

// A horn, claw or fang that tapers through the points to a tip.
void Horn(MeshBuilder& b, std::initializer_list<Vec3> path, float radius, Piece piece);
// An iron skirt round its foot, with rivets.
void Skirt(MeshBuilder& b);
// For a boss that turns: two hooded sockets on the front edge of its top, and the eyes that burn in them.
void EyeHoods(MeshBuilder& b, Color color);
void HoodedEyes(MeshBuilder& b, Color color = kWhite);

}  // namespace brakkon::boss_shapes
