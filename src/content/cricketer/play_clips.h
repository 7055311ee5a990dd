#pragma once

#include <optional>

#include "delivery/shot_types.h"
#include "engine/anim/clip.h"
#include "engine/core/math.h"
#include "framework/enums.h"
#include "players/player_action.h"

/// The clips that have to meet the ball. Each is fitted when it is first asked for, and then kept.
namespace taviq::content {

/// A shot, in a right-hander's terms. A value out of range counts as the nearest one in range.
struct ShotChoice {
  SwipeDirection direction = SwipeDirection::Up;
  int height = 0;          ///< 0 short, 1 good, 2 full
  int line = 0;            ///< 0 off, 1 straight, 2 leg
  bool isVariant = false;  ///< the showier stroke of the same kind
  bool isStar = false;
  ShotType type = ShotType::GROUNDED;  ///< a lofted shot plays a stroke that lifts the ball

  auto operator<=>(const ShotChoice&) const = default;
};

/// Where the ball is met, in the striker's own space.
Vec3 ContactPoint(int height, int line);

/// Degrees about the vertical in which the stroke sends the ball, as a shot's direction is measured, in a
/// right-hander's terms; none for a stroke that lets the ball go.
std::optional<float> StrokeDirection(ShotChoice shot);

/// The straight drive goes on down the pitch, and so raises "StartStump" and "RunOutTime". Every shot raises
/// "BatMeetsBall" at the moment that its bat meets the ball, and that frame shows it.
ClipPtr ShotClip(ShotChoice shot);
/// The same stroke with the middle of the bat on `ball`, in the striker's own space, to the centimetre, and there
/// `contactSeconds` after it starts: a stroke begun late is hurried, down to two fifths of its usual time.
ClipPtr ShotClip(ShotChoice shot, Vec3 ball, float contactSeconds = kFrameTimeToPlayBattingAnim);

struct DeliveryChoice {
  bool isSpin = false;
  bool isLeftArm = false;
  bool isVariant = false;
  bool fromLeft = true;  ///< he passes the stumps on their -x side

  auto operator<=>(const DeliveryChoice&) const = default;
};

/// In the world.
Vec3 RunUpStart(const DeliveryChoice& delivery);

/// Raises "InitBall" at the release.
ClipPtr DeliveryClip(DeliveryChoice delivery);
ClipPtr BowlerIdleClip(bool isVariant, bool isLeftArm);

/// `side` is -1 to his left, 0 or 1; `height` is -1 for a high ball, 0, or 1 for a low one.
ClipPtr KeeperTakeClip(int side, int height);
/// A catch of the wicket-keeping game, whose gloves close on the ball `takeSeconds` in. `side` and `height` are as
/// for `KeeperTakeClip`; a dive goes to that side at full length, and `reach` is how far aside the gloves go.
ClipPtr KeeperCatchClip(int side, int height, bool isDive, float takeSeconds, float reach);
/// The standing pick-up, with the other foot forward.
ClipPtr MirroredPickUpClip();

}  // namespace taviq::content
