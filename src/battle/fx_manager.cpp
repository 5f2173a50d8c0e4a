/*
 * Plays each effect by taking the next object of its ring, moving it into place and restarting its
 * particles. Awake makes all the objects up front, and nothing has to be handed back: an object
 * stays active after its use until its turn comes round again. A caller that keeps the pointer
 * from PlayGoldPopFx or PlayGearPopFx therefore shares it with a later caller once the ring has
 * gone round, after 100 and 10 uses.
 */
#include "battle/fx_manager.h"

#include "battle/boss_explosion_controller.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

// Far outside the arena, which reaches only 15 from the centre along x.
constexpr Vec3 kParkingPlace{200, 0, 0};
constexpr float kSummonFxTime = 2;

// The ring may hand out an effect that is still running, so the old particles are stopped and
// cleared before it plays anew.
ParticleSystem& Restart(Object& effect) {
  ParticleSystem& particles = *effect.Get<ParticleSystem>();
  particles.Stop();
  particles.Clear();
  particles.Play();
  return particles;
}

// Replaces the stop that an earlier use of the effect may have left pending.
void StopFx(ParticleSystem& fx, float delay) {
  fx.CancelInvokes();
  fx.Invoke(delay, [&fx] { fx.Stop(); });
}

}  // namespace

// Members are made inactive and stay so until their first Take.
void FxManager::Ring::Fill(Object& parent, const Prefab& prefab, int size, Quat rotation) {
  for (int i = 0; i < size; ++i) {
    members.push_back(&Instantiate(prefab, {.parent = &parent, .position = kParkingPlace, .rotation = rotation}));
    members.back()->SetActive(false);
  }
}

Object& FxManager::Ring::Take(Vec3 position) {
  Object& member = *members[next];
  // Wraps round to the oldest member: a ring of 2 gives 0, 1, 0. The ring must have been filled,
  // since a size of zero would divide by zero here.
  next = (next + 1) % members.size();
  member.SetPosition(position);
  member.SetActive(true);
  return member;
}

void FxManager::Awake() {
  BecomeInstance();
  hitFxList.Fill(Owner(), bulletHitToCubeFxPrefab, 30);
  criticalFxList.Fill(Owner(), criticalFxPrefab, 15);
  hitToWallFxList.Fill(Owner(), bulletHitToWallFxPrefab, 30);
  enemyExplosionFxList.Fill(Owner(), cubeExplosionFxPrefab, 30);
  enemySplitFxList.Fill(Owner(), cubeSplitFxPrefab, 30);
  summonFxList.Fill(Owner(), cubeSummonFxPrefab, 15);
  mineExplosionFxList.Fill(Owner(), TNT_ExplosionFxPrefab, 15, Euler(-90, 0, 0));
  shurikenHitFxList.Fill(Owner(), shurikenHitToWallFxPrefab, 2);
  bossExplosionFxList.Fill(Owner(), cubeBossExplosionFxPrefab, 3);
  meteorIndicatorFxList.Fill(Owner(), cubeMeteorIndicatorFxPrefab, 5);
  goldPopFxList.Fill(Owner(), goldPopFxPrefab, 100);
  gearObjList.Fill(Owner(), gearPopPrefab, 10);
}

void FxManager::PlayHitFx(Vec3 pos) {
  Restart(hitFxList.Take(pos));
  enemyHitSfx.Play();
}

void FxManager::PlayCriticalFx(Vec3 pos) {
  Restart(criticalFxList.Take(pos));
  enemyCriticalHitSfx.Play();
}

void FxManager::PlayHitToWallFx(Vec3 pos) { Restart(hitToWallFxList.Take(pos)); }

void FxManager::PlayShurikenHitFx(Vec3 pos, Quat rot) {
  Object& effect = shurikenHitFxList.Take(pos);
  // Set on every use, because the member still has the rotation of its last hit.
  effect.SetRotation(rot);
  Restart(effect);
}

void FxManager::PlayTNT_ExplosionFx(Vec3 pos) {
  Object& effect = mineExplosionFxList.Take(pos);
  Restart(effect);
  effect.Get<AudioSource>()->Play();
}

void FxManager::PlaySummonFx(Vec3 pos, float scale) {
  Object& effect = summonFxList.Take(pos);
  // A reused member keeps its former scale, so this is set each time.
  effect.SetLocalScale(Vec3(scale));
  StopFx(Restart(effect), kSummonFxTime);
}

void FxManager::PlayEnemyExplosionFx(Vec3 pos) { Restart(enemyExplosionFxList.Take(pos + kUp)); }

void FxManager::PlayEnemySplitFx(Vec3 pos) { Restart(enemySplitFxList.Take(pos + kUp)); }

void FxManager::PlayBossExplosionFx(Vec3 pos, float scale) {
  Object& effect = bossExplosionFxList.Take(pos);
  effect.SetLocalScale(Vec3(scale));
  // The controller on the object runs the explosion, so Restart is not called here.
  effect.Get<BossExplosionController>()->PlayExplosion();
}

void FxManager::PlayMeteorIndicatorFx(Vec3 pos) { Restart(meteorIndicatorFxList.Take(pos)); }

ParticleSystem* FxManager::PlayGoldPopFx(Vec3 pos) { return &Restart(goldPopFxList.Take(pos)); }

Object* FxManager::PlayGearPopFx(Vec3 pos) { return &gearObjList.Take(pos); }

void FxManager::PlayTankExplosionSfx() { tankExplosionSfx->Play(); }

void FxManager::PlayTankRepairSfx() { tankRepairSfx->Play(); }

}  // namespace brakkon
