#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// Whether a search looks at objects that are not active.
enum class Inactive { Skip, Include };

/// Lets an animator put off computing a pose until one of its bones is read or drawn.
class DeferredPose {
 public:
  /// Writes the local transforms of the bones.
  virtual void ApplyPose() = 0;

  bool poseIsStale = false;

 protected:
  ~DeferredPose() = default;
};

/// A named node of the scene tree, with a transform and components. Its parent, or else the scene, owns it.
/// Searches are depth-first in sibling order.
class SceneObject final : public Tracked {
 public:
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  SceneObject& AddChild(std::string childName, Vec3 localPosition = {});
  /// A deep copy with the same local transform, whose `Ref`s into the original point into the copy.
  SceneObject& Clone(SceneObject* newParent = nullptr) const;
  /// Takes effect at the end of the frame, or of the frame `afterSeconds` of scaled time later.
  void Destroy(float afterSeconds = 0);
  void DestroyChildren();
  bool IsBeingDestroyed() const { return doomed; }
  /// Spares this object's root when the scene changes.
  void KeepAcrossScenes();

  std::string name;
  std::string tag;

  // Activity. Components are created, enabled and disabled inside `SetActive`.
  void SetActive(bool on);
  bool ActiveSelf() const { return activeSelf; }
  /// Active together with all of its ancestors.
  bool IsActive() const { return active; }

  // The tree.
  SceneObject* Parent() const { return parent; }
  SceneObject& Root();
  /// Null makes it a root. It keeps its world pose or else its local one, and becomes the last child.
  void SetParent(SceneObject* newParent, bool keepWorldPose = true);
  bool IsInside(const SceneObject& ancestor) const;
  /// Do not add or move children while looping over this; loop over a copy.
  const std::vector<SceneObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  /// Null when out of range.
  SceneObject* Child(int index) const;
  /// A direct child, active or not; "A/B" goes down a path.
  SceneObject* Child(std::string_view path) const;
  /// A descendant at any depth.
  SceneObject* Find(std::string_view descendantName, Inactive inactive = Inactive::Include) const;
  int SiblingIndex() const;
  /// Clamped, so that a large index makes it the last.
  void SetSiblingIndex(int index);
  /// "Root/Child/Name".
  std::string Path() const;

  // Components. On an active object a new one is created and enabled inside `Add`, unless a `WakeHold` exists.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  template <class T>
  T& GetOrAdd();
  /// These three include the object itself.
  template <class T>
  T* GetInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  std::vector<T*> GetAllInChildren(Inactive inactive = Inactive::Skip) const;
  template <class T>
  T* GetInParents() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
  void SendMessage(std::string_view messageName, float number = 0);

  // The transform, relative to the parent.
  Vec3 LocalPosition() const;
  Quat LocalRotation() const;
  Vec3 LocalEuler() const { return ToEuler(LocalRotation()); }
  Vec3 LocalScale() const;
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(Euler(degrees)); }
  void SetLocalScale(Vec3 scale);

  // The transform in the world.
  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 EulerAngles() const { return ToEuler(Rotation()); }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 degrees) { SetRotation(Euler(degrees)); }
  void Move(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }
  /// Turns about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(LocalRotation() * Euler(degrees)); }
  void LookAt(Vec3 point, Vec3 up = kUp);
  /// Circles `point` about `axis`, turning as it goes.
  void Orbit(Vec3 point, Vec3 axis, float degrees);
  Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
  Vec3 InverseTransformPoint(Vec3 world) const;
  const Mat4& WorldMatrix() const;

  /// Goes up with each change to its local transform, its parent, its own switch, or its components and their
  /// switches, so that whatever keeps a copy of how it looked can tell cheaply whether the copy still holds.
  unsigned Changes() const { return changes; }

  /// Marks this object as a bone whose transform `pose` supplies on demand. The caller clears it before `pose` dies;
  /// a copy of the object has none.
  void SetDeferredPose(DeferredPose* pose) { deferredPose = pose; }

 private:
  friend class Component;
  friend class World;

  SceneObject() = default;
  SceneObject(const SceneObject& original);
  ~SceneObject() override;

  /// A bit for each per-frame hook that `T` overrides, so that the others cost nothing.
  template <class T>
  static constexpr unsigned PhasesOf();
  template <class T>
  static std::unique_ptr<Component> CopyOf(const Component& original);
  template <class T>
  void Collect(std::vector<T*>& found, Inactive inactive) const;
  void Attach(std::unique_ptr<Component> component);
  void Link(SceneObject* newParent);
  void Unlink();
  std::vector<SceneObject*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void Announce(CopyScope& scope) const;
  SceneObject& CopyTree(SceneObject* newParent) const;
  void ResolvePose() const;

  SceneObject* parent = nullptr;
  std::vector<SceneObject*> children;
  std::vector<std::unique_ptr<Component>> components;
  DeferredPose* deferredPose = nullptr;
  Vec3 localPosition;
  Quat localRotation;
  Vec3 localScale{1};
  mutable Mat4 world{1};
  mutable unsigned worldVersion = 0;
  mutable unsigned parentVersion = 0;  ///< The parent's `worldVersion` that `world` was made from.
  mutable bool moved = true;
  unsigned changes = 0;
  bool activeSelf = true;
  bool active = true;
  bool kept = false;
  bool doomed = false;
};

