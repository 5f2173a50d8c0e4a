#pragma once

#include <vector>

#include "battle/bosses/boss_base.h"
#include "battle/throttled_sound.h"

namespace brakkon {

class ParticleSystem;

// The boss of the extra gold wave. It cannot be destroyed; every hit knocks a coin out of it, and now and then a
// gear, which lie where they fall until the time is up and then fly to the tank.
class ExtraGoldBossController : public BossBase {
 public:
  ExtraGoldBossController();

  // Both on an object that stays active, since the boss has gone by the time they sound.
  AudioSource* gearGetSfx = nullptr;
  ThrottledSound coinGetSfx;

  // The time is up: it blows up, and its coins and gears outlast its return.
  void FinishExtraGoldWave();
  void AbsorbGold();

 private:
  void PrepareEntrance(EnemyInfo& info) override { info.direction = RandomDiagonal(); }
  void OnSummoned(const EnemyInfo& info) override;
  void OnHit() override;
  void OnDefeated() override;
  void OnReturned() override;
  void ClearLoot();

  std::vector<ParticleSystem*> goldPopFxList;
  std::vector<Object*> gearFxList;
  bool isPayingOut = false;
};

}  // namespace brakkon
