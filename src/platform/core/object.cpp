/*
 * Keeps the tree of objects, whose local poses are the stored truth and whose world matrices are a
 * cache. Setters change the local pose and mark the object and all below it; the next call of
 * Matrix() rebuilds what it needs from the parent down. World-space setters convert into the
 * parent's space first. Activity also flows downwards, as a stored flag that is refreshed when an
 * object or its parent changes. Creation, admission of components and destruction go through
 * World.
 */
#include "platform/core/object.h"

#include "platform/core/component.h"
#include "platform/core/engine.h"
#include "platform/core/world.h"

namespace brakkon {

Object::Object(std::string objectName, Object* parent)
    : name(std::move(objectName)), parent_(parent), active_(!parent || parent->active_) {
  if (parent) parent->children_.push_back(this);
}

Object::~Object() {
  while (!components_.empty()) components_.pop_back();
}

Object& Object::AddChild(std::string childName, Vec3 localPosition) {
  Object& child = Engine::Get<World>().Create(std::move(childName), this);
  child.SetLocalPosition(localPosition);
  return child;
}

void Object::SetParent(Object* parent) {
  // The world pose must be read before the parent changes, since both values depend on it. The
  // local scale is kept, so the world size can change with the new parent.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  SetPose(position, rotation);
  RefreshActive();
}

Object* Object::Find(std::string_view path) const {
  const size_t slash = path.find('/');
  for (Object* child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    // The first child with a matching name decides. For "Wave1/Point0", a second child named Wave1
    // is not searched even if the first has no Point0.
    return slash == path.npos ? child : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

void Object::Attach(Component* component, Steps steps) {
  // The list owns the component from here. Its owner, steps and live flag are set before World
  // receives it.
  components_.emplace_back(component);
  component->owner_ = this;
  component->steps_ = steps;
  component->live_ = active_;
  Engine::Get<World>().Admit(*component);
}

void Object::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActive();
}

void Object::RefreshActive() {
  // A dying object counts as inactive whatever activeSelf_ says, so SetActive(true) cannot revive
  // it.
  const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
  if (active == active_) return;
  // Must be set before the children are visited, since each reads its parent's active_.
  active_ = active;
  if (!active) {
    for (const auto& component : components_) component->StopAllRoutines();
  }
  // Indexing stays valid if a refresh adds a component or child, where iterators could dangle.
  for (size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActive();
}

void Object::Destroy() { Engine::Get<World>().Doom(*this); }

void Object::SetLocalPosition(Vec3 position) {
  localPosition_ = position;
  MarkMoved();
}

void Object::SetLocalRotation(Quat rotation) {
  localRotation_ = rotation;
  MarkMoved();
}

void Object::SetLocalScale(Vec3 scale) {
  localScale_ = scale;
  MarkMoved();
}

// Multiplies up the chain instead of reading the matrix, whose axes also carry scale.
Quat Object::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

Vec3 Object::WorldScale() const { return parent_ ? parent_->WorldScale() * localScale_ : localScale_; }

void Object::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Object::SetRotation(Quat rotation) {
  // The conjugate undoes a unit rotation: under a parent yawed by 90, a world yaw of 120 is stored
  // as 30. Normalizing keeps rounding errors from building up.
  SetLocalRotation(parent_ ? glm::normalize(glm::conjugate(parent_->Rotation()) * rotation) : rotation);
}

void Object::SetPose(Vec3 position, Quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

void Object::SetForward(Vec3 forward) {
  if (Normalize(forward) != kZero) SetRotation(LookRotation(forward));
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
  // Undoes the parents first, then this object's shift, turn and scale, the reverse of
  // RefreshMatrix. Unrotated at (1, 0, 0) with scale 2, a root maps world (5, 0, 0) to 4, then to
  // local (2, 0, 0).
  Vec3 point = (parent_ ? parent_->InverseTransformPoint(world) : world) - localPosition_;
  if (localRotation_ != kNoRotation) point = glm::conjugate(localRotation_) * point;
  // An axis that is scaled to nothing has only the one coordinate.
  for (int axis = 0; axis < 3; ++axis) point[axis] = localScale_[axis] != 0 ? point[axis] / localScale_[axis] : 0;
  return point;
}

void Object::MarkMoved() {
  // Everything below a moved object is marked already.
  if (moved_) return;
  moved_ = true;
  for (Object* child : children_) child->MarkMoved();
}

void Object::RefreshMatrix() const {
  const glm::mat3 axes = glm::mat3_cast(localRotation_);
  const Mat4 local(Vec4(axes[0] * localScale_.x, 0), Vec4(axes[1] * localScale_.y, 0), Vec4(axes[2] * localScale_.z, 0),
                   Vec4(localPosition_, 1));
  // Asking for the parent's matrix refreshes it too, so no object becomes clean below a marked
  // one. MarkMoved's early return relies on that.
  matrix_ = parent_ ? parent_->Matrix() * local : local;
  moved_ = false;
}

Object& NewObject(std::string name) { return Engine::Get<World>().Create(std::move(name), nullptr); }

Object& Instantiate(const Prefab& prefab, const Placement& placement) {
  World& world = Engine::Get<World>();
  Object& object = world.Create({}, placement.parent);
  // Placed before the template runs, so the builder can already read the object's world position.
  object.SetLocalPosition(placement.position);
  object.SetLocalRotation(placement.rotation);
  world.Build([&] { prefab(object); });
  return object;
}

}  // namespace brakkon
