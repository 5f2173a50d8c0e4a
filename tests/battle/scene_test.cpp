/*
 * Plays whole battle scenes in a headless game and compares what the camera, the light, the pooled
 * effects, the props and the dialogs do with worked numbers. Most tests build an Arena, act
 * through its player or its game, let time or frames pass and then read the singletons behind the
 * Instance pointers. The Arena therefore has to be built before an Instance is used.
 */
#include "battle/arena.h"
#include "battle/day_night_controller.h"
#include "battle/destructible.h"
#include "battle/fx_manager.h"
#include "platform/core/input.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/lighting.h"
#include "platform/graphics/particle_system.h"
#include "screens/popup_ui_controller.h"

namespace brakkon {
namespace {

TEST(BattleScene, TheCameraSnapsToTheTankThenFollowsPartOfItsWay) {
  Arena arena(1);
  InGameCameraController& camera = *InGameCameraController::Instance;
  const Vec3 anchor = camera.inGameAngleAnchor->Position();
  Tank().Owner().SetPosition({4, 0, 0});
  camera.SetAngleState(InGameCameraController::AngleState::InGame);
  EXPECT_LT(Distance(camera.Owner().Position(), anchor + Vec3(4, 0, 0)), 0.01f);
  arena.game.Run(3);
  // Three seconds later the offset is 2.6 of the tank's 4 units, a share of 0.65.
  EXPECT_LT(Distance(camera.Owner().Position(), anchor + Vec3(2.6f, 0, 0)), 0.01f);
}

TEST(BattleScene, TheDayBlendsBetweenItsKeyframesAndStartsOver) {
  HeadlessGame game;
  Object& sun = NewObject("Sun");
  auto& cycle = sun.Add<DayNightController>();
  cycle.dirLight = &sun.Add<DirectionalLight>();
  cycle.lightInfo_12.dirLightIntensity = 4;
  cycle.lightInfo_18.dirLightIntensity = 2;
  cycle.dayNightCycleMinute = 1;
  // The cycle lasts one minute, so 7.5 seconds are an eighth of a day, or three hours: halfway
  // from the 12 keyframe to the 18 one, where 4 and 2 blend to 3.
  game.Run(7.5);
  EXPECT_NEAR(cycle.dirLight->intensity, 3, 0.01f);
  // This completes the 60 seconds, so the light is back at the 12 keyframe and both changes have
  // been logged once.
  game.Run(52.5);
  EXPECT_NEAR(cycle.dirLight->intensity, 4, 0.01f);
  EXPECT_EQ(game.CountLogged("Change to Night"), 1);
  EXPECT_EQ(game.CountLogged("Change to Day"), 1);
}

TEST(BattleScene, AFullEffectPoolReusesItsOldestMember) {
  Arena arena(1);
  Object* first = FxManager::Instance->PlayGearPopFx(kZero);
  // With the first, these nine calls use up ten members, so the eleventh call has to hand out the
  // first again.
  for (int i = 1; i < 10; ++i) EXPECT_NE(FxManager::Instance->PlayGearPopFx(kZero), first);
  EXPECT_EQ(FxManager::Instance->PlayGearPopFx(kRight), first);
  EXPECT_EQ(first->Position(), kRight);
}

TEST(BattleScene, ACoinHopsAlsoWhenThePoolTakesOneThatStillLies) {
  Arena arena(1);
  const Object& coin = *FxManager::Instance->PlayGoldPopFx(kZero)->Owner().Find("Coin");
  arena.game.Run(1);
  const float restingHeight = coin.Position().y;
  // Enough plays to come round to the coin that already lies at rest; two frames later it must be
  // in the air again.
  for (int i = 0; i < 100; ++i) FxManager::Instance->PlayGoldPopFx(kRight);
  arena.game.Step(2);
  EXPECT_GT(coin.Position().y, restingHeight + 1);
}

// The props in view, with the pixel on which each stands.
std::vector<std::pair<Handle<Object>, Vec2>> PropsInView() {
  std::vector<std::pair<Handle<Object>, Vec2>> props;
  for (const auto& object : Engine::Get<World>().Objects()) {
    if (!object->Get<destructible>() || !object->IsActive()) continue;
    // The point tested lies 0.6 above the prop's origin; a positive z means that it is in front of
    // the camera.
    const Vec3 place = Camera::Main()->WorldToViewport(object->Position() + kUp * 0.6f);
    if (place.z > 0 && place.x > 0.15f && place.x < 0.85f && place.y > 0.15f && place.y < 0.85f) {
      props.emplace_back(object.get(), Vec2(place) * ScreenSize());
    }
  }
  return props;
}

TEST(BattleScene, ATappedPropBreaksButNotThroughADialog) {
  Arena arena(1);
  auto props = PropsInView();
  ASSERT_GE(props.size(), 2u);
  const auto& [prop, pixel] = props[0];
  // The back key opens a dialog over the scene, so the first tap must leave the prop whole.
  arena.player.Back();
  arena.game.Tap(pixel);
  EXPECT_TRUE(prop);
  PopupUIController::Instance->CloseUI();
  arena.game.Step(30);

  arena.game.Tap(pixel);
  // The handle turns false once the prop is gone, which is checked a frame after the tap.
  arena.game.Step();
  EXPECT_FALSE(prop);
  EXPECT_TRUE(props[1].first);
  EXPECT_EQ(PropsInView().size(), props.size() - 1);
}

TEST(BattleScene, TheBackKeyInTheLobbyAsksBeforeQuitting) {
  Arena arena(1);
  arena.player.Back();
  ASSERT_TRUE(PopupUIController::Instance->IsOpen());
  EXPECT_FALSE(arena.game.GetEngine().QuitRequested());
  arena.player.Tap(PopupUIController::Instance->okButton->Owner().name);
  EXPECT_TRUE(arena.game.GetEngine().QuitRequested());
}

}  // namespace
}  // namespace brakkon
