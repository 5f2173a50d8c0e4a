#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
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
  std::function<void()> opening = {};
};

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
    for (const double end = Time::Elapsed() + scene.seconds; Time::Elapsed() < end;) {
      visit.player.Hold({.move = scene.driving, .aim = kAim});
    }
    visit.Shoot(scene.name);
  }
}

const GalleryArea kArea("abilities", ShootAbilities);

}  // namespace
}  // namespace brakkon
