/*
 * Drives an Engine frame by frame and compares what happened, in order, with what was expected.
 * Tests hang actions on a Probe, on routines, delayed calls and tweens, and those made by Note
 * append their text to one shared list. Frames advances by whole fixed steps, thirty to half a
 * second, and Take hands over the list and empties it. TriggerTest reuses the fixture for
 * colliders and bodies.
 */
#include "platform/core/engine.h"

#include <gmock/gmock.h>

#include <limits>

#include "platform/core/animator.h"
#include "platform/core/camera_shaker.h"
#include "platform/core/random.h"
#include "platform/core/tween.h"
#include "platform/physics/body.h"
#include "platform/physics/physics.h"

namespace brakkon {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

class EngineTest : public testing::Test {
 protected:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Step(Time::kFixedStep);
  }
  Action Note(std::string event) {
    return [this, event] { events.push_back(event); };
  }
  Events Take() { return std::exchange(events, {}); }

  // Declared before the engine and so destroyed after it, which leaves a list to write to if an
  // action runs while the engine is torn down.
  Events events;
  Engine engine;
};

// Runs whatever a test hangs on its handlers.
struct Probe : Component {
  // Tests set only the handlers they watch, so Call has to accept an empty action.
  Action awake, start, fixed, update, late, destroy, enter, stay;

  void Awake() override { Call(awake); }
  void Start() override { Call(start); }
  void FixedUpdate() override { Call(fixed); }
  void Update() override { Call(update); }
  void LateUpdate() override { Call(late); }
  void OnDestroy() override { Call(destroy); }
  void OnTriggerEnter(Collider&) override { Call(enter); }
  void OnTriggerStay(Collider&) override { Call(stay); }
};

Probe& NewProbe() { return NewObject("Probe").Add<Probe>(); }

// The parameters are taken by value because the coroutine lives on after the call that starts it;
// references to temporaries would dangle after the first co_await. The wait is used twice, so
// Seconds(0.5f) gives the first action at 0.5 s and the second at 1 s.
Routine After(Wait wait, Action first, Action second = {}) {
  co_await wait;
  Call(first);
  co_await wait;
  Call(second);
}

TEST_F(EngineTest, ASceneWakesThenStartsEverythingInOrderAndKeepsOnlyWhatIsMarked) {
  engine.RegisterScene("First", [&] {
    for (std::string name : {"a", "b"}) {
      Probe& probe = NewProbe();
      probe.awake = Note("wake " + name);
      probe.start = Note("start " + name);
      probe.update = Note("step " + name);
      probe.destroy = Note("destroy " + name);
      // An inactive object still wakes and starts with its scene but gets no Update, so "step a"
      // never appears.
      name == "a" ? probe.Owner().SetActive(false) : probe.Owner().KeepAcrossScenes();
    }
  });
  engine.RegisterScene("Second", Note("second"));

  engine.LoadScene("First");
  EXPECT_THAT(Take(), ElementsAre("wake a", "wake b", "start a", "start b"));
  // A load asked for in mid-frame waits until the frame has run, so b still updates before a is
  // destroyed. This probe goes with its scene too, and can't ask again in the second frame.
  NewProbe().fixed = [&] { engine.LoadScene("Second"); };
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("step b", "destroy a", "second", "step b"));
}

TEST_F(EngineTest, AFrameRunsInOrder) {
  Probe& probe = NewProbe();
  probe.StartRoutine(After(EndOfFrame(), Note("end")));
  probe.late = Note("late");
  Tween(probe.Owner()).Timer({.onComplete = Note("tween")});
  probe.Invoke(0, Note("call"));
  probe.StartRoutine(After(Seconds(0), Note("routine")));
  probe.update = Note("update");
  probe.fixed = Note("fixed");

  // Ten seconds bring just three fixed steps, because the length of a frame is capped.
  engine.Step(10, Note("draw"));
  EXPECT_THAT(events,
              ElementsAre("fixed", "fixed", "fixed", "update", "routine", "call", "tween", "late", "draw", "end"));
}

