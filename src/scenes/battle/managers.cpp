#include "battle/enemy_manager.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "battle/spawn_points.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "scenes/battle/battle.h"
#include "scenes/battle/enemy_parts.h"
#include "scenes/sounds/sounds.h"

namespace brakkon {
namespace {

struct ScriptedCube {
  // On the floor, as (x, z).
  Vec2 position;
  float yaw;
  int tier;
  float speed;
};

// These teach the game. All start in view of the centre, where the tank does, and none heads straight for it.
std::vector<std::vector<ScriptedCube>> ScriptedWaves() {
  return {
      // One slow cube crosses straight ahead.
      {{{-3, 6}, 90, 1, 1.5f}},
      // Three, so that the turret has to turn.
      {{{-8, 5}, 70, 1, 2.5f}, {{8, 5}, 200, 1, 2.5f}, {{3, -4}, 270, 1, 2.5f}},
      // The first that split.
      {{{-6, 6}, 110, 2, 2.5f}, {{7, 3}, 200, 2, 2.5f}},
      // They circle the tank, which has to move.
      {{{-8, 6}, 105, 2, 3}, {{8, 6}, 195, 1, 3.5f}, {{8, -4}, 270, 2, 3}, {{-8, -4}, 15, 1, 3.5f}},
      // A big one that splits twice, with an escort.
      {{{0, 7}, 120, 3, 3}, {{-9, 1}, 30, 2, 3.5f}, {{9, 1}, 210, 2, 3.5f}},
  };
}

void BuildTutorialPoints() {
  Object& root = NewObject("TutorialPointManager");
  root.Add<TutorialPointManager>();
  for (const std::vector<ScriptedCube>& cubes : ScriptedWaves()) {
    Object& wave = root.AddChild(fmt::format("Wave{}", root.Children().size() + 1));
    for (const ScriptedCube& cube : cubes) {
      Object& object = wave.AddChild(fmt::format("Point{}", wave.Children().size()));
      object.SetPose({cube.position.x, 0, cube.position.y}, Yaw(cube.yaw));
      auto& point = object.Add<TutorialPointController>();
      point.startTier = cube.tier;
      point.startSpeed = cube.speed;
    }
  }
}

}  // namespace

InGameManager& BuildInGameManager() {
  Object& object = NewObject("InGameManager");
  auto& game = object.Add<InGameManager>();
  game.mainBgm = &AddSound(object, sound::kLobbyMusic);
  game.battleBgm = &AddSound(object, sound::kBattleMusic);
  game.bossBgm = &AddSound(object, sound::kBossMusic);
  return game;
}

FxManager& BuildFxManager() {
  constexpr float kHitSoundInterval = 0.06f;
  Object& object = NewObject("FxManager");
  auto& fx = object.Add<FxManager>();
  fx.enemyHitSfx.source = &AddSound(object, sound::kEnemyHit);
  fx.enemyCriticalHitSfx.source = &AddSound(object, sound::kEnemyCriticalHit);
  fx.enemyHitSfx.interval = fx.enemyCriticalHitSfx.interval = kHitSoundInterval;
  fx.tankExplosionSfx = &AddSound(object, sound::kTankExplosion);
  fx.tankRepairSfx = &AddSound(object, sound::kTankRepair);
  return fx;
}

EnemyManager& BuildEnemyManager() {
  Object& object = NewObject("EnemyManager");
  auto& enemies = object.Add<EnemyManager>();
  enemies.enemyPrefab = [](Object& cube) {
    cube.name = "Cube";
    AddEnemyParts(cube.Add<EnemyController>());
  };
  enemies.deathSfx.source = &AddSound(object, sound::kEnemyDeath);
  enemies.splitSfx.source = &AddSound(object, sound::kEnemySplit);
  enemies.summonSfx.source = &AddSound(object, sound::kEnemySummon);
  enemies.bossDeathSfx = &AddSound(object, sound::kBossDeath);
  BuildTutorialPoints();
  return enemies;
}

}  // namespace brakkon
