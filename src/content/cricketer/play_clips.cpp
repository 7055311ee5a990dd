#include "content/cricketer/play_clips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "content/cricketer/motion/aiming.h"
#include "content/cricketer/motion/motion_library.h"
#include "content/delivery/grid_plan.h"
#include "content/stadium/ground_plan.h"
#include "delivery/rules/release_point.h"
#include "players/player_action.h"

namespace taviq::content {
namespace {

constexpr float kContactSeconds = kFrameTimeToPlayBattingAnim;

/// A written shot, and how many degrees further to the off side it is played.
struct Stroke {
  std::string_view motion;
  float yaw = 0;
};

/// Where a written stroke sends the ball, measured as a shot's direction is (0 past the keeper, 90 square on the leg
/// side, 180 back past the bowler, -90 square on the off side), for a right-hander.
float WrittenDirection(std::string_view motion) {
  static const std::map<std::string_view, float> kDirections{
      {"drive", 180},        {"lofted_drive", 180}, {"punch", 180},
      {"lofted_punch", 180}, {"back_defence", 180}, {"forward_defence", 180},
      {"pull", 100},         {"hook", 70},          {"flick", 120},
      {"sweep", 90},         {"slog_sweep", 115},   {"whirl", 110},
      {"glance", 40},        {"scoop", 15},         {"cut", -90},
      {"late_cut", -40},     {"upper_cut", -55},    {"reverse_sweep", -75}};
  const auto found = kDirections.find(motion);
  return found == kDirections.end() ? 180 : found->second;
}

/// For a short, a good and a full ball.
using Strokes = std::array<Stroke, 3>;

/// The plain and the showier strokes of a direction, along the ground and in the air.
struct StrokeSet {
  Strokes ground, groundVariant, lofted, loftedVariant;
};

StrokeSet StrokesTowards(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::Right:
      return {{{{"pull"}, {"pull"}, {"flick"}}},
              {{{"pull"}, {"pull"}, {"sweep"}}},
              {{{"hook", 15}, {"pull"}, {"slog_sweep", -15}}},
              {{{"pull"}, {"pull"}, {"slog_sweep", -15}}}};
    case SwipeDirection::Down:
      return {{{{"pull", 90}, {"punch"}, {"drive"}}},
              {{{"pull", 90}, {"drive"}, {"drive"}}},
              {{{"hook", 105}, {"lofted_punch"}, {"lofted_drive"}}},
              {{{"hook", 105}, {"lofted_drive"}, {"lofted_drive"}}}};
    case SwipeDirection::Left:
      return {{{{"cut"}, {"cut"}, {"drive", 70}}},
              {{{"cut"}, {"cut"}, {"drive", 70}}},
              {{{"upper_cut", -15}, {"lofted_punch", 70}, {"lofted_drive", 70}}},
              {{{"upper_cut", -15}, {"upper_cut", -15}, {"lofted_drive", 70}}}};
    case SwipeDirection::UpRight:
      return {{{{"pull", -30}, {"glance"}, {"glance"}}},
              {{{"pull", -30}, {"glance"}, {"sweep", -20}}},
              {{{"hook"}, {"scoop"}, {"scoop"}}},
              {{{"hook"}, {"scoop"}, {"scoop"}}}};
    case SwipeDirection::Upleft:
      return {{{{"cut", 30}, {"late_cut"}, {"late_cut"}}},
              {{{"cut", 30}, {"late_cut"}, {"reverse_sweep"}}},
              {{{"upper_cut"}, {"upper_cut"}, {"reverse_sweep"}}},
              {{{"upper_cut"}, {"upper_cut"}, {"reverse_sweep"}}}};
    case SwipeDirection::DownRight:
      return {{{{"pull", 20}, {"punch", -28}, {"drive", -28}}},
              {{{"pull", 20}, {"flick", 30}, {"flick", 30}}},
              {{{"pull", 20}, {"lofted_punch", -30}, {"lofted_drive", -28}}},
              {{{"hook", 35}, {"lofted_punch", -30}, {"slog_sweep", 10}}}};
    case SwipeDirection::DownLeft:
      return {{{{"cut", -25}, {"punch", 32}, {"drive", 32}}},
              {{{"cut", -25}, {"punch", 32}, {"drive", 32}}},
              {{{"upper_cut", -75}, {"lofted_punch", 32}, {"lofted_drive", 32}}},
              {{{"upper_cut", -75}, {"lofted_drive", 32}, {"lofted_drive", 32}}}};
    default: {
      // A block is a block, whatever was chosen.
      const Strokes defence{{{"duck"}, {"back_defence"}, {"forward_defence"}}};
      return {defence, defence, defence, defence};
    }
  }
}

Stroke StrokeOf(const ShotChoice& shot) {
  const StrokeSet strokes = StrokesTowards(shot.direction);
  const bool isLofted = shot.type == ShotType::LOFT;
  const Strokes& row = isLofted ? (shot.isVariant ? strokes.loftedVariant : strokes.lofted)
                                : (shot.isVariant ? strokes.groundVariant : strokes.ground);
  Stroke stroke = row[shot.height];
  // The star's slog sweep goes on round over his head.
  if (shot.isStar && isLofted && stroke.motion == "slog_sweep") stroke = {"whirl"};
  return stroke;
}

Motion ShotMotion(const ShotChoice& shot, Vec3 ball) {
  const Stroke stroke = StrokeOf(shot);
  const ClipEvent contact{kContactSeconds, "BatMeetsBall", 0, true};
  // He gets out of the ball's way, wherever it comes.
  Motion motion = stroke.motion == "duck" ? FindMotion(stroke.motion)
                                          : AimedShot(FindMotion(stroke.motion), kContactSeconds, ball, stroke.yaw);
  if (shot.direction != SwipeDirection::Down || stroke.motion == "duck") {
    motion.events = {contact};
    return motion;
  }
  motion.events = {{0.05f, "StartStump"}, contact, {0.2f, "RunOutTime"}};
  return Advancing(std::move(motion), kContactSeconds);
}

/// The same stroke, hurried so that the bat comes to the ball `contactSeconds` in, with what follows unchanged.
Motion Hurried(Motion motion, float contactSeconds) {
  const float share = contactSeconds / kContactSeconds, saved = kContactSeconds - contactSeconds;
  const auto retimed = [&](float seconds) { return seconds <= kContactSeconds ? seconds * share : seconds - saved; };
  for (Motion::Key& key : motion.keys) key.seconds = retimed(key.seconds);
  for (ClipEvent& event : motion.events) event.seconds = retimed(event.seconds);
  if (motion.travelsFromSeconds) motion.travelsFromSeconds = retimed(*motion.travelsFromSeconds);
  return motion;
}

ShotChoice InRange(ShotChoice shot) {
  shot.height = std::clamp(shot.height, 0, 2);
  // A wide ball is reached for outside the off stump.
  shot.line = shot.line > 2 ? 0 : std::max(shot.line, 0);
  return shot;
}

Motion DeliveryMotion(const DeliveryChoice& delivery) {
  const auto name = delivery.isSpin ? (delivery.isVariant ? "spin_delivery_looping" : "spin_delivery")
                                    : (delivery.isVariant ? "pace_delivery_slingy" : "pace_delivery");
  const Motion written = FindMotion(name);
  return SteeredDelivery(delivery.isLeftArm ? Mirrored(written) : written,
                         ReleasePoint(delivery.fromLeft) - RunUpStart(delivery));
}

/// Each lambda has a type, and so a store, of its own.
template <class Key, class Make>
ClipPtr Kept(const Key& key, Make make) {
  static std::map<Key, ClipPtr> clips;
  ClipPtr& clip = clips[key];
  if (!clip) clip = ToClip(make());
  return clip;
}

}  // namespace

