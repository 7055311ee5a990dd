#include "content/cricketer/motion/aiming.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/cricketer/motion/pose_solver.h"
#include "engine/core/math.h"

namespace taviq::content {
namespace {

/// Metres between which the hips of a batsman stay, whatever he reaches for.
constexpr float kLowestHips = 0.34f;
constexpr float kHighestHips = 1.0f;
constexpr float kKneelingHips = 0.7f;
constexpr float kCrampedDegreesPerMetre = 40;
/// Further round than this and a cut would point its bat at the bowler.
constexpr float kMostCrampedDegrees = 30;
/// A cross bat makes room for a ball at the body mostly by going back in the crease: this share of the room is made
/// to the leg side, and this many metres back for each metre of room.
constexpr float kCrossBatShareToLeg = 0.55f;
constexpr float kCrossBatBackPerMetre = 0.3f;
/// A ball above the written contact is met standing taller: degrees of forward lean given up for each metre.
constexpr float kUprightDegreesPerMetre = 40;

/// How much of a correction at the moment of contact a key takes: none in the stance, and most in the follow-through.
float Commitment(float seconds, float contactSeconds) {
  return seconds <= contactSeconds ? seconds / contactSeconds : Lerp(1.0f, 0.8f, (seconds - contactSeconds) / 0.3f);
}

/// 1 at the moment of contact, and 0 from the stance back and as long after it.
float NearContact(float seconds, float contactSeconds) {
  const float nearness = 1 - Clamp01(std::abs(seconds - contactSeconds) / contactSeconds);
  return nearness * nearness;
}

/// For each key, the share of a change to where a foot is put down that the foot takes: none until it leaves the ground
/// on its way to the contact, all from when it is down again, and none at all for a foot that is not lifted by then.
/// So a foot on the ground never slides.
std::vector<float> StepShares(const Motion& shot, int side, float contactSeconds) {
  const auto isLifted = [&](size_t key) { return shot.keys[key].pose.feet[side].at.y > 0; };
  std::vector<float> shares(shot.keys.size(), 0);
  size_t lift = 0;
  while (lift + 1 < shot.keys.size() && !isLifted(lift + 1)) ++lift;
  if (lift + 1 == shot.keys.size() || shot.keys[lift + 1].seconds > contactSeconds) return shares;
  size_t land = lift + 1;
  while (land < shot.keys.size() && isLifted(land)) ++land;
  for (size_t key = lift + 1; key < shot.keys.size(); ++key) {
    shares[key] = land == shot.keys.size()
                      ? 1
                      : Clamp01(InverseLerp(shot.keys[lift].seconds, shot.keys[land].seconds, shot.keys[key].seconds));
  }
  return shares;
}

using FeetShares = std::array<std::vector<float>, 2>;

void TurnStroke(KeyPose& pose, float degrees) {
  const Quat turn = AngleAxis(degrees, kUp);
  Vec3& grip = pose.arms[kRightSide].palm;
  grip = pose.hips + turn * (grip - pose.hips);
  pose.blade = turn * pose.blade;
  pose.face = turn * pose.face;
  pose.turn.y += degrees * 0.6f;
  pose.chest.y += degrees * 0.25f;
  pose.head.y += degrees * 0.8f;
}

/// The front foot is put down further round with the stroke.
void TurnFrontFoot(KeyPose::Foot& foot, float degrees) {
  foot.yaw += degrees * 0.6f;
  foot.at.x += degrees * 0.004f;
}

/// A foot that is on the ground at one key and the next turns about the part that bears on it there, and does not
/// slide: a key that would move that part is moved back.
void KeepFeetPlanted(Motion& shot) {
  for (size_t key = 1; key < shot.keys.size(); ++key) {
    for (const int side : kSides) {
      const KeyPose::Foot& before = shot.keys[key - 1].pose.feet[side];
      KeyPose::Foot& foot = shot.keys[key].pose.feet[side];
      if (before.at.y > 0 || foot.at.y > 0) continue;
      const bool onBall = foot.pitch > 0;
      foot.at += GroundPoint(before, onBall) - GroundPoint(foot, onBall);
    }
  }
}

/// The bat is moved by `bat` and the body by `body` at the moment of contact.
void Correct(Motion& shot, float contactSeconds, Vec3 bat, Vec3 body, const FeetShares& feet, bool fromAbove = false) {
  for (size_t key = 0; key < shot.keys.size(); ++key) {
    auto& [seconds, pose] = shot.keys[key];
    const float hipsHeight = pose.hips.y;
    pose.hips += body * Clamp01(seconds / contactSeconds);
    pose.hips.y = Clamp(pose.hips.y, kLowestHips, kHighestHips);
    for (const int side : kSides) pose.feet[side].at += WithY(body, 0) * feet[side][key];
    // Away from the contact the hands stay with the body, so that the follow-through keeps its shape.
    const Vec3 withBody = WithY(body * Clamp01(seconds / contactSeconds), pose.hips.y - hipsHeight);
    Vec3 hands = Lerp(withBody, bat, NearContact(seconds, contactSeconds));
    // A cross bat meets a higher ball from a backlift that is higher too, so that it still comes down on it.
    if (fromAbove && seconds < contactSeconds && bat.y > 0)
      hands.y = std::max(hands.y, bat.y * Clamp01(2 * seconds / contactSeconds));
    pose.arms[kRightSide].palm += hands;
  }
}

/// Less forward lean near the moment of contact, by `degrees`, and the eyes raised with it.
void StandTaller(Motion& shot, float contactSeconds, float degrees) {
  for (auto& [seconds, pose] : shot.keys) {
    const float share = Commitment(seconds, contactSeconds);
    pose.turn.x -= degrees * 0.5f * share;
    pose.chest.x -= degrees * 0.5f * share;
    pose.head.x -= degrees * share;
  }
}

}  // namespace

Motion AimedShot(Motion shot, float contactSeconds, Vec3 ball, float yawDegrees) {
  const KeyPose& contact = shot.KeyAt(contactSeconds);
  const auto miss = [&] { return ball - contact.arms[kRightSide].palm - Normalized(contact.blade) * kGripToSweetSpot; };
  // A cross bat meets a ball that is near the body further round in its swing.
  const float crossBat = std::abs(Normalized(contact.blade).x);
  const float cramped = std::max(kCrampedDegreesPerMetre * crossBat * std::min(miss().x, 0.0f), -kMostCrampedDegrees);
  const FeetShares feet{StepShares(shot, kLeftSide, contactSeconds), StepShares(shot, kRightSide, contactSeconds)};
  for (size_t key = 0; key < shot.keys.size(); ++key) {
    auto& [seconds, pose] = shot.keys[key];
    TurnStroke(pose, yawDegrees * Commitment(seconds, contactSeconds) + cramped * NearContact(seconds, contactSeconds));
    TurnFrontFoot(pose.feet[kLeftSide], (yawDegrees + cramped) * feet[kLeftSide][key]);
  }

  const Vec3 offset = miss();
  // A bat that comes down across the line from a standing height: a cut, and not a sweep.
  const bool fromAbove = crossBat > 0.5f && contact.blade.y < 0 && contact.hips.y > kKneelingHips;
  if (fromAbove) StandTaller(shot, contactSeconds, kUprightDegreesPerMetre * std::max(offset.y, 0.0f));
  // He may stretch for a ball that is further away, but has to make all the room for one that is nearer.
  Vec3 body = offset * Vec3(offset.x > 0 ? 0.7f : 0.85f, 0.4f, 0.9f);
  if (fromAbove && offset.x < 0) {
    body.x = offset.x * Lerp(0.85f, kCrossBatShareToLeg, crossBat);
    body.z += offset.x * crossBat * kCrossBatBackPerMetre;
  }
  Correct(shot, contactSeconds, offset, body, feet, fromAbove);
  KeepFeetPlanted(shot);
  for (int pass = 0; pass < 8; ++pass) Correct(shot, contactSeconds, {}, ball - SweetSpot(SolvePose(contact)), feet);
  return shot;
}

Motion Advancing(Motion shot, float contactSeconds) {
  constexpr float kStepSeconds = 0.22f;
  constexpr float kStepLength = 0.5f;
  constexpr float kFootLift = 0.12f;
  const Motion::Key finish = shot.keys.back();
  shot.keys.pop_back();

  // The back foot passes the front one, and then the front one leads again.
  Motion::Key key = shot.keys.back();
  for (const int side : {kRightSide, kLeftSide}) {
    for (const float lift : {kFootLift, 0.0f}) {
      const KeyPose::Foot planted = key.pose.feet[1 - side];
      key = {key.seconds + kStepSeconds / 2, Shifted(key.pose, kForward * (kStepLength * 0.4f))};
      key.pose.feet[1 - side] = planted;
      key.pose.feet[side].at = WithY(key.pose.feet[side].at + kForward * (kStepLength * 0.4f), lift);
      shot.keys.push_back(key);
    }
  }
  shot.keys.push_back({finish.seconds, Shifted(finish.pose, WithY(key.pose.hips - finish.pose.hips, 0))});
  KeepFeetPlanted(shot);
  shot.travelsFromSeconds = contactSeconds + 0.2f;
  return shot;
}

Motion SteeredDelivery(Motion delivery, Vec3 release) {
  if (delivery.events.empty()) return delivery;
  const KeyPose atRelease = delivery.KeyAt(delivery.events.front().seconds);
  const Vec3 miss = WithY(release - SolvePose(atRelease)[kBallHold].position, 0);
  // All of the steering is done before the delivery stride. It goes by place and not by time, so a planted foot stays.
  const float approach = atRelease.feet[kRightSide].at.z - 0.6f;
  const float heading = std::atan2(miss.x, approach) * kRadToDeg;
  const auto steered = [&](Vec3 place) { return miss * InverseLerp(0.15f, approach, place.z); };

  for (auto& [seconds, pose] : delivery.keys) {
    const auto feet = pose.feet;
    const float turn = seconds > 0 ? heading * InverseLerp(approach, approach - 0.6f, pose.hips.z) : 0;
    pose = Shifted(pose, steered(pose.hips));
    pose.turn.y += turn;
    for (const int side : kSides) {
      pose.feet[side].at = feet[side].at + steered(feet[side].at);
      pose.feet[side].yaw += turn;
    }
  }
  return delivery;
}

Motion ReachingAside(Motion take, float takeSeconds, float metres) {
  const int leading = metres < 0 ? kLeftSide : kRightSide;
  for (auto& [seconds, pose] : take.keys) {
    const float reach = metres * Clamp01(seconds / (0.7f * takeSeconds));
    pose.hips.x += reach * 0.45f;
    pose.feet[leading].at.x += reach * 0.7f;
    pose.chest += Vec3(0, reach * 40, reach * -25);
    pose.head.y += reach * 30;
    for (KeyPose::Arm& arm : pose.arms) arm.palm.x += reach * arm.placed * (seconds > takeSeconds + 0.1f ? 0.6f : 1);
  }
  return take;
}

}  // namespace taviq::content
