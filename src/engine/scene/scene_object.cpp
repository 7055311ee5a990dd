/*
 * Edits the tree of scene objects and works out from it which objects are active and where they
 * stand in the world. Link and Unlink tie an object to its parent's list or to the roots that
 * World holds. A change of activity first walks the subtree to settle its flags and gather
 * components, then hands them to World in one batch. Transforms are lazy: setters mark the object
 * as moved, and WorldMatrix rebuilds what is out of date when it is read.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/scene/world.h"

namespace taviq {

WakeHold::WakeHold() { World::Get().Hold(); }
WakeHold::~WakeHold() { World::Get().Release(); }

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  auto* object = new SceneObject;
  object->name = std::move(name);
  object->Link(parent);
  object->active = !parent || parent->active;
  return *object;
}

SceneObject& SceneObject::AddChild(std::string childName, Vec3 position) {
  SceneObject& child = Create(std::move(childName), this);
  child.localPosition = position;
  return child;
}

// LocalPosition() settles a deferred pose, so localRotation, which is declared after localPosition
// and therefore copied later, is up to date.
SceneObject::SceneObject(const SceneObject& original)
    : Tracked(original),
      name(original.name),
      tag(original.tag),
      localPosition(original.LocalPosition()),
      localRotation(original.localRotation),
      localScale(original.localScale),
      activeSelf(original.activeSelf) {}

SceneObject::~SceneObject() {
  for (const SceneObject* child : children) delete child;
}

SceneObject& SceneObject::Clone(SceneObject* newParent) const {
  // Declared before the scope and so released after it: the copies do not wake until the scope has
  // closed.
  const WakeHold hold;
  CopyScope scope;
  Announce(scope);
  SceneObject& copy = CopyTree(nullptr);
  // The tree is copied as a root first, so the loops over children do not meet the copy even when
  // newParent lies inside the original.
  copy.SetParent(newParent, false);
  return copy;
}

void SceneObject::Announce(CopyScope& scope) const {
  scope.Announce(*this);
  for (const auto& component : components) scope.Announce(*component);
  for (const SceneObject* child : children) child->Announce(scope);
}

SceneObject& SceneObject::CopyTree(SceneObject* newParent) const {
  auto* copy = new SceneObject(*this);
  copy->Link(newParent);
  copy->active = activeSelf && (!newParent || newParent->active);
  for (const auto& original : components) {
    std::unique_ptr<Component> component = original->copy(*original);
    if (!component) continue;
    component->phases = original->phases;
    component->copy = original->copy;
    copy->Attach(std::move(component));
  }
  for (const SceneObject* child : children) child->CopyTree(copy);
  return *copy;
}

void SceneObject::Destroy(float afterSeconds) { World::Get().Doom(*this, afterSeconds); }

void SceneObject::DestroyChildren() {
  for (SceneObject* child : children) child->Destroy();
}

void SceneObject::KeepAcrossScenes() { Root().kept = true; }

void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->object = this;
  Component* added = components.emplace_back(std::move(component)).get();
  ++changes;
  if (active) World::Get().Refresh({added});
}

void SceneObject::SendMessage(std::string_view messageName, float number) {
  // The count is taken first and the loop goes by index, so a handler may add components; those do
  // not get this message.
  for (size_t i = 0, count = components.size(); i < count; ++i)
    if (components[i]->created && !components[i]->retired) components[i]->OnMessage({messageName, number});
}

void SceneObject::SetActive(bool on) {
  if (std::exchange(activeSelf, on) == on) return;
  ++changes;
  RefreshActivity();
}

void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  if (!affected.empty()) World::Get().Refresh(std::move(affected));
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool nowActive = activeSelf && (!parent || parent->active);
  // A descendant's activity depends on this flag, so the walk stops where it does not change. When
  // a parent goes off, a child already switched off returns here and its subtree is skipped.
  if (std::exchange(active, nowActive) == nowActive) return;
  for (const auto& component : components) {
    if (!nowActive) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (SceneObject* child : children) child->SpreadActivity(affected);
}

std::vector<SceneObject*>& SceneObject::Siblings() const { return parent ? parent->children : World::Get().roots; }

void SceneObject::Link(SceneObject* newParent) {
  parent = newParent;
  Siblings().push_back(this);
  // Needed because the new parent's worldVersion may happen to equal parentVersion, and the old
  // matrix would then pass for current.
  moved = true;
  ++changes;
}

void SceneObject::Unlink() {
  // Siblings() goes by parent, so the entry is erased before parent is cleared; Link sets parent
  // first for the same reason.
  std::erase(Siblings(), this);
  parent = nullptr;
}

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

bool SceneObject::IsInside(const SceneObject& ancestor) const {
  return this == &ancestor || (parent && parent->IsInside(ancestor));
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPose) {
  if (newParent == parent) return;
  if (newParent && newParent->IsInside(*this)) {
    log::Error("'{}' cannot become a child of its own descendant", name);
    return;
  }
  const auto scaleOf = [](const SceneObject* object) {
    Vec3 scale(1);
    for (; object; object = object->parent) scale *= object->localScale;
    return scale;
  };
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  // Taken, like the pose, while the old parent still applies. A world scale of 2 under a new
  // parent of scale 4 gives 0.5; a division by zero is caught by IsFinite below, which leaves the
  // local scale alone.
  const Vec3 scale = scaleOf(this) / scaleOf(newParent);
  Unlink();
  Link(newParent);
  if (keepWorldPose) {
    SetPosition(position);
    SetRotation(rotation);
    if (IsFinite(scale)) SetLocalScale(scale);
  }
  RefreshActivity();
}

SceneObject* SceneObject::Child(int index) const { return HasIndex(children, index) ? children[index] : nullptr; }

SceneObject* SceneObject::Child(std::string_view path) const {
  const size_t slash = path.find('/');
  for (SceneObject* child : children) {
    if (child->name == path) return child;
    if (slash != std::string_view::npos && child->name == path.substr(0, slash))
      if (SceneObject* found = child->Child(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::Find(std::string_view descendantName, Inactive inactive) const {
  for (SceneObject* child : children) {
    if (!child->activeSelf && inactive == Inactive::Skip) continue;
    if (child->name == descendantName) return child;
    if (SceneObject* found = child->Find(descendantName, inactive)) return found;
  }
  return nullptr;
}

int SceneObject::SiblingIndex() const { return IndexOf(Siblings(), this); }

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  std::erase(siblings, this);
  // The index counts places after the object is taken out: moving A to 1 in A, B, C gives B, A, C.
  siblings.insert(siblings.begin() + std::clamp(index, 0, Count(siblings)), this);
}

std::string SceneObject::Path() const { return parent ? parent->Path() + "/" + name : name; }

void SceneObject::ResolvePose() const {
  // The flag is cleared before the call, since ApplyPose may use the setters below, which come
  // back here.
  if (deferredPose && std::exchange(deferredPose->poseIsStale, false)) deferredPose->ApplyPose();
}

Vec3 SceneObject::LocalPosition() const {
  ResolvePose();
  return localPosition;
}

Quat SceneObject::LocalRotation() const {
  ResolvePose();
  return localRotation;
}

Vec3 SceneObject::LocalScale() const { return localScale; }

void SceneObject::SetLocalPosition(Vec3 position) {
  // A pose still pending would later overwrite the new position.
  ResolvePose();
  localPosition = position;
  moved = true;
  ++changes;
}

void SceneObject::SetLocalRotation(Quat rotation) {
  ResolvePose();
  // Keeps repeated turns from drifting off unit length; SetRotation uses the conjugate as the
  // inverse, which holds for unit quaternions.
  localRotation = glm::normalize(rotation);
  moved = true;
  ++changes;
}

void SceneObject::SetLocalScale(Vec3 scale) {
  localScale = scale;
  moved = true;
  ++changes;
}

const Mat4& SceneObject::WorldMatrix() const {
  ResolvePose();
  if (parent) {
    parent->WorldMatrix();
    // Compares the version stored last time with the parent's present one: 3 against 4 means that
    // world is out of date. The call above comes first so that the parent's version reflects its
    // own changes.
    moved |= std::exchange(parentVersion, parent->worldVersion) != parent->worldVersion;
  }
  if (std::exchange(moved, false)) {
    const Mat4 local = Compose(localPosition, localRotation, localScale);
    world = parent ? parent->world * local : local;
    ++worldVersion;
  }
  return world;
}

Quat SceneObject::Rotation() const { return parent ? parent->Rotation() * LocalRotation() : LocalRotation(); }

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation);
}

void SceneObject::LookAt(Vec3 point, Vec3 up) {
  const Vec3 direction = Normalized(point - Position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

void SceneObject::Orbit(Vec3 point, Vec3 axis, float degrees) {
  const Quat turn = AngleAxis(degrees, axis);
  SetPosition(point + turn * (Position() - point));
  SetRotation(turn * Rotation());
}

Vec3 SceneObject::InverseTransformPoint(Vec3 point) const {
  const Mat4& matrix = WorldMatrix();
  const glm::mat3 axes(matrix);
  const Vec3 offset = point - Vec3(matrix[3]);
  if (axes == glm::mat3(1)) return offset;
  // A flattened matrix has no inverse and answers zero. With a matrix that doubles and then moves
  // by (10, 0, 0), the point (14, 0, 0) has the offset (4, 0, 0) and gives (2, 0, 0).
  return glm::determinant(axes) == 0 ? Vec3(0) : glm::inverse(axes) * offset;
}

}  // namespace taviq
