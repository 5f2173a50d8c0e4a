/*
 * Moves the content by writing its position along one axis. While a finger holds it, the pointer
 * events set the offset and LateUpdate only measures speed; after release LateUpdate uses that
 * speed to glide and to spring back.
 */
#include "platform/ui/scroll_view.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout.h"

namespace brakkon {
namespace {

constexpr float kDragThreshold = 12;
// The share of the finger's way that the content follows beyond its ends.
constexpr float kStretch = 0.3f;
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.25f;
// Rates per second.
constexpr float kFriction = 3.5f;
constexpr float kOverrunFriction = 30;
constexpr float kSpring = 14;
constexpr float kVelocityTracking = 25;

}  // namespace

float ScrollView::Clamp(float offset) const {
  const Range travel = Travel();
  return std::clamp(offset, travel.lowest, travel.highest);
}

ScrollView::Range ScrollView::Travel() const {
  const float view = Locate(Owner()).rect.Size()[axis_];
  const float length = content->ActualSize()[axis_];
  // The offset at which the left or bottom ends coincide. With a view of 300, content of 800 and
  // both pivot and anchor at 0.5 it is 400 - 150 = 250, and the other end gives -250.
  const float lowEndsMeet = content->pivot[axis_] * length - content->anchor[axis_] * view;
  const float highEndsMeet = lowEndsMeet + view - length;
  if (length > view) return {highEndsMeet, lowEndsMeet};
  // Content that fits has one resting place, at the left or, since y points up, at the top.
  const float start = axis_ == 0 ? lowEndsMeet : highEndsMeet;
  return {start, start};
}

void ScrollView::SetOffset(float offset) {
  Vec2 position = content->Position();
  position[axis_] = offset;
  content->SetPosition(position);
}

bool ScrollView::IsDrag(Vec2 moved) const { return std::abs(moved[axis_]) > kDragThreshold * Canvas::PixelsPerUnit(); }

void ScrollView::OnPointerDown(const PointerEvent& event) {
  held_ = true;
  velocity_ = 0;
  lastOffset_ = Offset();
  // Keeping this difference constant holds the grabbed point under the finger, without a jump at
  // the start.
  grip_ = Offset() - content->PositionAt(event.position)[axis_];
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
  const float wanted = grip_ + content->PositionAt(event.position)[axis_];
  // Within the travel both ends of the Lerp are equal; 100 beyond it, the content moves only 30.
  SetOffset(Lerp(Clamp(wanted), wanted, kStretch));
}

void ScrollView::OnPointerUp(const PointerEvent&) { held_ = false; }

void ScrollView::LateUpdate() {
  const float seconds = Time::RealDelta();
  const Canvas* canvas = Owner().GetInParent<Canvas>();
  if (seconds <= 0 || !canvas || !canvas->IsLive()) return;
  if (held_) {
    const float moved = Offset() - std::exchange(lastOffset_, Offset());
    // Smoothed over several frames, so a finger that rests before it lifts leaves little speed.
    velocity_ = Lerp(velocity_, moved / seconds, kVelocityTracking * seconds);
    return;
  }

  const float offset = Offset() + velocity_ * seconds;
  const float inside = Clamp(offset);
  // `inside` equals `offset` exactly when the content is within its travel; beyond it the glide is
  // braked much harder.
  velocity_ *= std::exp(-(offset == inside ? kFriction : kOverrunFriction) * seconds);
  if (std::abs(velocity_) < kRestingSpeed) velocity_ = 0;
  // The spring only closes a share of the gap each frame, so the last quarter unit is snapped.
  SetOffset(std::abs(offset - inside) < kRestingDistance ? inside : Lerp(offset, inside, kSpring * seconds));
}

}  // namespace brakkon
