/*
 * Tests the gift roulette and the roll that drives its highlight. Reach plays a run up to the
 * roulette; Reopen resets what the player owns and opens the screen again, which lets a test spin
 * dozens of times in one game. After a spin AwaitHaul collects what came in, and
 * ExpectHighlightedPrize works out from the highlighted slot what should have. The last tests
 * follow the ad, the close button and the Back key.
 */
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
    // Abilities, gems and gold must be cleared here, since AwaitHaul reads totals and takes them
    // for the winnings.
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

  // The highlight sits exactly on a slot, so equal positions identify it, and the slot's index
  // doubles as the RewardType.
  static RewardType Highlighted() {
    const auto& slots = Roulette().giftRectTransform;
    const auto lit = std::ranges::find(slots, Roulette().roll->selectedImage->Position(), &Widget::Position);
    return static_cast<RewardType>(lit - slots.begin());
  }

  static void ExpectHighlightedPrize(const Haul& haul, bool givesAbilities) {
    const RewardType kind = Highlighted();
    const int amount = Constants::inGameGiftReward.at(ToIndex(kind));
    // Relies on the order of RewardType: gems up to GemX10, abilities from Heal on, gold in
    // between.
    const bool isGems = kind <= RewardType::GemX10;
    const bool isAbility = kind >= RewardType::Heal;
    // For gold the amount counts minutes: 30 would pay half of the hourly gold.
    const double gold = isGems || isAbility ? 0 : ToDouble(UserConfig::Instance->GetHourGold(1, 20)) * amount / 60;
    std::vector<AbilityType> abilities;
    if (isAbility && givesAbilities)
      abilities = {kind == RewardType::Heal ? Roulette().healAbility : Roulette().ability};
    EXPECT_EQ(haul.gems, isGems ? amount : 0);
    // The tolerance scales with the expected gold, so a prize of another kind allows no gold
    // whatever.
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

TEST_F(RouletteTest, OffersTwoDifferentAbilitiesOfRowsThatTheStageHasUnlocked) {
  using enum AbilityType;
  // The row of a stage opens only once that stage has been cleared.
  const std::set<AbilityType> locked{FlameNova,        Icicle,  ThunderStorm, Shuriken, RevolveShuriken,
                                     BouncingShuriken, Rampage, EscapeSystem, Frenzy};
  Reach();
  Tank().AbilityReset();
  for (const int stage : {4, 5}) {
    std::set<AbilityType> offered;
    for (int opening = 0; opening < 100; ++opening) {
      Roulette().SetOnUI(stage, /*includeHeal=*/false, {});
      ASSERT_NE(Roulette().ability, Roulette().healAbility);
      offered.insert({Roulette().ability, Roulette().healAbility});
    }
    SCOPED_TRACE(stage);
    // With includeHeal false, the healAbility slot must hold some other ability.
    EXPECT_FALSE(offered.contains(Heal));
    for (const AbilityType ability : offered) EXPECT_FALSE(locked.contains(ability)) << ToIndex(ability);
    EXPECT_TRUE(offered.contains(MinigunDrone));
  }
}

// Research draws its talent with the same roll.
TEST_F(RouletteTest, ARollMakesFortyFiveToFiftyFourMovesSlowsDownAndBlinksBeforeItsGrant) {
  Reach();
  SlotMachineRoll& roll = *Roulette().roll;
  const double frame = Time::kFixedStep;
  std::set<size_t> counts;
  // Over 40 spins the eight slots win five times each, so the landing is checked for every slot.
  for (int spin = 0; spin < 40; ++spin) {
    double now = 0;
    double grantedAt = -1;
    double finishedAt = -1;
    SlotMachineRoll::Plan plan{
        .winner = spin % 8, .grant = [&] { grantedAt = now; }, .finish = [&] { finishedAt = now; }};
    for (int slot = 0; slot < 8; ++slot) plan.slots.push_back({10.0f * slot, 0});
    // Copied now, because the plan is moved into Roll.
    const Vec2 winner = plan.slots[plan.winner];
    roll.Roll(std::move(plan));
    std::vector<double> moves;
    Vec2 at = roll.selectedImage->Position();
    while (finishedAt < 0 && now < 30) {
      game->Step();
      now += frame;
      // Moves are noticed by a changed position and timed in whole frames, hence the tolerance of
      // one and a half frames below.
      if (roll.selectedImage->Position() == at) continue;
      moves.push_back(now);
      at = roll.selectedImage->Position();
    }
    ASSERT_GE(moves.size(), 45u);
    ASSERT_LE(moves.size(), 54u);
    counts.insert(moves.size());
    EXPECT_EQ(at, winner);
    EXPECT_NEAR(moves[1] - moves[0], 0.05, frame * 1.5);
    // Slowed from the start's 0.05 s to about 0.37 s, short of the longest wait.
    const double q = (moves.size() - 1.0) / moves.size();
    // With 50 moves q is 0.98, which gives 0.05 + 0.65 * 0.9604 - 0.3, about 0.374 s.
    EXPECT_NEAR(moves.back() - moves[moves.size() - 2], 0.05 + 0.65 * q * q - 0.3, frame * 1.5);
    EXPECT_NEAR(grantedAt - moves.back(), 1.0, frame * 1.5);
    EXPECT_NEAR(finishedAt - grantedAt, 0.3, frame * 1.5);
    EXPECT_TRUE(roll.selectedImage->Owner().IsActiveSelf());
  }
  // 45 to 54 leaves ten possible counts; at least half of them must turn up in 40 spins.
  EXPECT_GE(counts.size(), 5u);
}

TEST_F(RouletteTest, ASpinThatOutlivesItsRunPaysCurrencyButNoAbility) {
  Reach();
  std::set<bool> wasAbility;
  // Spins on until an ability and a currency prize have both been seen, as the two are treated
  // differently.
  while (wasAbility.size() < 2) {
    Reopen();
    player->Tap("rewardButton");
    player->Back();
    // Ends the run under the spinning roulette and starts another, whose ability list must stay
    // empty.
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
  // The skipped ad has logged nothing as shown, so the two taps make one entry.
  EXPECT_EQ(Logged("giftbox is_show=true"), 1);
  player->WaitFor(Player::kPick);
}

TEST_F(RouletteTest, SkippingPaysNothingAndLeadsToThePick) {
  Reach();
  const int gems = Record().gem;
  player->Tap("InGameGiftUIController/closeButton");
  player->WaitFor(Player::kPick);
  EXPECT_EQ(Logged("giftbox is_show=false"), 1);
  EXPECT_FALSE(Roulette().roll->IsRolling());
  EXPECT_EQ(Record().gem, gems);
}

TEST_F(RouletteTest, ClosedWhileItsAdIsPendingItDoesNotSpin) {
  Reach(Android());
  player->Tap("rewardButton");
  player->Back();
  // The ad gets its full time here, but the roulette it was meant for is closed.
  SitThroughAd();
  EXPECT_FALSE(Roulette().roll->IsRolling());
  EXPECT_TRUE(Player::IsOn(Player::kPick));
}

}  // namespace
}  // namespace brakkon