std::optional<float> StrokeDirection(ShotChoice shot) {
  const Stroke stroke = StrokeOf(InRange(shot));
  if (stroke.motion == "duck") return std::nullopt;
  const float degrees = std::fmod(WrittenDirection(stroke.motion) + stroke.yaw + 540, 360.0f) - 180;
  return degrees;
}

Vec3 ContactPoint(int height, int line) {
  constexpr float kMiddleToOff = 0.4f;
  return {kMiddleToOff + kGridColumnGap * static_cast<float>(1 - line), kGridRowHeights[height], 0};
}

ClipPtr ShotClip(ShotChoice shot) {
  shot = InRange(shot);
  return Kept(shot, [&] { return ShotMotion(shot, ContactPoint(shot.height, shot.line)); });
}

ClipPtr ShotClip(ShotChoice shot, Vec3 ball, float contactSeconds) {
  // A ball is met wherever it comes, so these are kept only for a while: an innings asks for a few hundred.
  constexpr size_t kMostKept = 64;
  constexpr float kCentimetre = 0.01f, kMillisecond = 0.001f;
  constexpr float kQuickest = 2 * kContactSeconds / 5;
  shot = InRange(shot);
  const glm::ivec3 at = glm::round(ball / kCentimetre);
  const int hurry = RoundToInt(std::clamp(contactSeconds, kQuickest, kContactSeconds) / kMillisecond);
  using Key = std::tuple<ShotChoice, int, int, int, int>;
  static std::map<Key, ClipPtr> clips;
  const Key key{shot, at.x, at.y, at.z, hurry};
  ClipPtr& clip = clips[key];
  if (!clip) {
    Motion motion = ShotMotion(shot, Vec3(at) * kCentimetre);
    clip = ToClip(hurry == RoundToInt(kContactSeconds / kMillisecond)
                      ? std::move(motion)
                      : Hurried(std::move(motion), static_cast<float>(hurry) * kMillisecond));
  }
  if (clips.size() <= kMostKept) return clip;
  ClipPtr kept = clip;
  clips.clear();
  clips[key] = kept;
  return kept;
}

