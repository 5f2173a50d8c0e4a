// What each wave brings.

#include "battle/enemy_manager.h"
#include "battle/in_game_manager.h"
#include "battle/spawn_points.h"
#include "data/boss_config.h"
#include "data/constants.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/random.h"

namespace brakkon {
namespace {

// The first stage takes its cubes from tutorial points and a fixed table instead of from
// UserConfig.
constexpr int kTutorialStage = 1;
// Waves 1 to 5 of the tutorial stage are placed by hand; waves 6 to 9 take their cube counts from
// a table.
constexpr int kScriptedWaves = 5;

// Every fifth stage introduces the next kind of boss.
constexpr int kStagesPerBoss = 5;
// Boss indices count from 1, so stage bosses use 1 to 8 and the gold boss follows as 9.
constexpr int kStageBossKinds = 8;
constexpr int kDashBossIndex = 1;
constexpr int kGoldBossIndex = kStageBossKinds + 1;

struct BossKind {
  EnemyManager::BossType type;
  // Times a full cube's hit points.
  float hpFactor;
  float speed;
};

// Row order is the order in which stages introduce the kinds: index n is row n - 1. ExtraGold has
// to stay last, since kGoldBossIndex is both its index and the array size.
std::array<BossKind, kGoldBossIndex> BossesInOrder(const UserConfig& config) {
  using enum EnemyManager::BossType;
  return {{
      {Dash, config.bossHpMgnC, config.bossMoveSpeedA},
      {CubeShooter, config.bossHpMgnB, config.bossMoveSpeedA},
      {Chaser, config.bossHpMgnB, config.bossMoveSpeedA},
      {Laser, config.bossHpMgnA, config.bossMoveSpeedA},
      {DropTheCube, config.bossHpMgnB, config.bossMoveSpeedA},
      {Tiny, config.bossHpMgnC, BossConfig::tiny_defaultSpeed},
      {Absorb, config.bossHpMgnA, 0},
      {Snake, config.bossHpMgnB, config.bossMoveSpeedA},
      {ExtraGold, config.bossHpMgnC, config.bossMoveSpeedC},
  }};
}

// Stages 1 to 4 give 1, stage 5 gives 2 and stage 35 gives 8, where the cap holds it.
int NewestBossIndex(int stage) { return std::min(stage / kStagesPerBoss + 1, kStageBossKinds); }

// A stage that introduces a kind shows exactly that one: stage 10 gives index 3, Chaser. Other
// stages draw from the kinds met so far, so stage 12 draws from 1 to 3. From stage 40 on nothing
// new is left and the draw is always random.
int BossAppearPattern(int stage) {
  const bool introducesBoss = stage % kStagesPerBoss == 0 && stage / kStagesPerBoss < kStageBossKinds;
  return introducesBoss ? NewestBossIndex(stage) : Random().Range(1, NewestBossIndex(stage) + 1);
}

// Rolls a point inside the margin, then pushes one coordinate out to its edge while keeping its
// sign. Each pair of opposite edges has about half the chance, whatever its length.
Vec3 RandomBorderPoint() {
  const float w = InGameManager::Instance->MapWidth - EnemyManager::kSpawnMargin;
  const float h = InGameManager::Instance->MapHeight - EnemyManager::kSpawnMargin;
  const bool onFarOrNearEdge = Random().Value() > 0.5f;
  const float x = Random().Range(-w, w);
  const float z = Random().Range(-h, h);
  return onFarOrNearEdge ? Vec3(x, 0, std::copysign(h, z)) : Vec3(std::copysign(w, x), 0, z);
}

}  // namespace

// The direction lies flat on the ground plane and has length 1.
Vec3 EnemyManager::RandomDirection() {
  const float x = Random().Value() - 0.5f;
  const float z = Random().Value() - 0.5f;
  return Normalize(Vec3(x, 0, z));
}

// Works from the stages already beaten: with currentStage at 1 none is, which gives 0; at 2 it
// gives 1, and at 6, with five beaten, 2.
int EnemyManager::CheckBossClear() {
  const int clearedStages = UserData::Instance->currentStage - 1;
  return clearedStages < 1 ? 0 : clearedStages / kStagesPerBoss + 1;
}

void EnemyManager::GenerateEnemyWave(int waveIndex) {
  const UserConfig& config = *UserConfig::Instance;
  const int stage = InGameManager::Instance->StageIndex;
  // Set before anything is spawned, because every branch below builds its enemies from stageMaxHp.
  stageMaxHp = config.GetWaveHp(config.GetCubeHp(stage), waveIndex);

  // The boss waves are tested before the tutorial stage, so wave 10 of stage 1 brings a boss too.
  if (waveIndex > InGameManager::kBossWave) {
    SummonBoss(kGoldBossIndex);
  } else if (waveIndex == InGameManager::kBossWave) {
    SummonStageBosses();
  } else if (stage != kTutorialStage) {
    SpawnRandomCubes(config.GetCubeCount(stage, waveIndex), waveIndex);
  } else if (waveIndex > kScriptedWaves) {
    // The table starts at the first wave after the scripted ones: wave 6 reads entry 0 and wave 9
    // entry 3.
    SpawnRandomCubes(Constants::firstStageCubeCount.at(waveIndex - kScriptedWaves - 1), waveIndex);
  } else {
    SpawnScriptedCubes(waveIndex);
  }
}

void EnemyManager::SpawnScriptedCubes(int waveIndex) {
  // The list counts from 0, so wave 1 reads entry 0; at() throws for a wave without an entry.
  for (const TutorialPointController* point : TutorialPointManager::Instance->TutorialPointList.at(waveIndex - 1)) {
    CreateMonster({.hp = stageMaxHp,
                   .tier = point->startTier,
                   .startPos = point->Owner().Position(),
                   .direction = point->Owner().Forward(),
                   .speed = point->startSpeed,
                   .isSummonFx = true});
  }
}

void EnemyManager::SpawnRandomCubes(int count, int waveIndex) {
  const float speed = UserConfig::Instance->GetCubeMoveSpeed(InGameManager::Instance->StageIndex, waveIndex);
  for (int i = 0; i < count; ++i) {
    const Vec3 direction = RandomDirection();
    // Later waves widen the range of tiers: wave 3 draws from 1 to 3, up to the cap of
    // cubeMaxTier.
    const int tier = std::min(Random().Range(1, waveIndex + 1), UserConfig::cubeMaxTier);
    CreateMonster({.hp = stageMaxHp,
                   .tier = tier,
                   .startPos = RandomBorderPoint(),
                   .direction = direction,
                   .speed = speed,
                   .isSummonFx = true});
  }
}

// The saved stage decides, even when a challenge is played at another.
void EnemyManager::SummonStageBosses() {
  const int stage = UserData::Instance->currentStage;
  if (InGameManager::Instance->IsSpecialMode) {
    SummonBoss(kDashBossIndex);
    // The draw starts just past Dash, so the second boss is of another kind.
    SummonBoss(Random().Range(kDashBossIndex + 1, NewestBossIndex(stage) + 1));
  } else {
    SummonBoss(BossAppearPattern(stage));
  }
}

void EnemyManager::SummonBoss(int bossIndex) {
  // An index outside 1 to 9 summons nothing and reports nothing.
  if (bossIndex < 1 || bossIndex > kGoldBossIndex) return;
  // Has to be a copy: the array is a temporary that is gone after this statement, so a reference
  // would dangle.
  const BossKind kind = BossesInOrder(*UserConfig::Instance)[bossIndex - 1];
  EnemyController* boss = Boss(kind.type);
  boss->SetEnemyInfo({.stageMaxHp = stageMaxHp,
                      .hp = stageMaxHp * kind.hpFactor,
                      .tier = Constants::bossTier,
                      .startPos = RandomBorderPoint(),
                      .speed = kind.speed,
                      .isSummonFx = true});
  AddEnemy(boss);
}

}  // namespace brakkon
