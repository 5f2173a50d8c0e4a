#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine.h"

namespace brakkon {

// Owns every object and leads its components through their life: wake, start, steps and destruction.
class World : public System {
 public:
  Object& Create(std::string name, Object* parent);
  void Admit(Component& component);
  // Runs a builder, then wakes what it made. A builder inside another one leaves the waking to the outer.
  void Build(const Action& builder);

  void StartNewComponents();
  void RunFixedSteps() { Run(fixedSteps_, &Component::FixedUpdate); }
  void RunFrameSteps() { Run(frameSteps_, &Component::Update); }
  void RunLateSteps() { Run(lateSteps_, &Component::LateUpdate); }
  void Broadcast(void (Component::*handler)(bool), bool value);

  void Doom(Object& object) { doomed_.emplace_back(&object); }
  void DoomRoots(bool persistentToo);
  void DestroyDoomed();

  const std::vector<std::unique_ptr<Object>>& Objects() const { return objects_; }

 private:
  void Wake(Component& component);
  void Run(const std::vector<Component*>& components, void (Component::*step)());
  void Retire(Object& object);

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*>* sleeping_ = nullptr;
  std::vector<Component*> unstarted_;
  std::vector<Component*> fixedSteps_;
  std::vector<Component*> frameSteps_;
  std::vector<Component*> lateSteps_;
  std::vector<Handle<Object>> doomed_;
};

}  // namespace brakkon
