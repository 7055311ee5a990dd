#pragma once

#include <functional>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/anim/pose.h"

namespace taviq {

class SceneObject;

/// A message sent by name to every component of the animated object, with the clip standing exactly at `seconds`.
struct ClipEvent {
  float seconds = 0;
  std::string name;
  int argument = 0;
  /// The clip stays at this moment for the rest of the frame, so that the frame shows it: the moment a bat meets a
  /// ball is drawn as it is, however long the frame. What is left of the frame is not made up.
  bool holds = false;
};

/// A stretch of animation. Every member is optional: a clip with only a length is a wait.
struct Clip {
  /// Sets whatever it likes on the animated object (a widget's alpha, a bail's place). `t` runs from 0 to 1.
  using Track = std::function<void(SceneObject& object, float t)>;
  /// Writes every bone of the skeleton.
  using PoseTrack = std::function<void(float seconds, Pose& pose)>;

  std::string name{};
  float seconds = 1;
  bool loops = false;
  /// Runs in every frame of its state, and once on entry. Tracks cut rather than cross-fade.
  Track track{};
  /// Runs only when somebody looks at a bone.
  PoseTrack pose{};
  /// Metres that the object has travelled since the clip began, along its own axes.
  Curve3 rootMotion{};
  /// In order of time.
  std::vector<ClipEvent> events{};
};

using ClipPtr = std::shared_ptr<const Clip>;

ClipPtr MakeClip(Clip clip);
/// Plays `track` once and then holds its end; without a track, just lets the time pass.
ClipPtr MakeClip(float seconds, Clip::Track track = {}, std::vector<ClipEvent> events = {});
ClipPtr MakeLoop(float seconds, Clip::Track track);

/// One pose of a camera move, in the space of the animated object's parent.
struct CameraKey {
  float seconds = 0;
  glm::vec3 position{0};
  glm::vec3 lookAt{0, 0, 1};
  float fieldOfView = 40;  ///< vertical, degrees
};

/// Flies the animated object through `keys`, and zooms the first camera on or below it. Ends at the last key.
ClipPtr MakeCameraClip(const std::vector<CameraKey>& keys, Curve::Ends ends = Curve::Ends::Eased,
                       std::vector<ClipEvent> events = {});

}  // namespace taviq
