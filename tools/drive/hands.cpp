#include "drive/hands.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "delivery/ball/ball_movement.h"
#include "delivery/batting/playable_shots.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/controls/shot_input.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "delivery/rules/swipes.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "framework/game_manager.h"
#include "match/camera/camera_manager.h"
#include "match/records/game_session.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "modes/tutorial/tutorial_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

using enum SwipeDirection;
using BallState = BallMovement::BallState;
using Touch = input::Event::Kind;

constexpr std::array kStrokes = {Right, Down, Left, UpRight, Upleft, DownRight, DownLeft};
constexpr float kExpertTimingError = 0.03f;  // Seconds.
constexpr float kNoviceTimingError = 0.12f;
constexpr float kSecondsPerRun = 2.1f;

bool IsTapScheme() { return GameManager::Instance()->BattingControlType() == BattingControlsType::Tap; }

bool IsIn(const MyPlayer* player, PlayerAction action) { return player && player->CurrentPlayerAction() == action; }

/// Degrees between a shot and the fielder who is nearest to its line. The bowler fields too.
float GapFor(SwipeDirection shot) {
  const Vec3 line = flight::ShotVelocity(1, 0, static_cast<float>(ShotAngleOf(shot)));
  const PlayerManagement& players = *PlayerManagement::Instance();
  float gap = 180;
  const auto narrow = [&](const MyPlayer* fielder) {
    gap = std::min(gap, Angle(line, fielder->Object().Position() - play::Striker()->Object().Position()));
  };
  for (const MyPlayer* fielder : players.fielders) narrow(fielder);
  if (players.bowler) narrow(players.bowler);
  return gap;
}

/// The chase as a batsman reads it by eye.
struct Chase {
  float secondsUntilReturn = 0;  ///< Until the ball could be back at the nearer wicket.
  bool isDeep = false;           ///< It will be, or was, fielded outside the ring.
  float fielderMetres = 0;       ///< From the man who goes for it to the ball; 0 once he has it.
  bool isFielded = false;        ///< In the man's hand, or thrown: only the throw is left to read.
};

// What a club batsman takes for the pace of a fielder's run and a throw, in m/s, and for the time from a fielder's
// take to the ball's leaving his hand, in s.
constexpr float kFielderPace = 7.5f, kThrowPace = 25;
constexpr float kGatherAndThrow = 0.6f;

float MetresToNearerWicket(Vec3 from) {
  const SceneData& scene = *SceneData::Instance();
  return std::min(Distance(from, WithY(scene.battingStumpsPos, 0)), Distance(from, WithY(scene.bowlingStumpsPos, 0)));
}

/// Once the fielder has the ball: he sees it in the man's hand and how far the throw has to come, or the throw
/// itself on its way.
std::optional<Chase> ReadThrow(const BallMovement& ball, const MyPlayer& fielder) {
  const Vec3 from = WithY(ball.Object().Position(), 0);
  const bool isDeep = Distance(WithY(fielder.Object().Position(), 0), ScoreManager::kScoringCenter) >
                      ScoreManager::Instance()->singleRadius;
  if (ball.curBallState == BallState::FIELDER_HANDS) {
    const PlayerAction action = fielder.CurrentPlayerAction();
    // In the keeper's or the bowler's gloves it is at the stumps already.
    if (action != PlayerAction::PA_FieldingCatch && action != PlayerAction::PA_FieldingThrow) return std::nullopt;
    return Chase{kGatherAndThrow + MetresToNearerWicket(from) / kThrowPace, isDeep, 0, true};
  }
  return Chase{MetresToNearerWicket(from) / kThrowPace, isDeep, 0, true};
}

