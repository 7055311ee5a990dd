#include <algorithm>
#include <limits>

#include "data/data_manager.h"
#include "delivery/rules/flight.h"
#include "delivery/rules/swipes.h"
#include "delivery_fixture.h"
#include "engine/anim/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/renderers.h"

namespace taviq {
namespace {

constexpr float kGripToMiddleOfBlade = 0.5f;

/// Where a player sees it in this frame.
Vec3 Drawn(const SceneObject& object) { return object.Position() + physics::DrawOffsetOf(object); }

/// How far `point` is from the line through `from` along `direction`.
float OffLine(Vec3 point, Vec3 from, Vec3 direction) {
  const Vec3 along = Normalized(direction), offset = point - from;
  return Length(offset - along * glm::dot(offset, along));
}

/// How far `point` is from the delivery's flight, before or after it pitched.
float OffTheDelivery(Vec3 point) {
  constexpr float kReleaseZ = -10.74f;
  const GameMechanics& mechanics = *GameMechanics::Instance();
  const Vec3 marker = mechanics.markerPos, released = mechanics.bowlerBallReleaseVelocity;
  const Vec3 beforePitching = released + flight::kGravity * ((marker.z - kReleaseZ) / released.z);
  float nearest = std::numeric_limits<float>::max();
  for (float seconds = 0; seconds < 1.5f; seconds += 0.0005f) {
    nearest = std::min({nearest,
                        Distance(point, flight::PositionAt(seconds, WithY(marker, flight::kBallRadius),
                                                           mechanics.ballVelocityAtFirstBounce)),
                        Distance(point, flight::PositionAt(-seconds, marker, beforePitching))});
  }
  return nearest;
}

/// The frames around a contact, as they are drawn.
struct ContactFrames {
  std::vector<Vec3> before;  ///< the ball
  std::optional<Vec3> ball, bat;
  std::vector<Vec3> after;
  /// The swipe in the striker's own terms, as the figure plays it: a left-hander's is a right-hander's in a mirror.
  SwipeDirection stroke = SwipeDirection::None;
};

class ContactTest : public DeliveryTest {
 protected:
  static constexpr float kMostFromTheBat = 0.1f, kMostOffItsPath = 0.05f;

  /// Puts a batsman who bats with that hand on strike for the next ball, should a run have taken him away.
  void KeepTheHand(bool isLeftHanded) {
    // Once the next ball's places are given.
    Settle();
    ASSERT_TRUE(game.Until([] { return IsBowlerIn(PlayerAction::PA_BowlingIdle); })) << game.Failure();
    if (Players().batsman->IsLeftHanded() == isLeftHanded) return;
    const std::vector<int> side = Sessions().GetAllTeamPlayers(SessionType::Batting);
    const auto ofTheHand = std::ranges::find_if(side, [&](int id) {
      const PlayerData* record = DataManager::Instance()->GetPlayerData(id);
      return record && (record->battingStyle == BattingStyle::LeftHand) == isLeftHanded;
    });
    ASSERT_NE(ofTheHand, side.end());
    Sessions().SetActiveBatsmanIDs(*ofTheHand, Sessions().ActiveBatsmanID());
    Players().AssignBatsmanProperties();
    Players().SetBatsmanPosition();
    Players().ApplyFieldingPreset(Players().presetType);
    ASSERT_EQ(Players().batsman->IsLeftHanded(), isLeftHanded);
  }

