/*
 * Checks at the end of each frame that currencies, positions and payments keep the game's rules,
 * and throws at the first breach. Payments need memory: the record at the start of the run, the
 * record of the previous frame and the gold paid since. Gold from other sources is told apart by
 * watching screens, the extra wave, the offline stamp and the ad count, so a new source of gold
 * during a run has to be made known there too.
 */
#include "playtest/referee.h"

#include <stdexcept>
#include <utility>

#include "arsenal/tank_controller.h"
#include "battle/enemy_manager.h"
#include "data/user_config.h"
#include "platform/core/world.h"
#include "platform/ui/queries.h"
#include "support/player.h"
#include "support/records.h"

namespace brakkon {
namespace {

// Going through every object is dear, and a position that is not a number stays so.
constexpr int kFramesBetweenSweeps = 120;
// A roulette spin may outlast its screen by this long.
constexpr double kLongestSpin = 15;
// Gold is held to seven digits.
constexpr double kGoldPrecision = 1e-5;

// The fault is passed as a view and becomes a string only on failure, as these checks run every
// frame.
void Require(bool holds, std::string_view fault) {
  if (!holds) throw std::runtime_error(std::string(fault));
}

void RequireFinite(const Object& object) {
  // One test covers three numbers: a NaN or an infinity in any of them carries over into the sum,
  // and opposite infinities add up to NaN.
  const Vec3 position = object.Position();
  if (!std::isfinite(position.x + position.y + position.z))
    throw std::runtime_error("the position of \"" + object.name + "\" is not finite");
}

}  // namespace

void Referee::Step(Phase phase) {
  if (phase != Phase::EndOfFrame || !InGameManager::Instance) return;
  CheckCurrencies();
  CheckPositions();
  CheckPayments();
}

void Referee::CheckCurrencies() {
  const UserData& record = *UserData::Instance;
  Require(record.gem >= 0 && record.gear >= 0, "gems or gears are negative");
  Require(record.unlimitGold.number >= 0 && std::isfinite(record.unlimitGold.number), "gold is negative or not finite");
}

void Referee::CheckPositions() {
  // With absolute values one comparison covers both sides, since the arena is centred on the
  // origin. The limits hold only while a run is on.
  const Vec3 tank = glm::abs(TankController::Instance->Owner().Position());
  Require(!InGameManager::Instance->IsRunOn() ||
              (tank.x <= InGameManager::kMapWidth && tank.z <= InGameManager::kMapHeight),
          "the tank is outside the arena");
  for (const EnemyController* enemy : EnemyManager::Instance->EnemyList) RequireFinite(enemy->Owner());
  // Enemies have been checked above in every frame; the rest of the world waits for each 120th.
  if (Time::Frame() % kFramesBetweenSweeps != 0) return;
  for (const auto& object : Engine::Get<World>().Objects()) {
    if (object->IsActive()) RequireFinite(*object);
  }
}

// Also updates what it remembers, so it has to be called once in every checked frame, even between
// runs.
bool Referee::MayPayOtherGold() {
  for (const char* screen : {Player::kRoulette, "OfflineGoldUIController", "GoldShopUIController"}) {
    // Renewed in each frame in which the screen is shown: one last seen at second 100 excuses
    // payments until second 115.
    if (IsCanvasShown(screen)) otherGoldUntil = Time::Elapsed() + kLongestSpin;
  }
  const bool extraWaveEnded =
      std::exchange(wasExtraGoldWave, InGameManager::Instance->IsExtraGoldWave) && !wasExtraGoldWave;
  // An absence is paid as it is measured, also during a run, and that clears the stamp of the offline time; when a
  // leave measures it, the leave stamps anew at once.
  const bool stampCleared =
      std::exchange(wasOfflineTimeSaved, UserData::GetIsOfflineTimeSaved()) && !wasOfflineTimeSaved;
  // Catches an absence that replaces one stamp with another within a frame, where the flag above
  // looks unchanged.
  const DateTime stamp = UserData::GetOfflineTime();
  const bool absencePaid = stampCleared || std::exchange(lastOfflineTime, stamp) != stamp;
  return extraWaveEnded || absencePaid || Time::Elapsed() < otherGoldUntil ||
         UserData::Instance->adViewCount != lastFrame.adViewCount;
}

void Referee::CheckPayments() {
  const InGameManager& game = *InGameManager::Instance;
  const UserData& record = *UserData::Instance;
  // Asked before lastFrame is overwritten below, because it compares the ad count with that of the
  // previous frame.
  const bool mayPayOtherGold = MayPayOtherGold();
  // Outside a run, and in the first frame of a new one, the starting point moves along and nothing
  // is counted.
  if (!game.IsRunOn() || !game.IsCurrent(run)) {
    run = game.CurrentRun();
    atRunStart = record;
    paidForRun = 0;
  } else if (!mayPayOtherGold) {
    // Only gains count. Gold that goes from 100 to 150 and then to 120 adds 50, so spending cannot
    // hide a payment.
    paidForRun += std::max(0.0, ToDouble(record.unlimitGold) - ToDouble(lastFrame.unlimitGold));
  }
  lastFrame = record;

  // A run may clear one stage or one challenge, not both: going from stage 12 to 13 gives 1, and a
  // challenge clear on top would make 2.
  Require(
      record.currentStage - atRunStart.currentStage + record.specialModeClearCount - atRunStart.specialModeClearCount <=
          1,
      "a clear was counted twice");
  if (paidForRun == 0) return;
  const UserConfig& config = *UserConfig::Instance;
  const float income = config.GetGoldMultiplay(record.upgradeLevel[UpgradeType::Gold]);
  // The triple bonus is asked first and wins if both are on; the two do not multiply.
  const int boost = game.IsTripleBonus ? 3 : game.IsDoubleBonus ? 2 : 1;
  const double due = ToDouble(config.GetTotalGold(atRunStart.currentStage, game.EarnedGold * income)) * boost;
  // Large sums are rounded, so the allowance grows with the gold owned: with 1,000,000 in hand and
  // 500 due, payments up to 511 pass.
  Require(paidForRun <= due + ToDouble(record.unlimitGold) * kGoldPrecision + 1, "a run was paid more than it earned");
}

}  // namespace brakkon
