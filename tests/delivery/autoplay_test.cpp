/*
 * Lets Autoplay play lessons and matches in both batting schemes and checks that separate records
 * of the same balls agree. A callback copies the batsmen's figures after the user's deliveries,
 * and the match's end compares them with the career totals, the running score and the result. The
 * remaining tests set up moments at which a lesson must be answerable, must end, or must not
 * begin.
 */
#include "drive/autoplay.h"

#include "data/player_stats.h"
#include "delivery_fixture.h"
#include "match/records/team_session.h"
#include "modes/tutorial/tutorial_manager.h"

namespace taviq {
namespace {

class AutoplayTest : public DeliveryTest, public testing::WithParamInterface<BattingControlsType> {};

/// What the user's batsmen have in the innings record: runs, fours and sixes.
struct Batting {
  // The defaulted operator also brings ==, which EXPECT_EQ needs.
  auto operator<=>(const Batting&) const = default;
  int runs = 0, fours = 0, sixes = 0;
};

// GoogleTest finds this by its name and uses it to print the figures when a comparison fails.
void PrintTo(const Batting& batting, std::ostream* out) {
  *out << batting.runs << " runs, " << batting.fours << " fours, " << batting.sixes << " sixes";
}

TEST_P(AutoplayTest, PlaysTheLessonsAndThenAMatchWhoseBallsAddUp) {
  TutorialManager::ResetTutorials();
  Game().SetBattingControlType(GetParam());
  Load(GameMode::QuickPlay, 2);
  Autoplay player(game, Skill::novice);
  Batting booked;
  player.onDelivery = [&](const DeliveryReport& delivery) {
    if (!delivery.isUserBatting) return;
    // Starts from zero each time, because the sessions hold totals for the innings and not for the
    // ball. While the user bowls, the callback returns early, so his last batting figures remain.
    booked = {};
    for (const PlayerSession& batsman : Sessions().BattingSide()->playerSessions) {
      booked = {booked.runs + batsman.runsScored, booked.fours + batsman.noOfFours, booked.sixes + batsman.noOfSixes};
    }
  };
  ASSERT_TRUE(player.Play()) << game.Failure();
  EXPECT_TRUE(TutorialManager::Instance()->IsStateVisited(TutorialStates::TutorialComplete));
  // The lesson's balls count for neither.
  const PlayerStats& career = *PlayerStats::Instance();
  EXPECT_EQ(Batting(career.totalNoOfRuns, career.totalNoOfFours, career.totalNoOfSixes), booked);
  EXPECT_GT(booked.runs, 0);

  std::map<int, int> runsByInnings;
  for (const DeliveryReport& delivery : player.deliveries) {
    // Balls worth 1, 0 and 4 must report totals of 1, 1 and 5. A missing innings starts at zero in
    // the map.
    runsByInnings[delivery.innings] += delivery.ball.scoreInfo->TotalScore();
    EXPECT_EQ(delivery.total, runsByInnings[delivery.innings]);
    EXPECT_EQ(delivery.isUserBatting, delivery.innings == 1);
  }
  // Equal scores are not a win: both sides of the comparison are then false.
  EXPECT_EQ(Autoplay::Result() == "won", runsByInnings[1] > runsByInnings[2]);
}

TEST_P(AutoplayTest, ALessonCanBeAnsweredWhenItsAnswerWasAlreadySelected) {
  Game().SetBattingControlType(GetParam());
  StartBatting();
  RunIn();
  // Plays a ball with the lesson's answer chosen beforehand. The lesson starts after that, and
  // must not wait for a press that would change nothing.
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
  // Without its AI the striker is the user's to play, although he is bowling; that alone must not
  // start a lesson.
  Players().EnableBatsmanAI(false);
  TapToContinue();
  EXPECT_FALSE(Game().isTutorialActive);
}

INSTANTIATE_TEST_SUITE_P(Schemes, AutoplayTest, testing::Values(BattingControlsType::Swipe, BattingControlsType::Tap),
                         [](const auto& scheme) { return EnumName(scheme.param); });

}  // namespace
}  // namespace taviq
