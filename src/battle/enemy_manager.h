#pragma once

#include <array>
#include <deque>
#include <vector>

#include "battle/enemy_controller.h"
#include "battle/throttled_sound.h"
#include "platform/core/component.h"

namespace brakkon {

// Owns every enemy: the pool of cubes, one object for each kind of boss, and the list of those in the arena. It
// spawns the waves and tells the run driver when one has been emptied.
class EnemyManager : public Component, public Singleton<EnemyManager> {
 public:
  enum class BossType { Chaser, Dash, CubeShooter, Laser, DropTheCube, Tiny, Absorb, Snake, ExtraGold, Count };

  // How far inside the walls enemies appear.
  static constexpr float kSpawnMargin = 3.5f;

  // A random direction in the ground plane.
  static Vec3 RandomDirection();
  // How many kinds of boss the player has beaten, going by the saved stage.
  static int CheckBossClear();

  Prefab enemyPrefab;
  std::array<EnemyController*, static_cast<size_t>(BossType::Count)> enemyBoss{};
  ThrottledSound deathSfx;
  ThrottledSound splitSfx;
  ThrottledSound summonSfx;
  AudioSource* bossDeathSfx = nullptr;

  // The enemies in the arena. Any hit may change it, so walk it by index.
  std::vector<EnemyController*> EnemyList;

  EnemyController*& Boss(BossType type) { return enemyBoss[static_cast<size_t>(type)]; }

  void GenerateEnemyWave(int waveIndex);
  // Takes a cube from the pool. It gets the wave's `stageMaxHp`, whatever `info` says.
  EnemyController* CreateMonster(EnemyInfo info);
  // From 1 to 9, in the order in which the stages introduce the bosses; the last is the gold boss.
  void SummonBoss(int bossIndex);
  // For an enemy that is not from the pool. Does nothing if it is listed already.
  void AddEnemy(EnemyController* enemy);

  // Takes a cube back into the pool.
  void RemoveEnemy(EnemyController* enemy);
  void RemoveEnemyWithoutReturn(EnemyController* enemy);
  void EnemyReset();
  void AddEliminateCount();

  void PlayDeathSfx() { deathSfx.Play(); }
  void PlaySplitSfx() { splitSfx.Play(); }
  // Sounds a moment later, with the burst of the explosion.
  void PlayBossDeathSfx();

  // Keeps the chaser off a tank that has just been revived.
  void CheckChaserBossEmergencyRepair();
  void AbsorbExtraBossGold();
  void ExtraBossClear();

  void Awake() override;

 private:
  EnemyController* NewCube();
  void SpawnScriptedCubes(int waveIndex);
  void SpawnRandomCubes(int count, int waveIndex);
  void SummonStageBosses();
  void FinishWaveIfEmpty();

  // A full cube's hit points in the last wave generated.
  float stageMaxHp = 0;
  std::deque<EnemyController*> reserveEnemyList;
};

}  // namespace brakkon
