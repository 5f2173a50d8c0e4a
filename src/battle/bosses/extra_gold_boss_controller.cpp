/*
 * Runs a boss that pays out on hits instead of dying. OnHit credits the gold or gear at once, so
 * the loot on the ground is only for show, and remembers its effects in two lists. AbsorbGold
 * sends what the lists hold to the tank, and ClearLoot empties them. isPayingOut decides whether
 * the loot survives the boss's return, so FinishExtraGoldWave must come before that return.
 */
#include "battle/bosses/extra_gold_boss_controller.h"

#include "arsenal/tank_controller.h"
#include "battle/fx_manager.h"
#include "battle/in_game_manager.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"
#include "platform/graphics/particle_system.h"

namespace brakkon {
namespace {

constexpr float kSplitStep = 0.18f;
constexpr float kGearChance = 0.005f;
constexpr Color kGoldEmission{0.4f, 0.35f, 0, 1};
constexpr float kLootSpeed = 30;
// Covers the wait for the absorb and the longest flight.
constexpr float kPayoutTime = 3;

// The pools hand their members out again and again.
template <class T>
void Remember(std::vector<T*>& list, T* item) {
  // A second entry for the same item would give it two flights and two arrival sounds.
  if (std::ranges::find(list, item) == list.end()) list.push_back(item);
}

Vec3 RandomInUnitCircle() {
  const Quat turn = Yaw(Random().Range(0.0f, 360.0f));
  // The square root spreads the points evenly over the disc. Without it half of them would fall
  // within radius 0.5, a quarter of the area; with it, half fall within about 0.71.
  return turn * kForward * std::sqrt(Random().Value());
}

void FlyToTank(Object& loot, Action onArrival) {
  Object& tank = TankController::Instance->Owner();
  // The duration is fixed by the distance at launch: 15 units take 0.5 seconds, even if the tank
  // moves meanwhile.
  Tween(loot).Follow(tank, {.duration = Distance(loot.Position(), tank.Position()) / kLootSpeed,
                            .ease = Ease::InQuad,
                            .onComplete = std::move(onArrival)});
}

void PutOut(ParticleSystem& coin) {
  coin.Stop();
  coin.Clear();
}

}  // namespace

ExtraGoldBossController::ExtraGoldBossController()
    : BossBase({.splitStep = kSplitStep, .playsSplitFx = true, .flashesOnContact = true}) {}

void ExtraGoldBossController::OnSummoned(const EnemyInfo& /*info*/) {
  // Loot of an earlier payout may still be listed, because AbsorbGold does not empty the lists.
  ClearLoot();
  isPayingOut = false;
  SetBaseColor(kWhite, kGoldEmission);
}

void ExtraGoldBossController::OnHit() {
  const Vec3 spot = CurrentPosition + RandomInUnitCircle();
  Remember(goldPopFxList, FxManager::Instance->PlayGoldPopFx(spot));
  InGameManager::Instance->AddExtraGold();
  if (!Random().Chance(kGearChance)) return;
  InGameManager::Instance->AddExtraGear();
  Remember(gearFxList, FxManager::Instance->PlayGearPopFx(spot));
}

void ExtraGoldBossController::OnDefeated() {
  // Refilling the hit points here is what keeps the boss indestructible.
  hp = summonHp = maxHp;
  SetHpText(hp, true);
}

void ExtraGoldBossController::FinishExtraGoldWave() {
  isPayingOut = true;
  FxManager::Instance->PlayBossExplosionFx(CurrentPosition, kExplosionScale);
  PlayDeathSound();
}

void ExtraGoldBossController::OnReturned() {
  if (!isPayingOut) return ClearLoot();
  // The player may still leave before the loot has flown, and it must not be left lying in the lobby.
  const auto clearIfRunEnded = [this, run = InGameManager::Instance->CurrentRun()](float) {
    // The run is captured when the boss returns, and this compares it on each update for three
    // seconds.
    if (!InGameManager::Instance->IsCurrent(run)) ClearLoot();
  };
  Tween(Owner()).Timer({.duration = kPayoutTime, .onUpdate = clearIfRunEnded});
}

void ExtraGoldBossController::AbsorbGold() {
  for (ParticleSystem* coin : goldPopFxList) {
    FlyToTank(coin->Owner(), [this, coin] {
      PutOut(*coin);
      coin->Owner().Find("Pop")->Get<ParticleSystem>()->Play();
      coinGetSfx.Play();
    });
  }
  for (Object* gear : gearFxList) {
    FlyToTank(*gear, [this, gear] {
      gear->SetActive(false);
      gearGetSfx->PlayOneShot();
    });
  }
}

void ExtraGoldBossController::ClearLoot() {
  // The lists are emptied first, then each flight is cancelled so that its arrival effect and
  // sound do not follow.
  for (ParticleSystem* coin : std::exchange(goldPopFxList, {})) {
    Tween(coin->Owner()).Cancel();
    PutOut(*coin);
  }
  for (Object* gear : std::exchange(gearFxList, {})) {
    Tween(*gear).Cancel();
    gear->SetActive(false);
  }
}

}  // namespace brakkon
