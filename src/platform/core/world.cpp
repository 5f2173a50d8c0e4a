/*
 * Creates objects, brings their components to life and frees both at one chosen moment. Admit
 * wakes a component at once or, inside Build, after the outermost builder returns; the next step
 * or broadcast then starts it and enters it in the step lists. Those lists hold plain pointers,
 * which is why Doom only notes an object and DestroyDoomed does the freeing.
 */
#include "platform/core/world.h"

namespace brakkon {

Object& World::Create(std::string name, Object* parent) {
  return *objects_.emplace_back(new Object(std::move(name), parent));
}

void World::Admit(Component& component) {
  unstarted_.push_back(&component);
  if (sleeping_) {
    sleeping_->push_back(&component);
  } else {
    Wake(component);
  }
}

void World::Build(const Action& builder) {
  if (sleeping_) return builder();
  std::vector<Component*> built;
  sleeping_ = &built;
  try {
    builder();
  } catch (...) {
    sleeping_ = nullptr;
    throw;
  }
  // Cleared before the waking, so that a component added by an Awake is woken at once and does not
  // lengthen the list being walked.
  sleeping_ = nullptr;
  for (Component* component : built) Wake(*component);
}

void World::Wake(Component& component) {
  component.Awake();
  component.awake_ = true;
  if (component.live_) component.OnEnable();
}

void World::StartNewComponents() {
  // Start may add components; they join the end of this list and are started in the same pass.
  for (size_t i = 0; i < unstarted_.size(); ++i) {
    Component* component = unstarted_[i];
    if (component->steps_.fixed) fixedSteps_.push_back(component);
    if (component->steps_.frame) frameSteps_.push_back(component);
    if (component->steps_.late) lateSteps_.push_back(component);
    component->Start();
  }
  unstarted_.clear();
}

void World::Run(const std::vector<Component*>& components, void (Component::*step)()) {
  StartNewComponents();
  // Components join the list only as they start and leave it only between frames, so it holds still here.
  for (Component* component : components) {
    if (component->live_) (component->*step)();
  }
}

void World::Broadcast(void (Component::*handler)(bool), bool value) {
  StartNewComponents();
  for (size_t i = 0, count = objects_.size(); i < count; ++i) {
    const Object& object = *objects_[i];
    for (size_t j = 0; j < object.components_.size(); ++j) {
      Component& component = *object.components_[j];
      if (component.live_) (component.*handler)(value);
    }
  }
}

void World::DoomRoots(bool persistentToo) {
  for (const auto& object : objects_) {
    if (!object->parent_ && (persistentToo || !object->persistent_)) Doom(*object);
  }
}

// An object doomed twice, or along with its parent, is told only once. One that was never woken
// gets no OnDestroy.
void World::Retire(Object& object) {
  if (object.dying_) return;
  object.dying_ = true;
  object.RefreshActive();
  for (size_t i = 0; i < object.components_.size(); ++i) {
    if (object.components_[i]->awake_) object.components_[i]->OnDestroy();
  }
  for (size_t i = 0; i < object.children_.size(); ++i) Retire(*object.children_[i]);
}

void World::DestroyDoomed() {
  if (doomed_.empty()) return;
  // All are told before any is freed, so that a handler still finds its neighbours.
  for (size_t i = 0; i < doomed_.size(); ++i) {
    if (Object* object = doomed_[i].Get()) Retire(*object);
  }
  doomed_.clear();

  // Must come before the freeing, since it reads each component and its owner.
  for (auto* list : {&unstarted_, &fixedSteps_, &frameSteps_, &lateSteps_}) {
    std::erase_if(*list, [](const Component* component) { return component->owner_->dying_; });
  }
  for (const auto& object : objects_) {
    if (object->dying_ && object->parent_ && !object->parent_->dying_)
      std::erase(object->parent_->children_, object.get());
  }
  // Emptied slots keep the indices steady while destructors run.
  for (size_t i = objects_.size(); i-- > 0;) {
    if (objects_[i]->dying_) objects_[i].reset();
  }
  std::erase(objects_, nullptr);
}

}  // namespace brakkon
