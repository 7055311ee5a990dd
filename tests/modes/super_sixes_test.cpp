/*
 * Feeds the super sixes mode with landing distances and scripted balls, and checks how hits,
 * misses and extra chances decide a challenge. Land only reports where the ball came down, while
 * Hit also lets the delay pass and ends the ball, so a test can look at the moments in between.
 */
#include "modes/mode_fixture.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {
namespace {

using enum ChallengeStatus;

class SuperSixesTest : public ModeTest {
 protected:
  void Start(int hitsNeeded) {
    game.gameMode = GameMode::HitSixer;
    // The target and the three chances are the same in every test, and only the number of hits
    // needed changes.
    challenge.challengeConditions = {.targetDistance = 90, .chances = 3, .noOftimeToAchieve = hitsNeeded};
    mode.currentChallenge = &challenge;
    challenge.StartChallenge();
  }
  void Land(float metres) {
    // The distance is set before the event, so that whatever handles it finds the one for this
    // ball.
    challenge.dist = metres;
    mode.hitSixerBallHitTheGround.Emit();
  }
  /// A whole ball, which is counted 2.8 s after it lands.
  void Hit(float metres) {
    Land(metres);
    engine.Advance(2.8f);
    Bowl("6");
    engine.Step();
  }

  SuperSixesModeManager& mode = *SuperSixesModeManager::Instance();
  SuperSixesChallenge challenge;
};

TEST_F(SuperSixesTest, AFirstBallHitWinsASecondAfterItLandsWithTheBonus) {
  Start(1);
  Land(92);
  engine.Advance(0.9f);
  EXPECT_EQ(challenge.challengeStatus, InProgress);
  engine.Advance(0.3f);
  EXPECT_TRUE(mode.IsBonusAvalilable());
  EXPECT_EQ(matchEnds.count, 1);
}

TEST_F(SuperSixesTest, EachHitCountsOnceAndAWinAfterTheFirstBallHasNoBonus) {
  Start(2);
  Hit(120);
  // 85 falls short of the 90 needed, whereas exactly 90 counts, so the second hit comes with the
  // third ball.
  Hit(85);
  EXPECT_EQ(challenge.challengeStatus, InProgress);
  Hit(90);
  EXPECT_EQ(challenge.challengeStatus, Completed);
  EXPECT_FALSE(mode.IsBonusAvalilable());
}

TEST_F(SuperSixesTest, TheLastMissFailsAndARetryHasAllItsChances) {
  Start(2);
  Hit(95);
  // A wide costs no chance: after 95, the wide and 10, two of the three are used.
  Bowl("1wd");
  Hit(10);
  EXPECT_EQ(mode.GetRemainingChance(), 1);
  Hit(10);
  EXPECT_EQ(challenge.challengeStatus, Failed);

  challenge.StartChallenge();
  EXPECT_EQ(mode.GetRemainingChance(), 3);
  Hit(95);
  EXPECT_EQ(challenge.challengeStatus, InProgress) << "the hit of the first attempt is forgotten";
}

TEST_F(SuperSixesTest, ExtraChancesStopAtThreeInHandAndFiveInAll) {
  Start(1);
  // The unwatched video gives nothing, and of the four watched ones only three count.
  for (const bool isWatched : {false, true, true, true, true}) mode.OnWatchingVideoAd(isWatched);
  EXPECT_EQ(mode.GetRemainingChance(), 3 + 3);
  Bowl("0 0 0");
  // Three balls leave 3 of the 6 chances. Two more videos reach the limit of five, and the last
  // adds nothing: 3 + 2 = 5.
  for (int video = 0; video < 3; ++video) mode.OnWatchingVideoAd(true);
  EXPECT_EQ(mode.GetRemainingChance(), 3 + 5 - 3);
}

}  // namespace
}  // namespace taviq
