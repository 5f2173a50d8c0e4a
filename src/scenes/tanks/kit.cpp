/*
 * Appends the standard tank parts to a MeshBuilder, from single wheels up to whole hulls and
 * turrets. Most shapes go through Profile, which gives width to a side view, or Sleeve, which lays
 * a cylinder along z. Right-hand parts are drawn once and mirrored to the left. Hull brings its
 * own fenders but no treads: RunningGear draws those by itself, since they depend on a rolling
 * phase. Both place them by Chassis::TreadCenter, which keeps treads and fenders together.
 */
#include "scenes/tanks/kit.h"

#include <utility>

#include "scenes/palette.h"

namespace brakkon::kit {
namespace {

constexpr float kTreadHeight = 0.43f;
constexpr Color kLink = Hex(0x454f70);

// From under the fender at the front, down, back along the floor and up again.
std::vector<Vec2> TreadOutline(float length) {
  // An open line of eight points. Profile closes it along the top, but Links stops at the last
  // point, so the run beneath the fender gets no links.
  const float end = length / 2;
  return {{end - 0.1f, kTreadHeight}, {end, 0.33f},  {end, 0.2f},   {end - 0.18f, 0.03f},
          {0.16f - end, 0.03f},       {-end, 0.18f}, {-end, 0.33f}, {0.1f - end, kTreadHeight}};
}

void Links(MeshBuilder& b, const std::vector<Vec2>& outline, float width, float phase) {
  // `along` is the distance to the next link from the start of the current edge. Raising `phase`
  // from 0 to 1 moves each link to the place of the one after it, so the pattern repeats.
  float along = phase * kLinkPitch;
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    const Vec2 edge = outline[i + 1] - outline[i];
    // The outline's x is the tank's z, and a positive turn about x dips the front, hence the minus
    // sign.
    const float pitch = -Degrees(std::atan2(edge.y, edge.x));
    for (; along < Length(edge); along += kLinkPitch) {
      const Vec2 point = outline[i] + Normalize(edge) * along;
      b.Box({width, 0.06f, 0.09f}, {.at = {0, point.y, point.x}, .turn = {pitch, 0, 0}, .color = kLink});
    }
    // Carries the rest over the corner, so the spacing stays even. At phase 0 and length 1.8 the
    // first edge is 0.141 long and takes one link; the next link comes 0.17 - 0.141 = 0.029 into
    // the second edge.
    along -= Length(edge);
  }
}

void Wheel(MeshBuilder& b, Vec3 at, Color accent, float phase) {
  constexpr int kHubSides = 5;
  b.Group({.at = at, .turn = {0, 0, -90}}, [&] {
    b.Cylinder(0.155f, 0.05f, {.color = kSteel, .taper = {0.88f, 0.88f}, .sides = 10});
    // A five-sided hub looks the same after 72 degrees, so one whole phase turns it by just that
    // much and the roll repeats without a jump.
    b.Cylinder(0.08f, 0.03f,
               {.at = {0, 0.035f, 0}, .turn = {0, phase * 360 / kHubSides, 0}, .color = accent, .sides = kHubSides});
  });
}

void Lights(MeshBuilder& b, float x, float end) {
  b.Box({0.19f, 0.11f, 0.14f}, {.at = {x, 0.53f, end - 0.16f}, .color = kIron, .mirror = true});
  b.Box({0.14f, 0.07f, 0.02f}, {.at = {x, 0.535f, end - 0.085f}, .color = Hex(0xffe9a0), .glow = 1, .mirror = true});
  b.Box({0.14f, 0.05f, 0.03f}, {.at = {x, 0.48f, 0.04f - end}, .color = palette::kAlert, .glow = 1, .mirror = true});
}

void EngineDeck(MeshBuilder& b, float width, float end) {
  b.Box({width * 0.66f, 0.02f, 0.24f}, {.at = {0, kDeckHeight, 0.29f - end}, .color = kRubber});
  for (int i = 0; i < 3; ++i) {
    b.Box({width * 0.66f, 0.04f, 0.035f}, {.at = {0, kDeckHeight + 0.01f, 0.21f + 0.08f * i - end}, .color = kSteel});
  }
  const Vec3 pipe{width * 0.24f, 0.33f, 0};
  Sleeve(b, 0.07f, -0.08f - end, 0.15f - end, {.at = pipe, .color = kSteel, .sides = 6, .mirror = true});
  // Faces backwards, 0.005 behind the pipe's end, so that the two surfaces don't coincide.
  b.Disc(0.045f,
         {.at = pipe - kForward * (end + 0.085f), .turn = -kLengthwise, .color = kSoot, .sides = 6, .mirror = true});
}

}  // namespace

