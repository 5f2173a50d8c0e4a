/*
 * Feeds handmade SDL events to the EventTranslator and invented frame times to the pacing
 * functions, so neither a window nor a real clock is involved. Send translates a batch of events
 * and steps the engine once, after which Input shows their effect. The full screen keys are the
 * exception: they are kept back from Input and collected with TakeFullScreenSwitch. The pacing
 * tests need no engine.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/desktop/event_translator.h"
#include "platform/desktop/frame_pacer.h"

namespace brakkon {
namespace {

class EventTranslatorTest : public testing::Test {
 protected:
  // Two pixels to each window unit, so a position that was not scaled shows up.
  EventTranslatorTest() { translator.SetSizes({640, 360}, {1280, 720}); }

  // The result refers to the engine's own Input, so a test may keep it and see what later calls
  // change.
  const Input& Send(std::initializer_list<SDL_Event> events) {
    for (const SDL_Event& event : events) translator.Translate(event);
    engine.Step(0);
    return Engine::Get<Input>();
  }

  static SDL_Event Key(SDL_Scancode code) { return {.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = code}}}; }
  static SDL_Event Click(Uint32 mouse, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = SDL_MOUSEBUTTONDOWN, .which = mouse, .button = button, .x = 100, .y = 60}};
  }

  Engine engine;
  EventTranslator translator;
};

TEST_F(EventTranslatorTest, TheMouseAndEachFingerTouchOnceInPixels) {
  const SDL_Event hover{.motion = {.type = SDL_MOUSEMOTION}};
  const SDL_Event finger{.tfinger = {.type = SDL_FINGERDOWN, .touchId = 3, .x = 0.5f, .y = 0.25f}};
  // Only the left click and the finger count. The hover and the right button touch nothing, and
  // SDL_TOUCH_MOUSEID marks a click that SDL makes up from a finger, which would otherwise count
  // twice.
  const auto& touches = Send({hover, Click(0, SDL_BUTTON_RIGHT), Click(0), finger, Click(SDL_TOUCH_MOUSEID)}).Touches();
  ASSERT_EQ(touches.size(), 2u);
  // The y axis turns upwards: (100, 60) doubles to (200, 120), and 720 - 120 = 600. The finger's
  // position is a share of the window, so 0.25 from the top gives 540.
  EXPECT_LT(Length(touches[0].position - Vec2(200, 600)), 0.01f);
  EXPECT_EQ(touches[1].position, Vec2(640, 540));
  EXPECT_NE(touches[0].finger, touches[1].finger);
}

TEST_F(EventTranslatorTest, LosingFocusLetsGoOfKeysAndFingers) {
  const Input& input = Send({Key(SDL_SCANCODE_W), Key(SDL_SCANCODE_A), Key(SDL_SCANCODE_RIGHT), Click(0)});
  EXPECT_EQ(input.KeyDirection(KeyStick::Move), Vec2(-1, 1));
  EXPECT_EQ(input.KeyDirection(KeyStick::Aim), Vec2(1, 0));

  Send({{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}});
  EXPECT_EQ(input.KeyDirection(KeyStick::Move), Vec2(0));
  // The touch is cancelled and not ended, so that it need not pass for a tap.
  EXPECT_EQ(input.Touches().at(0).kind, Touch::Kind::Cancel);
  EXPECT_FALSE(translator.IsMinimised());
}

SDL_Event Press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint32 type = SDL_KEYDOWN, Uint8 repeat = 0) {
  return {.key = {.type = type, .repeat = repeat, .keysym = {.sym = key, .mod = modifiers}}};
}

TEST(FullScreenKeys, AreF11AndEnterWithAlt) {
  const std::pair<SDL_Event, bool> kKeys[] = {
      {Press(SDLK_F11), true},
      {Press(SDLK_F11, KMOD_LSHIFT), true},
      {Press(SDLK_RETURN, KMOD_LALT), true},
      {Press(SDLK_KP_ENTER, KMOD_RALT | KMOD_NUM), true},
      {Press(SDLK_RETURN), false},
      {Press(SDLK_RETURN, KMOD_LCTRL), false},
      {Press(SDLK_F10), false},
      {Press(SDLK_ESCAPE, KMOD_LALT), false},
  };
  for (const auto& [event, switches] : kKeys) {
    EXPECT_EQ(SwitchesFullScreen(event.key), switches) << SDL_GetKeyName(event.key.keysym.sym);
  }
}

TEST_F(EventTranslatorTest, TheFullScreenKeysReachNeitherTheSticksNorTheBackKey) {
  const Input& input = Send({Key(SDL_SCANCODE_W), Press(SDLK_F11), Press(SDLK_F11, KMOD_NONE, SDL_KEYUP)});
  EXPECT_TRUE(translator.TakeFullScreenSwitch());
  EXPECT_FALSE(translator.TakeFullScreenSwitch()) << "taken once";
  EXPECT_EQ(input.KeyDirection(KeyStick::Move), Vec2(0, 1));
  EXPECT_FALSE(input.BackKeyWentDown());

  // The first and third are real presses and switch twice, which leaves nothing to do; the second
  // is a key repeat.
  Send({Press(SDLK_RETURN, KMOD_LALT), Press(SDLK_RETURN, KMOD_LALT, SDL_KEYDOWN, 1), Press(SDLK_RETURN, KMOD_LALT)});
  EXPECT_FALSE(translator.TakeFullScreenSwitch()) << "a held key repeats nothing, and two presses cancel out";
  // W is still held from the first batch.
  EXPECT_EQ(input.KeyDirection(KeyStick::Move), Vec2(0, 1));
  EXPECT_FALSE(input.BackKeyWentDown());
}

TEST(FramePacing, ThePeriodIsAWholeNumberOfRefreshes) {
  // A rate of 144 gives 72, two refreshes a frame, while 75 stays 75 because half of it would be
  // too slow. The rates 59 and 119 are treated as 60 and 120, and an unknown rate of 0 gives 60.
  const std::pair<int, double> framesPerSecond[] = {{0, 60}, {50, 50}, {59, 60}, {75, 75}, {119, 60}, {144, 72}};
  for (const auto& [refresh, rate] : framesPerSecond) EXPECT_NEAR(1 / FramePeriod(60, refresh), rate, 1e-6) << refresh;
}

TEST(FramePacing, JitterIsRemovedButASlowMachineKeepsRealTime) {
  constexpr double kPeriod = 0.016;
  FrameTimeFilter filter;
  // The times swing by 2 ms around the period and average out, so each must come back as exactly
  // one period.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(filter.Filter(i % 2 ? 0.014 : 0.018, kPeriod), kPeriod);
  EXPECT_EQ(filter.Filter(0.033, kPeriod), 2 * kPeriod);

  double total = 0;
  for (int i = 0; i < 1000; ++i) total += filter.Filter(0.019, kPeriod);
  // Each frame runs 3 ms over the period. The filter has to make that up over time: 1000 frames of
  // 19 ms are 19 s, where plain periods would add up to 16.
  EXPECT_NEAR(total, 19, 0.05);
}

}  // namespace
}  // namespace brakkon
