#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"

namespace brakkon {

class Component;

// Which of the three steps a component's class overrides; it is not visited for the others.
struct Steps {
  bool fixed = false;
  bool frame = false;
  bool late = false;
};

// A thing in the scene: a name, a place below its parent, and the components that make it what it is.
class Object : public Tracked {
 public:
  ~Object();

  std::string name;
  std::string tag;

  Object& AddChild(std::string childName, Vec3 localPosition = kZero);
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  // Keeps the object's position and rotation in the world. Null makes it a root.
  void SetParent(Object* parent);
  // The descendant at a path of names such as "Wave1/Point0", or null.
  Object* Find(std::string_view path) const;

  // Inside a scene or template builder the component wakes once all is built; anywhere else, at once.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    using Inherited = void (Component::*)();
    T* component = new T(std::forward<Args>(args)...);
    Attach(component, {.fixed = !std::is_same_v<decltype(&T::FixedUpdate), Inherited>,
                       .frame = !std::is_same_v<decltype(&T::Update), Inherited>,
                       .late = !std::is_same_v<decltype(&T::LateUpdate), Inherited>});
    return *component;
  }

  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // On this object or the nearest one above it.
  template <class T>
  T* GetInParent() const {
    T* match = Get<T>();
    return match || !parent_ ? match : parent_->GetInParent<T>();
  }

  // On this object or the first one below it, depth first.
  template <class T>
  T* GetInChildren() const {
    T* match = Get<T>();
    for (size_t i = 0; !match && i < children_.size(); ++i) match = children_[i]->GetInChildren<T>();
    return match;
  }

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  void SetActive(bool active);
  bool IsActiveSelf() const { return activeSelf_; }
  // Active itself, as is everything above it.
  bool IsActive() const { return active_; }

  // Frees the object and everything below it at the end of the frame.
  void Destroy();
  // Lets a root object survive scene changes.
  void KeepAcrossScenes() { persistent_ = true; }

  Vec3 LocalPosition() const { return localPosition_; }
  Quat LocalRotation() const { return localRotation_; }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const { return Vec3(Matrix()[3]); }
  Quat Rotation() const;
  // The product of the scales from the root down.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetPose(Vec3 position, Quat rotation);
  void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  // Turns the object about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(localRotation_ * Euler(degrees))); }

  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  // Zero is ignored.
  void SetForward(Vec3 forward);

  // From the object's own space to the world.
  const Mat4& Matrix() const {
    if (moved_) RefreshMatrix();
    return matrix_;
  }
  Vec3 TransformPoint(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  Vec3 InverseTransformPoint(Vec3 world) const;

 private:
  friend class World;

  Object(std::string objectName, Object* parent);

  void Attach(Component* component, Steps steps);
  void RefreshActive();
  void MarkMoved();
  void RefreshMatrix() const;

  Object* parent_;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool active_;
  bool persistent_ = false;
  bool dying_ = false;

  Vec3 localPosition_ = kZero;
  Quat localRotation_ = kNoRotation;
  Vec3 localScale_ = kOne;
  mutable bool moved_ = true;
  mutable Mat4 matrix_;
};

// A new, empty root object in the current scene.
Object& NewObject(std::string name);

// A template: dresses a new object with its components and children.
using Prefab = std::function<void(Object&)>;

struct Placement {
  Object* parent = nullptr;
  // In the parent's space.
  Vec3 position = kZero;
  Quat rotation = kNoRotation;
};

// Builds an object from a template; its components then wake, in order of creation.
Object& Instantiate(const Prefab& prefab, const Placement& placement = {});

}  // namespace brakkon
