#pragma once

#include <vector>

#include "platform/ui/layout.h"
#include "platform/ui/touch_target.h"

namespace brakkon {

// The objects that take touches right now, topmost first.
std::vector<Spot> TouchableSpots();
// Which of them a touch at that point goes to, or null.
Object* TargetAt(const std::vector<Spot>& touchable, Vec2 screenPoint);

// Leads each finger, and each group of keys that stands in for one, to its target at the start of the frame.
class TouchRouter : public System {
 public:
  void Step(Phase phase) override;
  // Ends the touches on a canvas by the next frame, even if it is back by then.
  void LetGoOf(const Object& canvas);

 private:
  struct Grip {
    int finger = 0;
    Handle<Object> target;
    Vec2 start{0, 0};
    Vec2 position{0, 0};
    bool lost = false;
  };

  Grip* GripOf(int finger);
  bool IsHeld(const Object& target) const;
  void Land(int finger, Vec2 position);
  void Press(int finger, Object& target, Vec2 position);
  void Drag(int finger, Vec2 position);
  void Release(int finger, bool isTap);
  void Lift(int finger, Vec2 position);
  void ReleaseUnreachable();
  void FollowKeys(PointerArea& area);

  std::vector<Grip> grips_;
};

}  // namespace brakkon
