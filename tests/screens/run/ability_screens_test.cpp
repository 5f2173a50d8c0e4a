/*
 * Tests the screens that hand out or announce abilities: the choice of up to three at a wave, the
 * popup for newly unlocked ones and the starter offer after a lost run. Some tests call SetOnUI on
 * the screen itself to repeat a draw quickly, others get there by winning or losing through the
 * fixture, and what was granted is read from the tank.
 */
#include <set>

#include "run_screens_fixture.h"
#include "screens/run/ability_pool.h"
#include "screens/run/ability_select_ui_controller.h"
#include "screens/run/ability_unlock_ui_controller.h"
#include "screens/run/special_ability_ui_controller.h"
#include "screens/sprite_change_controller.h"

namespace brakkon {
namespace {

using testing::ElementsAre;
using enum AbilityType;

using PickTest = RunScreensTest;

// Grants by enum index, Heal included, which can still be offered once owned. An empty set grants
// the whole range.
void OwnAllBut(const std::set<AbilityType>& missing) {
  for (int index = 0; index < kRunAbilityCount; ++index) {
    if (const auto ability = static_cast<AbilityType>(index); !missing.contains(ability)) GrantAbility(ability);
  }
}

TEST_F(PickTest, OffersThreeDifferentAbilitiesOfThoseThatStageWaveAndTankAllow) {
  struct Case {
    int stage;
    int wave;
    TankType tank;
    size_t poolSize;
    AbilityType barred;
  };
  // Critical is owned throughout.
  constexpr Case kCases[] = {{1, 4, TankType::Destroyer, 10, Heal},     {1, 5, TankType::Destroyer, 11, Mine},
                             {1, 5, TankType::Gatling, 14, Critical},   {3, 5, TankType::Destroyer, 14, MinigunDrone},
                             {4, 5, TankType::Destroyer, 17, Icicle},   {11, 5, TankType::Destroyer, 23, Frenzy},
                             {12, 5, TankType::Destroyer, 26, Critical}};
  Enter(RecordAt(1));
  player->StartRun();
  GrantAbility(Critical);
  AbilitySelectUIController& pick = *AbilitySelectUIController::Instance;
  for (const Case& test : kCases) {
    // The tank is changed in the record alone, so the pool must be worked out afresh at each
    // SetOnUI.
    Record().selectedTankIndex = ToIndex(test.tank);
    std::set<AbilityType> seen;
    // With an even draw of 3 from 26, a given ability is missed 200 times running with a chance of
    // (23/26)^200, about 2 in 100 billion, so the abilities seen can stand for the pool.
    for (int draw = 0; draw < 200; ++draw) {
      pick.SetOnUI(test.stage, test.wave, false, {});
      ASSERT_EQ(std::set(pick.abilities.begin(), pick.abilities.end()).size(), 3u);
      seen.insert(pick.abilities.begin(), pick.abilities.end());
    }
    EXPECT_EQ(seen.size(), test.poolSize) << "stage " << test.stage << ", wave " << test.wave;
    EXPECT_FALSE(seen.contains(test.barred)) << "stage " << test.stage << ", wave " << test.wave;
  }
}

TEST_F(PickTest, OnlyConfirmingAChoiceClosesIt) {
  Enter(RecordAt(1));
  player->StartRun();
  player->WaitFor(Player::kPick);
  player->Back();
  player->Back();
  game->SetFocus(false);
  game->Run(0.5);
  EXPECT_FALSE(Player::CanTap("selectButton"));

  const std::vector<AbilityType> offers = Player::Offers();
  player->Tap("abilityButton0");
  // Replaces the first choice; nothing is granted until selectButton, and then just the last one
  // chosen.
  player->Tap("abilityButton2");
  player->Tap("selectButton");
  EXPECT_FALSE(Tank().IsAbilitySelected(offers[0]));
  EXPECT_TRUE(Tank().IsAbilitySelected(offers[2]));
  EXPECT_EQ(Driver().WaveIndex, 1);
  player->Back();
  EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(PickTest, WithFewAbilitiesLeftItOffersThoseAndThenHeal) {
  LaunchAtWave(1, RecordAt(12, 100));
  // Taken after the launch, when the first pick is already owned, and without Heal, so these two
  // are what the next pick has left.
  const auto unowned = [] {
    AbilityPool pool(12);
    pool.Remove({Heal});
    return std::set{pool.Draw(), pool.Draw()};
  }();
  OwnAllBut(unowned);
  WinWave(*game);
  game->Run(0.5);
  EXPECT_THAT(Player::Offers(), testing::UnorderedElementsAreArray(unowned));
  OwnAllBut({});
  EnterWave(*game, *player);
  WinWave(*game);
  game->Run(0.5);
  EXPECT_THAT(Player::Offers(), ElementsAre(Heal));
  player->Pick();
  EXPECT_EQ(Driver().WaveIndex, 3);
}

TEST_F(PickTest, TheUnlockPopupPresentsAStagesThreeAbilitiesInTurn) {
  Enter(RecordAt(6));
  AbilityUnlockUIController& popup = *AbilityUnlockUIController::Instance;
  popup.SetOnUI(5);
  // One SetOnUI presents the three; the same button moves on to the next and closes the popup
  // after the last.
  for (AbilityType ability : {FlameNova, Icicle, ThunderStorm}) {
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.abilityIconImage->SpriteIndex(), ToIndex(ability));
    player->Tap("AbilityUnlockUIController/okButton");
  }
  EXPECT_FALSE(popup.IsOpen());
}

class StarterOfferTest : public RunScreensTest {
 protected:
  // Loses a run and starts the next.
  AbilityType Reach(HeadlessOptions options) {
    LaunchAtWave(1, RecordAt(5), std::move(options));
    LoseTank(*game);
    player->StartRun();
    player->WaitFor("SpecialAbilityUIController");
    // Remembered before the ad, so that the tests can check this very ability afterwards.
    return SpecialAbilityUIController::Instance->abilityType;
  }
};

TEST_F(StarterOfferTest, OnTheDesktopItIsGrantedAtOnce) {
  const AbilityType offered = Reach({});
  player->Tap("adButton");
  player->WaitFor(Player::kPick);
  EXPECT_TRUE(Tank().IsAbilitySelected(offered));
  EXPECT_EQ(Record().adViewCount, 1);
  EXPECT_EQ(Logged("special_skill is_show=false"), 1);
}

TEST_F(StarterOfferTest, AnAdThatEndsAfterTheOfferWasClosedGrantsNothing) {
  const AbilityType offered = Reach(Android());
  player->Tap("adButton");
  player->Back();
  SitThroughAd();
  EXPECT_FALSE(Tank().IsAbilitySelected(offered));
  EXPECT_TRUE(Player::IsOn(Player::kPick));
  // Closing the offer has logged the refusal already; the late ad must not add a second entry.
  EXPECT_EQ(Logged("special_skill is_show=false"), 1);
  EXPECT_EQ(Logged("special_skill is_show=true"), 0);
}

}  // namespace
}  // namespace brakkon
