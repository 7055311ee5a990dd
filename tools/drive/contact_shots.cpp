#include "drive/contact_shots.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "drive/autoplay.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

/// From the bottom hand down the blade to its middle.
constexpr float kGripToMiddleOfBlade = 0.5f;

}  // namespace

std::string ContactShot::ToJson() const {
  return nlohmann::ordered_json{{"shot", file},
                                {"stroke", stroke},
                                {"bat_to_ball_m", std::round(batToBall * 100.0) / 100.0},
                                {"left_handed", isLeftHanded}}
      .dump();
}

bool TakeContactShots(Driver& driver, const std::string& folder, int balls, uint64_t seed,
                      const std::function<void(const ContactShot&)>& onShot) {
  driver.draws = true;
  int taken = 0;
  bool wasHit = false, isWritten = true;
  driver.afterFrame = [&] {
    const GameMechanics* mechanics = GameMechanics::Instance();
    const PlayerManagement* players = PlayerManagement::Instance();
    if (!mechanics || !mechanics->ballMovementScriptObj || !players || !players->batsman) return;
    const bool isHit = mechanics->ballMovementScriptObj->curBallState == BallMovement::BallState::BAT_HIT;
    if (isHit && !wasHit) {
      const MyPlayer& striker = *players->batsman;
      const SceneObject& ball = mechanics->ballMovementScriptObj->Object();
      const Vec3 drawnBall = ball.Position() + physics::DrawOffsetOf(ball);
      const SceneObject* bat = striker.Object().Find("Bat_J");
      const Clip* clip = striker.playerAnimator ? striker.playerAnimator->CurrentClip() : nullptr;
      ContactShot shot{.file = fmt::format("{}/{:02}_{}.png", folder, ++taken, clip ? clip->name : "none"),
                       .stroke = clip ? clip->name : "",
                       .batToBall = bat ? Distance(bat->TransformPoint(-kUp * kGripToMiddleOfBlade), drawnBall) : -1,
                       .isLeftHanded = striker.IsLeftHanded()};
      isWritten = isWritten && driver.Shot(shot.file);
      onShot(shot);
    }
    wasHit = isHit;
  };
  Autoplay player(driver, Skill::expert, seed);
  const bool isPlayed = player.Play(balls);
  driver.afterFrame = nullptr;
  driver.draws = false;
  return isPlayed && isWritten;
}

}  // namespace taviq
