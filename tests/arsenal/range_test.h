#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "arsenal/damage.h"
#include "arsenal/tank_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "data/user_config.h"
#include "support/firing_range.h"
#include "support/records.h"

namespace brakkon {

// The Destroyer on the firing range, in the real game.
class RangeTest : public testing::Test {
 protected:
  static constexpr float kDamage = FiringRange::kDamage;
  static constexpr Vec3 kAhead{0, 0, 6};
  // In the arena, but out of the way of everything.
  static constexpr Vec3 kCorner{-13, 0, -10};

  static auto About(float value) { return testing::FloatNear(value, 0.01f); }
  static void Research(TalentType talent, int level = 1) { UserData::Instance->talentLevelList[talent] = level; }

  HeadlessGame game{Saved(RecordAt(1))};
  Player player{game};
  FiringRange range{game, player};
  TankController& tank = *TankController::Instance;
  UserConfig& config = *UserConfig::Instance;
};

}  // namespace brakkon