TEST_F(EngineTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  Probe& parent = NewProbe();
  Probe& child = parent.Owner().AddChild("Child").Add<Probe>();
  const Handle<Probe> handle = &child;
  // Destroy is called during Update, yet the child's LateUpdate still runs in that frame.
  parent.update = [&] { parent.Owner().Destroy(); };
  child.late = Note("late");
  child.Invoke(0.1f, Note("call"));
  Tween(child.Owner()).Move(kOne, {.duration = 0.1f, .onComplete = Note("tween")});

  Frames(1);
  // A new Probe made after the old ones are gone must not bring the old handle back to life.
  NewProbe();
  EXPECT_FALSE(handle);
  Frames(20);
  EXPECT_THAT(events, ElementsAre("late"));
}

TEST_F(EngineTest, ARoutineThatDeactivatesItsObjectEndsForGoodWhileTweensAndCallsGoOn) {
  Probe& probe = NewProbe();
  Object& object = probe.Owner();
  object.AddChild("Child").Add<Probe>().StartRoutine(After(Seconds(0.6f), Note("child")));
  probe.Invoke(1, Note("call"));
  Tween(object).Timer({.duration = 1, .onComplete = Note("tween")});
  // Runs inside the routine that it ends. The routine it starts is dropped, because the object is
  // already inactive.
  const Action hide = [&] {
    object.SetActive(false);
    probe.StartRoutine(After(NextFrame(), Note("started while inactive")));
    events.push_back("hidden");
  };
  probe.StartRoutine(After(Seconds(0.5f), hide, Note("resumed")));

  Frames(29);
  EXPECT_THAT(events, IsEmpty());
  Frames(1);
  // Switching the object on again revives no routine. By the end 2 s have passed, so "child" at
  // 0.6 s and "resumed" at 1 s would have shown up.
  object.SetActive(true);
  Frames(90);
  EXPECT_THAT(events, ElementsAre("hidden", "call", "tween"));
}

TEST_F(EngineTest, CallbacksMayCancelAndReplaceThemselves) {
  Probe& probe = NewProbe();
  Object& object = probe.Owner();
  // Cancels the tween whose callback is running. The 64 characters are too long for the usual
  // small-string buffer, so reading them afterwards checks that the callback's captures are still
  // alive.
  const auto replaceTween = [&, text = std::string(64, 't')](float) {
    Tween(object).Cancel();
    Tween(object).Scale(kZero, {.onComplete = Note("replacement")});
    events.push_back(text.substr(63));
  };
  Tween(object).Move(kOne, {.onUpdate = replaceTween, .onComplete = Note("cancelled")});
  probe.update = [&, text = std::string(64, 'u')] {
    probe.update = nullptr;
    events.push_back(text.substr(63));
  };
  RoutineId id;
  id = probe.StartRoutine(After(
      NextFrame(), [&] { probe.StopRoutine(id); }, Note("stopped")));
  probe.Invoke(0, [&] { probe.CancelInvokes(); });
  probe.Invoke(0, Note("cancelled"));

  Frames(3);
  EXPECT_THAT(events, ElementsAre("u", "t", "replacement"));
  EXPECT_EQ(object.LocalScale(), kZero);
}

TEST_F(EngineTest, TimeScaleZeroStopsGameTimeOnly) {
  Probe& probe = NewProbe();
  Time::SetScale(0);
  probe.fixed = Note("fixed");
  probe.update = [&] { events.push_back(Time::Delta() == 0 ? "update" : "update with time"); };
  probe.StartRoutine(After(Seconds(0), Note("game wait")));
  probe.StartRoutine(After(RealSeconds(0), Note("real wait")));
  probe.Invoke(0, Note("call"));
  Tween(probe.Owner()).Timer({.onComplete = Note("game tween")});
  Tween(probe.Owner()).Timer({.realTime = true, .onComplete = Note("real tween")});

  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("update", "real wait", "real tween"));
  Time::SetScale(1);
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("fixed", "update with time", "game wait", "call", "game tween"));

  // Fixed steps come before Update, so a scale set there already counts for the Delta that Update
  // sees in the same frame.
  probe.fixed = [&] { Time::SetScale(0); };
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("update"));
}

