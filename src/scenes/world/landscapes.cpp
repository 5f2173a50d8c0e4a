/*
 * Describes the five stage backgrounds as data: colours, a function that decorates a block of the
 * wall, and a weighted list of scenery. Nothing is built here; BuildBackground reads a Landscape
 * and calls its functions when it needs the meshes. The helpers at the top model shapes that
 * several landscapes reuse in other colours. A landscape's name is more than a label: it begins
 * the names of its shared meshes, so it must be unique, and its first letter seeds the scatter of
 * scenery, so a new name can move things about. Scenery names need to differ only within one
 * landscape.
 */
#include "scenes/world/background.h"

namespace brakkon {
namespace {

// A large rock with a smaller, darker one leaning on it. Colour alone turns the pair into a bush
// or a snowdrift.
void Boulders(MeshBuilder& b, Color color) {
  b.Rock(1.2f, 3, {.at = {0, 0.45f, 0}, .scale = {1, 0.85f, 1.15f}, .color = color});
  b.Rock(0.55f, 8, {.at = {1.35f, 0.2f, 0.5f}, .color = color.Shaded(0.88f)});
}

void Crystals(MeshBuilder& b, Color color, float glow) {
  const auto shard = [&](Vec3 at, Vec3 turn, float size) {
    // The profile runs from 0.2 below the ground to a point at 1.9, both times `size`. The buried
    // foot keeps a leaning shard from showing a gap beneath it.
    b.Lathe({{0.26f, -0.2f}, {0.36f, 1.3f}, {0, 1.9f}},
            {.at = at, .turn = turn, .scale = Vec3(size), .color = color, .glow = glow, .sides = 5});
  };
  shard(kZero, {6, 0, -5}, 1.15f);
  shard({0.45f, 0, 0.1f}, {0, 20, -32}, 0.75f);
  shard({-0.3f, 0, -0.35f}, {-28, 0, 22}, 0.6f);
}

void Pine(MeshBuilder& b, Color needles, Color tip) {
  b.Cylinder(0.22f, 0.7f, {.at = {0, 0.35f, 0}, .color = Hex(0x4d3a30), .sides = 4});
  // The cones overlap, spanning 0.55 to 2.05, 1.375 to 2.725 and 2.2 to 3.4, and the trunk's top
  // at 0.7 ends inside the lowest. The turn of 25 degrees per tier keeps their six sides from
  // lining up.
  for (int tier = 0; tier < 3; ++tier) {
    b.Cone(1.3f - 0.32f * tier, 1.5f - 0.15f * tier,
           {.at = {0, 1.3f + 0.75f * tier, 0},
            .turn = {0, 25.0f * tier, 0},
            .color = Lerp(needles, tip, tier / 2.0f),
            .sides = 6});
  }
}

void Pool(MeshBuilder& b, Color rim, Color fill, float glow) {
  const std::vector<Vec2> shore{{1.9f, 0.2f}, {1.2f, 1.3f}, {0.1f, 1.1f}, {-1.2f, 1.5f},
                                {-2, 0.3f},   {-1.3f, -1},  {0.6f, -1.3f}};
  b.Extrude(shore, 0.12f, {.at = {0, 0.06f, 0}, .color = rim, .taper = {0.92f, 0.92f}});
  // Lies at 0.13, just above the rim's top at 0.12, because two faces at one height would flicker.
  // The scale of 0.76 against the rim's 0.92 leaves a border.
  b.Polygon(shore, {.at = {0, 0.13f, 0}, .scale = Vec3(0.76f), .color = fill, .glow = glow});
}

void LampStrip(MeshBuilder& b, Color color, float length) {
  // The wall's top is y = 0, so the strip reaches from -0.01 to 0.07: slightly sunk in, with no
  // gap below.
  b.Box({length, 0.08f, 0.3f}, {.at = {0, 0.03f, 0}, .color = color, .glow = 1});
}

}  // namespace

Landscape Citadel() {
  // Static, so that the lambdas below can use the colours without capturing them. Both dressWall
  // and build are plain function pointers, and a lambda with a capture can't become one.
  static constexpr Color kLamp = Hex(0x55f0ff);
  static constexpr Color kStone = Hex(0x39466f);
  return {
      .name = "Citadel",
      .floor = Hex(0x46557a),
      .otherFloor = Hex(0x414f73),
      .ground = Hex(0x232d50),
      .haze = Hex(0x161d38),
      .wall = Hex(0x8494bd),
      .lamp = kLamp,
      .dressWall = [](MeshBuilder& b) { LampStrip(b, kLamp, 1.4f); },
      .scenery = {
          {"Boulders", 5, [](MeshBuilder& b) { Boulders(b, kStone); }},
          {"Crystals", 2, [](MeshBuilder& b) { Crystals(b, Hex(0x3a93c4), 0.25f); }},
          {"Pylon", 2, [](MeshBuilder& b) {
             b.Box({1.5f, 0.4f, 1.5f}, {.at = {0, 0.2f, 0}, .color = kStone, .taper = {0.85f, 0.85f}});
             // The parts stack without gaps: the base ends at 0.4, the shaft runs from there to
             // 2.4, and the lamp cone from 2.4 to 2.9. A change to one height means moving
             // everything above it.
             b.Box({0.9f, 2, 0.9f}, {.at = {0, 1.4f, 0}, .color = kStone.Shaded(1.25f), .taper = {0.6f, 0.6f}});
             b.Cone(0.36f, 0.5f, {.at = {0, 2.65f, 0}, .turn = {0, 45, 0}, .color = kLamp, .glow = 0.8f, .sides = 4});
           }}}};
}

Landscape Forest() {
  static constexpr Color kMoss = Hex(0x5c9a58);
  static constexpr Color kLamp = Hex(0xd8ff7a);
  return {
      .name = "Forest",
      .floor = Hex(0x40645a),
      .otherFloor = Hex(0x3b5d54),
      .ground = Hex(0x21403a),
      .haze = Hex(0x122725),
      .wall = Hex(0x8a9c94),
      .lamp = kLamp,
      .dressWall =
          [](MeshBuilder& b) {
            // The moss covers x from -1.35 to -0.05 and the lamp 0.6 to 0.9, so both stay within
            // the block's half width of 1.46 and clear of each other.
            b.Box({1.3f, 0.12f, 1.1f}, {.at = {-0.7f, 0.02f, 0}, .color = kMoss, .taper = {0.85f, 0.85f}});
            b.Box({0.3f, 0.18f, 0.3f}, {.at = {0.75f, 0.08f, 0}, .color = kLamp, .glow = 0.9f, .taper = {0.6f, 0.6f}});
          },
      .scenery = {{"Pine", 7, [](MeshBuilder& b) { Pine(b, Hex(0x24614a), Hex(0x3f9460)); }},
                  {"Boulders", 2, [](MeshBuilder& b) { Boulders(b, Hex(0x4c6560)); }},
                  {"Bush", 2, [](MeshBuilder& b) { Boulders(b, Hex(0x37784c)); }},
                  {"Toadstool", 1, [](MeshBuilder& b) {
                     // The stem ends at 0.9, inside the cap, whose flat underside is at 0.8.
                     b.Cylinder(0.25f, 0.9f, {.at = {0, 0.45f, 0}, .color = Hex(0xd9d2b8), .sides = 5});
                     b.Lathe({{0, 0.8f}, {0.85f, 0.8f}, {0.6f, 1.2f}, {0, 1.38f}},
                             {.color = Hex(0xb79a5a), .glow = 0.2f, .sides = 7});
                   }}}};
}

Landscape Canyon() {
  static constexpr Color kRock = Hex(0x80544a);
  static constexpr Color kLamp = Hex(0x6ff5d8);
  static constexpr Color kCactus = Hex(0x4f8558);
  return {.name = "Canyon",
          .floor = Hex(0x6b5a5c),
          .otherFloor = Hex(0x645356),
          .ground = Hex(0x4a3439),
          .haze = Hex(0x2b1d29),
          .wall = Hex(0xc2a085),
          .lamp = kLamp,
          .dressWall =
              [](MeshBuilder& b) {
                // The stone and its mirrored twin fill 0.68 to 1.28 on either side, which leaves
                // the middle free for the lamp strip from -0.3 to 0.3.
                b.Box({0.6f, 0.26f, 0.85f},
                      {.at = {0.98f, 0.12f, 0}, .color = Hex(0xd6b898), .taper = {0.85f, 0.85f}, .mirror = true});
                LampStrip(b, kLamp, 0.6f);
              },
          .scenery = {{"Boulders", 3, [](MeshBuilder& b) { Boulders(b, kRock); }},
                      {"Mesa", 3,
                       [](MeshBuilder& b) {
                         // Three slabs, each 0.75 high and set 0.75 above the last, so they meet
                         // without a gap. Radii shrink from 1.55 to 1.28 and 1.01, the colour
                         // lightens upwards, and the small shift and turn keep the stack from
                         // looking regular.
                         for (int layer = 0; layer < 3; ++layer) {
                           b.Cylinder(1.55f - 0.27f * layer, 0.75f,
                                      {.at = {0.1f * layer, 0.37f + 0.75f * layer, 0},
                                       .turn = {0, 20.0f * layer, 0},
                                       .color = kRock.Shaded(0.9f + 0.14f * layer),
                                       .taper = {0.88f, 0.88f},
                                       .sides = 6});
                         }
                       }},
                      {"Cactus", 3, [](MeshBuilder& b) {
                         b.Lathe({{0.3f, 0}, {0.32f, 2}, {0, 2.25f}}, {.color = kCactus, .sides = 6});
                         b.Beam({-0.7f, 0.95f, 0}, {0.7f, 0.95f, 0}, 0.3f, {.color = kCactus});
                         // The arms start at 0.8, the underside of the crossbeam at 0.95 with its
                         // thickness of 0.3, and so hide its ends at 0.7.
                         b.Lathe({{0.2f, 0.8f}, {0.21f, 1.55f}, {0, 1.75f}},
                                 {.at = {0.72f, 0, 0}, .color = kCactus, .sides = 5, .mirror = true});
                       }}}};
}

// The weights add up to 11, so a tarn is picked about once in eleven props. The lamp colour isn't
// used in the wall's dressing, but the towers and the pad on the floor still take it.
Landscape Glacier() {
  static constexpr Color kSnow = Hex(0xdcecf7);
  return {.name = "Glacier",
          .floor = Hex(0x45627a),
          .otherFloor = Hex(0x405c73),
          .ground = Hex(0x6d8aa8),
          .haze = Hex(0x2a415e),
          .wall = Hex(0x7fb4d4),
          .lamp = Hex(0xc9f6ff),
          .dressWall =
              [](MeshBuilder& b) {
                // Slightly smaller than the block, and sunk 0.04 into its top, so the snow lies on
                // it as a cap without a gap.
                b.Box({2.8f, 0.24f, 1.12f}, {.at = {0, 0.08f, 0}, .color = kSnow, .taper = {0.92f, 0.7f}});
              },
          .scenery = {{"Pine", 4, [](MeshBuilder& b) { Pine(b, Hex(0x35636f), kSnow); }},
                      {"Ice", 3, [](MeshBuilder& b) { Crystals(b, Hex(0x8fd0ee), 0.15f); }},
                      {"Drift", 3, [](MeshBuilder& b) { Boulders(b, Hex(0x9db8d1)); }},
                      {"Tarn", 1, [](MeshBuilder& b) { Pool(b, Hex(0xa9c3da), Hex(0x4c8fbd), 0.2f); }}}};
}

Landscape Foundry() {
  static constexpr Color kBasalt = Hex(0x403848);
  static constexpr Color kLava = Hex(0xff6a2b);
  return {.name = "Foundry",
          .floor = Hex(0x4c4859),
          .otherFloor = Hex(0x464253),
          .ground = Hex(0x261f2d),
          .haze = Hex(0x22121c),
          .wall = Hex(0x77718a),
          .lamp = kLava,
          .dressWall =
              [](MeshBuilder& b) {
                for (const float x : {-0.6f, 0.0f, 0.6f})
                  b.Plane({0.26f, 0.62f}, {.at = {x, 0.01f, 0}, .turn = {0, 25, 0}, .color = kLava, .glow = 1});
              },
          .scenery = {
              {"Boulders", 3, [](MeshBuilder& b) { Boulders(b, kBasalt); }},
              {"Lava", 2, [](MeshBuilder& b) { Pool(b, kBasalt, Hex(0xd9481f), 0.9f); }},
              {"Columns", 3,
               [](MeshBuilder& b) {
                 for (int i = 0; i < 3; ++i) {
                   const float height = 2.2f - 0.65f * i;
                   // The columns are 2.2, 1.55 and 0.9 high, and half the height as the centre
                   // stands each on the ground. Their centres are about 1.04 apart, less than two
                   // radii, so the three grow into one cluster.
                   b.Cylinder(0.6f, height,
                              {.at = Yaw(120.0f * i) * Vec3(0.6f, height / 2, 0),
                               .color = kBasalt.Shaded(1.2f - 0.1f * i),
                               .sides = 6});
                 }
               }},
              {"Vent", 1, [](MeshBuilder& b) {
                 b.Cylinder(1.4f, 1.6f, {.at = {0, 0.8f, 0}, .color = kBasalt, .taper = {0.45f, 0.45f}, .sides = 7});
                 // The cone narrows to a radius of 1.4 x 0.45 = 0.63 at a height of 1.6. The disc
                 // lies 0.01 above that and is smaller, so a rim of basalt shows around the glow.
                 b.Disc(0.46f, {.at = {0, 1.61f, 0}, .color = kLava, .glow = 1, .sides = 7});
               }}}};
}

}  // namespace brakkon
