/*
 * Photographs the tank's abilities on a firing range. Each scene gets a game of its own, so
 * nothing granted for one picture shows up in the next: targets are set up, abilities granted, the
 * opening called, and the tank fires for the scene's time before the shot. The blade scenes then
 * follow a single shuriken to each of the four walls.
 */
#include "arsenal/abilities/shuriken_controller.h"
#include "arsenal/armory_controller.h"
#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/in_game_manager.h"
#include "playtest/gallery/gallery.h"
#include "support/firing_range.h"

namespace brakkon {
namespace {

using enum AbilityType;

struct Scene {
  const char* name;
  std::vector<AbilityType> abilities;
  // How long the tank fires before the picture is taken.
  double seconds;
  Vec3 driving = kZero;
  // Called once, after the abilities are granted and before the timed firing begins.
  std::function<void()> opening = {};
};

// Sets off the hit and escape effects by hand, so that a short scene needn't wait for the fight to
// do it.
void StartBuffs() {
  MainGun().CollisionToEnemy();
  TankController::Instance->SetOnEscapeSystem();
}

void Destroy() { TankController::Instance->AddHp(-FiringRange::kHp); }

std::vector<AbilityType> EveryAbility() {
  std::vector<AbilityType> abilities;
  for (int i = 0; i < kRunAbilityCount; ++i) abilities.push_back(static_cast<AbilityType>(i));
  return abilities;
}

std::vector<Scene> Scenes() {
  return {
      {"multi_shot", {MultiShot}, 1},
      {"all_barrels", {MultiShot, DoubleShot, SideShot, BackShot}, 1},
      {"heavy_bullets", {AttackUp, BigSizeBullet, Furry, PiercingShot, Critical}, 1},
      {"repair", {Heal}, 0.45},
      {"mine", {Mine, SpeedUp}, 0.6, -kRight},
      {"turret", {GuardianTurret}, 0.6, -kRight},
      {"drones", {MinigunDrone, RadiationBulletDrone}, 1.2},
      {"shields", {Shield, LightningShield}, 1},
      {"shurikens", {Shuriken, RevolveShuriken, BouncingShuriken}, 0.22},
      {"escape_system", {EscapeSystem}, 0.6, -kRight, StartBuffs},
      {"frenzy", {Frenzy}, 1, kZero, StartBuffs},
      {"rampage", {Rampage}, 1, kZero, StartBuffs},
      {"flame_nova", {FlameNova}, 0.38},
      {"icicles", {Icicle}, 0.4},
      {"thunder", {ThunderStorm}, 0.22},
      {"everything", EveryAbility(), 0.4, kZero, StartBuffs},
      {"wreck", {}, 0.25, kZero, Destroy},
  };
}

// A straight blade that strikes each wall in turn, from a tank that stands near it, taken as the spark flies.
void ShootBladeWalls(const GallerySettings& gallery) {
  constexpr float kTankToWall = 6;
  constexpr float kSlant = 0.5f;
  const std::pair<const char*, Vec3> walls[] = {{"blade_wall_top", kForward},
                                                {"blade_wall_bottom", -kForward},
                                                {"blade_wall_right", kRight},
                                                {"blade_wall_left", -kRight}};
  // The map is centred on the origin, and outward points from there to the wall.
  for (const auto& [name, outward] : walls) {
    // Outward lies on one axis, so swapping x and z gives a direction along the wall.
    const Vec3 along{outward.z, 0, outward.x};
    Visit visit(gallery, RecordAt(1));
    FiringRange range(visit.game, visit.player);
    // Out of the way, so that the wave goes on.
    range.AddTarget((along - outward) * 9.0f);
    // Picks the width for the side walls and the height for the other two, as the distance from
    // the centre.
    const float wall = glm::dot(glm::abs(outward), Vec3{InGameManager::kMapWidth, 0, InGameManager::kMapHeight});
    TankController& tank = *TankController::Instance;
    tank.Owner().SetPosition(outward * (wall - kTankToWall));
    // Lets the camera catch up.
    visit.game.Run(3);

    ShurikenController& blade = *ArmoryController::Instance->shuriken[0];
    // With a slant of 0.5 the blade flies about 27 degrees off the straight line to the wall.
    blade.SetShuriken(&MainGun(), tank.CurrentPosition, Normalize(outward + kSlant * along));
    const auto gap = [&] { return wall - glm::dot(blade.Owner().Position(), outward); };
    // Steps until the gap stops shrinking, which is when the blade has turned back. Gaps of 0.4,
    // 0.2 and 0.3 end the loop at the third.
    for (float before = INFINITY; gap() < before;) {
      before = gap();
      visit.game.Step();
    }
    visit.game.Run(0.05);
    visit.Shoot(name);
  }
}

void ShootAbilities(const GallerySettings& gallery) {
  constexpr Vec3 kAim{0.6f, 0, 0.8f};
  for (const Scene& scene : Scenes()) {
    Visit visit(gallery, RecordAt(1));
    FiringRange range(visit.game, visit.player);
    range.AddTarget({-7, 0, 4}, {.hp = 420, .tier = 2});
    range.AddTarget({-2, 0, 6.5f}, {.hp = 300});
    range.AddTarget({8, 0, -2}, {.hp = 540, .tier = 2});
    range.AddTarget({6, 0, 8}, {.hp = 900, .tier = 3});
    range.Aim(kAim);
    range.Grant(scene.abilities);
    Call(scene.opening);
    // Move and aim are held anew on each pass, and it is Hold that moves the clock towards the end
    // time.
    for (const double end = Time::Elapsed() + scene.seconds; Time::Elapsed() < end;) {
      visit.player.Hold({.move = scene.driving, .aim = kAim});
    }
    visit.Shoot(scene.name);
  }
  ShootBladeWalls(gallery);
}

const GalleryArea kArea("abilities", ShootAbilities);

}  // namespace
}  // namespace brakkon
