#pragma once

#include "data/user_data.h"
#include "support/headless_game.h"

namespace brakkon {

// The record of a first launch, moved on to a stage, with every upgrade at a level.
UserData RecordAt(int stage, int upgradeLevel = 1);
// A late record that owns every tank and both escort slots, with plenty of every currency.
UserData RichRecord();

// Options that boot the real game for a player who has been here before, with that record and no notice left to see.
HeadlessOptions Saved(const UserData& record, HeadlessOptions options = {});

double ToDouble(UnlimitInt gold);

}  // namespace brakkon
