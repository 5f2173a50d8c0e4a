#pragma once

#include "battle/in_game_manager.h"
#include "data/user_data.h"
#include "platform/core/engine.h"

namespace brakkon {

// Watches every frame of the main scene and throws as soon as something happens that never may.
class Referee : public System {
 public:
  void Step(Phase phase) override;

 private:
  static void CheckCurrencies();
  static void CheckPositions();
  void CheckPayments();
  bool MayPayOtherGold();

  RunId run{};
  UserData atRunStart;
  UserData lastFrame;
  double paidForRun = 0;
  bool wasExtraGoldWave = false;
  bool wasOfflineTimeSaved = false;
  DateTime lastOfflineTime;
  // Until when a screen that pays gold of its own may still do so.
  double otherGoldUntil = 0;
};

}  // namespace brakkon
