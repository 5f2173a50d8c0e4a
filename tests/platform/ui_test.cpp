/*
 * Builds small widget trees on canvases in a headless game and drives them with taps, drags and
 * held keys, to pin down which button or area answers. The callbacks append names to one shared
 * list of events and store the position of the latest drag, and the tests compare both with what
 * they expect. A test that presses, drags and releases by hand steps the game before it reads the
 * events.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/queries.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "support/headless_game.h"

namespace brakkon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class UiTest : public testing::Test {
 protected:
  // The order becomes part of the name, so the canvas of order 0 can be looked up as "Canvas0".
  static Canvas& NewCanvas(int order) {
    Object& object = NewObject("Canvas" + std::to_string(order));
    object.Add<TouchReceiver>();
    return object.Add<Canvas>(order);
  }

  Button& NewButton(Object& parent, const std::string& name, const Box& box) {
    Button& button = AddWidget(parent, name, box).Owner().Add<Button>();
    // The name is captured by copy, since the listener outlives the argument.
    button.AddListener([this, name] { events.push_back(name); });
    return button;
  }

  PointerArea& NewArea(const std::string& name, const Box& box) {
    auto& area = AddWidget(root, name, box).Owner().Add<PointerArea>();
    area.onDown = [this, name](const PointerEvent&) { events.push_back(name + " down"); };
    // A drag adds no event and overwrites one position that the areas share, so a drag that should
    // have been ignored shows up as a wrong position.
    area.onDrag = [this](const PointerEvent& event) { draggedTo = event.position; };
    area.onUp = [this, name](const PointerEvent&) { events.push_back(name + " up"); };
    return area;
  }

  void Swipe(Vec2 from, Vec2 to, int frames) {
    game.Press(from);
    for (int frame = 1; frame <= frames; ++frame) {
      // Frames count from 1, so the last drag lands exactly on the end point. The cast keeps the
      // fraction from being cut to zero by integer division.
      game.Drag(Lerp(from, to, static_cast<float>(frame) / frames));
      game.Step();
    }
    game.Release(to);
    game.Step();
  }

  // Empties the list as it hands it over, so the next expectation sees only what happened since.
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  static constexpr Vec2 kMiddle{640, 360};

  // Members are built in this order: the canvas needs a running game, and the root is taken from
  // the canvas.
  HeadlessGame game;
  Canvas& canvas = NewCanvas(0);
  Object& root = canvas.Owner();
  std::vector<std::string> events;
  Vec2 draggedTo;
};

TEST_F(UiTest, AnchorsFollowTheShapeOfTheWindow) {
  const Widget& corner = AddWidget(root, "Corner", Docked(anchor::kTopRight, {20, 10}, {100, 60}));
  // The layout scales by the smaller of width / 1280 and height / 720. At 1024 by 768 that is 0.8,
  // so the centre lies (20 + 50) * 0.8 = 56 from the right edge and (10 + 30) * 0.8 = 32 from the
  // top, at (968, 736).
  const std::pair<Vec2, Vec2> cases[] = {
      {{1280, 720}, {1210, 680}}, {{1024, 768}, {968, 736}}, {{2400, 1080}, {2295, 1020}}};
  for (const auto& [screen, center] : cases) {
    Engine::Get<Input>().screenSize = screen;
    EXPECT_LT(Length(corner.ScreenCenter() - center), 0.01f) << screen.x;
    EXPECT_LT(Length(corner.PositionAt(center) - corner.Position()), 0.01f) << screen.x;
  }
}

TEST_F(UiTest, AButtonFiresOnlyWhenTheFingerLiftsInsideItsTurnedAndScaledRectangle) {
  Button& button = NewButton(root, "Button", {.size = {100, 20}});
  button.Owner().SetLocalScale(Vec3(2));
  button.Owner().Get<Widget>()->SetAngle(90);
  // Doubled and turned, the 100 by 20 button reaches 20 to either side and 100 up and down. A
  // point 40 to the side is therefore outside, and neither a press nor a release there may count.
  game.Tap(kMiddle + Vec2(40, 0));
  Swipe(kMiddle, kMiddle + Vec2(40, 0), 2);
  Swipe(kMiddle + Vec2(40, 0), kMiddle, 2);
  EXPECT_THAT(events, IsEmpty());
  game.Tap(kMiddle + Vec2(0, 90));
  EXPECT_THAT(TakeEvents(), ElementsAre("Button"));

  button.SetInteractable(false);
  game.Tap(kMiddle);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_THAT(ReachableButtons(), IsEmpty());
}

TEST_F(UiTest, TheTopmostTargetTakesTheTouch) {
  Canvas& upper = NewCanvas(5);
  AddWidget(upper.Owner(), "Cover", Fill()).Owner().Add<Cover>();
  AddWidget<Text>(upper.Owner(), "Note", {}, "Wait");
  NewButton(root, "Under", {.size = {100, 100}});
  // Added after "Under" in the same place, so it lies on top of it.
  NewButton(root, "Over", {.size = {100, 100}});

  game.Tap(kMiddle);
  // Nothing lies here but the cover, which must swallow this tap as well.
  game.Tap({10, 10});
  EXPECT_THAT(events, IsEmpty());
  EXPECT_FALSE(FindButton("Over"));
  EXPECT_THAT(VisibleTexts(), ElementsAre("Wait"));

  // The upper canvas still shows but no longer takes touches, so they fall through to the buttons
  // below.
  upper.Owner().Get<TouchReceiver>()->SetEnabled(false);
  EXPECT_FALSE(FindButton("Under"));
  game.Tap(FindButton("Canvas0/Over").value().center);
  game.Tap({10, 10});
  EXPECT_THAT(events, ElementsAre("Over"));
}

TEST_F(UiTest, TwoFingersCannotPressBothAnswersOfOneQuestion) {
  Canvas& cover = NewCanvas(1);
  AddWidget(cover.Owner(), "Cover", Fill()).Owner().Add<Cover>();
  Button& yes = NewButton(root, "Yes", {{-100, 0}, {100, 100}});
  NewButton(root, "No", {{100, 0}, {100, 100}});
  const Action hide = [&] { canvas.SetEnabled(false); };
  const Action coverUp = [&] { cover.SetEnabled(true); };
  // The listener holds this by reference, so each pass can swap the answer without adding another
  // listener.
  Action answer;
  yes.AddListener([&] { answer(); });
  for (const Action& next : {hide, coverUp}) {
    answer = next;
    // Undoes what the previous pass did: one answer hides the buttons' canvas, the other lays the
    // cover over it.
    cover.SetEnabled(false);
    canvas.SetEnabled(true);
    game.Press({540, 360}, 0);
    game.Press({740, 360}, 1);
    game.Step();
    // "Yes" acts first and puts "No" out of reach, so the second finger's release must do nothing
    // although its press had landed.
    game.Release({540, 360}, 0);
    game.Release({740, 360}, 1);
    game.Step();
    EXPECT_THAT(TakeEvents(), ElementsAre("Yes"));
  }
}

TEST_F(UiTest, FingersStayWithTheirAreasUntilTheyLiftOrTheCanvasHides) {
  NewArea("left", {{-320, 0}, {640, 720}});
  NewArea("right", {{320, 0}, {640, 720}});
  game.Press({100, 100}, 0);
  game.Press({900, 100}, 1);
  // The left area is already held by finger 0, so this finger gets no "down", and its later drag
  // to (210, 100) must not replace (1000, 300).
  game.Press({200, 100}, 2);
  game.Drag({1000, 300}, 0);
  game.Drag({210, 100}, 2);
  game.Release({900, 100}, 1);
  game.Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("left down", "right down", "right up"));
  EXPECT_EQ(draggedTo, Vec2(1000, 300));

  canvas.SetEnabled(false);
  // Finger 0 is still down, but hiding the canvas has ended its hold.
  game.Drag({50, 50}, 0);
  game.Step();
  EXPECT_THAT(events, ElementsAre("left up"));
  EXPECT_EQ(draggedTo, Vec2(1000, 300));
}

TEST_F(UiTest, HeldKeysPullTheirStickAndTakeHoldAgainWhenItComesBack) {
  PointerArea& area = NewArea("stick", Fill());
  area.keys = {KeyStick::Aim, &AddWidget(root, "Base", {{100, 0}}).Owner(), 50};
  Input& input = Engine::Get<Input>();
  input.SetKeyDirection(KeyStick::Move, {1, 0});
  game.Step();
  EXPECT_THAT(events, IsEmpty());
  input.SetKeyDirection(KeyStick::Aim, {0, 1});
  game.Step(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("stick down"));
  // The base lies 100 right of the middle, at (740, 360), and the keys pull 50 upwards from there.
  EXPECT_EQ(draggedTo, Vec2(740, 410));

  // No step runs between the two calls, yet the stick has to let go and take hold again.
  canvas.SetEnabled(false);
  canvas.SetEnabled(true);
  game.Step();
  EXPECT_THAT(TakeEvents(), ElementsAre("stick up", "stick down"));

  Canvas& upper = NewCanvas(1);
  NewButton(upper.Owner(), "Button", Fill());
  // A button over the whole screen covers the stick, which lets go once and stays free while the
  // key is held.
  game.Step(3);
  EXPECT_THAT(TakeEvents(), ElementsAre("stick up"));
  upper.SetEnabled(false);
  game.Step();
  input.SetKeyDirection(KeyStick::Aim, {0, 0});
  game.Step();
  EXPECT_THAT(events, ElementsAre("stick down", "stick up"));
}

TEST_F(UiTest, ADragScrollsInsteadOfPressingAndTheContentComesToRestWithinItsEnds) {
  Widget& window = AddWidget(root, "View", {.size = {400, 200}});
  window.clipsChildren = true;
  Widget& content = AddWidget(window.Owner(), "Content", {{0, 0}, {1000, 200}, anchor::kLeft, anchor::kLeft});
  window.Owner().Add<ScrollView>(content, ScrollView::Axis::Horizontal);
  NewButton(content.Owner(), "First", {{200, 0}, {300, 200}, anchor::kLeft});
  NewButton(content.Owner(), "Last", {{-200, 0}, {300, 200}, anchor::kRight});

  // "Last" is centred here, at 440 + 1000 - 200, but the view ends at x = 840 and clips it away.
  // The 5 unit swipe that follows is short enough to count as a press.
  game.Tap({1240, 360});
  Swipe(kMiddle, kMiddle + Vec2(-5, 0), 2);
  EXPECT_THAT(TakeEvents(), ElementsAre("First"));

  Swipe(kMiddle, kMiddle + Vec2(-100, 0), 10);
  EXPECT_NEAR(content.Position().x, -100, 15);
  // The content glides on after the finger has lifted.
  game.Run(0.3);
  EXPECT_LT(content.Position().x, -150);

  Swipe(kMiddle, kMiddle + Vec2(-600, 0), 5);
  game.Run(2);
  // The far end is the view's width less the content's: 400 - 1000 = -600.
  EXPECT_EQ(content.Position().x, -600);
  EXPECT_THAT(events, IsEmpty());
  EXPECT_TRUE(FindButton("Last"));
  EXPECT_FALSE(FindButton("First"));
}

}  // namespace
}  // namespace brakkon
