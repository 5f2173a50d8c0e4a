/*
 * Tests the twin sticks, the HUD and the pause screen in a running fight. Fingers are simulated
 * with Press, Drag and Release under an id each, so two can be down at once, and keys go through
 * Input. Pausing is mostly judged by the time scale, 0 while paused and 1 in the fight. Where a
 * wave has to end at once, some tests clear the enemies and call ProcessWaveFinish instead of
 * fighting.
 */
#include "arsenal/tank_model_controller.h"
#include "arsenal/tank_weapon_controller.h"
#include "battle/enemy_manager.h"
#include "data/android_back_button_manager.h"
#include "data/user_config.h"
#include "platform/ui/layout.h"
#include "platform/ui/text.h"
#include "platform/ui/widget.h"
#include "run_screens_fixture.h"
#include "screens/run/game_hud_controller.h"
#include "screens/run/joypad_ui_controller.h"
#include "screens/run/offscreen_indicator_ui_controller.h"
#include "screens/run/pause_ui_controller.h"

namespace brakkon {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

using SticksTest = RunScreensTest;
using HudTest = RunScreensTest;
using PauseTest = RunScreensTest;

constexpr Vec2 kLeftThumb{300, 300};
constexpr Vec2 kRightThumb{900, 300};

bool IsAiming() { return TankController::Instance->TankWeapon->attackDirImage->IsActiveSelf(); }

TEST_F(SticksTest, TwoThumbsDriveAndAimAtOnceAndLettingGoStops) {
  LaunchAtWave(1, RecordAt(1));
  const VirtualStick& stick = JoypadUIController::Instance->moveStick;
  game->Press(kLeftThumb, 1);
  game->Press(kRightThumb, 2);
  game->Run(0.2);
  // Touching alone does nothing; a stick needs a drag away from where the finger came down.
  EXPECT_EQ(Tank().Owner().Position(), kZero);
  EXPECT_FALSE(IsAiming());

  game->Drag(kLeftThumb + Vec2(200, 0), 1);
  // Ten pixels suffice for aiming, and the turret takes the full direction however short the drag.
  game->Drag(kRightThumb + Vec2(0, -10), 2);
  game->Run(0.3);
  // The finger is 200 away, but the knob stops at kRadius from where it came down.
  EXPECT_NEAR(Length(stick.fingerPointUI->ScreenCenter() - kLeftThumb - Vec2(VirtualStick::kRadius, 0)), 0, 0.01);
  EXPECT_GT(Tank().Owner().Position().x, 0.5f);
  EXPECT_NEAR(Tank().Owner().Position().z, 0, 1e-3);
  EXPECT_EQ(Tank().TankModel->turretDirection, -kForward);
  EXPECT_TRUE(IsAiming());

  game->Release(kLeftThumb, 1);
  game->Release(kRightThumb, 2);
  game->Step();
  const Vec3 stop = Tank().Owner().Position();
  EXPECT_FALSE(IsAiming());
  game->Run(0.3);
  EXPECT_EQ(Tank().Owner().Position(), stop);
}

TEST_F(SticksTest, ADestroyedTankNeitherDrivesNorAims) {
  LaunchAtWave(1, RecordAt(1));
  game->Press(kLeftThumb, 1);
  game->Press(kRightThumb, 2);
  game->Drag(kLeftThumb + Vec2(100, 0), 1);
  game->Drag(kRightThumb + Vec2(0, 100), 2);
  game->Run(0.2);
  ASSERT_TRUE(IsAiming());
  DestroyTank(*game);
  const Vec3 wreck = Tank().Owner().Position();
  game->Drag(kLeftThumb + Vec2(0, 100), 1);
  game->Drag(kRightThumb + Vec2(100, 0), 2);
  game->Run(0.3);
  EXPECT_EQ(Tank().Owner().Position(), wreck);
  // Still the direction of the drag before the wreck; the later one to the right is ignored.
  EXPECT_EQ(Tank().TankModel->turretDirection, kForward);
  EXPECT_FALSE(IsAiming());
}

TEST_F(SticksTest, AThumbLeftDownIsLetGoBetweenWavesButAHeldKeyTakesHoldAgain) {
  LaunchAtWave(1, RecordAt(1));
  game->Press(kRightThumb, 2);
  game->Drag(kRightThumb + Vec2(50, 0), 2);
  Engine::Get<Input>().SetKeyDirection(KeyStick::Move, {0, -1});
  game->Run(0.2);
  WinWave(*game);
  EnterWave(*game, *player);
  // This finger was not lifted, but the change of wave has taken the stick from it, so moving it
  // must not aim.
  game->Drag(kRightThumb + Vec2(60, 0), 2);
  game->Run(0.2);
  EXPECT_FALSE(IsAiming());
  EXPECT_LT(Tank().Owner().Position().z, -0.5f);
}

TEST_F(HudTest, BoostsRunDownOnlyDuringTheFight) {
  UserData record = RecordAt(1);
  record.remainDoubleTime = 100;
  // 25 hours and 3.9 seconds. The text drops the whole day and begins 01:00:0; the 3 seconds or so
  // that pass before the check leave it just above the hour.
  record.remainTripleTime = 90003.9f;
  LaunchAtWave(1, record);
  EXPECT_THAT(VisibleTexts(Player::kHud), IsSupersetOf({"STAGE 1", "WAVE 1"}));
  EXPECT_THAT(VisibleTexts(Player::kHud), Contains(testing::StartsWith("01:00:0")));
  EXPECT_NEAR(Record().remainDoubleTime, 96.9, 0.2);

  WinWave(*game);
  const float left = Record().remainDoubleTime;
  game->Run(2);
  EXPECT_EQ(Record().remainDoubleTime, left);
}

TEST_F(HudTest, ArrowsPointToTheLastFewEnemiesOnly) {
  LaunchAtWave(9, RecordAt(20, 200));
  OffscreenIndicatorUIController* markers = nullptr;
  for (Canvas* canvas : ShownCanvases()) {
    if (!markers) markers = canvas->Owner().Get<OffscreenIndicatorUIController>();
  }
  const auto arrows = [&](size_t enemyCount) {
    // The list can only shrink here, so the calls below go from 6 to 5 to 2. ReturnEnemy has to
    // take the enemy off the list, or the loop would not end.
    std::vector<EnemyController*>& enemies = EnemyManager::Instance->EnemyList;
    while (enemies.size() > enemyCount) enemies.back()->ReturnEnemy();
    for (EnemyController* enemy : enemies) enemy->Owner().SetPosition({-100, 0, 0});
    markers->Update();
    return std::ranges::count_if(markers->indicators, [](const Widget* arrow) {
      // -640 is the left edge, where the arrows for enemies far to the left must sit.
      return arrow->Owner().IsActive() && std::abs(arrow->Position().x + 640) < 0.01f;
    });
  };
  EXPECT_EQ(arrows(6), 0);
  EXPECT_EQ(arrows(5), 5);
  EXPECT_EQ(arrows(2), 2);
}

TEST_F(HudTest, TheExtraGoldBannerBlocksPausingAndLeavesNothingBehindForAChallenge) {
  LaunchAtWave(InGameManager::kBossWave, RecordAt(4, 50));
  EnemyManager::Instance->EnemyReset();
  Driver().ProcessWaveFinish();
  game->Run(1);
  player->Back();
  EXPECT_FALSE(Player::CanTap("pauseButton"));
  EXPECT_EQ(Time::Scale(), 1);

  // Back does not pause under the banner, but losing focus does, and that opens the way to
  // exitButton.
  game->SetFocus(false);
  player->Tap("PauseUIController/exitButton");
  Driver().StartSpecialModeWave(ModeLevel::Easy);
  EnterWave(*game, *player, 8);
  const GameHudController& hud = *GameHudController::Instance;
  EXPECT_TRUE(hud.hpUI->IsActive());
  EXPECT_FALSE(hud.extraGoldModeTimeUI->IsActive());
  EXPECT_THAT(VisibleTexts(Player::kHud), Contains("WAVE 3"));
  EXPECT_TRUE(hud.pauseButton->IsInteractable());
}

TEST_F(HudTest, EachWaveBannerNamesItsWaveTheExtraGoldOneToo) {
  LaunchAtWave(InGameManager::kBossWave, RecordAt(4, 50));
  // The banner does not repeat the number passed: 0 reads WAVE 11 for the extra gold wave, and 8
  // in the challenge reads WAVE 3.
  const auto bannerOf = [&](int wave) {
    EnterWave(*game, *player, wave);
    return GameHudController::Instance->waveText->text;
  };
  EnemyManager::Instance->EnemyReset();
  Driver().ProcessWaveFinish();
  game->Run(1);
  EXPECT_THAT(VisibleTexts(Player::kHud), Contains(Localized("Extra_gold_title")));
  EXPECT_EQ(bannerOf(0), "WAVE 11\nSTART!");

  player->Back();
  player->Tap("PauseUIController/exitButton");
  Driver().StartSpecialModeWave(ModeLevel::Easy);
  EXPECT_EQ(bannerOf(8), "WAVE 3\nSTART!");
}

TEST_F(PauseTest, OneResumeEndsAPauseHoweverOftenItWasAskedFor) {
  LaunchAtWave(1, RecordAt(1));
  // Compared after resuming: a pause asked for twice must not leave an extra back handler behind.
  const int handlers = AndroidBackButtonManager::Instance->HandlerCount();
  player->Tap("pauseButton");
  game->SetFocus(false);
  game->SetFocus(true);
  EXPECT_EQ(Time::Scale(), 0);
  player->Tap("resumeButton");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_EQ(AndroidBackButtonManager::Instance->HandlerCount(), handlers);

  // While it is still shrinking.
  player->Back();
  // Long enough for the interrupted closing to run out; it must not shut the pause that Back has
  // just reopened.
  game->Run(1);
  EXPECT_TRUE(Player::IsOn(Player::kPause));
  player->Back();
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseTest, ListsTheTanksSpecialBeforeThePickedAbilities) {
  UserData record = RecordAt(1);
  record.isTankUnlocked[TankType::Tesla] = true;
  record.selectedTankIndex = ToIndex(TankType::Tesla);
  LaunchAtWave(1, record);
  const std::vector<AbilityType>& listed = PauseUIController::Instance->abilityList;
  // The special and the first pick, in each run.
  for (int run = 0; run < 2; ++run) {
    // Still two in the second run, so the list has to be emptied between runs, or the old pick
    // could stay in it.
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed.front(), UserConfig::GetTankDefaultAbility(TankType::Tesla, 0));
    player->Back();
    player->Tap("exitButton");
    StartAtWave(*game, *player, 1);
  }
}

