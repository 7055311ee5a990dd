#include "content/cricketer/motion/pose_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/two_bone_ik.h"

namespace taviq::content {
namespace {

using glm::quat;
using glm::vec3;

constexpr vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
constexpr quat kUnturned{1, 0, 0, 0};
// Metres.
constexpr float kAnkleToBall = 0.14f;
constexpr float kAnkleToHeel = 0.06f;
constexpr float kLegReach = kThighLength + kShinLength - 0.003f;
constexpr float kLowestKnee = 0.05f;
constexpr float kMostHipsSink = 0.25f;
constexpr float kShoulderGive = 0.07f;
constexpr float kElbowClearance = 0.03f;
constexpr float kPalmClearance = 0.04f;
constexpr float kHandleClearance = 0.07f;
constexpr float kPalmDepth = 0.022f;
constexpr float kFistDegrees = 88;

quat About(vec3 axis, float degrees) { return glm::angleAxis(glm::radians(degrees), axis); }
quat Turned(vec3 degrees) { return About(kY, degrees.y) * About(kX, degrees.x) * About(kZ, degrees.z); }
vec3 Unit(vec3 v, vec3 otherwise) { return glm::length(v) > 1e-4f ? glm::normalize(v) : otherwise; }
vec3 Across(vec3 axis, vec3 wanted) { return Unit(wanted - axis * glm::dot(wanted, axis), kX); }

/// The turn of a bone that points along `down` with its x axis as near to `right` as that allows.
quat Pointing(vec3 down, vec3 right) {
  const vec3 y = -Unit(down, -kY);
  const vec3 x = Across(y, right);
  return glm::normalize(glm::quat_cast(glm::mat3(x, y, glm::cross(x, y))));
}

BonePose Child(const Pose& pose, int bone, quat turn = kUnturned) {
  const BoneInfo& info = Skeleton()[bone];
  return pose[info.parent] * BonePose{info.offset, turn};
}

BonePose Ankle(const KeyPose::Foot& foot) {
  const quat heading = About(kY, foot.yaw);
  const quat turn = heading * About(kX, foot.pitch);
  const vec3 pivot = kZ * (foot.pitch > 0 ? kAnkleToBall : -kAnkleToHeel);
  return {foot.at + heading * pivot + turn * (kY * kAnkleHeight - pivot), turn};
}

void SolveTrunk(const KeyPose& key, Pose& pose) {
  pose[kPelvis] = {key.hips, Turned(key.turn)};
  float sink = 0;
  for (const int side : kSides) {
    const vec3 leg = Child(pose, kThigh + side).position - Ankle(key.feet[side]).position;
    const float tallest = std::sqrt(std::max(kLegReach * kLegReach - leg.x * leg.x - leg.z * leg.z, 0.0f));
    sink = std::max(sink, leg.y - tallest);
  }
  pose[kPelvis].position.y -= std::min(sink, kMostHipsSink);

  const quat halfBend = glm::slerp(kUnturned, Turned(key.chest), 0.5f);
  pose[kSpine] = Child(pose, kSpine, halfBend);
  pose[kChest] = Child(pose, kChest, halfBend);
  const quat halfLook = glm::slerp(kUnturned, glm::conjugate(pose[kChest].rotation) * Turned(key.head), 0.5f);
  pose[kNeck] = Child(pose, kNeck, halfLook);
  pose[kHead] = Child(pose, kHead, halfLook);
}

void SolveLeg(const KeyPose& key, int side, Pose& pose) {
  const KeyPose::Foot& foot = key.feet[side];
  const BonePose ankle = Ankle(foot);
  const vec3 hip = Child(pose, kThigh + side).position;
  const vec3 axis = Unit(ankle.position - hip, -kY);
  const vec3 hinge = glm::mix(pose[kPelvis].rotation * kX, About(kY, foot.yaw) * kX, 0.7f);
  const auto swungOut = [&](float degrees) {
    const vec3 kneecap = About(axis, -degrees * Outward(side)) * glm::cross(axis, hinge);
    return SolveTwoBone({hip, kThighLength, kShinLength}, ankle.position, kneecap);
  };
  // A knee that would go into the ground splays outwards instead.
  TwoBoneSolution leg = swungOut(foot.knee);
  for (float splay = 2; leg.joint.y < kLowestKnee && splay <= 90; splay += 2) leg = swungOut(foot.knee + splay);
  pose[kThigh + side] = {hip, Pointing(leg.joint - hip, -leg.hinge)};
  pose[kShin + side] = {leg.joint, Pointing(leg.end - leg.joint, -leg.hinge)};
  pose[kFoot + side] = {leg.end, ankle.rotation};
}

/// The step that takes `point` to `margin` metres outside the trunk; zero when it is clear. The trunk counts as an
/// upright oval that is rounded off above the shoulders and below the hips.
vec3 WayOutOfTrunk(const Pose& pose, vec3 point, float margin) {
  constexpr vec3 kRadii{0.17f, 0.1f, 0.115f};
  const vec3 local = pose[kChest].Inverse() * point;
  const vec3 fromCore = local - kY * std::clamp(local.y, -0.28f, 0.14f);
  const float depth = glm::length(fromCore / (kRadii + margin));
  return depth < 1 ? pose[kChest].rotation * fromCore * (1 / std::max(depth, 0.1f) - 1) : vec3(0);
}

vec3 PalmTarget(const KeyPose& key, int side, const Pose& pose) {
  const KeyPose::Arm& arm = key.arms[side];
  const vec3 palm =
      arm.placed > 0 ? arm.palm : Child(pose, kUpperArm + side).position + pose[kChest].rotation * arm.palm;
  return palm + WayOutOfTrunk(pose, palm, kPalmClearance);
}

/// The shoulder blade follows a hand that is raised or at full stretch.
vec3 Shoulder(int side, vec3 palm, const Pose& pose) {
  const vec3 rest = Child(pose, kUpperArm + side).position;
  const vec3 towards = Unit(palm - rest, -kY);
  const vec3 up = pose[kChest].rotation * kY;
  const float raised = glm::dot(towards, up);
  const float stretch = std::clamp(glm::distance(palm, rest) - kArmReach + 0.002f, 0.0f, kShoulderGive);
  return rest + towards * stretch * std::clamp(1 + raised, 0.0f, 1.0f);
}

/// Where an elbow points when nothing is asked of it: back when the arm hangs, down when it reaches, forward when it
/// is raised. It is one comfortable bend carried round with the arm, and so has no sudden flips.
vec3 ElbowDirection(int side, vec3 axis, float lift, quat chest) {
  const vec3 ease = chest * glm::normalize(vec3(0.5f * Outward(side), -0.2f, 0.85f));
  const vec3 bend = chest * vec3(0.22f * Outward(side), -1, -0.3f);
  return About(axis, lift * Outward(side)) * (quat(ease, axis) * bend);
}

void CurlFingers(int side, float curl, float point, Pose& pose) {
  for (const int joint : {kFingers, kFingertips, kForefinger, kForefingerTip}) {
    const float bend = joint >= kForefinger ? curl * (1 - point) : curl;
    pose[joint + side] = Child(pose, joint + side, About(kZ, -bend * kFistDegrees * Outward(side)));
  }
}

void SolveArm(const KeyPose& key, int side, vec3 palm, float grip, Pose& pose) {
  const KeyPose::Arm& arm = key.arms[side];
  const vec3 shoulder = Shoulder(side, palm, pose);
  vec3 elbow;
  TwoBoneSolution loose;
  // An elbow that would be in the ribs lifts until it is clear of them.
  for (float lift = arm.elbow; lift <= arm.elbow + 90; lift += 2) {
    elbow = ElbowDirection(side, Unit(palm - shoulder, -kY), lift, pose[kChest].rotation);
    loose = SolveTwoBone({shoulder, kUpperArmLength, kForearmLength + kWristToPalm}, palm, elbow);
    if (!IsInTrunk(pose, loose.joint, kElbowClearance)) break;
  }

  // A gripping hand cocks at the wrist, with its thumb down the handle.
  vec3 fingers = glm::normalize(loose.end - loose.joint);
  quat hand = Pointing(fingers, loose.hinge) * About(kY, -arm.twist * Outward(side));
  if (grip > 0) {
    const vec3 blade = glm::normalize(key.blade);
    fingers = Unit(fingers - blade * glm::dot(fingers, blade) * 0.6f * grip, fingers);
    hand = glm::slerp(hand, Pointing(fingers, Unit(glm::cross(blade, fingers), loose.hinge)), grip);
  }
  const TwoBoneSolution limb =
      SolveTwoBone({shoulder, kUpperArmLength, kForearmLength}, loose.end - fingers * kWristToPalm, elbow);

  // The forearm takes half of the hand's roll, so that neither the elbow nor the wrist is wrung.
  const vec3 forearmRight = Unit(limb.hinge * 1.2f + hand * kX, limb.hinge);

  pose[kUpperArm + side] = {shoulder, Pointing(limb.joint - shoulder, limb.hinge)};
  pose[kForearm + side] = {limb.joint, Pointing(limb.end - limb.joint, forearmRight)};
  pose[kHand + side] = {limb.end, hand};
  CurlFingers(side, glm::mix(arm.curl, 1.0f, grip), arm.point, pose);
}

vec3 Palm(const Pose& pose, int side) { return pose[kHand + side] * (-kY * kWristToPalm); }

/// The nearest place to `grip` at which each hand can be on its part of the handle.
vec3 WithinBothArms(vec3 grip, vec3 blade, const Pose& pose) {
  for (int pass = 0; pass < 3; ++pass) {
    for (const int side : kSides) {
      const vec3 palm = side == kLeftSide ? grip - blade * kGripToTopHand : grip;
      const vec3 arm = palm - Shoulder(side, palm, pose);
      grip -= Unit(arm, -kY) * std::max(glm::length(arm) - (kArmReach - 0.015f), 0.0f);
    }
  }
  return grip;
}

void SolveArmsWithBat(const KeyPose& key, Pose& pose) {
  const vec3 blade = glm::normalize(key.blade);
  vec3 wanted = PalmTarget(key, kRightSide, pose);
  for (const float along : {0.2f, 0.0f, -kGripToTopHand, -0.16f}) {
    wanted += WayOutOfTrunk(pose, wanted + blade * along, kHandleClearance);
  }
  SolveArm(key, kRightSide, glm::mix(wanted, WithinBothArms(wanted, blade, pose), key.bothHands), 1, pose);
  pose[kBat] = {Palm(pose, kRightSide), Pointing(blade, glm::cross(key.face, blade))};
  const vec3 handle = pose[kBat].position - blade * kGripToTopHand;
  SolveArm(key, kLeftSide, glm::mix(PalmTarget(key, kLeftSide, pose), handle, key.bothHands), key.bothHands, pose);
}

}  // namespace

Pose SolvePose(const KeyPose& key) {
  Pose pose(kBoneCount);
  SolveTrunk(key, pose);
  for (const int side : kSides) SolveLeg(key, side, pose);
  if (glm::length(key.blade) > 1e-3f) {
    SolveArmsWithBat(key, pose);
  } else {
    for (const int side : kSides) SolveArm(key, side, PalmTarget(key, side, pose), 0, pose);
    pose[kBat] = Child(pose, kBat);
  }
  const int holder = key.ballInLeftHand > 0.5f ? kLeftSide : kRightSide;
  pose[kBallHold] = pose[kHand + holder] * BonePose{{-kPalmDepth * Outward(holder), -kWristToPalm, 0}};
  return pose;
}

KeyPose WithFreeArms(KeyPose key) {
  Pose trunk(kBoneCount);
  SolveTrunk(key, trunk);
  for (const int side : kSides) {
    const vec3 reach = PalmTarget(key, side, trunk) - Child(trunk, kUpperArm + side).position;
    key.arms[side].palm = glm::conjugate(trunk[kChest].rotation) * reach;
    key.arms[side].placed = 0;
  }
  return key;
}

bool IsInTrunk(const Pose& pose, vec3 point, float margin) { return WayOutOfTrunk(pose, point, margin) != vec3(0); }

vec3 GroundPoint(const KeyPose::Foot& foot, bool ofBall) {
  return foot.at + About(kY, foot.yaw) * (kZ * (ofBall ? kAnkleToBall : -kAnkleToHeel));
}

vec3 SweetSpot(const Pose& pose) { return pose[kBat] * (-kY * kGripToSweetSpot); }

}  // namespace taviq::content
