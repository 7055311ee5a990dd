#pragma once

#include <array>
#include <string_view>

#include "engine/anim/pose.h"

/// The one skeleton of cricketers, umpires and dancers: 1.83 m tall, facing +z with +x on its right.
/// A limb's bone points down its own -y; a hanging hand has its thumb towards +z.
namespace taviq::content {

/// Parents come before their children. A limb's right bone follows its left one, so `kThigh + side` names either.
enum Bone : int {
  kPelvis,
  kSpine,
  kChest,
  kNeck,
  kHead,
  kUpperArm,
  kForearm = kUpperArm + 2,
  kHand = kForearm + 2,
  kFingers = kHand + 2,  ///< all but the forefinger
  kFingertips = kFingers + 2,
  kForefinger = kFingertips + 2,
  kForefingerTip = kForefinger + 2,
  kThigh = kForefingerTip + 2,
  kShin = kThigh + 2,
  kFoot = kShin + 2,
  kBat = kFoot + 2,  ///< at the bottom hand's grip; the blade runs down -y and its face looks along +z
  kBallHold,         ///< in the palm of whichever hand has the ball
  kBoneCount
};

inline constexpr int kLeftSide = 0;
inline constexpr int kRightSide = 1;
inline constexpr std::array<int, 2> kSides{kLeftSide, kRightSide};
/// The sign of x on that side of the body.
constexpr float Outward(int side) { return side == kLeftSide ? -1.0f : 1.0f; }

// Metres.
inline constexpr float kUpperArmLength = 0.30f;
inline constexpr float kForearmLength = 0.26f;
inline constexpr float kWristToPalm = 0.08f;
inline constexpr float kKnuckleToFingerJoint = 0.042f;
inline constexpr float kArmReach = kUpperArmLength + kForearmLength + kWristToPalm;
inline constexpr float kThighLength = 0.44f;
inline constexpr float kShinLength = 0.43f;
inline constexpr float kAnkleHeight = 0.085f;
inline constexpr float kStandingHipsHeight = 0.985f;
/// From the bottom hand down the bat to the middle of the blade, and up it to the top hand.
inline constexpr float kGripToSweetSpot = 0.50f;
inline constexpr float kGripToTopHand = 0.095f;

struct BoneInfo {
  std::string_view name;
  int parent = -1;
  glm::vec3 offset{0};  ///< from the parent, at rest
};

const std::array<BoneInfo, kBoneCount>& Skeleton();

/// The pose in which the meshes are modelled: upright, with the arms held out from the sides.
const Pose& BindPose();

/// The same bones, each in the figure's own space in place of its parent's, and back.
Pose ToFigureSpace(Pose pose);
Pose ToParentSpace(Pose pose);

}  // namespace taviq::content