TEST_F(PauseTest, NothingOpensBehindItWhicheverFrameTheBackKeyComesIn) {
  LaunchAtWave(1, RecordAt(1));
  EnemyManager::Instance->EnemyReset();
  Driver().ProcessWaveFinish();
  // The pick falls due during these passes. Each one pauses, checks that the pick stays away and
  // resumes, so the pause meets the opening at a different moment.
  for (int frame = 0; frame < 20; ++frame) {
    player->Back();
    ASSERT_FALSE(IsCanvasShown(Player::kPick)) << frame;
    player->Back();
  }
  game->Run(0.2);
  EXPECT_TRUE(IsCanvasShown(Player::kPick));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(PauseTest, AnAbsenceOpensNothingOverTheFightThatGoesOnAfterIt) {
  LaunchAtWave(1, RecordAt(1));
  game->SetFocus(false);
  // In the lobby an hour's absence can bring up the offline gold; over a fight it must not.
  game->StayAway(3600);
  game->SetFocus(true);
  player->Back();
  game->Run(1);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(IsCanvasShown("OfflineGoldUIController"));
  EXPECT_TRUE(Player::IsOn(Player::kHud));
}

TEST_F(PauseTest, ListsEachAbilityOnceAndASecondFingerCannotUndoTheFirst) {
  LaunchAtWave(1, RecordAt(1));
  PauseUIController& pause = *PauseUIController::Instance;
  pause.ClearAbility();
  // Heal is not listed and the second Mine adds nothing, which leaves Mine and Critical in the
  // order they came.
  for (AbilityType ability : {AbilityType::Heal, AbilityType::Mine, AbilityType::Critical, AbilityType::Mine}) {
    pause.AddAbility(ability);
  }
  EXPECT_THAT(pause.abilityList, ElementsAre(AbilityType::Mine, AbilityType::Critical));

  player->Back();
  player->WaitFor(Player::kPause);
  const Vec2 resume = FindButton("resumeButton")->center;
  const Vec2 exit = FindButton("exitButton")->center;
  game->Press(resume, 1);
  game->Press(exit, 2);
  game->Step();
  // Both buttons are down in the same frame; the first release resumes, and the second must not
  // leave the run.
  game->Release(resume, 1);
  game->Release(exit, 2);
  game->Step();
  EXPECT_TRUE(Driver().IsRunOn());
  EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
}  // namespace brakkon
