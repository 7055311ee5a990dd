/*
 * Turns timed key poses into a playable clip. The poses are split into curves over time, and
 * sampling these gives a single pose, which the solver turns into bones. Movement over the ground
 * goes into a curve of its own, which is taken off the pelvis so that the object can carry it
 * instead.
 */
#include "content/cricketer/motion/motion.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "content/cricketer/motion/pose_solver.h"

namespace taviq::content {
namespace {

/// A curve for each number of a key pose, and one for each arm's length, which keeps a swung arm straight.
class PoseCurves {
 public:
  explicit PoseCurves(const Motion& motion) {
    // Asks whether a time is given, not what it is: travel from second 0 counts too.
    const bool strides = motion.loops && motion.travelsFromSeconds;
    for (Curve& curve : channels) curve.ends = strides ? Curve::Ends::Moving : Curve::Ends::Eased;
    for (const Motion::Key& key : motion.keys) Add(key.seconds, WithFreeArms(key.pose));
  }

  KeyPose At(float seconds) const {
    Numbers numbers;
    for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = channels[i].At(seconds);
    KeyPose pose;
    // This relies on KeyPose holding nothing but floats, so that the numbers line up with its
    // members.
    std::memcpy(static_cast<void*>(&pose), numbers.data(), sizeof pose);
    for (const int side : kSides) {
      glm::vec3& palm = pose.arms[side].palm;
      // Blending by components cuts the corner: midway between (0, -0.6, 0) and (0, 0, 0.6) a palm
      // is only 0.42 m from the shoulder. Scaling restores the 0.6 m. The lower bound avoids a
      // division by zero.
      palm *= armLengths[side].At(seconds) / std::max(glm::length(palm), 0.01f);
    }
    return pose;
  }

 private:
  using Numbers = std::array<float, sizeof(KeyPose) / sizeof(float)>;

  void Add(float seconds, const KeyPose& pose) {
    Numbers numbers;
    std::memcpy(numbers.data(), static_cast<const void*>(&pose), sizeof pose);
    for (size_t i = 0; i < numbers.size(); ++i) channels[i].Add(seconds, numbers[i]);
    for (const int side : kSides) armLengths[side].Add(seconds, glm::length(pose.arms[side].palm));
  }

  std::array<Curve, std::tuple_size_v<Numbers>> channels;
  std::array<Curve, 2> armLengths;
};

Curve3 Travel(const Motion& motion) {
  Curve3 travel(motion.loops ? Curve::Ends::Moving : Curve::Ends::Eased);
  if (!motion.travelsFromSeconds) return travel;
  std::optional<glm::vec3> start;
  for (const Motion::Key& key : motion.keys) {
    if (key.seconds < *motion.travelsFromSeconds) continue;
    if (!start) start = key.pose.hips;
    // A loop leaves the sideways sway of the hips in the pose. Height is never part of the travel.
    travel.Add(key.seconds, (key.pose.hips - *start) * glm::vec3(motion.loops ? 0 : 1, 0, 1));
  }
  return travel;
}

}  // namespace

KeyPose& Motion::KeyAt(float seconds) {
  return std::ranges::min_element(keys, {}, [&](const Key& key) { return std::abs(key.seconds - seconds); })->pose;
}

Motion Mirrored(Motion motion) {
  for (Motion::Key& key : motion.keys) key.pose = Mirrored(key.pose);
  motion.name += "_mirrored";
  return motion;
}

ClipPtr ToClip(Motion motion) {
  Clip clip{.name = motion.name, .seconds = motion.keys.back().seconds, .loops = motion.loops, .events = motion.events};
  Curve3 travel = Travel(motion);
  // An in-place clip has no root motion, yet its travel still comes off the pelvis below.
  if (!motion.inPlace) clip.rootMotion = travel;
  clip.pose = [motion = std::move(motion), travel = std::move(travel), curves = std::optional<PoseCurves>()](
                  float seconds, Pose& pose) mutable {
    if (!curves) curves.emplace(motion);
    pose = ToParentSpace(SolvePose(curves->At(seconds)));
    pose[kPelvis].position -= travel.At(seconds);
  };
  return MakeClip(std::move(clip));
}

}  // namespace taviq::content
