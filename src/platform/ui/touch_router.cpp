/*
 * Turns the touches of a frame into down, drag and up calls on the objects under them. A finger
 * that lands on a target gets a grip, which ties it to that object until it lifts or the object
 * goes out of reach; held keys use the same grips as made-up fingers. Step does its work in the
 * input phase and clears out unreachable grips before the first touch and again after each one,
 * because handlers run in between and can change what is there.
 */
#include "platform/ui/touch_router.h"

#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"

namespace brakkon {
namespace {

// Far below the numbers that a window gives to fingers and the mouse.
constexpr int kFirstKeyFinger = -1000;

// A target that is switched off does not count, so touches pass through its object to what lies
// beneath.
bool HasLiveTarget(const Object& object) {
  return std::ranges::any_of(object.Components(), [](const auto& component) {
    return component->IsLive() && dynamic_cast<TouchTarget*>(component.get());
  });
}

bool TakesTouches(const Canvas* canvas) {
  const TouchReceiver* receiver = canvas && canvas->IsLive() ? canvas->Owner().Get<TouchReceiver>() : nullptr;
  return receiver && receiver->IsLive();
}

void Send(const Object& object, void (TouchTarget::*handler)(const PointerEvent&), const PointerEvent& event) {
  // A target that was switched off under the finger must still hear that it is free.
  const bool isEnd = handler == &TouchTarget::OnPointerUp;
  // Counting by index, with the size read anew each time, keeps the loop valid if a handler adds a
  // component.
  for (size_t i = 0; i < object.Components().size(); ++i) {
    auto* target = dynamic_cast<TouchTarget*>(object.Components()[i].get());
    if (target && (target->IsLive() || isEnd)) (target->*handler)({event.position, event.isTap && target->IsLive()});
  }
}

}  // namespace

std::vector<Spot> TouchableSpots() {
  std::vector<Spot> spots;
  for (const Canvas* canvas : ShownCanvases()) {
    if (TakesTouches(canvas)) LayOut(*canvas, spots);
  }
  std::erase_if(spots, [](const Spot& spot) { return !HasLiveTarget(*spot.object); });
  // TargetAt takes the first hit, so what is laid out last, on top, has to come first.
  std::ranges::reverse(spots);
  return spots;
}

Object* TargetAt(const std::vector<Spot>& touchable, Vec2 screenPoint) {
  const auto hit = std::ranges::find_if(touchable, [&](const Spot& spot) { return spot.Contains(screenPoint); });
  return hit == touchable.end() ? nullptr : hit->object;
}

void TouchRouter::Step(Phase phase) {
  if (phase != Phase::Input) return;
  ReleaseUnreachable();
  for (const Touch& touch : Engine::Get<Input>().Touches()) {
    switch (touch.kind) {
      case Touch::Kind::Down:
        Land(touch.finger, touch.position);
        break;
      case Touch::Kind::Move:
        Drag(touch.finger, touch.position);
        break;
      case Touch::Kind::Up:
        Lift(touch.finger, touch.position);
        break;
      case Touch::Kind::Cancel:
        Release(touch.finger, /*isTap=*/false);
        break;
    }
    ReleaseUnreachable();
  }
  for (size_t i = 0; i < PointerArea::All().size(); ++i) {
    if (PointerArea::All()[i]->keys) FollowKeys(*PointerArea::All()[i]);
  }
}

// Marks the grips rather than ending them here, so no handler runs inside the caller;
// ReleaseUnreachable ends them.
void TouchRouter::LetGoOf(const Object& canvas) {
  for (Grip& grip : grips_) {
    if (grip.target && grip.target->GetInParent<Canvas>() == canvas.Get<Canvas>()) grip.lost = true;
  }
}

TouchRouter::Grip* TouchRouter::GripOf(int finger) {
  const auto grip = std::ranges::find(grips_, finger, &Grip::finger);
  return grip == grips_.end() ? nullptr : &*grip;
}

bool TouchRouter::IsHeld(const Object& target) const {
  return std::ranges::any_of(grips_, [&](const Grip& grip) { return grip.target.Get() == &target; });
}

void TouchRouter::Land(int finger, Vec2 position) {
  // A finger whose lift went astray would hold its old target for ever.
  Release(finger, /*isTap=*/false);
  if (Object* target = TargetAt(TouchableSpots(), position)) Press(finger, *target, position);
}

void TouchRouter::Press(int finger, Object& target, Vec2 position) {
  // A second finger on a held object gets no grip, so its later moves and its lift do nothing.
  if (IsHeld(target)) return;
  grips_.push_back({finger, &target, position, position});
  Send(target, &TouchTarget::OnPointerDown, {position});
}

void TouchRouter::Drag(int finger, Vec2 position) {
  Grip* grip = GripOf(finger);
  if (!grip || grip->position == position) return;
  grip->position = position;
  Object& target = *grip->target.Get();
  ScrollView* view = target.GetInParent<ScrollView>();
  // Once the finger has strayed far enough for the scroll view to call it a drag, the view takes
  // it over. The old target hears an up that is no tap, and the view hears a down at the original
  // start and then the whole way so far as one drag.
  if (view && &view->Owner() != &target && view->IsLive() && view->IsDrag(position - grip->start)) {
    // Copied because Release erases the grip that holds it.
    const Vec2 start = grip->start;
    Release(finger, /*isTap=*/false);
    Press(finger, view->Owner(), start);
    return Drag(finger, position);
  }
  Send(target, &TouchTarget::OnPointerDrag, {position});
}

void TouchRouter::Lift(int finger, Vec2 position) {
  // The last move may hand the finger to a scroll view, so the grip is looked up only afterwards.
  Drag(finger, position);
  if (const Grip* grip = GripOf(finger)) Release(finger, TargetAt(TouchableSpots(), position) == grip->target.Get());
}

void TouchRouter::Release(int finger, bool isTap) {
  const Grip* held = GripOf(finger);
  if (!held) return;
  // The grip is copied and erased before the handler runs, which then finds the finger already
  // free.
  const Grip grip = *held;
  grips_.erase(grips_.begin() + (held - grips_.data()));
  if (grip.target) Send(*grip.target.Get(), &TouchTarget::OnPointerUp, {grip.position, isTap});
}

void TouchRouter::ReleaseUnreachable() {
  // Goes backwards because Release erases the entry at hand and shifts those behind it.
  for (size_t i = grips_.size(); i-- > 0;) {
    const Object* target = grips_[i].target.Get();
    if (grips_[i].lost || !target || !HasLiveTarget(*target)) Release(grips_[i].finger, /*isTap=*/false);
  }
}

void TouchRouter::FollowKeys(PointerArea& area) {
  const PointerArea::Keys keys = *area.keys;
  const int finger = kFirstKeyFinger + static_cast<int>(keys.stick);
  const Vec2 direction = Normalize(Engine::Get<Input>().KeyDirection(keys.stick));
  if (direction == Vec2(0)) return Release(finger, /*isTap=*/false);
  if (!TakesTouches(area.Owner().GetInParent<Canvas>())) return;

  // A grip keeps its first start, so an origin that moves meanwhile does not shift the pull.
  const Vec2 start = GripOf(finger) ? GripOf(finger)->start : Locate(*keys.origin).ScreenCenter();
  if (TargetAt(TouchableSpots(), start) != &area.Owner()) return Release(finger, /*isTap=*/false);
  if (!GripOf(finger)) Press(finger, area.Owner(), start);
  // With a reach of 100 and 2 pixels per unit, the finger rests 200 pixels from the start, on a
  // diagonal too, since the direction is normalized.
  Drag(finger, start + direction * (keys.reach * Canvas::PixelsPerUnit()));
}

}  // namespace brakkon
