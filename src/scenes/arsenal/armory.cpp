/*
 * Assembles the armory object from the builders of the single weapons, then registers the
 * functions that make short-lived objects such as bullets and blasts. The weapons are built once,
 * here, while the registry keeps functions to call whenever it needs a new object.
 */
#include "scenes/arsenal/armory.h"

#include "arsenal/armory_controller.h"
#include "battle/fx_manager.h"
#include "scenes/arsenal/area_strikes.h"
#include "scenes/arsenal/drones.h"
#include "scenes/arsenal/emplacements.h"
#include "scenes/arsenal/gunfire.h"
#include "scenes/arsenal/shurikens.h"
#include "scenes/arsenal/tank_effects.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

constexpr float kTurretSoundInterval = 0.05f;

void RegisterTemplates(FxManager& fx, AudioSource& bladeHitSfx) {
  fx.bulletPrefab = MakeBullet;
  fx.bulletFireFxPrefab = MakeMuzzleFlash;
  fx.TNT_Prefab = MakeMine;
  fx.guardianTurretPrefab = MakeGuardianTurret;
  // The other templates are plain functions, but this one also needs the sound. It captures a
  // reference, so the audio source must live as long as the registry may call it.
  fx.bouncingShurikenPrefab = [&bladeHitSfx](Object& object) { MakeBouncingShuriken(object, bladeHitSfx); };
  fx.sonicShockWavePrefab = MakeSonicShockWave;
  fx.tankExplosionFxPrefab = MakeTankExplosion;
  fx.tankRepairFxPrefab = MakeRepairEffect;
  fx.speedUpFxPrefab = MakeSpeedTrail;
  fx.frenzyFxPrefab = MakeFrenzyEffect;
  fx.rampageFxPrefab = MakeRampageEffect;
  fx.escapeFxPrefab = MakeEscapeEffect;
}

}  // namespace

void BuildArmory(FxManager& fx) {
  Object& object = NewObject("Armory");
  auto& armory = object.Add<ArmoryController>();
  armory.miniGunDrone = &BuildMinigunDrone(object);
  armory.radiationDrone = &BuildRadiationDrone(object);
  for (ShurikenController*& blade : armory.shuriken) blade = &BuildShuriken(object);
  for (RevolveShurikenController*& blade : armory.revolveShuriken) blade = &BuildRevolveShuriken(object);
  armory.flameNove = &BuildFlameNova(object);
  // The second nova, like the second set of icicles below, has its own state, so the two can be
  // active at the same time.
  armory.subTankFlameNova = &BuildFlameNova(object);
  armory.icicleAbility = &BuildIcicles(object);
  armory.subIcicleAbility = &BuildIcicles(object);
  armory.thunderStorm = &BuildThunderStorm(object);
  armory.guardianTurretFireSfx.source = &AddSound(object, sound::kTurretShot);
  armory.guardianTurretFireSfx.interval = kTurretSoundInterval;

  RegisterTemplates(fx, AddSound(object, sound::kShurikenHit));
}

}  // namespace brakkon