/// He sees the ball slow as it runs on, a fielder run to cut it off, and a flat throw come in; he knows none of the
/// game's own sums. Empty when nobody chases the ball, it is in the air over the rope, or the keeper or the bowler
/// has it.
std::optional<Chase> ReadChase(const BallMovement& ball) {
  // What a club batsman takes for the slowing of a ball along the outfield, in m/s each second.
  constexpr float kBallSlowing = 3;
  constexpr float kLookStep = 0.05f, kLongestLook = 12;  // s
  constexpr float kReach = 1.5f;                         // m
  const MyPlayer* fielder = PlayerManagement::Instance()->selectedPlayer;
  if (!fielder || fielder->isSix || GameMechanics::Instance()->wicketType != WicketType::None) return std::nullopt;
  switch (ball.curBallState) {
    case BallState::BAT_HIT:
    case BallState::KEEPER_MISSED:
      break;
    case BallState::FIELDER_HANDS:
    case BallState::FIELDER_TO_TARGET:
    case BallState::DIRECT_TROW:
      return ReadThrow(ball, *fielder);
    default:
      return std::nullopt;
  }
  const SceneData& scene = *SceneData::Instance();
  const ScoreManager& rings = *ScoreManager::Instance();
  const Vec3 from = WithY(ball.Object().Position(), 0);
  const Vec3 velocity = WithY(ball.velocityVector, 0);
  const float pace = Length(velocity);
  const Vec3 heading = pace > 0 ? velocity / pace : Vec3(0);
  const Vec3 runner = WithY(fielder->Object().Position(), 0);

  Vec3 gathered = from;
  float seconds = 0;
  for (; seconds < kLongestLook; seconds += kLookStep) {
    const float rolling = std::min(seconds, pace / kBallSlowing);
    gathered = from + heading * (pace * rolling - kBallSlowing * rolling * rolling / 2);
    if (Distance(gathered, ScoreManager::kScoringCenter) > rings.fourRadius) break;
    if (Distance(gathered, runner) <= kReach + kFielderPace * seconds) break;
  }
  const float throwMetres =
      std::min(Distance(gathered, scene.battingStumpsPos), Distance(gathered, scene.bowlingStumpsPos));
  return Chase{.secondsUntilReturn = seconds + kGatherAndThrow + throwMetres / kThrowPace,
               .isDeep = Distance(gathered, ScoreManager::kScoringCenter) > rings.singleRadius,
               .fielderMetres = Distance(from, runner)};
}

/// Whether he would leave the batsman whose boundaries the match asks for off strike by completing `run`: only that
/// man's fours and sixes count, so he keeps the strike, and takes a single only off the last ball of an over.
bool HandsOverTheHunt(int run) {
  using enum ChallengeType;
  constexpr ChallengeType kHunts[] = {ScoreBoundaries, ScoreSixes, ScoreFours, ScoreFoursAndSixes};
  const Challenge* challenge = CurrentChallenge();
  if (!challenge || !Includes(kHunts, challenge->challengeType)) return false;
  if (!IsMode(GameMode::Story) && !IsMode(GameMode::DailyChallenge)) return false;
  const MyPlayer* striker = play::Striker();
  if (!striker || striker->playerId != challenge->challengeProgressTracker.specificPlayer) return false;
  const bool isLastOfOver = SessionManager::Instance()->GetNumberOfBallsBowled() % kBallsPerOver == kBallsPerOver - 1;
  return (run % 2 == 1) != isLastOfOver;
}

}  // namespace

float Hands::Error(float deviation) {
  return deviation * (chance.Float(-1, 1) + chance.Float(-1, 1) + chance.Float(-1, 1));
}

