#pragma once

#include <memory>
#include <string_view>

#include "engine/core/random.h"
#include "engine/scene/scene_object.h"

namespace taviq {

class Sound;

namespace http {
class Request;
}
namespace ui {
class Graphic;
}

/// Small operations on scene objects. Those that take a pointer accept null.
struct GlobalHelper {
  /// `parent` itself if it has that name, else its first such descendant, depth first.
  static SceneObject* FindChildObject(SceneObject* parent, std::string_view name, bool checkDisabled = true);
  static SceneObject* FindChildObject(SceneObject& parent, std::string_view name, bool checkDisabled = true) {
    return FindChildObject(&parent, name, checkDisabled);
  }
  /// The `T` on that object, active or not: `GlobalHelper::FindChild<ui::Text>(Object(), "Title")`.
  template <class T, class Parent>
  static T* FindChild(Parent&& parent, std::string_view name) {
    const SceneObject* child = FindChildObject(parent, name);
    return child ? child->template Get<T>() : nullptr;
  }

  template <class Items>
  static void Shuffle(Items& items) {
    random::Shuffle(items);
  }
  static void SetAlpha(ui::Graphic* graphic, float alpha);
  static void ActiveOrDeactive(Component& component);
  static void PlayAudioClipIfNotPlaying(Component& component, const std::shared_ptr<Sound>& clip);
  /// False only once it has finished with a text and no error.
  static bool IsWWWNotDone(const http::Request& request);
  /// What a ray from one metre above `from` hits first.
  static SceneObject* GetRayCastTranasfom(const SceneObject& from, Vec3 direction, float distance);
  /// Reads an angle above 180 degrees as a negative one before it clamps.
  static float ClampAngle(float angle, float min, float max);
  /// Eases the object's Euler angles into the ranges (each a least and a greatest angle).
  static void ClampAngles(SceneObject& object, Vec2 xRange, Vec2 yRange, Vec2 zRange, float inertiaSpeed);
};

}  // namespace taviq
