/*
 * Moves cubes between a pool and the list of live enemies, and reports when that list runs empty.
 * Awake fills the pool, CreateMonster takes a cube out and lists it, and RemoveEnemy brings it
 * back. Both ways of removing an enemy end in the test for an empty list, so anything that is to
 * keep the wave going must be listed before the removal.
 */
#include "battle/enemy_manager.h"

#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/boss_explosion_controller.h"
#include "battle/bosses/extra_gold_boss_controller.h"
#include "battle/in_game_manager.h"
#include "data/user_config.h"
#include "data/user_data.h"
#include "platform/core/random.h"

namespace brakkon {
namespace {

constexpr int kPoolSize = 150;
constexpr Vec3 kParkingPlace{100, 0, 0};
constexpr float kChaserReviveDistance = 10;

void RollBuffTalent() {
  constexpr TalentType kTalent = TalentType::ReinforceBuffSystem;
  if (UserData::Instance->GetTalentLevel(kTalent) < 1) return;
  // The stat is a percentage: 15 gives a chance of 0.15.
  if (!Random().Chance(UserConfig::Instance->GetTechnologyStat(kTalent) * 0.01f)) return;
  TankController& tank = *TankController::Instance;
  tank.TankWeapon->SetOnFrenzy();
  tank.TankWeapon->SetOnRampage();
  tank.SetOnEscapeSystem();
}

ExtraGoldBossController& GoldBoss(EnemyManager& enemies) {
  // The cast is unchecked, so the ExtraGold slot must be filled, and with an object of this type.
  return static_cast<ExtraGoldBossController&>(*enemies.Boss(EnemyManager::BossType::ExtraGold));
}

}  // namespace

void EnemyManager::Awake() {
  BecomeInstance();
  for (int i = 0; i < kPoolSize; ++i) reserveEnemyList.push_back(NewCube());
}

EnemyController* EnemyManager::NewCube() {
  Object& cube = Instantiate(enemyPrefab, {.parent = &Owner(), .position = kParkingPlace});
  cube.SetActive(false);
  return cube.Get<EnemyController>();
}

EnemyController* EnemyManager::CreateMonster(EnemyInfo info) {
  if (reserveEnemyList.empty()) reserveEnemyList.push_back(NewCube());
  // Cubes leave at the front and return at the back, so the one that has rested longest is used
  // next.
  EnemyController* cube = reserveEnemyList.front();
  reserveEnemyList.pop_front();
  // Has to be in place before SetEnemyInfo, which works out the colour from it.
  info.stageMaxHp = stageMaxHp;
  cube->SetEnemyInfo(info);
  EnemyList.push_back(cube);
  return cube;
}

void EnemyManager::AddEnemy(EnemyController* enemy) {
  if (std::ranges::find(EnemyList, enemy) == EnemyList.end()) EnemyList.push_back(enemy);
}

void EnemyManager::RemoveEnemy(EnemyController* enemy) {
  // A cube that is no longer listed is not pooled again; twice in the pool, it could be handed out
  // as two enemies.
  if (std::erase(EnemyList, enemy) > 0) {
    reserveEnemyList.push_back(enemy);
    InGameManager::Instance->ProcessInGameGift(enemy->CurrentPosition);
  }
  FinishWaveIfEmpty();
  RollBuffTalent();
}

void EnemyManager::RemoveEnemyWithoutReturn(EnemyController* enemy) {
  std::erase(EnemyList, enemy);
  FinishWaveIfEmpty();
}

void EnemyManager::FinishWaveIfEmpty() {
  if (EnemyList.empty()) InGameManager::Instance->ProcessWaveFinish();
}

// Each ReturnEnemy must take its enemy off the list, or this loop would not end.
void EnemyManager::EnemyReset() {
  while (!EnemyList.empty()) EnemyList.front()->ReturnEnemy();
}

void EnemyManager::AddEliminateCount() { InGameManager::Instance->AddEliminateCount(1); }

void EnemyManager::PlayBossDeathSfx() {
  Invoke(BossExplosionController::kBurstDelay, [this] { bossDeathSfx->Play(); });
}

void EnemyManager::CheckChaserBossEmergencyRepair() {
  EnemyController& chaser = *Boss(BossType::Chaser);
  const Vec3 tank = TankController::Instance->CurrentPosition;
  if (!chaser.IsEnabled || Distance(chaser.CurrentPosition, tank) >= kChaserReviveDistance) return;
  const Vec3 towardsCentre = Normalize(-tank);
  // Puts the chaser 10 units from the tank on the side of the arena's origin: with the tank at
  // (30, 0, 0) it lands at (20, 0, 0). A tank on the origin itself has no such side, so +z is
  // used.
  chaser.MoveTo(tank + (towardsCentre == kZero ? kForward : towardsCentre) * kChaserReviveDistance);
}

void EnemyManager::AbsorbExtraBossGold() { GoldBoss(*this).AbsorbGold(); }

void EnemyManager::ExtraBossClear() { GoldBoss(*this).FinishExtraGoldWave(); }

}  // namespace brakkon
