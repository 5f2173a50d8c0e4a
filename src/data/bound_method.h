#pragma once

#include "platform/core/component.h"

namespace brakkon {

// A callback written as `{this, &Screen::Method}`. Unlike an Action it can be found again in a list: two are equal when
// they name the same method of the same component. It does nothing once that component is gone.
class BoundMethod {
 public:
  template <class Receiver, class Declarer>
  BoundMethod(Receiver* receiver, void (Declarer::*method)())
      : receiver_(static_cast<Declarer*>(receiver)), method_(static_cast<void (Component::*)()>(method)) {}

  void operator()() const {
    if (Component* receiver = receiver_.Get()) (receiver->*method_)();
  }

  bool operator==(const BoundMethod& other) const {
    return receiver_.Get() == other.receiver_.Get() && method_ == other.method_;
  }

 private:
  Handle<Component> receiver_;
  void (Component::*method_)();
};

}  // namespace brakkon
