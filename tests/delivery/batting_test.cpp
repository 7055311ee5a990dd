/*
 * Plays single deliveries and checks how a stroke is timed, aimed, shown and scored. A test
 * usually starts the batting, has the bowler run in, strokes at a chosen moment, waits for the
 * ball to reach the bat, and finishes the ball before the next. BattingMechanics, the ball, the
 * HUD and the match are shared by all of this, so a ball that is not finished would leak into the
 * next one. Some tests place the ball or change the mode by hand to reach rare cases.
 */
#include <gmock/gmock.h>

#include "data/data_manager.h"
#include "data/player_stats.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "delivery/batting/playable_shots.h"
#include "delivery/batting/player_loft_manager.h"
#include "delivery/bowling/bowling_controls.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/controls/hud_controller_tutorial.h"
#include "delivery/field_map/fielders_setup_ui.h"
#include "delivery_fixture.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/ui/inspect.h"
#include "engine/ui/rect.h"
#include "hud/hud.h"
#include "match/replay/replay_system.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

using BattingTest = DeliveryTest;

// The pitch marker tells the user about his timing: it is white before the stroke and green once a
// stroke is in time.
Color MarkerColor() {
  return BowlingMarker::Instance()->Object().Find("MarkerMesh")->Get<MeshRenderer>()->material.tint;
}

TEST_F(BattingTest, SwipeIsJudgedInItsOwnFrameAndAimsTheShot) {
  StartBatting();
  const struct {
    // Pointers to two bounds of the timing windows; the stroke falls halfway between them. Times
    // count the seconds left until the ball should be hit, so earlier strokes have larger values.
    float SwipeTimings::*from, SwipeTimings::*to;
    ShotTiming timing;
    const char* text;
  } kSwipes[] = {{&SwipeTimings::lateButGood, &SwipeTimings::perfect, ShotTiming::PERFECT, "Perfect Timing!"},
                 {&SwipeTimings::perfect, &SwipeTimings::good, ShotTiming::GOOD, "Good Timing!"},
                 {&SwipeTimings::good, &SwipeTimings::early, ShotTiming::EARLY, "Timed Early!"},
                 {&SwipeTimings::late, &SwipeTimings::late, ShotTiming::LATE, "Late Timing!"}};
  for (const auto& swipe : kSwipes) {
    RunIn(1);
    EXPECT_EQ(MarkerColor(), colors::kWhite);
    ASSERT_TRUE(game.Press("Ground"));
    const float seconds = (Mechanics().Windows().*swipe.from + Mechanics().Windows().*swipe.to) / 2;
    // A late stroke comes after the moment of contact, hence the negative time. The halfway value
    // is not used for it.
    StrokeAt(swipe.timing == ShotTiming::LATE ? -0.02f : seconds, kRightwards);
    EXPECT_EQ(Mechanics().shotTiming, swipe.timing);
    if (swipe.timing != ShotTiming::LATE) {
      EXPECT_EQ(MarkerColor(), colors::kGreen);
    }
    ASSERT_TRUE(UntilBall(BallState::BAT_HIT)) << swipe.text;
    EXPECT_TRUE(game.Shows(swipe.text));
    if (IsWellTimed(swipe.timing)) {
      // A well-timed shot may stray up to 15 degrees from the swipe. The hundredth on top allows
      // for rounding.
      EXPECT_LE(Angle(Mechanics().velocityFromBat, kRight), 15.01f);
    }
    Finish();
  }
}