Vec3 RunUpStart(const DeliveryChoice& delivery) {
  const Vec3 offset = delivery.isSpin ? Vec3(2.5f, 0, -1.8f) : Vec3(1.25f, 0, -10);
  return ground::kBowlingStumps + offset * Vec3(delivery.fromLeft ? -1 : 1, 1, 1);
}

ClipPtr DeliveryClip(DeliveryChoice delivery) {
  return Kept(delivery, [&] { return DeliveryMotion(delivery); });
}

ClipPtr BowlerIdleClip(bool isVariant, bool isLeftArm) {
  const std::string_view name = isVariant ? "bowler_shines_ball" : "bowler_tosses_ball";
  return isLeftArm ? Kept(name, [&] { return Mirrored(FindMotion(name)); }) : FindClip(name);
}

ClipPtr KeeperTakeClip(int side, int height) {
  constexpr float kLungeMetres = 0.55f;
  const auto name = height < 0 ? "keeper_take_high" : height > 0 ? "keeper_take_low" : "keeper_take";
  return Kept(std::pair(side, height), [&] {
    return ReachingAside(FindMotion(name), kFrameTimeToGrab,
                         kLungeMetres * static_cast<float>(std::clamp(side, -1, 1)));
  });
}

ClipPtr KeeperCatchClip(int side, int height, bool isDive, float takeSeconds, float reach) {
  side = std::clamp(side, -1, 1);
  const auto key = std::tuple(side, height, isDive, takeSeconds, reach);
  return Kept(key, [&] {
    Motion motion;
    if (isDive) {
      // Written as a dive to his right.
      motion = side < 0 ? Mirrored(FindMotion("keeper_dive")) : FindMotion("keeper_dive");
    } else {
      const auto name = height < 0 ? "keeper_take_high" : height > 0 ? "keeper_take_low" : "keeper_take";
      motion = ReachingAside(FindMotion(name), kFrameTimeToGrab, reach * static_cast<float>(side));
    }
    // Every take is written to close at the match's grab time; the game's own comes sooner.
    const float quickening = takeSeconds / kFrameTimeToGrab;
    for (Motion::Key& key : motion.keys) key.seconds *= quickening;
    for (ClipEvent& event : motion.events) event.seconds *= quickening;
    motion.name += "_keeping";
    return motion;
  });
}

ClipPtr MirroredPickUpClip() {
  return Kept(0, [] {
    Motion motion = Mirrored(FindMotion("pick_up"));
    for (Motion::Key& key : motion.keys) key.pose.ballInLeftHand = 0;
    return motion;
  });
}

}  // namespace taviq::content