Vec3 Chassis::TreadCenter(int i) const {
  // Sinks the tread 0.02 into the hull's side, and spreads a row evenly about the middle, rear
  // tread first. With length 2.04 and two treads, each is 0.99 long and the centres lie at z =
  // -0.525 and 0.525, so the row ends level with the hull at 1.02.
  return {(hullWidth + treadWidth) / 2 - 0.02f, 0, (i - (treads - 1) / 2.0f) * (TreadLength() + kTreadGap)};
}

void Profile(MeshBuilder& b, std::vector<Vec2> outline, float width, Piece piece) {
  // The outline is a copy, so the caller's points stay in (z, y) order; RunningGear relies on this
  // when it passes the same outline to Links. The piece's own turn is lost here, so a tilted
  // profile needs a Group around it.
  for (Vec2& point : outline) std::swap(point.x, point.y);
  piece.turn = kCrosswise;
  b.Extrude(std::move(outline), width, piece);
}

void Sleeve(MeshBuilder& b, float radius, float back, float front, Piece piece) {
  // Adds to the z already in `at` and replaces the turn. From 0.3 to 1.1 gives a cylinder 0.8 long
  // centred on 0.7. Its top faces forward, so a taper narrows the front end, and `front` has to
  // lie beyond `back`.
  piece.at.z += (back + front) / 2;
  piece.turn = kLengthwise;
  b.Cylinder(radius, front - back, piece);
}

void RunningGear(MeshBuilder& b, const Chassis& chassis, float phase) {
  const std::vector<Vec2> outline = TreadOutline(chassis.TreadLength());
  const float wheelBase = chassis.TreadLength() - 0.46f;
  for (int tread = 0; tread < chassis.treads; ++tread) {
    b.Group({.at = chassis.TreadCenter(tread), .mirror = true}, [&] {
      Profile(b, outline, chassis.treadWidth - 0.04f, {.color = kRubber});
      Links(b, outline, chassis.treadWidth, phase);
      for (int i = 0; i < chassis.wheels; ++i) {
        // Spreads the wheels from end to end of the wheel base: four on a tread of 1.8 stand at
        // about -0.67, -0.22, 0.22 and 0.67. The division needs at least two wheels, and the cast
        // keeps it from being done in integers.
        const float z = wheelBase * (static_cast<float>(i) / (chassis.wheels - 1) - 0.5f);
        Wheel(b, {chassis.treadWidth / 2 - 0.005f, 0.23f, z}, kIron, phase);
      }
    });
  }
}

void Fenders(MeshBuilder& b, const Chassis& chassis) {
  const float end = chassis.TreadLength() / 2 + 0.02f;
  for (int tread = 0; tread < chassis.treads; ++tread) {
    b.Group({.at = chassis.TreadCenter(tread), .mirror = true}, [&] {
      Profile(b,
              {{-end, 0.41f},
               {end + 0.02f, 0.41f},
               {end + 0.02f, 0.46f},
               {end - 0.22f, 0.57f},
               {0.12f - end, 0.57f},
               {-end, 0.48f}},
              chassis.treadWidth + 0.07f, {.color = chassis.accent, .bevel = 0.03f});
      for (const float z : {end - 0.32f, end - 0.43f}) {
        b.Plane({chassis.treadWidth - 0.04f, 0.055f}, {.at = {0, 0.574f, z}, .color = kArmour});
      }
      // Leaves the lambda, not the loop: the remaining fenders are still built, and short treads
      // in a row go without the stowage box.
      if (chassis.treads > 1) return;
      b.Box({chassis.treadWidth - 0.12f, 0.07f, 0.42f},
            {.at = {0.01f, 0.59f, 0.42f - end}, .color = chassis.accent.Shaded(0.72f), .taper = {0.85f, 0.92f}});
    });
  }
}