  /// Bowls that ball to a batsman of that hand, strokes it by that swipe `seconds` before the stroke is due, and
  /// checks the frames drawn at its contact. Answers whether the bat met the ball.
  bool Stroke(bool isLeftHanded, float length, float towardsLeg, Vec2 swipe, const char* kind, float seconds) {
    KeepTheHand(isLeftHanded);
    if (HasFatalFailure()) return false;
    RunIn(length, towardsLeg);
    // Nobody to catch it: the innings lasts the strokes of both hands.
    ClearField();
    EXPECT_TRUE(game.Press(kind)) << game.Failure();
    ContactFrames frames;
    game.afterFrame = [&] {
      if (!Ball().IsRunning()) return;
      const Vec3 ball = Drawn(Ball().Object());
      if (frames.ball) {
        if (frames.after.size() < 3) frames.after.push_back(ball);
      } else if (Ball().curBallState == BallState::BAT_HIT) {
        frames.ball = ball;
        frames.bat = Players().batsman->Object().Find("Bat_J")->TransformPoint(-kUp * kGripToMiddleOfBlade);
        frames.stroke =
            static_cast<SwipeDirection>(RoundToInt(Players().batsman->playerAnimator->GetFloat("Direction")));
      } else {
        frames.before.push_back(ball);
      }
    };
    StrokeAt(seconds, swipe);
    EXPECT_TRUE(game.Until([] { return !Ball().IsRunning(); }, 40)) << game.Failure();
    game.afterFrame = nullptr;
    game.Wait(0.2f);
    if (!Mechanics().isConnectedWithBat && !frames.ball) return false;
    EXPECT_TRUE(frames.ball && frames.before.size() >= 2 && frames.after.size() == 3);
    if (!frames.ball || frames.before.size() < 2 || frames.after.size() < 3) return true;
    EXPECT_LT(Distance(*frames.ball, *frames.bat), kMostFromTheBat);
    EXPECT_LT(OffTheDelivery(*frames.ball), kMostOffItsPath);
    // Ahead of where it was last seen, by no more than it had been coming on a frame, give or take one.
    const Vec3 last = frames.before.back(), lastButOne = frames.before[frames.before.size() - 2];
    EXPECT_GT(frames.ball->z, last.z);
    EXPECT_LT(frames.ball->z - last.z, 2 * (last.z - lastButOne.z));
    for (const Vec3& later : frames.after) {
      EXPECT_LT(OffLine(later, *frames.ball, Mechanics().velocityFromBat), kMostOffItsPath + 0.05f);
    }
    // Seen from behind the bowler, the ball goes the way of the swipe, whichever hand the batsman uses: across the
    // screen as the swipe went across it, and down the screen, towards the bowler, when it went down. And the stroke
    // that the figure plays sends it there: a left-hander's figure is mirrored, and so are his strokes.
    const Vec3 away = Mechanics().velocityFromBat;
    const float strokeAcross = std::sin(glm::radians(static_cast<float>(ShotAngleOf(frames.stroke))));
    if (swipe.x != 0) {
      EXPECT_EQ(away.x > 0, swipe.x > 0) << away.x;
      EXPECT_EQ(away.x > 0, isLeftHanded ? strokeAcross < 0 : strokeAcross > 0) << "played " << ToInt(frames.stroke);
    }
    if (swipe.y < 0) {
      EXPECT_LT(away.z, 0);
    }
    if (swipe.y > 0 && swipe.x != 0) {
      EXPECT_GT(away.z, 0);
    }
    return true;
  }
};

// Each stroke at each length, to either hand, from the frames that are drawn: the ball is on the middle of the bat at
// the moment of contact, having come there along its own path, and leaves along the one the bat gave it, the way of
// the swipe and of the stroke played. In a limited-overs match, and on a test match's slower pitch.
class EveryStroke : public ContactTest, public testing::WithParamInterface<GameMode> {};

TEST_P(EveryStroke, MeetsTheBallOnTheMiddleOfItsBatWhereTheBallHasComeTo) {
  Start(GetParam(), 50, true);
  const Vec2 kSwipes[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}, {1, 1}, {-1, 1}, {1, -1}, {-1, -1}};
  const std::pair<float, float> kBalls[] = {
      {-2.6f, -0.1f}, {kGoodLength, -0.1f}, {kFullLength, -0.1f}, {kGoodLength, -0.4f}, {kGoodLength, 0.25f}};
  for (const bool isLeftHanded : {false, true}) {
    int contacts = 0;
    for (const auto& [length, towardsLeg] : kBalls) {
      for (const Vec2& swipe : kSwipes) {
        for (const char* kind : {"Ground", "Loft"}) {
          SCOPED_TRACE(testing::Message()
                       << (isLeftHanded ? "left-handed" : "right-handed") << ", pitched at " << length << ", "
                       << towardsLeg << " to leg, swiped " << swipe.x << " " << swipe.y << " " << kind);
          contacts += Stroke(isLeftHanded, length, towardsLeg, swipe, kind, MiddleOfPerfect());
          if (HasFatalFailure()) return;
        }
      }
    }
    // All but the blocks of short balls, which he ducks, and the strokes that cannot reach a ball where it comes.
    EXPECT_GE(contacts, 50);
  }
}

INSTANTIATE_TEST_SUITE_P(Format, EveryStroke, testing::Values(GameMode::Exibition, GameMode::TestMatch),
                         [](const testing::TestParamInfo<GameMode>& mode) { return EnumName(mode.param); });

// A stroke begun late is hurried to the ball, and does not take it back from where it has gone.
TEST_F(ContactTest, ALateStrokeStillMeetsTheBallWhereItIs) {
  Start(GameMode::Exibition, 20, true);
  for (const bool isLeftHanded : {false, true}) {
    for (const float seconds : {-0.02f, -0.05f, -0.08f}) {
      for (const auto& [towardsLeg, swipe] : {std::pair(-0.45f, Vec2(-1, 0)), std::pair(0.3f, Vec2(1, 0))}) {
        SCOPED_TRACE(testing::Message() << isLeftHanded << ", " << seconds << " s late, " << towardsLeg << " to leg");
        // Towards the same side of him, whichever hand he bats with.
        const Vec2 played = isLeftHanded ? swipe * Vec2(-1, 1) : swipe;
        EXPECT_TRUE(Stroke(isLeftHanded, kGoodLength, towardsLeg, played, "Ground", seconds));
        EXPECT_EQ(Mechanics().shotTiming, ShotTiming::LATE);
      }
    }
  }
}

}  // namespace
}  // namespace taviq
