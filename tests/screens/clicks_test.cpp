#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/audio_output.h"
#include "scenes/sounds/sounds.h"
#include "support/run_moments.h"
#include "visit_test.h"

namespace brakkon {
namespace {

// Counts how often the interface's click is heard.
struct ClickCounter : AudioOutput {
  void Play(VoiceId, const AudioClip& clip, float, bool) override { clicks += clip == sound::kButton; }
  void Stop(VoiceId) override {}
  void SetGain(VoiceId, float) override {}
  void SetPaused(bool) override {}

  int clicks = 0;
};

class ClickTest : public VisitTest {
 protected:
  // The game plays into the counter until it ends.
  ~ClickTest() override { game.reset(); }

  ClickCounter counter;
};

TEST_F(ClickTest, EachButtonClicksOnceUnlessItIsMeantToBeSilent) {
  struct Case {
    std::string button;
    int clicks;
    std::function<void()> reach = {};
    int gems = 500;
    int escort = -1;
    std::string country = "US";
  };
  const auto after = [this](std::vector<std::string> buttons) { return [this, buttons] { Tap(buttons); }; };
  const auto paused = [this] {
    StartAtWave(*game, *player, 1);
    player->Tap("pauseButton");
  };
  const auto failedChallenge = [this] {
    Tap({"infiniteModeButton", "SpecialModeUIController/playButton"});
    player->shoots = player->moves = false;
    player->PlayToResult();
  };
  const std::vector<Case> cases = {
      {"playButton", 1},
      {"infiniteModeButton", 1},
      {"shopButton", 1},
      {"firstSubTankButton", 1},
      {"firstSubTankChangeButton", 1, {}, 500, ToIndex(TankType::Gatling)},
      {"technologyButton", 1},
      {"settingButton", 1},
      {"bonusButton", 1},
      {"adGiftButton", 1},
      {"gearInfoButton", 1},
      {"gemShopButton", 0},
      {"subTankAddButton", 1, after({"firstSubTankButton"})},
      {"subTankChangeButton", 1, after({"firstSubTankChangeButton"}), 500, ToIndex(TankType::Gatling)},
      {"secondTankLockedTabButton", 1, after({"firstSubTankButton"})},
      {"secondTankLockedTabButton", 0, after({"firstSubTankButton"}), 499},
      {"talentButton3", 1, after({"technologyButton"})},
      {"abilityIconButton0", 1, paused},
      {"resumeButton", 0, paused},
      {"retryButton", 1, failedChallenge},
      {"disagreeButton", 1, after({"settingButton", "gdprButton"}), 500, -1, "FR"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.button);
    UserData record = RecordAt(30);
    record.gem = test.gems;
    record.isFirstSlotUnlock = true;
    record.isTankUnlocked[TankType::Gatling] = true;
    record.firstSubTankIndex = test.escort;
    Enter(record, {.scripts = {.country = test.country}, .audio = &counter});
    if (test.reach) test.reach();
    const int before = counter.clicks;
    player->Tap(test.button);
    EXPECT_EQ(counter.clicks - before, test.clicks);
  }
}

}  // namespace
}  // namespace brakkon
