#pragma once

#include "platform/ui/touch_target.h"
#include "platform/ui/widget.h"

namespace brakkon {

// Lets a finger drag `content`, a child of its object, along one axis. The content glides on after a flick and springs
// back from beyond its ends. A drag that starts on a button inside cancels that button. While the view is disabled it
// leaves the content where it is put. Its object's widget should clip its children.
class ScrollView : public TouchTarget {
 public:
  enum class Axis { Horizontal, Vertical };

  ScrollView(Widget& scrolled, Axis along) : content(&scrolled), axis_(along == Axis::Horizontal ? 0 : 1) {}

  Widget* content;

  // The nearest position along the axis at which the content can rest.
  float Clamp(float offset) const;
  // Whether a finger that has moved so many pixels means to scroll rather than to tap.
  bool IsDrag(Vec2 moved) const;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDisable() override { velocity_ = 0; }
  void LateUpdate() override;

 private:
  struct Range {
    float lowest;
    float highest;
  };

  Range Travel() const;
  float Offset() const { return content->Position()[axis_]; }
  void SetOffset(float offset);

  int axis_;
  bool held_ = false;
  // The content's offset less the finger's, when it took hold.
  float grip_ = 0;
  float lastOffset_ = 0;
  float velocity_ = 0;
};

}  // namespace brakkon