TEST_F(BattingTest, FarTooEarlyUnplayableAndDuckedShotsMiss) {
  StartBatting();
  // The last is a block to a short ball, which he lets through: it is timed, but he gets out of the way.
  const std::pair<Vec2, bool> kSwipes[] = {{kLeft, true}, {{-1, 1}, false}, {kUpwards, false}};
  for (const auto& [direction, isFarTooEarly] : kSwipes) {
    RunIn(-2.6f, -0.5f);
    // The first swipe misses because of its time, 0.6 seconds ahead. The other two are in perfect
    // time and still meet no ball, so timing alone must not connect the bat.
    StrokeAt(isFarTooEarly ? 0.6f : MiddleOfPerfect(), direction);
    EXPECT_EQ(Mechanics().shotTiming, isFarTooEarly ? ShotTiming::MISS : ShotTiming::PERFECT);
    EXPECT_FALSE(Mechanics().isConnectionPossibleWithBat);
    // Only the ducked ball was offered a stroke; it is no bye.
    EXPECT_EQ(Mechanics().byesType, direction == kUpwards ? ByesType::None : ByesType::Bye);
    Finish();
    // Looked at after the ball is over, so a hit that came later in the delivery would show as
    // well.
    EXPECT_EQ(Mechanics().velocityFromBat, Vec3(0));
  }
}

TEST_F(BattingTest, ATapIsNoStrokeAndLeavesTheBallToBePlayed) {
  StartBatting();
  RunIn(kGoodLength, -0.6f);
  bool hasPlayed = false;
  // Looks after every frame, since a batting action could start and end between two checks made by
  // the test.
  game.afterFrame = [&] { hasPlayed |= Players().batsman->CurrentPlayerAction() == PlayerAction::PA_Batting; };
  // A stroke without direction is a tap, which must not count as a decision even at the perfect
  // moment.
  StrokeAt(MiddleOfPerfect(), Vec2(0));
  EXPECT_FALSE(Mechanics().IsShotDecided());
  EXPECT_TRUE(game.Until([] { return !Ball().IsRunning(); }, 20)) << game.Failure();
  // The hook refers to a local variable, and the next ball is meant to be played, so it is removed
  // first.
  game.afterFrame = nullptr;
  EXPECT_FALSE(hasPlayed);
  EXPECT_EQ(Mechanics().shotTiming, ShotTiming::NONE);
  EXPECT_FALSE(Mechanics().isConnectedWithBat);
  game.Wait(0.2f);

  // A tap before the stroke takes nothing from it.
  RunIn(kGoodLength, -0.6f);
  StrokeAt(Mechanics().Windows().early, Vec2(0));
  StrokeAt(MiddleOfPerfect(), kLeft);
  EXPECT_EQ(Mechanics().shotTiming, ShotTiming::PERFECT);
  EXPECT_TRUE(UntilBall(BallState::BAT_HIT));
  Finish();
}

TEST_F(BattingTest, TheBallAndItsStreaksLeaveFromTheBatEvenOffALateStroke) {
  constexpr float kBattingStumpsZ = 7.3f;
  StartBatting();
  // The second stroke comes 0.05 seconds late, when the ball is already past the bat. Contact must
  // still be put at the bat.
  for (const float seconds : {MiddleOfPerfect(), -0.05f}) {
    RunIn(kFullLength);
    ASSERT_TRUE(game.Press("Loft")) << game.Failure();
    StrokeAt(seconds, kDown);
    ASSERT_TRUE(UntilBall(BallState::BAT_HIT));
    const Vec3 contact = Mechanics().batContactPos;
    // At the striker's bat, in front of his stumps, and not back where a late stroke found the ball.
    EXPECT_LT(Distance(contact, Players().batsman->Object().Find("Bat_J")->Position()), 1.2f) << seconds;
    // The ball comes in towards larger z, so in front of the stumps means a smaller z: below 7.3 -
    // 0.6 = 6.7.
    EXPECT_LT(contact.z, kBattingStumpsZ - 0.6f) << seconds;
    for (const Trail* trail : Ball().Object().GetAllInChildren<Trail>(Inactive::Include)) {
      // A trail that has drawn nothing has no tail and is passed over. One that has must start at
      // the contact, not at a point from before the hit.
      if (const std::optional<Vec3> tail = trail->Tail()) {
        EXPECT_LT(Distance(*tail, contact), 0.05f) << trail->Object().name << " " << seconds;
      }
    }
    Finish();
  }
}

