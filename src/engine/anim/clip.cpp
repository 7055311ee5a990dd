/*
 * Wraps clips as shared constants and builds camera moves from keys. MakeCameraClip turns the keys
 * into curves that its track samples in every frame.
 */
#include "engine/anim/clip.h"

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace taviq {

ClipPtr MakeClip(Clip clip) { return std::make_shared<const Clip>(std::move(clip)); }

ClipPtr MakeClip(float seconds, Clip::Track track, std::vector<ClipEvent> events) {
  return MakeClip({.seconds = seconds, .track = std::move(track), .events = std::move(events)});
}

ClipPtr MakeLoop(float seconds, Clip::Track track) {
  return MakeClip({.seconds = seconds, .loops = true, .track = std::move(track)});
}

ClipPtr MakeCameraClip(const std::vector<CameraKey>& keys, Curve::Ends ends, std::vector<ClipEvent> events) {
  Curve3 position(ends), lookAt(ends);
  Curve fieldOfView({}, ends);
  for (const CameraKey& key : keys) {
    position.Add(key.seconds, key.position);
    lookAt.Add(key.seconds, key.lookAt);
    fieldOfView.Add(key.seconds, key.fieldOfView);
  }
  // The last key sets the length, so the keys must come in order of time.
  const float length = keys.empty() ? 0 : keys.back().seconds;
  const auto fly = [=](SceneObject& object, float t) {
    // The track receives a fraction: 0.5 of a 4 s move is 2 s on the curves.
    const float seconds = t * length;
    const Vec3 from = position.At(seconds);
    object.SetLocalPosition(from);
    // Aimed from where the camera is at this moment, so it faces the interpolated target all along
    // the path.
    object.SetLocalRotation(LookRotation(lookAt.At(seconds) - from));
    if (Camera* camera = object.GetInChildren<Camera>()) camera->fieldOfView = fieldOfView.At(seconds);
  };
  return MakeClip(length, fly, std::move(events));
}

}  // namespace taviq
