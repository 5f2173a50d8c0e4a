#pragma once

#include <vector>

#include "battle/throttled_sound.h"
#include "platform/core/component.h"

namespace brakkon {

class ParticleSystem;

// Holds the templates from which weapons, abilities and the tank make their objects, and plays the short effects of a
// fight from pools that are filled when the scene wakes.
class FxManager : public Component, public Singleton<FxManager> {
 public:
  Prefab bulletPrefab;
  Prefab bulletFireFxPrefab;
  Prefab TNT_Prefab;
  Prefab speedUpFxPrefab;
  Prefab tankRepairFxPrefab;
  Prefab tankExplosionFxPrefab;
  Prefab guardianTurretPrefab;
  Prefab bouncingShurikenPrefab;
  Prefab frenzyFxPrefab;
  Prefab rampageFxPrefab;
  Prefab escapeFxPrefab;
  Prefab swarmMissilePrefab;
  Prefab plasmaBulletPrefab;
  Prefab battleShipLaserBulletPrefab;
  Prefab battleShipLaserMuzzlePrefab;
  Prefab battleShipLaserExplosionPrefab;
  Prefab battleShipCannonBulletPrefab;
  Prefab sonicShockWavePrefab;

  // The pooled effects. Each has a ParticleSystem on its root, but for the last two.
  Prefab bulletHitToCubeFxPrefab;
  Prefab bulletHitToWallFxPrefab;
  Prefab criticalFxPrefab;
  // With an AudioSource on its root. It is made pitched by -90 degrees, so that its +z points up.
  Prefab TNT_ExplosionFxPrefab;
  Prefab shurikenHitToWallFxPrefab;
  // Scaled to the edge length of what is summoned.
  Prefab cubeSummonFxPrefab;
  Prefab cubeExplosionFxPrefab;
  Prefab cubeSplitFxPrefab;
  Prefab cubeMeteorIndicatorFxPrefab;
  // A coin that lies until it is stopped, with a child effect "Pop" for when it is collected.
  Prefab goldPopFxPrefab;
  // With a BossExplosionController on its root.
  Prefab cubeBossExplosionFxPrefab;
  Prefab gearPopPrefab;

  Color burningColor;
  Color burningEmissionColor;
  Color freezingColor;
  Color freezingEmissionColor;
  Color electrickShockColor;
  Color electrickShockEmissionColor;

  // The stage backgrounds, and which of them is shown.
  std::vector<Prefab> stagePrefab;
  int currentStageIndex = 0;

  ThrottledSound enemyHitSfx;
  ThrottledSound enemyCriticalHitSfx;
  AudioSource* tankExplosionSfx = nullptr;
  AudioSource* tankRepairSfx = nullptr;

  void PlayHitFx(Vec3 pos);
  void PlayCriticalFx(Vec3 pos);
  void PlayHitToWallFx(Vec3 pos);
  void PlayShurikenHitFx(Vec3 pos, Quat rot);
  void PlayTNT_ExplosionFx(Vec3 pos);
  void PlaySummonFx(Vec3 pos, float scale);
  void PlayEnemyExplosionFx(Vec3 pos);
  void PlayEnemySplitFx(Vec3 pos);
  void PlayBossExplosionFx(Vec3 pos, float scale);
  void PlayMeteorIndicatorFx(Vec3 pos);
  ParticleSystem* PlayGoldPopFx(Vec3 pos);
  Object* PlayGearPopFx(Vec3 pos);
  void PlayTankExplosionSfx();
  void PlayTankRepairSfx();

  void Awake() override;

 private:
  // A fixed number of objects that are used strictly in turn, whether or not the last use has finished.
  class Ring {
   public:
    void Fill(Object& parent, const Prefab& prefab, int size, Quat rotation = kNoRotation);
    // The next object, placed and active.
    Object& Take(Vec3 position);

   private:
    std::vector<Object*> members;
    size_t next = 0;
  };

  Ring hitFxList;
  Ring criticalFxList;
  Ring hitToWallFxList;
  Ring enemyExplosionFxList;
  Ring enemySplitFxList;
  Ring summonFxList;
  Ring mineExplosionFxList;
  Ring shurikenHitFxList;
  Ring bossExplosionFxList;
  Ring meteorIndicatorFxList;
  Ring goldPopFxList;
  Ring gearObjList;
};

}  // namespace brakkon