void Hull(MeshBuilder& b, const Chassis& chassis) {
  const float end = chassis.length / 2;
  Fenders(b, chassis);
  Profile(b,
          {{0.14f - end, 0.15f},
           {end - 0.24f, 0.15f},
           {end, 0.36f},
           {end, 0.44f},
           {end - 0.36f, kDeckHeight},
           {0.12f - end, kDeckHeight},
           {0.04f - end, 0.54f},
           {0.04f - end, 0.3f}},
          chassis.hullWidth, {.color = kArmour, .bevel = 0.045f});
  Lights(b, chassis.hullWidth / 2 - 0.17f, end);
  EngineDeck(b, chassis.hullWidth, end);
  b.Box({chassis.hullWidth * 0.62f, 0.09f, 0.08f}, {.at = {0, 0.37f, end + 0.01f}, .color = kIron, .bevel = 0.025f});
  // Lies on the sloping front plate, which rises 0.22 over a run of 0.36, an angle of 31.4
  // degrees. The middle of that slope is at y = 0.55, so the stripe floats 0.006 above it. Change
  // the hull's outline and this has to follow.
  b.Plane({0.15f, 0.36f}, {.at = {0, 0.556f, end - 0.18f}, .turn = {31.4f, 0, 0}, .color = chassis.accent});
}

void Race(MeshBuilder& b, float radius) { b.Cylinder(radius, 0.07f, {.at = {0, 0.025f, 0}, .color = kRubber}); }

void Turret(MeshBuilder& b, Vec3 size, Color accent) {
  // The body starts this far above the pivot, and the race, which reaches up to 0.06, closes the
  // gap. The roof is thus at size.y + 0.05, the height at which to put a Hatch: 0.45 for a turret
  // 0.4 high.
  constexpr float kFoot = 0.05f;
  Race(b, size.x * 0.45f);
  b.Box(size, {.at = {0, kFoot + size.y / 2, -0.02f},
               .color = kArmour,
               .bevel = 0.06f,
               .taper = {0.76f, 0.72f},
               .lean = {0, -0.03f}});
  b.Box({0.06f, size.y * 0.34f, size.z * 0.5f}, {.at = {size.x * 0.445f, kFoot + size.y * 0.45f, -0.04f},
                                                 .turn = {0, 0, 13},
                                                 .color = accent,
                                                 .bevel = 0.02f,
                                                 .mirror = true});
  b.Box({size.x * 0.56f, size.y * 0.45f, 0.2f},
        {.at = {0, kFoot + size.y * 0.45f, -size.z * 0.5f}, .color = kPanel, .bevel = 0.03f});
}

void Hatch(MeshBuilder& b, Vec3 at, Color accent) {
  b.Cylinder(0.19f, 0.04f, {.at = at + kUp * 0.015f, .color = kIron, .sides = 8});
  b.Cylinder(0.175f, 0.09f, {.at = at + kUp * 0.075f, .color = accent, .taper = {0.72f, 0.72f}, .sides = 8});
  b.Box({0.12f, 0.03f, 0.035f}, {.at = at + kUp * 0.13f, .color = kArmour});
}

void Antenna(MeshBuilder& b, Vec3 foot, float height, Color tip) {
  const Vec3 top = foot + Vec3(0, height, -0.15f * height);
  b.Beam(foot, top, 0.025f, {.color = kSteel});
  b.Sphere(0.04f, {.at = top, .color = tip, .glow = 0.8f, .sides = 6});
}

void Cannon(MeshBuilder& b, const Gun& gun) {
  const float r = gun.radius;
  const Vec3 axis{gun.x, kGunHeight, 0};
  Sleeve(b, r * 1.65f, gun.back, gun.back + 0.2f, {.at = axis, .color = kIron, .taper = {0.85f, 0.85f}, .sides = 8});
  // The barrel stops 0.1 short of the muzzle, inside the brake, which begins 0.21 short of it. The
  // dark disc then sits just in front of the brake to pass for the bore.
  Sleeve(b, r, gun.back, gun.muzzle - 0.1f, {.at = axis, .color = kSteel, .sides = 8});
  const float middle = (gun.back + gun.muzzle) / 2;
  Sleeve(b, r * 1.22f, middle - 0.05f, middle + 0.05f, {.at = axis, .color = kArmour, .sides = 8});
  Sleeve(b, r * 1.6f, gun.muzzle - 0.21f, gun.muzzle, {.at = axis, .color = gun.accent, .bevel = 0.025f, .sides = 8});
  b.Disc(r * 0.9f, {.at = axis + kForward * (gun.muzzle + 0.004f), .turn = kLengthwise, .color = kSoot, .sides = 8});
}

}  // namespace brakkon::kit