TEST_F(BattingTest, AReplayedShotsTrailStartsWhereTheBallTurnedOffTheBat) {
  StartBatting();
  RunIn(kFullLength);
  ClearField();
  ASSERT_TRUE(game.Press("Loft")) << game.Failure();
  StrokeAt(MiddleOfPerfect(), kDown);
  ASSERT_TRUE(game.Until([] { return ReplaySystem::IsReplay(); }, 20)) << game.Failure();
  const Ref<SceneObject> ball = ReplaySystem::GetChildByName("BowlingBall");
  ASSERT_TRUE(ball && ball->Get<Trail>());
  std::optional<Vec3> turn;
  Vec3 last = ball->Position(), lastStep{0};
  // Stops after 400 frames or with the end of the replay, so a ball that never turns fails the
  // assertion below instead of looping on.
  for (int frame = 0; frame < 400 && ReplaySystem::IsReplay(); ++frame) {
    game.Step();
    const Vec3 step = ball->Position() - last;
    // Past the bowler's hand, the one place where the ball turns back is the bat.
    if (!turn && last.z > 0 && glm::dot(step, lastStep) < 0) turn = last;
    // Frames in which the ball stands still are not remembered. A zero step would make the next
    // product zero, and a turn right after a pause would be missed.
    if (step != Vec3(0)) lastStep = step;
    last = ball->Position();
    // Four units of flight are enough to give a steady direction for the line measured below.
    if (turn && Distance(last, *turn) > 4) break;
  }
  ASSERT_TRUE(turn);
  const std::optional<Vec3> tail = ball->Get<Trail>()->Tail();
  ASSERT_TRUE(tail);
  // On the line that the ball has flown since, and not back on the way it came in, under the lofted shot.
  const Vec3 flight = Normalized(ball->Position() - *turn);
  const Vec3 fromTurn = *tail - *turn;
  // Takes away the part along the flight and measures what is left, the distance from the line.
  // With a flight of (0, 0, -1), a tail at (0.1, 0, -2) from the turn leaves 0.1, which passes.
  EXPECT_LT(Length(fromTurn - flight * glm::dot(fromTurn, flight)), 0.15f);
}

TEST_F(BattingTest, FromBehindTheBatsmanTheTimingTextLeavesHimInSight) {
  Game().SetCameraView(CameraView::Back);
  StartBatting();
  RunIn(kFullLength);
  ASSERT_TRUE(game.Press("Ground")) << game.Failure();
  StrokeAt(MiddleOfPerfect(), kUpwards);
  ASSERT_TRUE(UntilBall(BallState::BAT_HIT));
  game.Wait(0.15f);
  ASSERT_TRUE(game.Shows("Perfect Timing!"));
  // The bounds come from what is really painted, so a label that exists but is not drawn fails the
  // assertion.
  std::optional<ui::Bounds> label;
  for (const ui::PaintedArea& area : ui::PaintedAreas())
    if (area.graphic->name == "TimingLabel") label = area.bounds;
  ASSERT_TRUE(label);
  for (const char* bone : {"I_R_Spline_01", "L_Knee_J", "R_Knee_J", "Head_J"}) {
    // The projected point also carries a depth, which is dropped to compare it with the label's
    // rectangle.
    const Vec3 onScreen = Camera::Main()->WorldToScreen(Players().batsman->Object().Find(bone)->Position());
    EXPECT_FALSE(label->Contains(Vec2(onScreen))) << bone;
  }
}

// The verdict goes with the stroke, and is gone while the batsmen still run.
TEST_F(BattingTest, TheTimingTextIsReadWithTheStrokeAndGoneForTheRunning) {
  StartBatting();
  RunIn();
  ClearField();
  ASSERT_TRUE(game.Press("Ground")) << game.Failure();
  StrokeAt(MiddleOfPerfect(), kRightwards);
  ASSERT_TRUE(UntilBall(BallState::BAT_HIT));
  game.Wait(0.3f);
  EXPECT_TRUE(game.Shows("Perfect Timing!"));
  ASSERT_TRUE(game.Press("RUN")) << game.Failure();
  // Together with the 0.3 seconds above, this is longer than the text may stay.
  game.Wait(BowlingControls::kTimingTextSeconds);
  // The ball must still be live, or the text could have vanished just because the delivery ended.
  ASSERT_TRUE(Ball().IsRunning());
  EXPECT_FALSE(game.Shows("Perfect Timing!"));
  Finish();
}

