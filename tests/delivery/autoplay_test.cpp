#include "drive/autoplay.h"

#include "delivery_fixture.h"
#include "modes/tutorial/tutorial_manager.h"

namespace taviq {
namespace {

class AutoplayTest : public DeliveryTest, public testing::WithParamInterface<BattingControlsType> {};

TEST_P(AutoplayTest, PlaysTheLessonsAndThenAMatchWhoseBallsAddUp) {
  TutorialManager::ResetTutorials();
  Game().SetBattingControlType(GetParam());
  Load(GameMode::QuickPlay, 2);
  Autoplay player(game, Skill::novice);
  ASSERT_TRUE(player.Play()) << game.Failure();
  EXPECT_TRUE(TutorialManager::Instance()->IsStateVisited(TutorialStates::TutorialComplete));

  std::map<int, int> runsByInnings;
  for (const DeliveryReport& delivery : player.deliveries) {
    runsByInnings[delivery.innings] += delivery.ball.scoreInfo->TotalScore();
    EXPECT_EQ(delivery.total, runsByInnings[delivery.innings]);
    EXPECT_EQ(delivery.isUserBatting, delivery.innings == 1);
  }
  EXPECT_EQ(Autoplay::Result() == "won", runsByInnings[1] > runsByInnings[2]);
}

TEST_P(AutoplayTest, ALessonCanBeAnsweredWhenItsAnswerWasAlreadySelected) {
  Game().SetBattingControlType(GetParam());
  StartBatting();
  RunIn();
  ASSERT_TRUE(game.Press(GetParam() == BattingControlsType::Tap ? "AimLeft" : "Ground")) << game.Failure();
  Finish();
  TutorialManager::ResetTutorials();
  EXPECT_TRUE(Autoplay(game, Skill::expert).Play(1)) << game.Failure();
}

TEST_F(DeliveryTest, TheRunLessonEndsWithItsBall) {
  StartBatting();
  TutorialManager& tutorial = *TutorialManager::Instance();
  tutorial.StartTutorial(TutorialType::BattingSwipe);
  tutorial.SetStateTo(TutorialStates::RunTutorial);
  game.Wait(3);
  EXPECT_FALSE(game.Shows("press RUN"));
}

TEST_F(DeliveryTest, NoBattingLessonBeginsWhileThePlayerBowlsToo) {
  Start(GameMode::Exibition, 5, false);
  TutorialManager::ResetTutorials();
  Players().EnableBatsmanAI(false);
  TapToContinue();
  EXPECT_FALSE(Game().isTutorialActive);
}

INSTANTIATE_TEST_SUITE_P(Schemes, AutoplayTest, testing::Values(BattingControlsType::Swipe, BattingControlsType::Tap),
                         [](const auto& scheme) { return EnumName(scheme.param); });

}  // namespace
}  // namespace taviq
