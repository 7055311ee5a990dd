/*
 * Holds the figures' bone table and converts whole poses between parent space and figure space.
 * Both conversions walk the table by index, and each undoes the other. The table and the bind pose
 * are built on first use and then shared.
 */
#include "content/cricketer/skeleton.h"

namespace taviq::content {

const std::array<BoneInfo, kBoneCount>& Skeleton() {
  // Looked up by `Bone` value, so the order must match the enum. With straight legs the ankles
  // rest at `kAnkleHeight`: 0.985 + 0.01 - 0.04 - 0.44 - 0.43 = 0.085.
  static const std::array<BoneInfo, kBoneCount> kBones{{
      {"I_R_Spline_01", -1, {0, kStandingHipsHeight + 0.01f, 0}},
      {"Spine_J", kPelvis, {0, 0.10f, 0}},
      {"Chest_J", kSpine, {0, 0.16f, 0}},
      {"Neck_J", kChest, {0, 0.265f, -0.012f}},
      {"Head_J", kNeck, {0, 0.074f, 0.014f}},
      {"L_Shoulder_J", kChest, {-0.185f, 0.195f, 0}},
      {"R_Shoulder_J", kChest, {0.185f, 0.195f, 0}},
      {"L_Elbow_J", kUpperArm + kLeftSide, {0, -kUpperArmLength, 0}},
      {"R_Elbow_J", kUpperArm + kRightSide, {0, -kUpperArmLength, 0}},
      {"L_Extra_J", kForearm + kLeftSide, {0, -kForearmLength, 0}},
      {"R_Hand_J", kForearm + kRightSide, {0, -kForearmLength, 0}},
      {"L_Fingers_J", kHand + kLeftSide, {0, -0.095f, 0}},
      {"R_Fingers_J", kHand + kRightSide, {0, -0.095f, 0}},
      {"L_Fingertips_J", kFingers + kLeftSide, {0, -kKnuckleToFingerJoint, 0}},
      {"R_Fingertips_J", kFingers + kRightSide, {0, -kKnuckleToFingerJoint, 0}},
      {"L_Forefinger_J", kHand + kLeftSide, {0, -0.095f, 0}},
      {"R_Forefinger_J", kHand + kRightSide, {0, -0.095f, 0}},
      {"L_ForefingerTip_J", kForefinger + kLeftSide, {0, -kKnuckleToFingerJoint, 0}},
      {"R_ForefingerTip_J", kForefinger + kRightSide, {0, -kKnuckleToFingerJoint, 0}},
      {"L_Hip_J", kPelvis, {-0.092f, -0.04f, 0}},
      {"R_Hip_J", kPelvis, {0.092f, -0.04f, 0}},
      {"L_Knee_J", kThigh + kLeftSide, {0, -kThighLength, 0}},
      {"R_Knee_J", kThigh + kRightSide, {0, -kThighLength, 0}},
      {"L_Ankle_J", kShin + kLeftSide, {0, -kShinLength, 0}},
      {"R_Ankle_J", kShin + kRightSide, {0, -kShinLength, 0}},
      {"Bat_J", kHand + kRightSide, {0, -kWristToPalm, 0}},
      {"R_Wrist_J", kHand + kRightSide, {0, -kWristToPalm, 0}},
  }};
  return kBones;
}

const Pose& BindPose() {
  static const Pose kPose = [] {
    constexpr float kArmsOutDegrees = 40;
    Pose pose;
    for (const BoneInfo& bone : Skeleton()) pose.push_back({.position = bone.offset});
    for (const int side : kSides) {
      // A positive turn about +z swings a hanging arm towards +x, so the right arm gets 40 degrees
      // and the left -40.
      pose[kUpperArm + side].rotation =
          glm::angleAxis(glm::radians(kArmsOutDegrees * Outward(side)), glm::vec3(0, 0, 1));
    }
    return pose;
  }();
  return kPose;
}

Pose ToFigureSpace(Pose pose) {
  // Going up the table, a parent is already in figure space when its child needs it. The pelvis
  // has no parent and stays as it is.
  for (int bone = kPelvis + 1; bone < kBoneCount; ++bone) pose[bone] = pose[Skeleton()[bone].parent] * pose[bone];
  return pose;
}

Pose ToParentSpace(Pose pose) {
  // Children go first, while their parent is still in figure space; going upwards would divide by
  // parents already converted.
  for (int bone = kBoneCount - 1; bone > kPelvis; --bone) {
    pose[bone] = pose[Skeleton()[bone].parent].Inverse() * pose[bone];
  }
  return pose;
}

}  // namespace taviq::content
