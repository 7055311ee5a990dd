/*
 * Takes components through their start, the hooks of each phase and their destruction, mostly by
 * queueing requests and acting on them at fixed points. `Enlist`, `Doom` and a `Refresh` under a
 * hold fill lists, which `Run`, `Collect` and the last `Release` empty. Hooks may therefore make
 * or doom things while a list is being walked. Runners hold plain pointers, so `Collect` drops the
 * idle ones before it frees anything.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/core/time.h"

namespace taviq {
namespace {

// Indexed by `Phase`, whose values are also the bit numbers in `Component::phases`: `Animate` is
// 2, so its hook is the third here and its bit is 1 << 2 = 4.
constexpr std::array kHooks{&Component::OnPhysicsStep, &Component::OnFrame, &Component::OnAnimate,
                            &Component::OnAfterMovement, &Component::OnEndOfFrame};

// Empties the list before its entries are handled, so that whatever they add lands in a fresh
// batch.
std::vector<Component*> TakeLiving(std::vector<Ref<Component>>& refs) {
  std::vector<Component*> living;
  for (Component* component : std::exchange(refs, {}))
    if (component) living.push_back(component);
  return living;
}

void SortByUpdateOrder(std::vector<Component*>& components) {
  std::ranges::stable_sort(components, {}, &Component::UpdateOrder);
}

}  // namespace

World& World::Get() {
  static World world;
  return world;
}

void World::Run(Phase phase) {
  StartNewcomers();
  const auto index = static_cast<size_t>(phase);
  auto& [runners, joining] = phases[index];
  // Among equals the one that joins goes last: order 5 joining 0, 5, 9 gives 0, 5, 5, 9.
  for (const Runner& runner : joining)
    runners.insert(std::ranges::upper_bound(runners, runner.order, {}, &Runner::order), runner);
  joining.clear();
  for (const Runner& runner : runners)
    if (runner.component->running && runner.component->started) (runner.component->*kHooks[index])();
}

void World::StartNewcomers() {
  while (!newcomers.empty()) {
    std::vector<Component*> batch = TakeLiving(newcomers);
    SortByUpdateOrder(batch);
    // `started` is set before the call, and only for a running component; one that is not running
    // stays unstarted until `Enlist` queues it again.
    for (Component* component : batch)
      if (component->running && !std::exchange(component->started, true)) component->OnStart();
  }
}

void World::Release() {
  // Holds nest: at two, the first call only counts down and the second refreshes.
  if (--holds == 0) Refresh(TakeLiving(sleepers));
}

void World::Refresh(std::vector<Component*> components) {
  if (holds > 0) {
    sleepers.insert(sleepers.end(), components.begin(), components.end());
    return;
  }
  SortByUpdateOrder(components);
  for (Component* component : components) component->Refresh();
}

void World::Enlist(Component& component) {
  if (!component.started) newcomers.emplace_back(component);
  // Only phases not yet listed are joined: with `phases` 6 and `listed` 2, 6 & ~2 leaves 4, so
  // just index 2 gets an entry.
  for (size_t i = 0; i < phases.size(); ++i)
    if (component.phases & ~component.listed & (1u << i))
      phases[i].joining.push_back({&component, component.UpdateOrder()});
  component.listed = component.phases;
}

void World::DropIdleRunners() {
  for (PhaseList& phase : phases)
    for (std::vector<Runner>* list : {&phase.runners, &phase.joining})
      std::erase_if(*list, [](const Runner& runner) {
        // Forgetting the listing lets `Enlist` add the component anew if it runs again.
        if (!runner.component->running) runner.component->listed = 0;
        return !runner.component->running;
      });
}

void World::Doom(SceneObject& object, float afterSeconds) {
  if (afterSeconds > 0) {
    countdowns.push_back({object, afterSeconds});
  } else if (!std::exchange(object.doomed, true)) {
    doomedObjects.emplace_back(object);
  }
}

void World::Collect() {
  // With 0.5 seconds left and frames of 0.2, the third pass dooms the object. `Doom` with 0 adds
  // to another list, so this one holds still.
  for (Countdown& countdown : countdowns) {
    countdown.secondsLeft -= time::Delta();
    if (countdown.secondsLeft <= 0 && countdown.object) Doom(*countdown.object, 0);
  }
  std::erase_if(countdowns, [](const Countdown& countdown) { return countdown.secondsLeft <= 0; });

  // Everything doomed hears of it before anything is freed, and may doom more.
  std::vector<Ref<SceneObject>> objects;
  std::vector<Component*> components;
  while (!doomedObjects.empty() || !doomedComponents.empty()) {
    for (Component* component : TakeLiving(doomedComponents))
      if (!component->retired) components.emplace_back(component)->Retire();
    for (SceneObject* object : std::exchange(doomedObjects, {}))
      if (object) Retire(*objects.emplace_back(object));
  }
  // What was added to a dying tree in the meantime dies with it.
  for (SceneObject* object : objects) Retire(*object);

  scheduler.Sweep();
  // Reads every runner's component, so it must come before the freeing below.
  DropIdleRunners();
  // These go before the objects do, because the loop reaches each owner through
  // `component->object`.
  for (const Component* component : components) {
    SceneObject& object = *component->object;
    ++object.changes;
    std::erase_if(object.components, [&](const auto& held) { return held.get() == component; });
  }
  for (SceneObject* object : objects)
    if (object) Free(*object);
}

void World::Retire(SceneObject& object) {
  object.doomed = true;
  // Counted by index, and the children copied, because either list may grow during the calls.
  for (size_t i = 0; i < object.components.size(); ++i) object.components[i]->Retire();
  for (SceneObject* child : std::vector(object.children)) Retire(*child);
}

void World::Free(SceneObject& object) {
  object.Unlink();
  // Components go before any object does, so that their destructors still find the whole tree.
  const auto strip = [](const auto& self, SceneObject& node) -> void {
    while (!node.components.empty()) node.components.pop_back();
    for (SceneObject* child : node.children) self(self, *child);
  };
  strip(strip, object);
  delete &object;
}

void World::Clear(bool keptToo) {
  // What is made while the old scene dies belongs to it too. The bound stops two objects that keep making each other.
  constexpr int kMostRounds = 8;
  const auto leaves = [&](const SceneObject* root) { return keptToo || !root->kept; };
  for (int round = 0; round < kMostRounds && std::ranges::any_of(roots, leaves); ++round) {
    for (SceneObject* root : roots)
      if (leaves(root)) Doom(*root, 0);
    Collect();
  }
}

void World::Broadcast(const std::function<void(Component&)>& visit) {
  // A copy, as `visit` may add or remove roots.
  for (const SceneObject* root : std::vector(roots))
    for (Component* component : root->GetAllInChildren<Component>())
      if (component->created && component->object->active) visit(*component);
}

}  // namespace taviq
