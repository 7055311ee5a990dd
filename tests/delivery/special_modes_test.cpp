#include "delivery/ball/batting_ball.h"
#include "delivery_fixture.h"
#include "engine/core/random.h"
#include "engine/scene/scenes.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {
namespace {

using SpecialModesTest = DeliveryTest;

/// Seeds the match's stream just before the count-in, so that each one makes the machine draw another line, length
/// and swing. Left alone, the balls of 1, 4, 62 and 233 come back off the pads, where they once rolled on for 6.4 to
/// 6.6 s before they ended; those of 8 and 26 pass the stumps.
class MachineBallTest : public SpecialModesTest, public testing::WithParamInterface<int> {};

TEST_P(MachineBallTest, LeftBallEndsOnceDeadAndAShowBallPlaysTheShotOut) {
  Load(GameMode::TimerMode, 50);
  random::Seed(GetParam());
  ASSERT_TRUE(game.UntilScreen(UIScreenID::TimerMode) && game.Press("StartCountDown")) << game.Failure();
  ASSERT_TRUE(game.Until([] { return Ball().IsRunning(); })) << game.Failure();
  const float releasedAt = time::Now();
  Finish();
  EXPECT_LT(time::Now() - releasedAt, 4) << "nobody keeps wicket, and a ball that is left must still end";

  StrokeAt(MiddleOfPerfect(), kUpwards);
  ASSERT_TRUE(game.Until([] { return scenes::FindFirst<BattingBall>() != nullptr; }, 1));
  const Ref<BattingBall> showBall = scenes::FindFirst<BattingBall>();
  game.Wait(0.5f);
  EXPECT_FALSE(Ball().IsRunning());
  EXPECT_EQ(Mechanics().ballData->scoreInfo->playerScored, 6);
  EXPECT_LT(showBall->Object().Position().z, 0) << "from behind the batsman, up the screen is past the machine";
  game.Wait(3);
  EXPECT_FALSE(showBall);
}

INSTANTIATE_TEST_SUITE_P(Draws, MachineBallTest, testing::Values(1, 4, 8, 26, 62, 233));

TEST_F(SpecialModesTest, SuperSixReportsItsLandingOnce) {
  Game().gameMode = GameMode::HitSixer;
  SuperSixesModeManager::Instance()->StartSuperSixesMode();
  AwaitStadium();
  Match().SetStateTo(State::IGS_GamePlay);
  int landings = 0;
  SuperSixesModeManager::Instance()->hitSixerBallHitTheGround.Connect(&heard, [&] { ++landings; });
  RunIn();
  StrokeAt(0.4f, kUpwards);
  Finish();
  EXPECT_EQ(landings, 1);
}

}  // namespace
}  // namespace taviq
