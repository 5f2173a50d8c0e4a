#include <set>

#include "data/constants.h"
#include "data/user_config.h"
#include "platform/ui/widget.h"
#include "run_screens_fixture.h"
#include "screens/run/in_game_gift_ui_controller.h"
#include "screens/run/pause_ui_controller.h"
#include "screens/slot_machine_roll.h"

namespace brakkon {
namespace {

using RewardType = InGameGiftUIController::RewardType;

class RouletteTest : public RunScreensTest {
 protected:
  // What a spin has brought in.
  struct Haul {
    int gems = 0;
    double gold = 0;
    std::vector<AbilityType> abilities;
  };

  static InGameGiftUIController& Roulette() { return *InGameGiftUIController::Instance; }

  void Reach(HeadlessOptions options = {}) {
    LaunchAtWave(3, RecordAt(5, 20), std::move(options));
    WinWaveWithGift(*game);
    player->WaitFor(Player::kRoulette);
  }

  // A fresh roulette, with nothing owned.
  void Reopen() {
    Tank().ResetTankState(InGameCameraController::AngleState::InGame);
    Tank().AbilityReset();
    Record().gem = 0;
    Record().unlimitGold = {};
    Roulette().SetOnUI(5, /*includeHeal=*/false, {});
  }

  Haul AwaitHaul() {
    EXPECT_TRUE(game->RunUntil([] { return !Roulette().roll->IsRolling(); }));
    return {Record().gem, Gold(), PauseUIController::Instance->abilityList};
  }

  static RewardType Highlighted() {
    const auto& slots = Roulette().giftRectTransform;
    const auto lit = std::ranges::find(slots, Roulette().roll->selectedImage->Position(), &Widget::Position);
    return static_cast<RewardType>(lit - slots.begin());
  }

  static void ExpectHighlightedPrize(const Haul& haul, bool givesAbilities) {
    const RewardType kind = Highlighted();
    const int amount = Constants::inGameGiftReward.at(ToIndex(kind));
    const bool isGems = kind <= RewardType::GemX10;
    const bool isAbility = kind >= RewardType::Heal;
    const double gold = isGems || isAbility ? 0 : ToDouble(UserConfig::Instance->GetHourGold(1, 20)) * amount / 60;
    std::vector<AbilityType> abilities;
    if (isAbility && givesAbilities)
      abilities = {kind == RewardType::Heal ? Roulette().healAbility : Roulette().ability};
    EXPECT_EQ(haul.gems, isGems ? amount : 0);
    EXPECT_NEAR(haul.gold, gold, gold * 1e-3);
    EXPECT_EQ(haul.abilities, abilities);
  }
};

TEST_F(RouletteTest, TheHighlightStopsOnThePrizeThatIsPaid) {
  Reach();
  std::set<RewardType> won;
  for (int spin = 0; spin < 60; ++spin) {
    Reopen();
    ASSERT_NE(Roulette().ability, Roulette().healAbility);
    player->Tap("rewardButton");
    ExpectHighlightedPrize(AwaitHaul(), /*givesAbilities=*/true);
    ASSERT_FALSE(Roulette().IsOpen());
    won.insert(Highlighted());
  }
  EXPECT_GE(won.size(), 6u);
}

TEST_F(RouletteTest, ASpinThatOutlivesItsRunPaysCurrencyButNoAbility) {
  Reach();
  std::set<bool> wasAbility;
  while (wasAbility.size() < 2) {
    Reopen();
    player->Tap("rewardButton");
    player->Back();
    Driver().FinishGame();
    Driver().StartWave(5, 1, false);
    ExpectHighlightedPrize(AwaitHaul(), /*givesAbilities=*/false);
    EXPECT_TRUE(Player::IsOn(Player::kPick));
    wasAbility.insert(Highlighted() >= RewardType::Heal);
  }
}

TEST_F(RouletteTest, OnAPhoneItSpinsAfterAWatchedAdAndLeadsToThePick) {
  Reach(Android());
  game->scripts.adIsWatchedToTheEnd = false;
  player->Tap("rewardButton");
  SitThroughAd();
  EXPECT_FALSE(Roulette().roll->IsRolling());

  game->scripts.adIsWatchedToTheEnd = true;
  player->Tap("rewardButton");
  SitThroughAd();
  EXPECT_TRUE(Roulette().roll->IsRolling());
  EXPECT_EQ(Logged("giftbox is_show=true"), 1);
  player->WaitFor(Player::kPick);
}

TEST_F(RouletteTest, ClosedWhileItsAdIsPendingItDoesNotSpin) {
  Reach(Android());
  player->Tap("rewardButton");
  player->Back();
  SitThroughAd();
  EXPECT_FALSE(Roulette().roll->IsRolling());
  EXPECT_TRUE(Player::IsOn(Player::kPick));
}

}  // namespace
}  // namespace brakkon