/// While one exists, new components sleep; they wake together when the last hold ends. Scenes, templates and copies
/// are built under one. Use it to fill in a component's fields ahead of its `OnCreate`.
class WakeHold {
 public:
  WakeHold();
  WakeHold(const WakeHold&) = delete;
  ~WakeHold();
};

namespace detail {

/// What `dynamic_cast` said of a component of one class, asked for another.
struct CastAnswer {
  const std::type_info* from = nullptr;
  const std::type_info* to = nullptr;
  std::ptrdiff_t offset = 0;  ///< From the component to what it was asked for.
  bool isIt = false;
};
/// By the two classes: one table for every search by type, which holds the answers for all the classes that a scene
/// has at once.
inline thread_local constinit std::array<CastAnswer, 512> castAnswers{};

/// `dynamic_cast`, which walks the class hierarchy comparing names, answered from what it said the last time for
/// these two classes: a search by type costs a few instructions a component.
template <class T>
T* ComponentAs(Component* component) {
  if constexpr (std::is_same_v<T, Component>) {
    return component;
  } else {
    if (!component) return nullptr;
    const std::type_info* from = &typeid(*component);
    const std::type_info* to = &typeid(T);
    // Type records lie at least 8 bytes apart.
    const std::uintptr_t key =
        (reinterpret_cast<std::uintptr_t>(from) >> 3) * 31 + (reinterpret_cast<std::uintptr_t>(to) >> 3);
    CastAnswer& answer = castAnswers[key % castAnswers.size()];
    if (answer.from == from && answer.to == to)
      return answer.isIt ? reinterpret_cast<T*>(reinterpret_cast<char*>(component) + answer.offset) : nullptr;
    T* found = dynamic_cast<T*>(component);
    answer = {from, to, found ? reinterpret_cast<char*>(found) - reinterpret_cast<char*>(component) : 0,
              found != nullptr};
    return found;
  }
}

}  // namespace detail

/// Shows or hides an object, or a component's object, that may be missing.
inline void SetActive(SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}
inline void SetActive(Component* component, bool active) {
  if (component) component->SetObjectActive(active);
}

template <class T>
constexpr unsigned SceneObject::PhasesOf() {
  // An inherited hook is still a member of `Component`; an override, whether accessible or not, is not.
  using Inherited = void (Component::*)();
  return (requires { requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>; } ? 0 : 1) |
         (requires { requires std::is_same_v<decltype(&T::OnFrame), Inherited>; } ? 0 : 2) |
         (requires { requires std::is_same_v<decltype(&T::OnAnimate), Inherited>; } ? 0 : 4) |
         (requires { requires std::is_same_v<decltype(&T::OnAfterMovement), Inherited>; } ? 0 : 8) |
         (requires { requires std::is_same_v<decltype(&T::OnEndOfFrame), Inherited>; } ? 0 : 16);
}

template <class T>
std::unique_ptr<Component> SceneObject::CopyOf([[maybe_unused]] const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
  } else if constexpr (std::is_default_constructible_v<T>) {
    return std::unique_ptr<Component>(new T());
  } else {
    return nullptr;
  }
}

template <class T, class... Args>
T& SceneObject::Add(Args&&... args) {
  T* added = new T(std::forward<Args>(args)...);
  std::unique_ptr<Component> component(added);
  component->phases = PhasesOf<T>();
  component->copy = &CopyOf<T>;
  Attach(std::move(component));
  return *added;
}

template <class T>
T* SceneObject::Get() const {
  for (const auto& component : components)
    if (T* found = detail::ComponentAs<T>(component.get())) return found;
  return nullptr;
}

template <class T>
T& SceneObject::GetOrAdd() {
  T* found = Get<T>();
  return found ? *found : Add<T>();
}

template <class T>
T* SceneObject::GetInChildren(Inactive inactive) const {
  if (T* found = Get<T>()) return found;
  for (const SceneObject* child : children)
    if (child->activeSelf || inactive == Inactive::Include)
      if (T* found = child->GetInChildren<T>(inactive)) return found;
  return nullptr;
}

template <class T>
void SceneObject::Collect(std::vector<T*>& found, Inactive inactive) const {
  for (const auto& component : components)
    if (T* match = detail::ComponentAs<T>(component.get())) found.push_back(match);
  for (const SceneObject* child : children)
    if (child->activeSelf || inactive == Inactive::Include) child->Collect(found, inactive);
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(Inactive inactive) const {
  std::vector<T*> found;
  Collect(found, inactive);
  return found;
}

template <class T>
T* SceneObject::GetInParents() const {
  for (const SceneObject* at = this; at; at = at->parent)
    if (T* found = at->Get<T>()) return found;
  return nullptr;
}

}  // namespace taviq
