/*
 * Builds a player's tank and an escort from every design and hands them to the game. BuildTank and
 * BuildEscort follow the same path: an inactive root, its controllers, then a TankRig that makes
 * the model, and last the wiring of what the rig collected. The rig is a local helper, so its
 * paint and loadout are copied into the controllers before it goes.
 */
#include "scenes/tanks/tanks.h"

#include "arsenal/sub_tanks/sub_tank_controller.h"
#include "arsenal/sub_tanks/sub_tank_weapon_controller.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_model_controller.h"
#include "arsenal/tank_motor.h"
#include "arsenal/weapons/tank_type_weapon_controller.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/body.h"
#include "platform/physics/collider.h"
#include "scenes/arsenal/gunfire.h"
#include "scenes/arsenal/tank_fittings.h"
#include "scenes/layers.h"
#include "scenes/tanks/designs.h"

namespace brakkon {
namespace {

constexpr float kEscortScale = 0.6f;
// A little faster than the tank, so that it catches up.
constexpr float kEscortSpeed = 8;
// From the turret's pivot to where side and back shots appear.
constexpr float kAuxiliaryReach = 0.6f;

void AddDust(const TankRig& rig) {
  const kit::Chassis& chassis = rig.design.chassis;
  // The treads lie at equal distances from the middle, so one centre and a sign serve both. The
  // dust rises at their rear ends, and by distance covered, so a standing tank raises none.
  for (const float side : {-1.0f, 1.0f}) {
    AddParticles(rig.body,
                 {.kind = ParticleKind::Smoke,
                  .ratePerUnit = 1.5f,
                  .loop = true,
                  .playOnEnable = true,
                  .life = {0.25f, 0.4f},
                  .radius = 0.1f,
                  .drift = {0, 0.6f, 0},
                  .size = 0.3f,
                  .endSize = 2.2f,
                  .color = Hex(0xd5dcee, 0.2f),
                  .fadeOut = 0.9f,
                  .maxParticles = 8},
                 {side * chassis.TreadCenter(0).x, 0.12f, -chassis.length / 2});
  }
}

TankController& BuildTank(const TankDesign& design, TankBuffController& buff) {
  Object& root = NewObject(design.name);
  // Stays inactive to the end, so that no component is enabled while its pointers are still unset.
  // The tank is returned in that state.
  root.SetActive(false);
  auto& tank = root.Add<TankController>();
  tank.TankBuff = &buff;
  tank.localCollider = &root.Add<Collider>(ColliderOptions{.layer = Layer::Tank, .center = kUp * 0.5f});
  // It stops with its treads, not its hit box, at the wall.
  root.Add<Body>().halfWidth = 0.75f;

  Object& model = root.AddChild("TankModel");
  root.Add<TankMotor>().tankModelTransform = &model;
  auto& look = model.Add<TankModelController>();
  auto& gun = model.Add<TankTypeWeaponController>();

  TankRig rig(design, root, model, /*asEscort=*/false);
  AddDust(rig);
  look.turret = &rig.turret;
  look.baseRenderer = rig.paint;
  // The controller receives a plain list, so the order is all that tells the barrels apart: ahead,
  // the two of the fan, behind, and the two sides.
  look.barrel = {&rig.muzzle,
                 &rig.AddMuzzle(-kit::kFanAngle, design.muzzle),
                 &rig.AddMuzzle(kit::kFanAngle, design.muzzle),
                 &rig.AddMuzzle(180, kAuxiliaryReach),
                 &rig.AddMuzzle(-90, kAuxiliaryReach),
                 &rig.AddMuzzle(90, kAuxiliaryReach)};
  // Has to follow the rig's constructor, since the design's fitting fills the list of specials
  // there.
  gun.loadout = rig.loadout;
  gun.attackDirImage = &BuildAimMarker(rig.turret);
  gun.fireSfx = &AddSound(model, design.shot);
  return tank;
}

// A fan takes precedence over twin barrels, and a design with neither fires from the rig's own
// muzzle. A twinOffset of 0.2 gives two parallel barrels at x = -0.2 and 0.2 on the turret, which
// the escort's scale brings to 0.12 in the world.
std::vector<Object*> EscortBarrels(TankRig& rig) {
  const TankDesign& design = rig.design;
  if (design.hasFan) {
    return {&rig.muzzle, &rig.AddMuzzle(-kit::kFanAngle, design.muzzle), &rig.AddMuzzle(kit::kFanAngle, design.muzzle)};
  }
  if (design.twinOffset > 0) {
    return {&rig.AddMuzzle(0, design.muzzle, -design.twinOffset), &rig.AddMuzzle(0, design.muzzle, design.twinOffset)};
  }
  return {&rig.muzzle};
}

SubTankController& BuildEscort(const TankDesign& design) {
  Object& root = NewObject(std::string("Sub") + design.name);
  root.SetActive(false);
  auto& escort = root.Add<SubTankController>();
  escort.moveSpeed = kEscortSpeed;
  root.Add<Body>();
  auto& gun = root.Add<SubTankWeaponController>();

  Object& model = root.AddChild("TankModel");
  // The scale has to be set before the rig is made, because fittings may read it: the photon
  // cruiser's laser divides its length by the world scale.
  model.SetLocalScale(kOne * kEscortScale);
  TankRig rig(design, root, model, /*asEscort=*/true);
  gun.turret = &rig.turret;
  gun.barrel = EscortBarrels(rig);
  gun.isAttackSpeedUp = design.isRapid;
  gun.loadout = rig.loadout;
  gun.fireSfx = &AddSound(root, sound::kGunEscort);
  // Hangs from the middle muzzle even when the shots leave from twin barrels.
  Object& flash = rig.muzzle.AddChild("Flash");
  MakeMuzzleFlash(flash);
  // MakeMuzzleFlash has to run first, as this looks up the particle system on the object it has
  // dressed.
  gun.fireFx = flash.Get<ParticleSystem>();
  return escort;
}

}  // namespace

void BuildTanks(InGameManager& game, FxManager& fx) {
  fx.swarmMissilePrefab = MakeSwarmMissile;
  fx.plasmaBulletPrefab = MakePlasmaBall;
  fx.battleShipLaserBulletPrefab = MakeBombardBolt;
  fx.battleShipLaserMuzzlePrefab = MakeBombardMuzzleFlash;
  fx.battleShipLaserExplosionPrefab = MakeBombardBurst;
  fx.battleShipCannonBulletPrefab = MakeCannonBall;

  // Too many designs fail to compile, but too few leave blank entries at the end, whose turret
  // shape is null.
  const std::array<TankDesign, kTankCount> designs = {
      DestroyerDesign(),  DestroyerMk2Design(), GatlingDesign(), GatlingMk2Design(),    MammothDesign(),
      MammothMk2Design(), TeslaDesign(),        PlasmaDesign(),  PhotonCruiserDesign(), SonicDesign(),
      BattleShipDesign(), BlazeTankDesign(),    FrostDesign()};
  // One buff controller serves all the tanks; the escorts are built without it.
  TankBuffController& buff = BuildTankBuff();
  // Adding both in one pass keeps a tank and its escort at the same index, as long as the two
  // lists start out equally long.
  for (const TankDesign& design : designs) {
    game.tanks.push_back(&BuildTank(design, buff));
    game.subTanks.push_back(&BuildEscort(design));
  }
}

}  // namespace brakkon