bool Hands::Bat() {
  const GameMechanics& mechanics = *GameMechanics::Instance();
  if (!play::IsUserBatting() || plan.hasPlayed) return false;
  if (IsIn(play::Striker(), PlayerAction::PA_BatsmanMovement) && !std::exchange(plan.isPrepared, true)) {
    PrepareShot();
    return true;
  }
  // A lesson stops the ball and says what to play.
  const bool isCoached = play::IsTutorial() && TutorialManager::Instance()->currentState != TutorialStates::TrailABall;
  // The timer of a ball that was left alone runs on after the ball has gone.
  if (!mechanics.startTimer || !mechanics.bowlingBallObj->IsActive() || isCoached) return false;

  if (!plan.secondsBeforeShot) {
    // Of how many balls an expert is beaten for pace or movement, and comes down on the ball too late to touch it.
    constexpr int kBeatenForPaceOneIn = 24;
    constexpr float kBeyondTheLastMoment = 0.03f;  // Seconds.
    const SwipeTimings& windows = mechanics.Windows();
    plan.secondsBeforeShot =
        IsExpert() && OneIn(kBeatenForPaceOneIn)
            ? windows.veryLate - chance.Float(0, kBeyondTheLastMoment)
            : (windows.lateButGood + windows.perfect) / 2 + Error(IsExpert() ? kExpertTimingError : kNoviceTimingError);
  }
  const float gestureSeconds = (Driver::kSwipeFrames - 0.5f) * time::RealDelta();
  if (mechanics.timeToPlayShotAnimation - gestureSeconds > *plan.secondsBeforeShot) return false;
  plan.hasPlayed = true;
  if (IsTapScheme()) {
    TapHalf(plan.isLofted);
  } else {
    const bool isFromBehind = IsSpecialMode() || shot_input::IsCameraBehindBatsman();
    const SwipeDirection shot = ChooseShot(mechanics);
    SwipeScreen(isFromBehind ? HalfTurnSwipe(shot) : shot);
  }
  return true;
}

/// An expert lofts half his balls when the innings nears its end or the chase asks for more than a run and a half a
/// ball, and a quarter while overs are in hand; a novice lofts half of them whatever the match.
int Hands::LoftOneIn() const {
  constexpr int kBallsOfTheLastOvers = 4 * kBallsPerOver;
  constexpr float kRunsABallThatNeedLofting = 1.5f;
  const SessionManager* session = SessionManager::Instance();
  if (!IsExpert() || !session) return 2;
  const int ballsLeft = session->GetRemainingBalls();
  const int runsNeeded = session->GetTargetScore() - session->GetCurrentBattingTeamScore();
  const bool isChaseHard = session->GetTargetScore() > 0 && runsNeeded > kRunsABallThatNeedLofting * ballsLeft;
  return ballsLeft <= kBallsOfTheLastOvers || isChaseHard ? 2 : 8;
}

void Hands::PrepareShot() {
  plan.isLofted = IsSpecialMode() || play::IsFreeHit() || OneIn(LoftOneIn());
  if (play::IsTutorial()) return;
  if (!IsTapScheme()) {
    PressIfThere(plan.isLofted ? "Loft" : "Ground");
    return;
  }
  // The wheel is set before the ball is seen, and most balls can be driven.
  constexpr std::array kDrives = {Down, DownLeft, DownRight};
  const SwipeDirection aim =
      IsExpert() ? kDrives[chance.Int(0, kDrives.size())] : kStrokes[chance.Int(0, kStrokes.size())];
  PressIfThere("Aim" + EnumName(shot_input::IsCameraBehindBatsman() ? HalfTurnSwipe(aim) : aim));
}

SwipeDirection Hands::ChooseShot(const GameMechanics& mechanics) {
  // Of how many balls an expert misreads the line of one, and plays a stroke that cannot meet it.
  constexpr int kBeatenOneIn = 24;
  const bool isLefty = play::Striker()->IsLeftHanded();
  const GridPos cell =
      CellOf(mechanics.currentBallLengthType, isLefty ? MirrorLine(mechanics.curBallDir) : mechanics.curBallDir);
  const std::vector<SwipeDirection> playable = mechanics.Object().Get<PlayableShots>()->GetShotsList(cell);
  const SwipeDirection any = kStrokes[chance.Int(0, kStrokes.size())];
  if (!IsExpert() && OneIn(2)) return any;
  if (IsExpert() && OneIn(kBeatenOneIn)) {
    std::vector<SwipeDirection> wrong;
    for (const SwipeDirection own : kStrokes)
      if (!Includes(playable, own)) wrong.push_back(isLefty ? MirrorSwipe(own) : own);
    if (!wrong.empty()) return wrong[chance.Int(0, Count(wrong))];
  }

  // With overs in hand an expert plays a good-length ball back to the bowler as often as not.
  const bool isGoodLength = mechanics.currentBallLengthType == BallLength::GOOD_LENGTH;
  if (IsExpert() && LoftOneIn() > 2 && isGoodLength && Includes(playable, Up) && OneIn(2)) return Up;

  SwipeDirection best = any;
  float widestGap = -1;
  for (const SwipeDirection own : playable) {
    const SwipeDirection shot = isLefty ? MirrorSwipe(own) : own;
    const float gap = (IsExpert() ? GapFor(shot) : 0) + chance.Float(0, 15);
    if (own == Up || gap <= widestGap) continue;
    widestGap = gap;
    best = shot;
  }
  return best;
}

