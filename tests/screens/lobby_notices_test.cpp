/*
 * Checks in which order and at which moment the queued lobby notices open, without a lobby. The
 * fixture steps the engine's clock and then the queue, and passes it a predicate that says whether
 * the lobby is bare. An opened notice puts its name in a list, which makes that predicate false
 * until Close empties it, so the list shows what is open.
 */
#include "screens/lobby/lobby_notices.h"

#include <gmock/gmock.h>

#include "platform/core/engine.h"

namespace brakkon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Kind = LobbyNotices::Kind;

// Each notice stands for a screen: it covers the lobby from its opening until the test closes it.
class LobbyNoticesTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      // Time moves before the queue is stepped, so a wait that ends with this frame is already
      // over when the queue looks.
      engine.Step(Time::kFixedStep);
      notices.Step([this] { return !isCovered && open.empty(); });
    }
  }
  Action Opens(std::string name) {
    // The name is captured by value, since the action runs long after this call has returned.
    return [this, name] { open.push_back(name); };
  }
  LobbyNotices::Finder Finds(std::string name) {
    return [this, name] { return Opens(name); };
  }
  // Closes the open notice, and lets the next one follow in the same frame, as a tap on its button does.
  std::string Close() {
    const std::string name = open.at(0);
    // Has to precede the step, or the predicate would still report a covered lobby. The engine is
    // not stepped here, so closing takes no time off a wait.
    open.clear();
    notices.Step([this] { return !isCovered && open.empty(); });
    return name;
  }

  Engine engine;
  LobbyNotices notices;
  std::vector<std::string> open;
  bool isCovered = false;
};

TEST_F(LobbyNoticesTest, OneOpensAtATimeInTheOrderOfTheirKindsAndOneWithNothingToTellIsPassedOver) {
  notices.Announce(Kind::FailedSave, Opens("failed save"));
  notices.Announce(Kind::OfflineEarnings, Opens("offline"));
  // Two ways of having nothing to tell: an action that opens no screen, and below it a finder that
  // returns an empty action. A single step passes over both and goes on to the next notice.
  notices.Announce(Kind::Consent, [] {});
  notices.Announce(Kind::Terms, Opens("terms"));
  notices.Announce(Kind::TankUnlock, {}, [] { return Action{}; });
  // Of the same kind as an earlier one, so the two keep the order of their announcement.
  notices.Announce(Kind::OfflineEarnings, Opens("offline again"));
  Frames(1);
  EXPECT_THAT(open, ElementsAre("terms"));
  Frames(30);
  EXPECT_THAT(open, ElementsAre("terms"));
  EXPECT_EQ(Close(), "terms");
  EXPECT_EQ(Close(), "offline");
  EXPECT_EQ(Close(), "offline again");
  EXPECT_EQ(Close(), "failed save");
  EXPECT_TRUE(notices.IsEmpty());
}

TEST_F(LobbyNoticesTest, ANoticeThatIsNotDueHoldsBackOnlyTheLaterKinds) {
  notices.Announce(Kind::FailedSave, Opens("failed save"));
  notices.Announce(Kind::TankUnlock, {.seconds = 0.1f}, Finds("tank"));
  Frames(1);
  EXPECT_THAT(open, IsEmpty()) << "the failed save waits for the tank";
  notices.Announce(Kind::Terms, Opens("terms"));
  Frames(1);
  EXPECT_THAT(open, ElementsAre("terms"));

  // A notice is found when it is due, whatever covers the lobby then, and opens in its turn.
  bool isFound = false;
  notices.Announce(Kind::AbilityUnlock, {.seconds = 0.1f}, [&] {
    isFound = true;
    return Opens("ability");
  });
  // The wait of 0.1 s ends on the sixth frame: five pass without a finding, and the next one
  // brings it.
  Frames(5);
  EXPECT_FALSE(isFound) << "the frame of its announcement does not count";
  Frames(1);
  EXPECT_TRUE(isFound);
  EXPECT_EQ(Close(), "terms");
  EXPECT_EQ(Close(), "tank");
  EXPECT_EQ(Close(), "ability");
  EXPECT_EQ(Close(), "failed save");
}

TEST_F(LobbyNoticesTest, NothingOpensOverAnotherScreenAndGameTimeWaitsStandStillInAPause) {
  isCovered = true;
  notices.Announce(Kind::TankUnlock, {.seconds = 0.5f}, Finds("tank"));
  notices.Announce(Kind::OfflineEarnings, {.seconds = 0.5f, .isRealTime = true}, Finds("offline"));
  // At scale 0 the tank's wait stands still, while the real-time wait for the earnings runs out
  // within the 60 frames.
  Time::SetScale(0);
  Frames(60);
  Time::SetScale(1);
  isCovered = false;
  Frames(1);
  EXPECT_THAT(open, ElementsAre("offline")) << "found in the pause, and opened as soon as nothing covers the lobby";
  Close();
  // With the frame before the closing and the one below, this makes 30 frames, the 0.5 s of game
  // time that the tank waits.
  Frames(28);
  EXPECT_THAT(open, IsEmpty());
  Frames(1);
  EXPECT_THAT(open, ElementsAre("tank"));
}

TEST_F(LobbyNoticesTest, AFindingMayAnnounceMore) {
  // Terms are announced from inside a finder and still open before the ability that was being
  // found, because the order of kinds decides.
  notices.Announce(Kind::AbilityUnlock, {}, [this] {
    notices.Announce(Kind::Terms, Opens("terms"));
    notices.Announce(Kind::FailedSave, Opens("failed save"));
    return Opens("ability");
  });
  Frames(1);
  EXPECT_EQ(Close(), "terms");
  EXPECT_EQ(Close(), "ability");
  EXPECT_EQ(Close(), "failed save");
}

}  // namespace
}  // namespace brakkon
