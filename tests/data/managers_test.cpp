/*
 * Covers the managers that outlast single screens: the stack of back key handlers, the two sound
 * switches and the startup sequence. The tests feed them key presses, preferences or a scripted
 * sign-in, advance the headless game, and judge them by a trace, by sound states, or by the scene,
 * log and service counters.
 */
#include <gmock/gmock.h>

#include "data/android_back_button_manager.h"
#include "data/audio_manager.h"
#include "data/loading_scene_manager.h"
#include "data/user_data.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "scenes/sounds/sounds.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

// Writes its letter when its handler runs, and a question mark if the wrong method is called. It
// holds a reference, so the trace string has to outlive the presses.
struct Screen : Component {
  explicit Screen(std::string& trace, char letter) : trace(trace), letter(letter) {}
  void BackButtonEvent() { trace += letter; }
  void Other() { trace += '?'; }

  std::string& trace;
  char letter;
};

TEST(BackKey, RunsTheNewestHandlerAndKeepsTheLast) {
  HeadlessGame game;
  auto& stack = NewObject("Back").Add<AndroidBackButtonManager>();
  // A press while no handler is registered must pass without effect.
  game.PressBackKey();

  std::string trace;
  const auto screen = [&](char letter) { return &NewObject("Screen").Add<Screen>(trace, letter); };
  Screen *root = screen('r'), *dialog = screen('d'), *shop = screen('s');
  // The entries are r, d, s, d. Removing the dialog takes its older entry and leaves r, s, d;
  // removing the shop's Other matches nothing, as the method differs. The presses then run d, s, r
  // and r again, since the last one stays.
  for (Screen* opened : {root, dialog, shop, dialog}) stack.SetBackButtonEvent({opened, &Screen::BackButtonEvent});
  stack.RemoveBackButtonEvent({dialog, &Screen::BackButtonEvent});
  stack.RemoveBackButtonEvent({shop, &Screen::Other});
  for (int press = 0; press < 4; ++press) game.PressBackKey();
  EXPECT_EQ(trace, "dsrr");
}

TEST(AudioManager, TheSwitchesAreIndependentAndHoldForLaterTracks) {
  HeadlessGame game({.preferences = {{"IsBgmMute", 1}, {"IsSfxMute", 1}}});
  Object& object = NewObject("Audio");
  auto& audio = object.Add<AudioManager>();
  game.Step();
  AudioSource& lobby = AddSound(object, sound::kLobbyMusic);
  AudioSource& battle = AddSound(object, sound::kBattleMusic);
  audio.AddBgmAudioSource(&lobby);
  audio.AddBgmAudioSource(&battle);
  audio.PlayBgm(0);
  audio.PlayBgm(1);
  EXPECT_FALSE(lobby.IsPlaying());
  // A muted track still plays, so it can be heard as soon as the switch is turned.
  EXPECT_TRUE(battle.IsPlaying() && battle.mute);

  audio.SetMute(false);
  // Effects stay off through a listener volume of 0, so the music must ignore that volume to be
  // audible.
  EXPECT_TRUE(!battle.mute && battle.ignoreListenerVolume);
  EXPECT_EQ(Engine::Get<AudioListener>().volume, 0);
}

TEST(Startup, LoadsTheRecordAtOnceAndTheMainSceneASecondLater) {
  HeadlessGame game({.boot = true});
  // 0.9 seconds are short of the one-second wait and the next 0.2 pass it.
  game.Run(0.9);
  EXPECT_EQ(UserData::Instance->currentStage, 1);
  EXPECT_NE(game.GetEngine().SceneName(), kGameScene);
  game.Run(0.2);
  EXPECT_EQ(game.GetEngine().SceneName(), kGameScene);
  EXPECT_THAT(game.analytics.events, testing::Contains("dorvimble_lanch"));
  EXPECT_FALSE(game.Logged("Auto Auth"));
}

TEST(Startup, TheDesktopProbesTheCloudAtOnceWithoutASignIn) {
  HeadlessGame game({.boot = true, .preferences = {{"IsAutoSocialAuthenticate", 1}}});
  game.Step();
  EXPECT_TRUE(game.Logged("Auto Auth"));
  EXPECT_EQ(game.GetGameServices().openCount, 1);
  EXPECT_EQ(game.GetGameServices().signInCount, 0);
}

TEST(Startup, APhoneProbesTheCloudOnlyAfterASignInHoweverLate) {
  for (bool succeeds : {true, false}) {
    // The sign-in answers after 3 seconds, when the main scene has already replaced the first. A
    // success must still lead to the probe, and a refusal must not.
    HeadlessGame game({.platform = PlatformKind::Android,
                       .boot = true,
                       .preferences = {{"IsAutoSocialAuthenticate", 1}},
                       .scripts = {.signIn = {.succeeds = succeeds, .delay = 3}}});
    game.Run(2);
    EXPECT_EQ(game.GetEngine().SceneName(), kGameScene);
    game.Run(5);
    EXPECT_EQ(game.Logged("GetIsGameData"), succeeds);
  }
}

}  // namespace
}  // namespace brakkon
