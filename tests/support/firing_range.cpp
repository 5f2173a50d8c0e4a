/*
 * Takes a real run to its first wave, gives the tank fixed stats and no abilities, and then lets
 * weapons be tried on cubes that record their hits. The constructor waits until the guns are free,
 * so the other calls can rely on a run that is under way. Targets go through the enemy manager
 * like other enemies, and aiming and shooting step the game themselves.
 */
#include "support/firing_range.h"

#include <stdexcept>

#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_model_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "data/user_config.h"
#include "platform/graphics/line_renderer.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/particle_system.h"
#include "platform/physics/collider.h"
#include "scenes/battle/enemy_parts.h"

namespace brakkon {

// Damage comes in as a negative change of hp, so AddHp(-10) is noted as 10. It is noted before the
// base class acts on it, so a hit that finishes the cube is in the list too.
void TargetCube::AddHp(float value, bool isFlicking, Vec3 attackDir) {
  hits.push_back(-value);
  EnemyController::AddHp(value, isFlicking, attackDir);
}

FiringRange::FiringRange(HeadlessGame& headlessGame, Player& player) : game(headlessGame) {
  player.StartRun();
  // Both conditions are needed: a wave that has begun, and enemies of its own for the first target
  // to replace. PlayUntil returns false when a result screen or the lobby comes first.
  if (!player.PlayUntil(
          [] { return InGameManager::Instance->WaveIndex > 0 && !EnemyManager::Instance->EnemyList.empty(); })) {
    throw std::runtime_error("The run ended before its first wave");
  }
  player.LiftThumbs();

  // Takes back what had to be picked to get here.
  TankController& tank = *TankController::Instance;
  tank.ResetTankState(InGameCameraController::AngleState::InGame);
  tank.AbilityReset();
  tank.SetTankStat(kHp, kDamage, UserConfig::Instance->moveSpeed);
  tank.SetReadySubTank();
  if (!game.RunUntil(IsFighting)) throw std::runtime_error("The guns were never set free");
}

TargetCube& FiringRange::AddTarget(Vec3 position, const TargetOptions& options) {
  EnemyManager& enemies = *EnemyManager::Instance;
  // A copy, taken before the new target joins, so that the target is not among those sent away and
  // the loop below does not walk the live list.
  const std::vector<EnemyController*> earlier = enemies.EnemyList;

  const Prefab prefab = [](Object& object) { AddEnemyParts(object.Add<TargetCube>()); };
  TargetCube& target = *Instantiate(prefab).Get<TargetCube>();
  // The velocity is split into direction and speed: (3, 0, 4) becomes (0.6, 0, 0.8) at speed 5.
  target.SetEnemyInfo({.splitPer = options.splitChance,
                       .stageMaxHp = options.hp,
                       .hp = options.hp,
                       .tier = options.tier,
                       .startPos = position,
                       .direction = Normalize(options.velocity),
                       .speed = Length(options.velocity)});
  enemies.AddEnemy(&target);

  // True only for the first target. The old cubes leave after it has joined, so the wave is never
  // without an enemy, which would end it.
  if (!std::exchange(hasTargets, true)) {
    for (EnemyController* cube : earlier) cube->ReturnEnemy();
  }
  return target;
}

void FiringRange::Grant(const std::vector<AbilityType>& abilities) {
  for (AbilityType ability : abilities) TankController::Instance->AddAbility(ability);
}

void FiringRange::Aim(Vec3 direction) {
  TankController::Instance->TankModel->turretDirection = direction;
  game.Step();
}

void FiringRange::Shoot(int shots) {
  for (int i = 0; i < shots; ++i) {
    // Run rounds to whole frames and may drop up to half of one; the two extra steps make up for
    // that at the default frame time.
    game.Run(UserConfig::Instance->attackSpeed + 2 * Time::kFixedStep);
    MainGun().Fire();
  }
}

void FiringRange::ShootFor(double seconds) {
  // Fires once before each frame, so zero seconds fire nothing.
  for (const double end = Time::RealElapsed() + seconds; Time::RealElapsed() < end; game.Step()) MainGun().Fire();
}

std::vector<std::string> ThingsInTheArena() {
  std::vector<std::string> names;
  const auto note = [&](const Component* component) {
    const Object& object = component->Owner();
    const Vec3 at = object.Position();
    if (!component->IsLive()) return;
    // Both limits count from the centre, so the accepted area is twice kMapWidth across.
    if (at.y < -1 || std::abs(at.x) > InGameManager::kMapWidth || std::abs(at.z) > InGameManager::kMapHeight) return;
    names.push_back((object.Parent() ? object.Parent()->name + "/" : "") + object.name);
  };
  std::ranges::for_each(MeshRenderer::All(), note);
  std::ranges::for_each(Halo::All(), note);
  std::ranges::for_each(Collider::All(), note);
  std::ranges::for_each(ParticleSystem::Playing(), note);
  for (const LineRenderer* line : LineRenderer::All()) {
    if (!line->points.empty()) note(line);
  }
  // Sorted so that two lists can be compared whatever order the objects came in. Duplicates stay:
  // an object with both a mesh and a collider is named twice.
  std::ranges::sort(names);
  return names;
}

}  // namespace brakkon
