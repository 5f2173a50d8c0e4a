#pragma once

#include <gmock/gmock.h>

#include "support/run_moments.h"
#include "visit_test.h"

namespace brakkon {

// The real game, from the lobby of a returning player.
class RunScreensTest : public VisitTest {
 protected:
  static HeadlessOptions Android() { return {.platform = PlatformKind::Android}; }

  void LaunchAtWave(int wave, const UserData& record, const HeadlessOptions& options = {}) {
    Enter(record, options);
    StartAtWave(*game, *player, wave);
  }

  int Logged(const std::string& event) const { return std::ranges::count(game->analytics.events, event); }
  // Long enough for a scripted ad to play, or for the wait for one to be given up.
  void SitThroughAd() { game->Run(game->scripts.rewardedLoad.succeeds ? game->scripts.adLength + 0.5 : 6); }
};

}  // namespace brakkon
