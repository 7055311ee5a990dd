/*
 * Lets the expert Autoplay play a match and takes pictures around contacts of bat and ball. Both
 * functions hang a hook on the driver that runs after each frame, spots the moment the ball's
 * state turns to BAT_HIT, and then takes a series at fixed times. One covers every hit and draws
 * throughout; the other covers edges and draws just around them. The hooks refer to local
 * variables, so they are removed before the functions return.
 */
#include "drive/contact_shots.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "drive/autoplay.h"
#include "engine/anim/animator.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

/// From the bottom hand down the blade to its middle.
constexpr float kGripToMiddleOfBlade = 0.5f;

}  // namespace

std::string ContactShot::ToJson() const {
  // Distances are rounded to centimetres: 0.237 becomes 0.24.
  return nlohmann::ordered_json{{"shot", file},
                                {"stroke", stroke},
                                {"bat_to_ball_m", std::round(batToBall * 100.0) / 100.0},
                                {"towards_off_deg", RoundToInt(towardsOff)},
                                {"left_handed", isLeftHanded}}
      .dump();
}

bool TakeContactShots(Driver& driver, const std::string& folder, int balls, uint64_t seed,
                      const std::function<void(const ContactShot&)>& onShot) {
  driver.draws = true;
  int taken = 0;
  std::string name;
  // An index at the end of the array means no series is under way; a contact sets it to 0.
  size_t next = std::size(kContactFrameSeconds);
  float sinceContact = 0;
  bool wasHit = false, isWritten = true;
  driver.afterFrame = [&] {
    const GameMechanics* mechanics = GameMechanics::Instance();
    const PlayerManagement* players = PlayerManagement::Instance();
    // Frames before the match has its ball and batsman are passed over, and leave the state of the
    // series alone.
    if (!mechanics || !mechanics->ballMovementScriptObj || !players || !players->batsman) return;
    sinceContact += time::Delta();
    const bool isHit = mechanics->ballMovementScriptObj->curBallState == BallMovement::BallState::BAT_HIT;
    // The state lasts for many frames, so only the change into it counts as a contact.
    if (isHit && !wasHit) {
      const MyPlayer& striker = *players->batsman;
      const SceneObject& ball = mechanics->ballMovementScriptObj->Object();
      // The ball is drawn away from its physical position by an offset, and the distance is to
      // match the picture.
      const Vec3 drawnBall = ball.Position() + physics::DrawOffsetOf(ball);
      const SceneObject* bat = striker.Object().Find("Bat_J");
      const Clip* clip = striker.playerAnimator ? striker.playerAnimator->CurrentClip() : nullptr;
      // The bowler is towards -z, and a right-hander's off side towards -x.
      const Vec3 away = mechanics->velocityFromBat;
      const float offSide = striker.IsLeftHanded() ? away.x : -away.x;
      // The number is raised here and padded to two digits, so files sort in order of play. The
      // later frames of the series reuse this name.
      name = fmt::format("{}/{:02}_{}", folder, ++taken, clip ? clip->name : "none");
      // A missing bat gives a distance of -1. For a right-hander, a ball leaving with x = -5 and z
      // = -5 is at 45 degrees; one going straight behind him is at 180.
      ContactShot shot{.file = name + ".png",
                       .stroke = clip ? clip->name : "",
                       .batToBall = bat ? Distance(bat->TransformPoint(-kUp * kGripToMiddleOfBlade), drawnBall) : -1,
                       .towardsOff = glm::degrees(std::atan2(offSide, -away.z)),
                       .isLeftHanded = striker.IsLeftHanded()};
      // After one failed picture no more are tried, but play and the reports go on, and the
      // function ends by returning false.
      isWritten = isWritten && driver.Shot(shot.file);
      onShot(shot);
      next = 0;
      sinceContact = 0;
    } else if (next < std::size(kContactFrameSeconds) && sinceContact >= kContactFrameSeconds[next]) {
      isWritten =
          isWritten && driver.Shot(fmt::format("{}_{}ms.png", name, RoundToInt(kContactFrameSeconds[next] * 1000)));
      ++next;
    }
    wasHit = isHit;
  };
  Autoplay player(driver, Skill::expert, seed);
  const bool isPlayed = player.Play(balls);
  driver.afterFrame = nullptr;
  driver.draws = false;
  return isPlayed && isWritten;
}

std::string EdgeShot::ToJson() const {
  return nlohmann::ordered_json{{"shot", file},
                                {"stroke", stroke},
                                {"keeper_to_ball_m", std::round(keeperToBall * 100.0) / 100.0},
                                {"height_m", std::round(height * 100.0) / 100.0},
                                {"in_hands", isInHands}}
      .dump();
}

bool TakeEdgeShots(Driver& driver, const std::string& folder, int balls, uint64_t seed,
                   const std::function<void(const EdgeShot&)>& onShot) {
  // Only the frames of an edge are drawn, from the moment the stroke is decided: the rest of the match runs undrawn.
  int taken = 0;
  size_t next = std::size(kEdgeFrameSeconds);
  float sinceContact = 0;
  bool wasHit = false, isWritten = true;
  driver.afterFrame = [&] {
    const GameMechanics* mechanics = GameMechanics::Instance();
    const PlayerManagement* players = PlayerManagement::Instance();
    if (!mechanics || !mechanics->ballMovementScriptObj || !players || !players->batsman || !players->keeper) return;
    const BallMovement& ball = *mechanics->ballMovementScriptObj;
    const bool isHit = ball.curBallState == BallMovement::BallState::BAT_HIT;
    // Shared by the contact and the later frames. All pictures of one edge carry the same number,
    // as in 02_edge_contact.png and 02_edge_250ms.png.
    const auto take = [&](const std::string& when) {
      const Clip* clip = players->batsman->playerAnimator ? players->batsman->playerAnimator->CurrentClip() : nullptr;
      const Vec3 at = ball.Object().Position();
      EdgeShot shot{.file = fmt::format("{}/{:02}_edge_{}.png", folder, taken, when),
                    .stroke = clip ? clip->name : "",
                    .keeperToBall = std::hypot(at.x - players->keeper->Object().Position().x,
                                               at.z - players->keeper->Object().Position().z),
                    .height = at.y,
                    .isInHands = ball.curBallState == BallMovement::BallState::FIELDER_HANDS};
      isWritten = isWritten && driver.Shot(shot.file);
      onShot(shot);
    };
    sinceContact += time::Delta();
    // Hits that are not edges are neither counted nor pictured, and do not interrupt a series.
    if (isHit && !wasHit && mechanics->isEdged) {
      ++taken;
      next = 0;
      sinceContact = 0;
      take("contact");
    } else if (next < std::size(kEdgeFrameSeconds) && sinceContact >= kEdgeFrameSeconds[next]) {
      take(fmt::format("{}ms", RoundToInt(kEdgeFrameSeconds[next] * 1000)));
      ++next;
    }
    wasHit = isHit;
    // The edge is already decided while the ball is on its way, so drawing can begin before
    // contact. Waiting for the hit would leave the contact frame undrawn.
    const bool isComing = mechanics->isEdged && ball.curBallState == BallMovement::BallState::BOWLING;
    // Set after each frame for the ones that follow; drawing stops once the last time has been
    // taken, unless another edge is coming.
    driver.draws = isComing || next < std::size(kEdgeFrameSeconds);
  };
  Autoplay player(driver, Skill::expert, seed);
  const bool isPlayed = player.Play(balls);
  driver.afterFrame = nullptr;
  driver.draws = false;
  return isPlayed && isWritten;
}

}  // namespace taviq
