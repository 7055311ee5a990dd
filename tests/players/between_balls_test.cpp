#include <set>

#include "data/player_stats.h"
#include "engine/anim/animator.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "match/commentary/comment_type.h"
#include "match/scene_data.h"
#include "support/pitch_fixture.h"

namespace taviq {
namespace {

using enum PlayerAction;
using BetweenBalls = PitchTest;

TEST(Cricketer, WithoutAnimatorRecordOrFirstFrameHeStillAnswers) {
  Engine engine;
  MyPlayer& player = SceneObject::Create("Extra").Add<MyPlayer>();
  player.SetProperties(nullptr);
  EXPECT_EQ(player.BattingSkill(), 60);
  EXPECT_EQ(player.GetBowlingParam(), 60);
  EXPECT_EQ(player.CurrentPlayerAction(), PA_Spawned);

  player.SetStateTo(PA_FieldingThrow);
  player.SetStateTo(PA_FieldingThrow);
  EXPECT_EQ(player.GetPreviousState(), PA_Spawned) << "a repeated request enters nothing";
  player.SetStateTo(PA_PlayerTaunt);
  engine.Step();
  EXPECT_EQ(player.currentPlayerAction, PA_FieldingThrow) << "there is no such state";
}

TEST_F(BetweenBalls, TheFieldIsTheBowlingSidesElevenInItsOwnKit) {
  Start(GameMode::Exibition, 1, true);
  for (int innings = 0; innings < 2; ++innings) {
    std::multiset<int> onField{Players().bowler->playerId, Players().keeper->playerId};
    for (const MyPlayer* fielder : Players().fielders) {
      onField.insert(fielder->playerId);
      EXPECT_EQ(fielder->GetMainTexture(), Players().KitOf(Sessions().GetCurrentBowlingTeam()).shirt);
    }
    const std::vector<int> side = Sessions().GetAllTeamPlayers(SessionType::Bowling);
    EXPECT_EQ(onField, std::multiset(side.begin(), side.end()));
    EXPECT_NE(Players().batsman->GetMainTexture(), Players().bowler->GetMainTexture());
    if (innings == 1) break;
    Play("0 0 0 0 0 1");
    ASSERT_TRUE(game.Press("GO_Continue")) << game.Failure();
    game.Wait(1);
    Settle();
  }
}

TEST_F(BetweenBalls, EveryTeamHasAKit) {
  StartBatting();
  for (const Nation nation : EnumValues<Nation>()) {
    EXPECT_TRUE(nation == Nation::None || SceneData::Instance()->GetTeamMaterials(nation)) << EnumName(nation);
  }
}

TEST_F(BetweenBalls, ATestMatchIsPlayedInWhitesAndWithoutFreeHits) {
  Start(GameMode::TestMatch, 10, true);
  EXPECT_EQ(Players().batsman->GetMainTexture(), Players().bowler->GetMainTexture());
  EXPECT_FALSE(Players().batsman->outfit.numPlate1->ActiveSelf());
  EndBall("Nb");
  EXPECT_TRUE(UmpireShows("Extra", 1));
  EXPECT_FALSE(Match().isFreeHit);
}

TEST_F(BetweenBalls, ACenturyTakesThePlaceOfItsFifty) {
  StartBatting();
  const PlayerStats& career = *PlayerStats::Instance();
  PlayerSession& innings = *Sessions().GetPlayerSession(Sessions().ActiveBatsmanID());
  const Animator& striker = *Players().batsman->playerAnimator;
  for (const int hundreds : {0, 1}) {
    innings.runsScored = 48 + 50 * hundreds;
    Play("2");
    EXPECT_TRUE(Match().isBatsmanCelebration);
    EXPECT_EQ(striker.GetInt("PlayerState"), ToInt(PA_BatsmanCelebration));
    EXPECT_EQ(striker.GetInt("Angle"), hundreds);
    EXPECT_EQ(career.totalNoOfHalfCenturies, 1 - hundreds);
    EXPECT_EQ(career.totalNoOfCenturies, hundreds);
    EXPECT_TRUE(game.Until([] { return Players().bowler->CurrentPlayerAction() == PA_BowlingIdle; }, 10));
  }
}

TEST_F(BetweenBalls, AShotWithNoPathIsGivenUpAfterFiveSeconds) {
  StartBatting();
  Face(kGoodLength);
  Strike(0.5f, 0, 90);
  const float start = time::Now();
  Finish();
  EXPECT_NEAR(time::Now() - start, 5, 0.3f);
}

TEST(Commentary, EveryKindButTheCrowdsHasALineInBothLanguages) {
  const Json lines = Json::Parse(resources::Text("commentary/lines").value_or(""));
  for (const CommentType kind : EnumValues<CommentType>()) {
    if (kind == CommentType::bowler_CrowdNoice || kind == CommentType::HitSixerBowlerCrowdNoise_1) continue;
    for (const char* language : {"en", "hi"}) EXPECT_NE(lines[EnumName(kind)][language].String(), "") << EnumName(kind);
  }
}

}  // namespace
}  // namespace taviq
