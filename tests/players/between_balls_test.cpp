/*
 * Checks what surrounds a delivery: who stands on the field, in which kit and where, the
 * milestones, the next batsman's walk to the crease, the striker's guard and the commentary. Most
 * tests start a match through the PitchTest fixture and then change one thing, such as the
 * striker's record, the edition or the loaded faces, before looking at the players again. The
 * Cricketer test needs only a bare engine, and the Commentary tests only the resource with the
 * spoken lines.
 */
#include <set>

#include "data/player_data.h"
#include "data/player_stats.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio.h"
#include "engine/core/json.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "framework/audio/audio_manager.h"
#include "match/commentary/comment_type.h"
#include "match/scene_data.h"
#include "players/fielding/preset_type.h"
#include "players/fielding/presets.h"
#include "support/pitch_fixture.h"

namespace taviq {
namespace {

using enum PlayerAction;
using BetweenBalls = PitchTest;

TEST(Cricketer, WithoutAnimatorRecordOrFirstFrameHeStillAnswers) {
  Engine engine;
  MyPlayer& player = SceneObject::Create("Extra").Add<MyPlayer>();
  // Without a record he falls back to 60 for both skills instead of failing.
  player.SetProperties(nullptr);
  EXPECT_EQ(player.BattingSkill(), 60);
  EXPECT_EQ(player.GetBowlingParam(), 60);
  EXPECT_EQ(player.CurrentPlayerAction(), PA_Spawned);

  player.SetStateTo(PA_FieldingThrow);
  player.SetStateTo(PA_FieldingThrow);
  // Had the second request entered the state again, the previous state would now be
  // PA_FieldingThrow.
  EXPECT_EQ(player.GetPreviousState(), PA_Spawned) << "a repeated request enters nothing";
  player.SetStateTo(PA_PlayerTaunt);
  engine.Step();
  EXPECT_EQ(player.currentPlayerAction, PA_FieldingThrow) << "there is no such state";
}

TEST_F(BetweenBalls, TheFieldIsTheBowlingSidesElevenInItsOwnKit) {
  Start(GameMode::Exibition, 1, true);
  for (int innings = 0; innings < 2; ++innings) {
    // A multiset keeps duplicates, so a player who stands on the field twice fails the comparison
    // with the side; a set would hide him.
    std::multiset<int> onField{Players().bowler->playerId, Players().keeper->playerId};
    for (const MyPlayer* fielder : Players().fielders) {
      onField.insert(fielder->playerId);
      EXPECT_EQ(fielder->GetMainTexture(), Players().KitOf(Sessions().GetCurrentBowlingTeam()).shirt);
    }
    const std::vector<int> side = Sessions().GetAllTeamPlayers(SessionType::Bowling);
    EXPECT_EQ(onField, std::multiset(side.begin(), side.end()));
    EXPECT_NE(Players().batsman->GetMainTexture(), Players().bowler->GetMainTexture());
    if (innings == 1) break;
    // Six balls use up the only over, which ends the innings and swaps the sides for the second
    // pass.
    Play("0 0 0 0 0 1");
    ASSERT_TRUE(game.Press("GO_Continue")) << game.Failure();
    game.Wait(1);
    Settle();
  }
}

// The slip of the attacking field stands on the striker's off side, whichever hand he bats with.
TEST_F(BetweenBalls, TheFieldIsSetForTheStrikersHand) {
  StartBatting();
  // A copy, so that the hand can be changed without touching the record shared by the rest of the
  // game.
  PlayerData record = *Players().batsman->playerData;
  Players().batsman->playerData = &record;
  const float stumpsX = SceneData::Instance()->battingStumpsPos.x;
  // Adds up how far the close catchers stand from the line of the stumps, so the sign tells their
  // side. With no such catcher the sum is 0, and both checks below fail.
  const auto slipSide = [&] {
    Players().ApplyFieldingPreset(PresetType::P10);
    float side = 0;
    for (const MyPlayer* fielder : Players().fielders)
      if (Players().IsCloseCatcher(*fielder)) side += fielder->Object().Position().x - stumpsX;
    return side;
  };
  // A right-hander's off side is towards smaller x. This counts on the striker being right-handed
  // at the start.
  EXPECT_LT(slipSide(), 0);
  record.battingStyle = BattingStyle::LeftHand;
  EXPECT_GT(slipSide(), 0);
}

TEST_F(BetweenBalls, EveryTeamHasAKit) {
  StartBatting();
  for (const Nation nation : EnumValues<Nation>()) {
    EXPECT_TRUE(nation == Nation::None || SceneData::Instance()->GetTeamMaterials(nation)) << EnumName(nation);
  }
}

TEST_F(BetweenBalls, ATestMatchIsPlayedInWhitesAndWithoutFreeHits) {
  Start(GameMode::TestMatch, 10, true);
  // Both sides wear the same whites here, where other matches need two different shirts.
  EXPECT_EQ(Players().batsman->GetMainTexture(), Players().bowler->GetMainTexture());
  EXPECT_FALSE(Players().batsman->outfit.numPlate1->ActiveSelf());
  EndBall("Nb");
  EXPECT_TRUE(UmpireShows("Extra", 1));
  // The same no-ball in a limited-overs match would make the next ball a free hit.
  EXPECT_FALSE(Match().isFreeHit);
}

// The field settings are made for a right-hander. To a left-hander every fielder stands at the mirror image of his
// place across the pitch, facing the mirror of his way, so that the slips wait on the left-hander's off side.
TEST_F(BetweenBalls, ALeftHandersFieldIsTheMirrorImageOfARightHanders) {
  StartBatting();
  MyPlayer& striker = *Players().batsman;
  const PlayerData* own = striker.playerData;
  PlayerData right = *own, left = *own;
  right.battingStyle = BattingStyle::RightHand;
  left.battingStyle = BattingStyle::LeftHand;
  const float pitchX = SceneData::Instance()->battingStumpsPos.x;
  // The hand is set first, then the striker is placed and the field laid, so that both steps work
  // from the same record. The order of the fielders is kept, which lets the two fields be compared
  // man by man.
  const auto place = [&](const PlayerData& hand, PresetType preset) {
    striker.playerData = &hand;
    Players().SetBatsmanPosition();
    Players().ApplyFieldingPreset(preset);
    std::vector<std::pair<Vec3, Vec3>> field;
    for (const MyPlayer* fielder : Players().fielders)
      field.emplace_back(fielder->Object().Position(), fielder->Object().Forward());
    return field;
  };
  for (int preset = 0; preset < kPresetCount; ++preset) {
    SCOPED_TRACE(testing::Message() << "P" << preset + 1);
    const auto toRight = place(right, static_cast<PresetType>(preset));
    const auto toLeft = place(left, static_cast<PresetType>(preset));
    for (size_t i = 0; i < toRight.size(); ++i) {
      // Positions are mirrored about the middle of the pitch, directions about 0. With the pitch
      // at x = -9, a fielder at -20 belongs at 2, and a facing of 0.6 becomes -0.6.
      const auto mirrored = [&](Vec3 v, float about) { return Vec3(2 * about - v.x, v.y, v.z); };
      EXPECT_LT(Distance(toLeft[i].first, mirrored(toRight[i].first, pitchX)), 0.01f) << "fielder " << i;
      EXPECT_LT(Distance(toLeft[i].second, mirrored(toRight[i].second, 0)), 0.01f) << "fielder " << i;
    }
  }
  // The slip cordon of the attacking field: behind the stumps, on the striker's off side.
  const Vec3 stumps = SceneData::Instance()->battingStumpsPos;
  for (const PlayerData* hand : {&right, &left}) {
    int slips = 0;
    for (const auto& [at, facing] : place(*hand, PresetType::P8)) {
      // Only those 5 to 15 behind the stumps count as slips; the rest of the field may stand on
      // either side.
      if (at.z < stumps.z + 5 || at.z > stumps.z + 15) continue;
      ++slips;
      EXPECT_EQ(at.x > stumps.x, hand == &left) << at.x;
    }
    // Without a least number, a field with no slips would pass the check of their side unseen.
    EXPECT_GE(slips, 3);
  }
  // The copies end with this test, so the striker gets his own record back first.
  striker.playerData = own;
  Players().SetBatsmanPosition();
}

TEST_F(BetweenBalls, ACenturyTakesThePlaceOfItsFifty) {
  StartBatting();
  const PlayerStats& career = *PlayerStats::Instance();
  PlayerSession& innings = *Sessions().GetPlayerSession(Sessions().ActiveBatsmanID());
  const Animator& striker = *Players().batsman->playerAnimator;
  for (const int hundreds : {0, 1}) {
    // The two that follow take him from 48 to 50, and in the second pass from 98 to 100.
    innings.runsScored = 48 + 50 * hundreds;
    Play("2");
    EXPECT_TRUE(Match().isBatsmanCelebration);
    EXPECT_EQ(striker.GetInt("PlayerState"), ToInt(PA_BatsmanCelebration));
    EXPECT_EQ(striker.GetInt("Angle"), hundreds);
    // The fifty counted in the first pass is taken back when the hundred is counted: 1 and 0
    // become 0 and 1.
    EXPECT_EQ(career.totalNoOfHalfCenturies, 1 - hundreds);
    EXPECT_EQ(career.totalNoOfCenturies, hundreds);
    // The celebration has to be over before the next pass plays another ball.
    EXPECT_TRUE(game.Until([] { return Players().bowler->CurrentPlayerAction() == PA_BowlingIdle; }, 10));
  }
}

TEST_F(BetweenBalls, PlayGoesOnOnceTheNextBatsmanHasWalkedOn) {
  StartBatting();
  // The camera's clip is held while it follows a skier, and has to start afresh for the walk-on.
  Face(kGoodLength);
  // The only fielder stands 30 to the side the ball is hit to, so that it goes high and is caught.
  ClearFieldExcept(Players().batsman->Object().Position() + kRight * 30.0f);
  Strike(18, 55, 90);
  ASSERT_EQ(Finish().wicketInfo->wicketType, WicketType::Caught);
  ASSERT_TRUE(game.Until([this] { return game.CanPress("cancelRevive"); }));
  // The steps depend on each other, and && stops at the first that fails: decline the revive, wait
  // for the scorecard, then send in the next man.
  ASSERT_TRUE(game.Press("cancelRevive") && game.UntilScreen(UIScreenID::ScoreCard) && game.Press("BatsmanNext"))
      << game.Failure();
  EXPECT_EQ(Players().bowler->CurrentPlayerAction(), PA_Spawned);
  input::Push({.kind = input::Event::Kind::KeyDown, .key = input::Key::A});  // Would cut to another camera.
  EXPECT_TRUE(game.UntilText("Tap To Continue", 10)) << game.Failure();
}

TEST_F(BetweenBalls, AMissingFaceLeavesHimTheOneThatHeHas) {
  StartBatting();
  MyPlayer& fielder = *Players().fielders.front();
  const SceneObject* face = fielder.outfit.faces[static_cast<int>(FaceType::Other)];
  const TexturePtr before = TextureOf(face);
  // With no textures loaded, SetFace has nothing to put on. The face object must still be shown,
  // with the texture noted above.
  SceneData::Instance()->faceTextures.clear();
  fielder.SetFace(FaceType::Other);
  EXPECT_TRUE(face->ActiveSelf());
  EXPECT_EQ(TextureOf(face), before);
}

TEST_F(BetweenBalls, OnlyInPendroADragTakesTheStrikerOffHisGuard) {
  StartBatting();
  for (const GameType edition : {GameType::Taviq, GameType::Pendro}) {
    Game().projectSettings.gameType = edition;
    LeaveTheMark();
    ASSERT_TRUE(game.Until([] { return Players().batsman->CurrentPlayerAction() == PA_BatsmanMovement; }));
    const SceneObject& striker = Players().batsman->Object();
    const auto metresAfterDragTo = [&](float x) {
      const Vec3 before = striker.Position();
      // The small shift in x makes each of the ten events a new move while the finger stays nearly
      // in place.
      for (int frame = 0; frame < 10; ++frame) game.Touch(input::Event::Kind::PointerMove, {x + 0.001f * frame, 0.5f});
      // Measured along the striker's own right, so the sign does not depend on which way he faces
      // in the world.
      return glm::dot(striker.Position() - before, striker.Right());
    };
    game.Wait(0.35f);
    game.Touch(input::Event::Kind::PointerDown, {0.5f, 0.5f});
    const float secondsOfDrag = edition == GameType::Pendro ? 10 * time::Delta() : 0;
    // He moves at 0.75 a second to his right and 1.2 to his left. At 60 frames a second, ten
    // frames would give 0.125 and -0.2. In the other edition both must be about 0.
    EXPECT_NEAR(metresAfterDragTo(0.7f), 0.75f * secondsOfDrag, 0.03f);
    EXPECT_NEAR(metresAfterDragTo(0.3f), -1.2f * secondsOfDrag, 0.07f);
    game.Touch(input::Event::Kind::PointerUp, {0.3f, 0.5f});
    const float left = striker.Position().x;
    ASSERT_TRUE(game.Until([] { return Ball().IsRunning(); }));
    // Once the finger is lifted he must not drift any further before the ball comes.
    EXPECT_EQ(striker.Position().x, left);
    EXPECT_FALSE(Mechanics().IsShotDecided()) << "the drag was taken for a stroke";
    Finish();
    game.Wait(0.2f);
    Settle();
  }
}

TEST_F(BetweenBalls, AShotWithNoPathIsGivenUpAfterFiveSeconds) {
  StartBatting();
  Face(kGoodLength);
  // Too slow to get anywhere, so that only the time limit can end the ball. The clock is read
  // after the stroke, as the five seconds run from there.
  Strike(0.5f, 0, 90);
  const float start = time::Now();
  Finish();
  EXPECT_NEAR(time::Now() - start, 5, 0.3f);
}

TEST_F(BetweenBalls, TheTapForTheNextBallLetsTheLineBeingSpokenEnd) {
  StartBatting();
  ASSERT_TRUE(game.UntilText("Tap To Continue", 10)) << game.Failure();
  AudioManager& sounds = *AudioManager::Instance();
  // Clears whatever is being said, so that the test's own line is the one playing at the tap.
  sounds.StopCommentary();
  const SoundPtr line = Sound::Load("commentary/INTRO_1");
  ASSERT_TRUE(sounds.PlayCommentary(line, false));
  const float start = time::RealNow();
  LeaveTheMark();
  // Makes sure that at least a second of the line is left, for otherwise the check below would say
  // nothing about the tap.
  ASSERT_GT(line->Seconds(), time::RealNow() - start + 1) << "the line was over before the tap";
  // A line of 4 s must have 2.8 left after 1.2. If the tap cut or restarted it, the two would
  // differ. Real time is used because sound does not follow the game clock.
  EXPECT_NEAR(sounds.commentaryAudio->SecondsLeft(), line->Seconds() - (time::RealNow() - start), 0.05f);
}

TEST(Commentary, EveryKindButTheCrowdsHasALineInBothLanguages) {
  const Json lines = Json::Parse(resources::Text("commentary/lines").value_or(""));
  for (const CommentType kind : EnumValues<CommentType>()) {
    // These two are crowd noise and have no words to speak.
    if (kind == CommentType::bowler_CrowdNoice || kind == CommentType::HitSixerBowlerCrowdNoise_1) continue;
    for (const char* language : {"en", "hi"}) EXPECT_NE(lines[EnumName(kind)][language].String(), "") << EnumName(kind);
  }
}

// The line that the bails are off is said for a stumping as well as for a run-out, and so names neither.
TEST(Commentary, TheLineOfAStumpingOrARunOutFitsThemBoth) {
  const Json lines = Json::Parse(resources::Text("commentary/lines").value_or(""));
  for (const char* language : {"en", "hi"}) {
    const std::string line = lines[EnumName(CommentType::RUNOUT_NORMAL)][language].String();
    // An empty line contains none of the words and would pass the search below.
    ASSERT_NE(line, "") << language;
    // The search minds upper and lower case, hence both spellings. Each word is looked for in both
    // languages.
    for (const char* word : {"run out", "Run out", "stumped", "Stumped", "रन आउट", "स्टंप"})
      EXPECT_EQ(line.find(word), std::string::npos) << language << ": " << line;
  }
}

}  // namespace
}  // namespace taviq