void Hands::SwipeScreen(SwipeDirection direction) {
  constexpr float kLength = 0.2f;  // Of the screen's height.
  const float radians = static_cast<float>(direction == Up ? 0 : ShotAngleOf(direction)) * kDegToRad;
  const Vec2 screen = application::ScreenSize();
  const Vec2 start(0.55f, 0.45f);
  driver.Swipe(start, start + Vec2(std::sin(radians) * screen.y / screen.x, std::cos(radians)) * kLength);
}

void Hands::TapHalf(bool isUpper) {
  const Vec2 spot(0.55f, isUpper ? 0.65f : 0.35f);
  driver.Swipe(spot, spot);
}

/// He calls when the ball will take longer to come back than a run, with time to spare; a second only while the ball
/// is deep and its fielder still far from it, and a third, as he turns, by how far the throw has to come. He wants
/// more to spare for each run after the first while the ball is loose than once it is fielded, when only the throw is
/// left to read. He misreads a long chase more than a short one, and a novice misjudges more, and dares more.
bool Hands::Run() {
  constexpr float kFarFromBall = 10;  // m
  // Seconds of the chase, from which he reads it no better than his eye allows.
  constexpr float kPlainChase = 4;
  const GameMechanics& mechanics = *GameMechanics::Instance();
  const PlayerManagement& players = *PlayerManagement::Instance();
  if (!mechanics.bowlingBallObj->IsActive() || !play::IsUserBatting() || play::IsTutorial()) return false;
  if (!players.enableRunButton || players.IsEitherBatsmanRunning()) return false;
  // He calls the first run once he has seen the ball off the bat, and each after it as he turns; once each. The
  // button is looked for last, as finding it searches the whole interface.
  constexpr float kSecondsToSeeTheShot = 0.3f;
  const int run = plan.runsCalled + 1;
  const bool hasSeenTheShot = run > 1 || mechanics.ballMovementScriptObj->totalTimeElapsed >= kSecondsToSeeTheShot;
  if (plan.runsLookedAt >= run || !hasSeenTheShot) return false;
  const std::optional<Chase> chase = ReadChase(*mechanics.ballMovementScriptObj);
  if (!chase || !driver.CanPress("RUN")) return false;
  plan.runsLookedAt = run;
  if (run > 1 && !chase->isDeep) return false;
  if (run == 2 && chase->fielderMetres < kFarFromBall) return false;
  if (HandsOverTheHunt(run)) return false;
  const float plainness = std::min(1.0f, chase->secondsUntilReturn / kPlainChase);
  const float misjudgement = plainness * (IsExpert() ? Error(0.2f) : Error(0.5f));
  // Seconds more to spare for each run after the first, with the ball loose and once it is fielded.
  constexpr float kMoreWhileLoose = 0.5f, kMoreOnceFielded = 0.4f;
  const float more = chase->isFielded ? kMoreOnceFielded : kMoreWhileLoose;
  const float spare = (IsExpert() ? 0.15f : 0.1f) + more * static_cast<float>(run - 1) - misjudgement;
  if (chase->secondsUntilReturn < kSecondsPerRun + spare) return false;
  ++plan.runsCalled;
  return PressIfThere("RUN");
}

