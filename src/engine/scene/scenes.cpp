/*
 * Keeps the builders of scenes and templates by name and carries out scene changes. Load and
 * LoadInBackground just record a request; SwitchIfDue counts its frames down, then clears World
 * and runs the builder. Searches walk the roots that World holds, depth first.
 */
#include "engine/scene/scenes.h"

#include <map>

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace taviq {
namespace scenes {
namespace {

/// Building takes a blink, but a loading screen that only flashed could not be read.
constexpr int kBackgroundFrames = 45;

std::map<std::string, std::function<void()>, std::less<>> builders;
std::string current;
// Empty when no load is pending. A later request replaces an earlier one, its countdown included.
std::string next;
int framesLeft = 0;

bool Request(std::string_view name, int frames) {
  if (!Exists(name)) {
    log::Warn("There is no scene '{}'", name);
    return false;
  }
  next = name;
  framesLeft = frames;
  return true;
}

/// Depth first, until `visit` answers true.
template <class Visit>
bool Search(const std::vector<SceneObject*>& objects, Inactive inactive, const Visit& visit) {
  // An object that is switched off hides its whole subtree from a Skip search, even children whose
  // own switch is on.
  for (SceneObject* object : objects)
    if (object->ActiveSelf() || inactive == Inactive::Include)
      if (visit(*object) || Search(object->Children(), inactive, visit)) return true;
  return false;
}

SceneObject* FindBy(std::string SceneObject::*field, std::string_view wanted, Inactive inactive) {
  SceneObject* found = nullptr;
  Search(Roots(), inactive, [&](SceneObject& object) {
    if (object.*field == wanted) found = &object;
    return found != nullptr;
  });
  return found;
}

}  // namespace

void Register(std::string name, std::function<void()> build) { builders[std::move(name)] = std::move(build); }
bool Exists(std::string_view name) { return builders.contains(name); }
bool Load(std::string_view name) { return Request(name, 0); }
bool LoadInBackground(std::string_view name) { return Request(name, kBackgroundFrames); }
bool IsLoading() { return !next.empty(); }
// With 9 of the 45 frames left this is 0.8; after a plain Load, which waits no frames, it is 1.
float LoadProgress() { return 1 - static_cast<float>(framesLeft) / kBackgroundFrames; }
const std::string& Current() { return current; }

const std::vector<SceneObject*>& Roots() { return World::Get().roots; }
SceneObject* Find(std::string_view name, Inactive inactive) { return FindBy(&SceneObject::name, name, inactive); }
SceneObject* FindWithTag(std::string_view tag, Inactive inactive) { return FindBy(&SceneObject::tag, tag, inactive); }

std::vector<SceneObject*> FindAllWithTag(std::string_view tag, Inactive inactive) {
  std::vector<SceneObject*> found;
  Search(Roots(), inactive, [&](SceneObject& object) {
    if (object.tag == tag) found.push_back(&object);
    return false;
  });
  return found;
}

void SwitchIfDue() {
  if (next.empty()) return;
  if (framesLeft > 0) {
    --framesLeft;
    return;
  }
  // Cleared before the builder runs, so that a Load made while building stays requested for a
  // later switch.
  const std::string name = std::exchange(next, {});
  World::Get().Clear(false);
  current = name;
  // Begins after the old scene is cleared and lasts through the builder, so the first new object
  // does not wake before the last one exists.
  const WakeHold hold;
  builders[name]();
}

void Unload() {
  World::Get().Clear(true);
  current.clear();
  next.clear();
}

}  // namespace scenes

namespace templates {
namespace {
std::map<std::string, Builder, std::less<>> builders;
}

void Register(std::string path, Builder build) { builders[std::move(path)] = std::move(build); }
bool Exists(std::string_view path) { return builders.contains(path); }

SceneObject* Instantiate(std::string_view path, SceneObject* parent) {
  const auto found = builders.find(path);
  if (found == builders.end()) {
    log::Warn("There is no template '{}'", path);
    return nullptr;
  }
  // Released on return, after the builder is done. Inside a scene's builder the outer hold
  // remains, and the tree sleeps on with the rest of the scene.
  const WakeHold hold;
  return &found->second(parent);
}

}  // namespace templates
}  // namespace taviq
