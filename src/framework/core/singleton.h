#pragma once

#include <string>
#include <typeinfo>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"

namespace taviq {

/// With its namespaces, as it is written in the source.
std::string TypeName(const std::type_info& type);

/// The base of a manager of which there is one: `class StoreManager : public SingleTon<StoreManager>`.
template <class T>
class SingleTon : public Component {
 public:
  /// The one in the scene, or else a new one. Null once one has been destroyed, unless the check is switched off.
  static T* Instance() {
    if (T* live = instance) return live;
    if (checkForAppQuitting && wasDestroyed) {
      log::Warn("[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                TypeName(typeid(T)));
      return nullptr;
    }
    instance = FindOrCreate();
    return instance;
  }
  static bool IsInstatiated() { return instance != nullptr; }

  /// True keeps the instance, which is created if need be, across scene loads.
  static void SetDoNotDestroyOnLoad(bool keep) {
    doNotDestroyOnLoad = keep;
    if (T* kept = keep ? Instance() : nullptr) kept->Object().KeepAcrossScenes();
  }
  /// A manager that is made anew in each scene switches this off in its `OnCreate`.
  static void SetCheckForAppQuitting(bool check) { checkForAppQuitting = check; }

  ~SingleTon() override { wasDestroyed = wasDestroyed || !application::IsQuitting(); }

 private:
  static T* FindOrCreate() {
    const std::vector<T*> found = scenes::FindAll<T>();
    if (found.size() > 1) {
      log::Warn(
          "[Singleton] Something went really wrong  - there should never be more than 1 singleton! Reopenning the "
          "scene might fix it.{}",
          found.front()->Object().name);
    }
    if (!found.empty()) return found.front();
    SceneObject& object = SceneObject::Create("(singleton) " + TypeName(typeid(T)));
    if (doNotDestroyOnLoad) object.KeepAcrossScenes();
    return &object.Add<T>();
  }

  static inline Ref<T> instance;
  static inline bool wasDestroyed = false;
  static inline bool doNotDestroyOnLoad = false;
  static inline bool checkForAppQuitting = true;
};

/// The `T` of the present scene, awake or not; null when it has none. For the `Instance` of a component that is never
/// created on demand.
template <class T>
T* SceneInstance(Inactive inactive = Inactive::Skip) {
  static Ref<T> cached;
  if (!cached) cached = scenes::FindFirst<T>(inactive);
  return cached;
}

}  // namespace taviq