TEST_F(EngineTest, ATweenReadsItsStartAfterTheDelayPausesAndFollowsItsGoal) {
  Object& object = NewObject("Mover");
  Object& goal = NewObject("Goal");
  Tween(object).Follow(goal, {.duration = 1, .delay = 0.5f});
  Frames(10);
  // Moved during the delay, so the tween has to start from x = 10. After 60 frames the 0.5 s delay
  // and half of the 1 s run are over, which puts it halfway to 0, at 5.
  object.SetPosition({10, 0, 0});
  Frames(50);
  EXPECT_NEAR(object.Position().x, 5, 0.01f);

  Tween(object).Pause();
  Frames(100);
  EXPECT_NEAR(object.Position().x, 5, 0.01f);
  Tween(object).Resume();
  goal.SetPosition({1, 2, 3});
  Frames(30);
  EXPECT_EQ(object.Position(), Vec3(1, 2, 3));

  Tween(object).Scale(Vec3(3), {.duration = 0.5f, .pingPong = true});
  // A leg takes 30 frames, so 105 are three and a half legs: 1 to 3, back to 1, up to 3, and
  // halfway down to 2.
  Frames(105);
  EXPECT_NEAR(object.LocalScale().x, 2, 0.01f);
}

TEST_F(EngineTest, ChildrenFollowTheirParentsAndKeepTheirPlaceWhenAdopted) {
  Object& parent = NewObject("Parent");
  Object& child = parent.AddChild("Arm").AddChild("Hand", {0, 0, 1});
  EXPECT_EQ(child.Position(), kForward);
  // Hand lies 1 ahead of the parent; the scale doubles that and the yaw turns it right, giving (2,
  // 0, 0) on top of (5, 0, 0).
  parent.SetPose({5, 0, 0}, Yaw(90));
  parent.SetLocalScale(Vec3(2));
  EXPECT_LT(Distance(parent.Find("Arm/Hand")->Position(), {7, 0, 0}), 1e-5f);

  child.SetForward(kZero);
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.LocalPosition(), {7, 0, 0}), 1e-5f);
  EXPECT_LT(Distance(child.Forward(), kRight), 1e-5f);
}

TEST_F(EngineTest, AClipEndsOnItsLastKey) {
  Object& lid = NewObject("Lid");
  Animator& animator = lid.Add<Animator>();
  animator.clips = {{"Open", {{&lid, AnimationTrack::Property::Position, {{0, kZero}, {0.5f, kUp}}}}}};
  animator.Play("Open");
  Frames(15);
  EXPECT_NEAR(lid.Position().y, 0.5f, 1e-4f);
  Frames(20);
  EXPECT_EQ(lid.Position(), kUp);
  EXPECT_FALSE(animator.IsPlaying());
}

TEST_F(EngineTest, AShakeDiesAwayWithoutDrawingFromTheGamesRandomNumbers) {
  // A copy taken beforehand; had the shake drawn from the game's stream, the next numbers of the
  // two would differ.
  RandomStream untouched = Random();
  Object& camera = NewObject("Camera");
  camera.Add<CameraShaker>().ShakeOnce({.magnitude = 5});
  Frames(2);
  EXPECT_NE(camera.Position(), kZero);
  Frames(30);
  EXPECT_EQ(camera.Position(), kZero);
  EXPECT_EQ(Random().Next(), untouched.Next());
}

class TriggerTest : public EngineTest {
 protected:
  TriggerTest() { Engine::Get<Physics>().LetLayersTouch(0, 1); }

  Probe& NewTrigger(const ColliderOptions& options) {
    Probe& probe = NewProbe();
    probe.Owner().Add<Collider>(options);
    return probe;
  }
};

