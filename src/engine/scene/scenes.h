#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

namespace taviq {

/// Scenes by name, and searches of the one that is loaded.
namespace scenes {

/// `build` creates the scene's objects. None of them wakes before it returns.
void Register(std::string name, std::function<void()> build);
bool Exists(std::string_view name);
/// Replaces the scene at the end of this frame. False, with nothing changed, for an unknown name.
bool Load(std::string_view name);
/// As `Load`, but the present scene first runs for a few more frames, so that it gets to show itself.
bool LoadInBackground(std::string_view name);
bool IsLoading();
/// Of the background load, 0..1.
float LoadProgress();
const std::string& Current();

/// The objects with no parent, those kept from earlier scenes first.
const std::vector<SceneObject*>& Roots();
SceneObject* Find(std::string_view name, Inactive inactive = Inactive::Skip);
SceneObject* FindWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);
std::vector<SceneObject*> FindAllWithTag(std::string_view tag, Inactive inactive = Inactive::Skip);

template <class T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
  std::vector<T*> all;
  for (const SceneObject* root : Roots())
    if (root->ActiveSelf() || inactive == Inactive::Include)
      for (T* found : root->GetAllInChildren<T>(inactive)) all.push_back(found);
  return all;
}

template <class T>
T* FindFirst(Inactive inactive = Inactive::Skip) {
  for (const SceneObject* root : Roots())
    if (root->ActiveSelf() || inactive == Inactive::Include)
      if (T* found = root->GetInChildren<T>(inactive)) return found;
  return nullptr;
}

}  // namespace scenes

/// Trees of objects that are made on demand, by resource path.
namespace templates {

/// Creates the tree under `parent`, which may be null, and returns its root.
using Builder = std::function<SceneObject&(SceneObject* parent)>;

void Register(std::string path, Builder build);
bool Exists(std::string_view path);
/// Null for an unknown path.
SceneObject* Instantiate(std::string_view path, SceneObject* parent = nullptr);

}  // namespace templates
}  // namespace taviq
