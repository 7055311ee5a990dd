#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace taviq {

class Collider;
class SceneObject;
struct Contact;

/// A call by name to every component of an object; clip events arrive this way.
struct Message {
  std::string_view name;
  float number = 0;
};

/// Behaviour attached to a `SceneObject`, with `SceneObject::Add`.
///
/// A frame runs: input and interface events, physics steps, `OnFrame`, delayed calls and routines, `OnAnimate`,
/// `OnAfterMovement`, drawing, `OnEndOfFrame`, destruction, scene change. `OnStart` comes before the first of these
/// calls. A deep copy of an object copy-constructs its components; one that cannot be copied is made afresh (a class
/// that holds a container of `unique_ptr` must say so, by deleting its copy constructor).
class Component : public Tracked {
 public:
  Component() = default;
  Component(const Component& original) : Tracked(original), enabled(original.enabled) {}

  SceneObject& Object() const { return *object; }
  /// Shows or hides the whole object.
  void SetObjectActive(bool active);

  bool Enabled() const { return enabled; }
  void SetEnabled(bool on);
  /// Enabled, on an object that is active with all its ancestors.
  bool IsRunning() const { return running; }
  /// Removes this component, and not its object, at the end of the frame.
  void DestroyComponent();

  /// Runs `routine` up to its first wait. It ends early when stopped, or when the object is deactivated or destroyed;
  /// on an inactive object it does not start.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId routine);
  void StopAllRoutines();
  bool IsRoutineRunning(RoutineId routine) const;

  // Delayed calls run on scaled time, also while the object is inactive, and never inline.
  template <class Self>
  void Invoke(void (Self::*method)(), float seconds) {
    InvokeRepeating(method, seconds, 0);
  }
  template <class Self>
  void InvokeRepeating(void (Self::*method)(), float seconds, float intervalSeconds) {
    Schedule(
        KeyOf(method), [self = static_cast<Self*>(this), method] { (self->*method)(); }, seconds, intervalSeconds);
  }
  void Invoke(std::function<void()> call, float seconds) { Schedule({}, std::move(call), seconds, 0); }
  template <class Self>
  void CancelInvoke(void (Self::*method)()) {
    Cancel(KeyOf(method));
  }
  void CancelAllInvokes();
  template <class Self>
  bool IsInvoking(void (Self::*method)()) const {
    return IsScheduled(KeyOf(method));
  }

  /// Lower numbers wake and run first; equal ones in the order in which they were enabled.
  virtual int UpdateOrder() const { return 0; }

  /// Once, when the object is first active, even if the component is disabled. All of its scene exists by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, after everything that woke with it has been created.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  /// For the engine's animators.
  virtual void OnAnimate() {}
  virtual void OnAfterMovement() {}
  virtual void OnEndOfFrame() {}
  virtual void OnDisable() {}
  /// Only after an `OnCreate`.
  virtual void OnDestroy() {}
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppQuit() {}

  virtual void OnMessage(const Message& /*message*/) {}
  /// A `Body` began to touch a solid collider; both objects hear of it.
  virtual void OnContact(const Contact& /*contact*/) {}
  /// A `Body` entered a trigger; both objects hear of it.
  virtual void OnTrigger(Collider& /*other*/) {}

 private:
  friend class SceneObject;
  friend class World;

  template <class Method>
  static std::string_view KeyOf(const Method& method) {
    return {reinterpret_cast<const char*>(&method), sizeof method};
  }
  void Schedule(std::string_view key, std::function<void()> call, float seconds, float intervalSeconds);
  void Cancel(std::string_view key);
  bool IsScheduled(std::string_view key) const;
  /// Brings the life cycle in line with the object's and the component's own switches.
  void Refresh();
  void Retire();

  SceneObject* object = nullptr;
  std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
  unsigned phases = 0;  ///< The per-frame hooks that its class overrides, one bit each.
  unsigned listed = 0;  ///< The phases whose lists hold it.
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool retired = false;
};

}  // namespace taviq