TEST_F(BattingTest, PerfectLoftIsASixAndByesAfterItAreOnlyFour) {
  StartBatting();
  RunIn();
  ASSERT_TRUE(game.Press("Loft"));
  StrokeAt(MiddleOfPerfect(), kDown);
  ASSERT_TRUE(UntilBall(BallState::BAT_HIT));
  EXPECT_TRUE(Ball().Object().Get<Trail>()->Enabled());
  // The praise varies, so any of the four wordings will do.
  const auto isPraised = [&] {
    return game.Shows("Pumped") || game.Shows("Massive") || game.Shows("Tonked") || game.Shows("Go Fetch");
  };
  EXPECT_TRUE(game.Until(isPraised, 12));
  EXPECT_EQ(Mechanics().ballData->scoreInfo->playerScored, 6);
  game.Until([] { return !Ball().IsRunning(); });
  game.Wait(0.2f);

  RunIn(kGoodLength, -1);
  // Lets the second ball pass the batsman unplayed, then puts it far behind him and reports that
  // the keeper missed it. What the six left behind must not turn these byes into six.
  ASSERT_TRUE(game.Until([] { return Ball().IsRunning() && Ball().Object().Position().z > 8; }));
  Ball().Object().SetPosition({-9, 0.06f, 70});
  Ball().BallOnCollision({-9, 0.06f, 70}, {}, 1, BallState::KEEPER_MISSED);
  const BallData byes = Finish();
  EXPECT_EQ(byes.scoreInfo->playerScored, 0);
  EXPECT_EQ(byes.scoreInfo->extrasScored, 4);
  EXPECT_EQ(byes.scoreInfo->byesType, ByesType::Bye);
  // The four byes are extras, so the batsman's career keeps only the six.
  EXPECT_EQ(PlayerStats::Instance()->totalNoOfRuns, 6);
}

TEST_F(BattingTest, DriveIntoTheBowlersStumpsIsNotBowled) {
  StartBatting();
  RunIn(kFullLength);
  ASSERT_TRUE(game.Press("Ground"));
  StrokeAt(MiddleOfPerfect(), kDown);
  ASSERT_TRUE(UntilBall(BallState::BAT_HIT));
  // Puts the ball at the bowler's stumps, at stump height, by hand. The state goes back to BAT_HIT
  // last, because this call is given another one.
  Ball().BallOnCollision({kStumpLine, 0.4f, -12}, {}, 1, BallState::OUT_OF_BOUNDARY);
  Ball().velocityVector = {0, 0, -30};
  Ball().curBallState = BallState::BAT_HIT;
  game.Wait(0.2f);
  // At 30 units a second, 0.2 seconds carry the ball up to 6 units on. Being beyond -13 shows that
  // the stumps did not stop it.
  EXPECT_LT(Ball().Object().Position().z, -13);
  EXPECT_EQ(Mechanics().wicketType, WicketType::None);
}

TEST_F(BattingTest, FourIsPraised) {
  StartBatting();
  RunIn();
  ClearField();
  ASSERT_TRUE(game.Press("Ground"));
  StrokeAt(MiddleOfPerfect(), kRightwards);
  EXPECT_TRUE(game.Until([&] { return game.Shows("Punished") || game.Shows("Firing up"); }, 10));
  EXPECT_EQ(Mechanics().ballData->scoreInfo->playerScored, 4);
}