bool Hands::Bowl() {
  if (!play::IsUserBowling()) return false;
  switch (play::Bowler()->CurrentPlayerAction()) {
    case PlayerAction::PA_DirectionSelection:
      ChooseSwing();
      return true;
    case PlayerAction::PA_MarkerPlacement:
      DragMarker();
      return true;
    case PlayerAction::PA_BowlingMeter:
      StopSpeedMeter();
      return true;
    default:
      return false;
  }
}

void Hands::ChooseSwing() {
  if (OneIn(6)) PressIfThere(OneIn(2) ? "LeftSide" : "RightSide");
  if (OneIn(4)) PressIfThere("Preset" + std::to_string(chance.Int(1, kPresetCount + 1)));
  driver.Wait(chance.Float(0.3f, 1.2f));
  TapField();
}

void Hands::DragMarker() {
  driver.Wait(0.4f);
  const BowlingMarker* marker = BowlingMarker::Instance();
  const Camera* camera = marker ? CameraManager::Instance()->ActiveCamera() : nullptr;
  if (!camera) return;

  // An expert pitches it up, and allows for the angle and the swing so that it goes on to hit the stumps.
  const Vec3 stumps = GameMechanics::BattingStumpsPos();
  const float length = IsExpert() ? chance.Float(3.4f, 4.9f) : chance.Float(-1.5f, 4.5f);
  const float side = play::Bowler()->bowlerCurrentSide == PlayerSide::Left ? -1 : 1;
  const float drift = (GameMechanics::Instance()->swing - side * 1.3f) * (stumps.z - length) / 24;
  const Vec2 target(stumps.x + (IsExpert() ? Error(0.05f) - drift : Error(0.25f)), length);

  const Vec3 from = marker->Object().Position();
  const Vec3 pixel = camera->WorldToScreen(from);
  const auto markerMoveFor = [&](Vec3 pixels) {
    const Vec3 move = camera->ScreenToWorld(pixel + pixels) - camera->ScreenToWorld(pixel);
    return Vec2(move.x, move.z + 2 * move.y);
  };
  constexpr float kProbePixels = 100;
  const glm::mat2 response(markerMoveFor(kRight * kProbePixels), markerMoveFor(kUp * kProbePixels));
  const Vec2 drag = glm::inverse(response) * (target - Vec2(from.x, from.z)) * kProbePixels;
  const Vec2 screen = application::ScreenSize();
  driver.Swipe(Vec2(pixel) / screen, (Vec2(pixel) + drag) / screen);
  driver.Step();
}

void Hands::StopSpeedMeter() {
  const float stopAt = IsExpert() ? 0.62f : 0.5f + Error(0.1f);
  const auto isDue = [stopAt] {
    return !IsIn(play::Bowler(), PlayerAction::PA_BowlingMeter) ||
           GameMechanics::Instance()->GetBowlingSpeed() >= stopAt;
  };
  if (driver.Until(isDue, 5)) TapField();
}

bool Hands::FollowLesson() {
  if (!play::IsTutorial() || !GameManager::Instance()->IsPaused()) return false;
  driver.Wait(1.2f);
  const TutorialManager& tutorial = *TutorialManager::Instance();
  const auto asks = [&](TutorialActions action) { return tutorial.IsActionRequired(action); };
  using enum TutorialActions;
  if (tutorial.currentState == TutorialStates::ShotTypeTutorial) {
    PressIfThere(asks(SetShotTypeGround) ? "Ground"
                 : asks(SetShotTypeLoft) ? "Loft"
                 : asks(SwipeLeft)       ? "AimLeft"
                                         : "AimRight");
  } else if (asks(PressRunButton)) {
    if (!PressIfThere("RUN")) PressIfThere("CANCEL");
  } else if (IsTapScheme() && !asks(MoveBatsman)) {
    TapHalf(asks(SetShotTypeLoft));
  } else {
    SwipeScreen(asks(SwipeLeft) || asks(MoveBatsman) ? Left
                : asks(SwipeRight)                   ? Right
                : asks(SwipeUp)                      ? Up
                : asks(SwipeDownLeft)                ? DownLeft
                                                     : Down);
  }
  driver.Wait(0.2f);
  return true;
}

}  // namespace taviq
