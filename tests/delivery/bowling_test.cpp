/*
 * Bowls in a running match by touch and by named buttons, then checks the delivery, the button
 * labels and the meters. The steps before a ball have a fixed order, since the bowler moves from
 * one state to the next: choose side and field, tap to stop the swing, drag the marker, tap to
 * stop the speed. The two Stop helpers cover the last three, and the fixture's TapToContinue,
 * UntilReleased and Finish what lies around them. The match is reached through singletons, so a
 * ball is finished before the next is set up.
 */
#include <set>

#include "delivery/bowling/bowling_controls.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/field_map/fielders_setup_ui.h"
#include "delivery_fixture.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/children.h"
#include "hud/hud.h"
#include "match/scene_data.h"

namespace taviq {
namespace {

class BowlingTest : public DeliveryTest {
 protected:
  static Vec3 MarkerPos() { return BowlingMarker::Instance()->Object().Position(); }
  static std::vector<ui::Image*> Dots() {
    return HUD::Instance()->HudController()->FielderSetupUI()->Object().GetAllInChildren<ui::Image>();
  }

  // Takes the bowler from the swing to the speed meter. The drag is in fractions of the screen,
  // and an empty one must still end the marker's placement.
  void StopSwingAndDrag(Vec2 drag) {
    game.Tap({0.5f, 0.3f});
    ASSERT_TRUE(IsBowlerIn(PlayerAction::PA_MarkerPlacement));
    const Vec2 from = Vec2(Camera::Main()->WorldToScreen(MarkerPos())) / Vec2(application::ScreenSize());
    game.Swipe(from, from + drag);
    ASSERT_TRUE(game.Until([] { return IsBowlerIn(PlayerAction::PA_BowlingMeter); }, 1));
  }

