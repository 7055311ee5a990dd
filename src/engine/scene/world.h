#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/scheduler.h"

namespace taviq {

/// Owns all objects and runs their life cycle. It is the engine's own; the game goes through `scenes`.
class World {
 public:
  /// In the order of the bits of `SceneObject::PhasesOf`.
  enum class Phase { PhysicsStep, Frame, Animate, AfterMovement, EndOfFrame };

  static World& Get();

  /// Starts whatever has not started, then calls one hook of every running component.
  void Run(Phase phase);
  /// Destroys what is due.
  void Collect();
  /// Destroys the scene's objects, or with `keptToo` all there are.
  void Clear(bool keptToo);
  /// Calls `visit` for every component that has been created, on active objects.
  void Broadcast(const std::function<void(Component&)>& visit);

  void Hold() { ++holds; }
  void Release();
  /// Lets these components follow a change of activity: now, or under a hold when that ends.
  void Refresh(std::vector<Component*> components);
  void Enlist(Component& component);
  void Doom(SceneObject& object, float afterSeconds);
  void Doom(Component& component) { doomedComponents.emplace_back(component); }

  std::vector<SceneObject*> roots;
  Scheduler scheduler;

 private:
  struct Runner {
    Component* component;
    int order;
  };
  struct PhaseList {
    std::vector<Runner> runners;
    std::vector<Runner> joining;
  };
  struct Countdown {
    Ref<SceneObject> object;
    float secondsLeft;
  };

  void StartNewcomers();
  void Retire(SceneObject& object);
  void DropIdleRunners();
  void Free(SceneObject& object);

  std::array<PhaseList, 5> phases;
  std::vector<Ref<Component>> sleepers;
  std::vector<Ref<Component>> newcomers;
  std::vector<Ref<SceneObject>> doomedObjects;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Countdown> countdowns;
  int holds = 0;
};

// For the main loop.
namespace scenes {
void SwitchIfDue();
/// Destroys every object, the kept ones too.
void Unload();
}  // namespace scenes

}  // namespace taviq
