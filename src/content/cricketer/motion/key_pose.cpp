/*
 * Reflects a key pose across the plane x = 0, or moves it; both work on their own copy.
 */
#include "content/cricketer/motion/key_pose.h"

#include <utility>

namespace taviq::content {

KeyPose Mirrored(KeyPose pose) {
  pose.hips.x *= -1;
  // Pitch survives a reflection in x; yaw and roll change sign.
  for (glm::vec3* angles : {&pose.turn, &pose.chest, &pose.head}) *angles *= glm::vec3(1, -1, -1);
  std::swap(pose.feet[kLeftSide], pose.feet[kRightSide]);
  std::swap(pose.arms[kLeftSide], pose.arms[kRightSide]);
  for (const int side : kSides) {
    pose.feet[side].at.x *= -1;
    pose.feet[side].yaw *= -1;
    pose.arms[side].palm.x *= -1;
  }
  pose.ballInLeftHand = 1 - pose.ballInLeftHand;
  return pose;
}

KeyPose Shifted(KeyPose pose, glm::vec3 offset) {
  pose.hips += offset;
  for (const int side : kSides) {
    pose.feet[side].at += offset;
    // A palm measured from the shoulder, with `placed` 0, needs no offset.
    pose.arms[side].palm += offset * pose.arms[side].placed;
  }
  return pose;
}

}  // namespace taviq::content