TEST_F(BattingTest, TapSchemeAimsByTheWheelAndLoftsByTheHalf) {
  Game().SetBattingControlType(BattingControlsType::Tap);
  StartBatting();
  for (const bool isUpperHalf : {false, true}) {
    RunIn();
    ASSERT_TRUE(game.Press("AimDownLeft")) << game.Failure();
    // The wheel has already given the direction, so the tap gives none. Its height decides the
    // rest: 0.52 lies just above the middle and lofts, 0.48 just below and keeps the ball down.
    StrokeAt(MiddleOfPerfect(), {}, {0.55f, isUpperHalf ? 0.52f : 0.48f});
    ASSERT_TRUE(UntilBall(BallState::BAT_HIT));
    EXPECT_EQ(Mechanics().velocityFromBat.y > 0, isUpperHalf);
    // The height is taken out before measuring, so a lofted shot is judged by its direction over
    // the ground alone.
    EXPECT_LE(Angle(WithY(Mechanics().velocityFromBat, 0), {-1, 0, -1}), 15.01f);
    // The wheel goes once the shot is played, and the button for running turns into one for
    // calling the run off.
    EXPECT_FALSE(game.CanPress("AimDownLeft"));
    ASSERT_TRUE(game.Press("RUN"));
    EXPECT_TRUE(game.CanPress("CANCEL") && game.Shows("CANCEL"));
    Finish();
  }
}

TEST_F(BattingTest, PowerShotIsSpentOnlyWhenSwitchedOnAndLeavesTheBatAsItWas) {
  StoreManager& store = *StoreManager::Instance();
  // The bat's own bonus must be smaller than the power shot's, or the two speeds below could not
  // be told apart.
  const auto isMildPowerBat = [](const StoreData* bat) {
    return bat && bat->batSkillType == BatSkillType::Power && bat->effectVal < kPowerShotSpeed;
  };
  // Steps through the catalogue from the equipped bat. The assertion ends the search at 23, the
  // first id that is no bat.
  while (!isMildPowerBat(DataManager::Instance()->GetStoreData(store.equippedBatId)))
    ASSERT_LT(++store.equippedBatId, 23);
  const int bat = store.equippedBatId;
  const float bonus = DataManager::Instance()->GetStoreData(bat)->effectVal;
  StartBatting();
  // The bat was never bought, so the test does not count on its staying equipped while the match
  // starts. SetEquippedItems then has the mechanics take it up.
  store.equippedBatId = bat;
  Mechanics().SetEquippedItems(true);

  const auto speedOfEarlyShot = [&](bool isPowered) {
    RunIn(1);
    EXPECT_TRUE(game.Press("Ground") && (!isPowered || game.Press("PowerShot"))) << game.Failure();
    StrokeAt(0.42f, kRightwards);
    EXPECT_TRUE(UntilBall(BallState::BAT_HIT));
    const float speed = Length(Mechanics().velocityFromBat);
    Finish();
    // Gives only what the shot has beyond the plain speed of an early stroke.
    return speed - BallSpeedForBatting{}.early;
  };
  // The power shot gives 20 in place of the bat's bonus, not on top of it, and takes one of the
  // five. The next ball is back to the bat's bonus and leaves the count at 4.
  EXPECT_NEAR(speedOfEarlyShot(true), 20, 0.01f);
  EXPECT_EQ(store.GetPowerShotsCount(), 4);
  EXPECT_NEAR(speedOfEarlyShot(false), bonus, 0.01f);
  EXPECT_EQ(store.GetPowerShotsCount(), 4);

  // With none left, the power shot cannot be chosen, while lofting still can.
  store.AddPowerShots(-4);
  RunIn();
  EXPECT_TRUE(game.CanPress("Loft"));
  EXPECT_FALSE(game.CanPress("PowerShot"));
}

