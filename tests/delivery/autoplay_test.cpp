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

INSTANTIATE_TEST_SUITE_P(Schemes, AutoplayTest, testing::Values(BattingControlsType::Swipe, BattingControlsType::Tap),
                         [](const auto& scheme) { return EnumName(scheme.param); });

}  // namespace
}  // namespace taviq
