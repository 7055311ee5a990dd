#pragma once

#include <optional>
#include <string>
#include <vector>

#include "content/cricketer/motion/key_pose.h"
#include "engine/anim/clip.h"

namespace taviq::content {

/// A clip while it can still be mirrored, aimed or steered: key poses in the space in which the figure starts.
struct Motion {
  struct Key {
    float seconds = 0;
    KeyPose pose;
  };

  std::string name;
  std::vector<Key> keys;  ///< in order of time; the last one ends the clip
  std::vector<ClipEvent> events;
  bool loops = false;
  /// From this time on the object follows the hips over the ground.
  std::optional<float> travelsFromSeconds;
  /// The game moves the object, at the pace of the hips; the clip only has to keep up.
  bool inPlace = false;

  /// The key nearest to that time.
  KeyPose& KeyAt(float seconds);
};

Motion Mirrored(Motion motion);

/// The playable clip. Its curves are worked out when its pose is first asked for.
ClipPtr ToClip(Motion motion);

}  // namespace taviq::content