TEST_F(BattingTest, OnlineOpponentsShotIsCheckedAndCostsThisPlayerNothing) {
  StartBatting();
  RunIn();
  UntilReleased();
  // The mode changes only after the release, so the delivery up to then runs as a local one.
  Game().gameMode = GameMode::MultiPlayer;
  Match().isPowerShotActive = true;
  NetworkEventManager& network = *NetworkEventManager::Instance();
  network.isBatting = false;
  // Values outside any range the game uses, with positions that are no numbers, as a remote side
  // might send them. The shot must still be carried out with finite values, and the unknown
  // direction becomes STRAIGHT.
  network.battingAttribs = {.timing = 99,
                            .swipe = -7,
                            .connectionWithBat = true,
                            .subPart = 12,
                            .ballLengthType = 40,
                            .ballDirection = 9,
                            .position = Vec3(NAN),
                            .velocity = Vec3(NAN)};
  EXPECT_TRUE(Mechanics().MultiplayerBattingDecision());
  Mechanics().EnableBattingBall();
  // A value that is not finite in either vector makes the sum not finite, so one check covers
  // both.
  EXPECT_TRUE(IsFinite(Ball().velocityVector + Ball().Object().Position()));
  EXPECT_EQ(Mechanics().curBallDir, BallDirection::STRAIGHT);

  // The opponent's three runs must not enter this player's career, nor may the active power shot
  // be taken from his stock of five.
  Mechanics().runsScoredForTheBall = 3;
  Mechanics().SetBallData();
  EXPECT_EQ(PlayerStats::Instance()->totalNoOfRuns, 0);
  EXPECT_EQ(StoreManager::Instance()->GetPowerShotsCount(), 5);
  Game().gameMode = GameMode::Exibition;
}

TEST_F(BattingTest, ProTestBatsmanMayLoftOnlyOnceHeIsSet) {
  Game().isTestModePro = true;
  StartBatting(GameMode::TestMatch);
  PlayerLoftManager& levels = *PlayerLoftManager::Instance();
  const int striker = Sessions().ActiveBatsmanID();
  levels.Initialize();
  levels.AddNewPlayerLoftLevel(striker, 2);
  TapToContinue();
  ASSERT_TRUE(game.Press("LoftMeterDescOK")) << game.Failure();
  EXPECT_TRUE(game.Shows("50"));
  EXPECT_FALSE(game.CanPress("Loft"));
  EXPECT_EQ(Mechanics().selectedShotType, ShotType::GROUNDED);

  levels.AddToPlayerLoftLevel(striker, 3);
  // The level was changed behind the HUD's back, so the batting controls are enabled again to take
  // it up.
  HUD::Instance()->EnableBattingUI(true);
  EXPECT_TRUE(game.Press("Loft")) << game.Failure();
  EXPECT_EQ(Mechanics().selectedShotType, ShotType::LOFT);
  EXPECT_FALSE(HUD::Instance()->IsLoftMeterFull());

  // The level has a ceiling of 10: a four on top of 8 gives 10 and not 12. An extra leaves it
  // alone, while a single or a dot ball takes one away.
  for (const auto& [runs, level] : {std::pair{6, 10}, {PlayerLoftManager::kExtraBall, 10}, {1, 9}, {0, 8}, {4, 10}}) {
    levels.AddToPlayerLoftLevel(striker, runs);
    EXPECT_EQ(levels.GetLoftLevelForPlayerId(striker), level) << runs;
  }
}

TEST_F(BattingTest, ProTestTapLoftsOnlyOnAFullMeterWhicheverHalfIsTapped) {
  Game().isTestModePro = true;
  Game().SetBattingControlType(BattingControlsType::Tap);
  // Marks the meter's explanation as seen, or its panel would have to be dismissed first.
  SaveManager::SetInt("LoftMeterTutorialCompleted", 1);
  StartBatting(GameMode::TestMatch);
  for (const bool isFull : {false, true}) {
    Settle();
    PlayerLoftManager& levels = *PlayerLoftManager::Instance();
    // Sets the levels up anew in each pass, so the first pass does not help to fill the meter in
    // the second.
    levels.Initialize();
    levels.AddNewPlayerLoftLevel(Sessions().ActiveBatsmanID(), 2);
    levels.AddToPlayerLoftLevel(Sessions().ActiveBatsmanID(), isFull ? 6 : 4);
    RunIn();
    ASSERT_TRUE(game.Press("AimDownLeft")) << game.Failure();
    EXPECT_TRUE(game.Shows(isFull ? "100" : "90"));
    // Each tap goes to the half that would ask for the opposite: low with a full meter, high at
    // 90. The meter has to win both times.
    StrokeAt(MiddleOfPerfect(), {}, {0.55f, isFull ? 0.4f : 0.6f});
    ASSERT_TRUE(UntilBall(BallState::BAT_HIT));
    EXPECT_EQ(Mechanics().velocityFromBat.y > 0, isFull);
    Finish();
  }
}