TEST_F(TriggerTest, EnterFiresOncePerVisitAndStayInEveryStep) {
  Probe& shot = NewTrigger({.layer = 0, .radius = 1});
  Probe& enemy = NewTrigger({.layer = 1});
  NewTrigger({.layer = 2}).enter = Note("other layer");
  enemy.enter = Note("enter");
  enemy.stay = Note("stay");
  Frames(2);
  EXPECT_THAT(Take(), ElementsAre("enter", "stay", "stay"));

  Collider& collider = *shot.Owner().Get<Collider>();
  // Off and on again starts a new visit, but its enter waits for the next step.
  collider.SetEnabled(false);
  collider.SetEnabled(true);
  EXPECT_THAT(events, IsEmpty());
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("enter", "stay"));

  // At x = 3 the sphere of radius 1 reaches only to x = 2, clear of the enemy's box, which ends at
  // 0.5. Scaled by 3 it reaches x = 0.
  shot.Owner().SetPosition({3, 0, 0});
  Frames(1);
  EXPECT_THAT(events, IsEmpty());
  shot.Owner().SetLocalScale(Vec3(3));
  Frames(1);
  EXPECT_THAT(Take(), ElementsAre("enter", "stay"));
}

TEST_F(TriggerTest, AColliderSwitchedOffEarlierInTheStepGetsAndGivesNothing) {
  Probe& shot = NewTrigger({.layer = 0, .radius = 1});
  shot.enter = [&] { shot.Owner().SetActive(false); };
  NewTrigger({.layer = 1}).enter = Note("first");
  NewTrigger({.layer = 1}).enter = Note("second");
  Frames(1);
  EXPECT_THAT(events, ElementsAre("first"));
}

TEST_F(TriggerTest, BoxesTurnWithTheirObjects) {
  Object& beam = NewTrigger({.layer = 0, .center = {0, 0, 5}, .size = {0.5f, 1, 10}}).Owner();
  Probe& enemy = NewTrigger({.layer = 1});
  enemy.Owner().SetPosition({4, 0, 4});
  enemy.enter = Note("hit");
  // The enemy stands at 45 degrees. At 30 the beam's middle line passes about 1.5 from its centre,
  // too far for the two half widths to bridge.
  beam.SetRotation(Yaw(30));
  Frames(1);
  EXPECT_THAT(events, IsEmpty());
  beam.SetRotation(Yaw(45));
  Frames(1);
  EXPECT_THAT(events, ElementsAre("hit"));
  const Volume shape = enemy.Owner().Get<Collider>()->WorldShape();
  EXPECT_EQ(Intersect(shape, {4, 10, 4}, -kUp), 9.5f);
  EXPECT_FALSE(Intersect(shape, {5, 10, 4}, -kUp));
}

TEST_F(TriggerTest, ABodySlidesAlongWallsIntoTheCornerAtItsOwnHeight) {
  NewTrigger({.center = {3, 0, 0}, .size = {1, 2, 30}, .solid = true});
  NewTrigger({.center = {0, 0, 10}, .size = {30, 2, 1}, .solid = true});
  Object& tank = NewObject("Tank");
  tank.Add<Body>().velocity = {30, 30, 30};
  for (int i = 0; i < 20; ++i) engine.Step(Time::kLongestFrame);
  // The near faces are at x = 2.5 and z = 9.5, and the body stops half a unit short of each. Its
  // upward velocity leaves its height alone.
  EXPECT_EQ(tank.Position(), Vec3(2, 0, 9));
}

TEST_F(TriggerTest, AFastBodyOnLongFramesNeverPassesThroughAWall) {
  NewTrigger({.center = {3, 0, 0}, .size = {1, 2, 30}, .solid = true});
  Object& tank = NewObject("Tank");
  Body& body = tank.Add<Body>();
  // At 5000 units a second one fixed step covers about 83 units, so looking only at where a step
  // ends would miss a wall 1 thick.
  for (const float speed : {50.0f, 300.0f, 5000.0f}) {
    tank.SetPosition(kZero);
    body.velocity = {speed, 0, 0};
    for (int i = 0; i < 20; ++i) engine.Step(Time::kLongestFrame);
    EXPECT_EQ(tank.Position(), Vec3(2, 0, 0)) << speed;
  }
  // A speed that is no number at all goes nowhere.
  tank.SetPosition(kZero);
  body.velocity = {std::numeric_limits<float>::infinity(), 0, 0};
  engine.Step(Time::kLongestFrame);
  EXPECT_EQ(tank.Position(), kZero);
}

}  // namespace
}  // namespace brakkon