  void StopSpeedAt(float value) {
    // The value is looked at once a frame, so the tap follows the first reading at or past `value`
    // and may come slightly above it.
    ASSERT_TRUE(game.Until([value] { return Mechanics().GetBowlingSpeed() >= value; }, 5));
    game.Tap({0.5f, 0.3f});
  }
};

TEST_F(BowlingTest, SideFieldSwingMarkerAndSpeedMakeTheDelivery) {
  Start(GameMode::Exibition, 5, false);
  TapToContinue();
  ASSERT_TRUE(game.Press("RightSide")) << game.Failure();
  EXPECT_GT(Players().bowler->Object().Position().x, kStumpLine);

  ASSERT_EQ(Dots().size(), 11u);
  const Vec2 before = Dots().front()->GetRect().AnchoredPosition();
  // Pressed from 12 down to 5, so P5 is the preset in force at the end.
  for (int preset = 12; preset >= 5; --preset)
    ASSERT_TRUE(game.Press("Preset" + std::to_string(preset))) << game.Failure();
  EXPECT_EQ(Players().presetType, PresetType::P5);
  EXPECT_NE(Dots().front()->GetRect().AnchoredPosition(), before);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(Dots()[i]->color == colors::kRed, i >= 9) << i;
  EXPECT_TRUE(IsBowlerIn(PlayerAction::PA_DirectionSelection));

  StopSwingAndDrag({-0.45f, -0.6f});
  EXPECT_LT(Distance(MarkerPos(), {-9.9f, 0, -2.64f}), 0.01f);
  StopSpeedAt(0.5f);
  UntilReleased();
  Vec3 lowest = Ball().Object().Position();
  // The marker lies at z -2.64, so by z > 0 the ball has pitched and its lowest point seen is the
  // bounce. The half metre leaves room for the ball's radius and for a bounce that falls between
  // two frames.
  game.Until([&] {
    if (Ball().Object().Position().y < lowest.y) lowest = Ball().Object().Position();
    return Ball().Object().Position().z > 0;
  });
  EXPECT_LT(Distance(lowest, MarkerPos()), 0.5f);
  EXPECT_NE(Finish().ballType, BallType::LegNoBall);
}

TEST_F(BowlingTest, MeterInTheRedIsANoBall) {
  Start(GameMode::Exibition, 5, false);
  TapToContinue();
  StopSwingAndDrag({});
  // The no-ball limit lies between this and the 0.5 of the first test.
  StopSpeedAt(0.73f);
  const BallData ball = Finish();
  EXPECT_EQ(ball.ballType, BallType::LegNoBall);
  EXPECT_GE(ball.scoreInfo->extrasScored, 1);
}

TEST_F(BowlingTest, MetersKeepToTheirLimits) {
  Start(GameMode::Exibition, 5, false);
  BowlingControls& meters = *HUD::Instance()->BowlingCtrls();
  meters.ActivateSwingDirectionControl(2, 0.5f, 1);
  // Starts inside out so that the first reading sets both ends: 0.5 gives {0.5, 0.5}. The exact
  // comparisons then need the meter to touch both limits within 30 frames and pass neither.
  ValueRange seen{1, 0};
  for (int frame = 0; frame < 30; ++frame) {
    game.Step();
    seen = {std::min(seen.min, meters.swingValue), std::max(seen.max, meters.swingValue)};
  }
  EXPECT_EQ(seen.min, 0.5f);
  EXPECT_EQ(seen.max, 1);

  // A stop inside the range holds there; 2.0 is cut to the full 1.0, and 0.0 also runs to full
  // instead of halting at once.
  for (const auto& [stopAt, reached] : {std::pair{0.4f, 0.4f}, {2.0f, 1.0f}, {0.0f, 1.0f}}) {
    meters.ActivateSpeedControl(2, stopAt);
    game.Wait(1);
    EXPECT_TRUE(meters.IsStateStopped());
    EXPECT_EQ(meters.speedValue, reached);
  }
}

TEST_F(BowlingTest, TheComputerTakesOverAMarkerThatWasWaitingForAFinger) {
  Start(GameMode::Exibition, 5, false);
  TapToContinue();
  game.Tap({0.5f, 0.3f});
  ASSERT_TRUE(IsBowlerIn(PlayerAction::PA_MarkerPlacement));
  // The marker has not been dragged, so from here the ball must be released without another touch.
  Players().EnableBowlerAI(true);
  UntilReleased();
}

/// The side buttons name the side as the bowler is then seen to bowl: over the wicket when the hand that lets the ball
/// go is on the side of the stumps, round the wicket when it is on the other.
TEST_F(BowlingTest, EachSideButtonSaysOverOrRoundAsTheBowlerIsSeenToBowl) {
  Start(GameMode::Exibition, 5, false);
  std::set<std::pair<bool, bool>> seen;  // The hand and the stumps on his right.
  for (const int bowlerID : Sessions().GetAvailablePlayers(SessionType::Bowling)) {
    for (const char* button : {"LeftSide", "RightSide"}) {
      Settle();
      Match().OnBowlerSelected(bowlerID);
      TapToContinue();
      ASSERT_TRUE(game.Press(button)) << game.Failure();
      const SceneObject& bowler = Players().bowler->Object();
      SCOPED_TRACE(EnumName(Players().bowler->GetBowlingStyle()) + " from the " + button);
      const auto* label = ChildWith<ui::Text>(HUD::Instance()->BowlingCtrls(), button);
      ASSERT_NE(label, nullptr);
      const std::string said = label->GetText();

      StopSwingAndDrag({});
      StopSpeedAt(0.4f);
      UntilReleased();
      // Positive along his own right, whichever way he faces. It is asked at release, while the
      // ball's position still stands for his hand.
      const auto isOnHisRight = [&](Vec3 point) { return glm::dot(point - bowler.Position(), bowler.Right()) > 0; };
      const bool isHandOnRight = isOnHisRight(Ball().Object().Position());
      const bool areStumpsOnRight = isOnHisRight(SceneData::Instance()->bowlingStumpsPos);
      EXPECT_EQ(said,
                isHandOnRight == areStumpsOnRight ? BowlingControls::kOverTheWicket : BowlingControls::kRoundTheWicket);
      // All four pairings have to turn up, or a squad with one kind of arm would leave half of the
      // rule unchecked.
      seen.insert({isHandOnRight, areStumpsOnRight});
      Finish();
    }
  }
  EXPECT_EQ(seen.size(), 4u) << "right- and left-armed, each from both sides";
}

}  // namespace
}  // namespace taviq