TEST_F(BattingTest, ASwipeIntoAGapAndRunMakeASingle) {
  StartBatting();
  const int nonStriker = Sessions().RunnerBatsmanID();
  RunIn();
  ClearField();
  ASSERT_TRUE(game.Press("Ground")) << game.Failure();
  // Just ahead of the perfect window, so the shot is not at its best and leaves time for a run.
  StrokeAt(Mechanics().Windows().perfect + 0.02f, kDown + kLeft);
  // A fielder is put on the ball's path 40 units out each way. The ball gets fielded instead of
  // reaching the boundary, yet far enough off for one run.
  Players().fielders.front()->Object().SetPosition(Players().batsman->Object().Position() + Vec3(-40, 0, -40));
  ASSERT_TRUE(UntilBall(BallState::BAT_HIT) && game.Press("RUN")) << game.Failure();
  EXPECT_TRUE(UntilBall(BallState::FIELDER_TO_TARGET, 10));
  EXPECT_TRUE(game.UntilText("1-0")) << game.Failure();
  // After a single the batsmen have changed ends, so the former runner is on strike.
  EXPECT_EQ(Sessions().ActiveBatsmanID(), nonStriker);
}

TEST_F(BattingTest, ABallIsPlayedOutInASceneThatLacksItsSoundsLooksDotsAndShotTable) {
  StartBatting();
  Mechanics().audioFiles.clear();
  Mechanics().ballTextures.clear();
  Mechanics().SetEquippedItems(true);
  Mechanics().gridPosList.back() = nullptr;
  Mechanics().Object().Get<PlayableShots>()->gridsList = {};
  Mechanics().GetThirdumpireHoarding()->Destroy();
  HUD::Instance()->HudController()->FielderSetupUI()->Object().Children().back()->Destroy();
  // Runs a frame in the thinned scene before the field is set, as the preset has to cope with the
  // missing dots as well.
  game.Step();
  Players().ApplyFieldingPreset(PresetType::P2);
  RunIn();
  StrokeAt(MiddleOfPerfect(), kDown);
  EXPECT_EQ(Finish().scoreInfo->playerScored, 0);
  Settle();
  // The ball must be counted once, although parts that its course normally touches are gone.
  EXPECT_EQ(heard.balls, 1);
}

TEST_F(BattingTest, ResettingALessonInMidSlideSendsTheControlsHome) {
  StartBatting();
  HUDController& controls = *HUD::Instance()->HudController();
  controls.OnHUDReArranged(false);
  controls.HudControllerTutorial()->HighlightSetup(true);
  // One frame puts the controls in mid slide. The half second after the reset then shows whether
  // an unfinished slide still pulls them away.
  game.Step();
  controls.HudControllerTutorial()->ResetAll();
  game.Wait(0.5f);
  EXPECT_EQ(controls.CompleteSetup()->Pivot(), Vec2(1, 0));
  EXPECT_LT(Distance(controls.CompleteSetup()->AnchoredPosition(), {-50, 100}), 0.01f);
}

TEST_F(BattingTest, ACueInTheFrameOfAPauseLeavesThePauseScreenUp) {
  StartBatting();
  game.Wait(1);
  ASSERT_TRUE(game.Press("Pause")) << game.Failure();
  Match().isPlayerStatsStateNeeded = true;
  // The cue comes right after the press, in the same frame. It has to wait: the pause screen still
  // offers Resume a second later, and the introduction follows once play resumes.
  Match().CheckForPlayerIntroState();
  game.Wait(1);
  ASSERT_TRUE(game.Press("Resume")) << game.Failure();
  EXPECT_TRUE(game.UntilScreen(UIScreenID::BatsmenIntro, 1)) << game.Failure();
}

}  // namespace
}  // namespace taviq
