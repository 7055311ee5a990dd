#include <cmath>
#include <utility>

#include "data/store_manager.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/batting/grid_follow_batsman.h"
#include "delivery/batting/playable_shots.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "delivery/rules/edge.h"
#include "delivery/rules/release_point.h"
#include "delivery/rules/swipes.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/slider.h"
#include "framework/downloads/game_parameters.h"
#include "framework/effects/particle_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/input/swipe.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/scene_data.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "players/ai/running.h"
#include "players/my_player.h"
#include "players/player_animation.h"
#include "players/player_management.h"

namespace taviq {
namespace {

constexpr float kMarkerCueSeconds = 0.5f;
constexpr Color kMarkerCueColor = colors::kGreen;
constexpr float kMissCommentSeconds = 0.13f;
constexpr float kComputerRunSeconds = 0.5f;
/// The ball is seen a physics step late, and flies a step late from its release and from the pitch: the stroke
/// starts in the frame that brings the bat to it as it is seen.
constexpr float kBallLagSeconds = 2 * time::kPhysicsStep;

MyPlayer* ReadyStriker() {
  MyPlayer* batsman = play::Striker();
  return batsman && batsman->CurrentPlayerAction() == PlayerAction::PA_ReadyToBat ? batsman : nullptr;
}

void RememberDirection(SwipeDirection swipe) {
  if (InGameManager* match = InGameManager::Instance()) match->previousDirection = swipe;
}

const char* TimingText(ShotTiming timing) {
  if (timing == ShotTiming::PERFECT) return Locale::kTimingPerfect;
  if (IsWellTimed(timing)) return Locale::kTimingGood;
  if (timing == ShotTiming::EARLY) return Locale::kTimingEarly;
  return timing == ShotTiming::LATE ? Locale::kTimingLate : "Miss Timed!";
}

AudioStates SoundOf(ShotTiming timing) {
  if (timing == ShotTiming::PERFECT) return AudioStates::Bat_Big_Hit;
  return timing == ShotTiming::MISS ? AudioStates::Bat_whoosh : AudioStates::Bat_Normal_Shot;
}

/// One of the online opponent's numbers as an enumerator from `first` to `last`, or else `fallback`.
template <class Enum>
Enum Checked(int value, Enum first, Enum last, Enum fallback) {
  if (value >= ToInt(first) && value <= ToInt(last)) return static_cast<Enum>(value);
  log::Warn("The opponent's shot holds {}, which is out of range", value);
  return fallback;
}

}  // namespace

void GameMechanics::SetGridCalculationForLefty(bool isLefty) {
  isLeftHanded = isLefty;
  if (gridFollowScriptObj) gridFollowScriptObj->SetGridOffset();
}

void GameMechanics::SetBattingTimingsForPlayer(float rating) {
  const bool helpsTiming = equippedBatType == BatSkillType::Skill || equippedBatType == BatSkillType::Both;
  if (helpsTiming && play::IsUserBatting()) rating += static_cast<float>(equippedBatEffectVal);

  const GameDiffulty level = GameManager::Instance()->GameDifficulty();
  TimingFactors factors;
  if (const GameParameters* table = GameParameters::Instance(); table && table->isLoaded) {
    factors = {table->GetParamterValue(level, GameParameters::Type::TimingPerfect, 0),
               table->GetParamterValue(level, GameParameters::Type::TimingGood, 0)};
  }
  swipeTimings.front() = TimingWindows(rating, level == GameDiffulty::Hard, factors);
}

const SwipeTimings& GameMechanics::Windows() const { return swipeTimings[ToInt(GameManager::Instance()->difficulty)]; }

float GameMechanics::GetTheXOffset() {
  const float stumpsX = BattingStumpsPos().x;
  if (!ballMovementScriptObj || !bowlingMarkerTransform || !ballPostionsTransform) return stumpsX;
  randomballSpeed = ballMovementScriptObj->ballSpeed.At(bowlingMeterVal);

  const MyPlayer* bowler = play::Bowler();
  const bool isFromLeft = bowler && bowler->bowlerCurrentSide == PlayerSide::Left;
  const auto expected =
      flight::Delivery::Plan(ReleasePoint(isFromLeft), bowlingMarkerTransform->Position(), randomballSpeed, swing,
                             GameManager::Instance()->projectSettings.ballFriction);
  const Vec3 atBat = expected.PositionAfterPitching(expected.TimeFromPitchTo(ballPostionsTransform->Position().z));
  return GuardX(atBat.x, stumpsX, isLeftHanded);
}

GridCells GameMechanics::Cells() const {
  GridCells cells{};
  for (int i = 0; i < kGridCells; ++i) {
    if (gridPosList[i]) cells[i] = gridPosList[i]->Position();
  }
  return cells;
}

void GameMechanics::FindTheExpectedGrid(float height, float x) {
  const GridCells cells = Cells();
  currentBallLengthType = LengthAt(cells, height);
  curBallDir = LineAt(cells, x);
  ballXAtTheBat = x;
  if (currentBallLengthType == BallLength::HEIGHT_WIDE) ballType = BallType::HighNoBall;
  // Only the computer's own deliveries to a person are judged so: not the lessons' balls, nor the machines of the
  // special modes, which bowl to be hit.
  constexpr float kSameSpot = 0.01f;  // m
  const std::optional<Vec3> aimed = std::exchange(computersMarker, std::nullopt);
  const bool isHisOwn = aimed && std::hypot(aimed->x - markerPos.x, aimed->z - markerPos.z) < kSameSpot;
  const bool isJudged =
      isHisOwn && play::IsComputer(play::Bowler()) && play::IsUserBatting() && !play::IsTutorial() && !IsSpecialMode();
  const BallDirection ownLine = isLeftHanded ? MirrorLine(curBallDir) : curBallDir;
  const bool isHard = GameManager::Instance()->GameDifficulty() == GameDiffulty::Hard;
  perfectShare =
      isJudged ? PerfectShareAgainst(currentBallLengthType, ownLine, IsMode(GameMode::TestMatch), isHard) : 1;
  isJudgedYorker = isJudged && currentBallLengthType == BallLength::FULL_LENGTH && ownLine == BallDirection::STRAIGHT;
}

GridPos GameMechanics::GetTheGrid() {
  currGridVal = CellOf(currentBallLengthType, curBallDir);
  if (currGridVal == GridPos::OUT_OF_RANGE) return currGridVal;
  actualGridVal = currGridVal;
  if (isLeftHanded) curBallDir = MirrorLine(curBallDir);
  return currGridVal = CellOf(currentBallLengthType, curBallDir);
}

std::vector<SwipeDirection> GameMechanics::GetCurrentPlayableShotList() {
  const GridPos cell = GetTheGrid();
  return playableShots ? playableShots->GetShotsList(cell) : std::vector<SwipeDirection>();
}

void GameMechanics::RunBattingTimer() {
  timeToPlayShotAnimation -= time::Delta();
  PromptTutorialShot();
  if (!swippedInRightTime && timingMeter) timingMeter->SetValue(timeToPlayShotAnimation);
  BowlingMarker* marker = BowlingMarker::Instance();
  if (marker && timeToPlayShotAnimation >= 0 && timeToPlayShotAnimation <= kMarkerCueSeconds) {
    marker->ChangeColor(kMarkerCueColor);
  }

  if (!playShotAnim) return;
  if (!swippedInRightTime) {
    PlayAudio(AudioStates::missedBall);
    Invoke(&GameMechanics::CommentOnMiss, kMissCommentSeconds);
    StartShot();
  } else if (timeToPlayShotAnimation <= time::Delta() / 2 - kBallLagSeconds) {
    StartShot();
  }
}

void GameMechanics::PromptTutorialShot() {
  if (isTutorialSet || !GameManager::Instance()->isTutorialActive || !play::IsBattingTutorial()) return;
  if (timeToPlayShotAnimation > Windows().perfect) return;
  // A window can be shorter than a frame, and must not be stepped over.
  if (timeToPlayShotAnimation + time::Delta() < Windows().lateButGood) return;

  TutorialManager& tutorial = *TutorialManager::Instance();
  using enum TutorialStates;
  const TutorialStates lesson = tutorial.currentState;
  if (lesson == TrailABall || lesson == Stumping || lesson == TutorialComplete) return;
  if (lesson != PlayShot) tutorial.SetStateTo(PlayShot);
  isTutorialSet = true;
}

void GameMechanics::StartShot() {
  startTimer = false;
  if (MyPlayer* batsman = play::Striker()) {
    AimTheStroke(*batsman);
    batsman->SetStateTo(PlayerAction::PA_Batting);
  }
  DisableBowlingCtrls();
}

void GameMechanics::AimTheStroke(MyPlayer& batsman) const {
  // One begun late is hurried to the ball, in whole frames, unless the ball is on its way to the stumps: those it
  // still reaches first, as it would have.
  float contactSeconds = kFrameTimeToPlayBattingAnim;
  const float ballSeconds = kFrameTimeToPlayBattingAnim + timeToPlayShotAnimation + kBallLagSeconds;
  if (ballSeconds < contactSeconds && !IsBallOnTheStumps() && time::Delta() > 0) {
    contactSeconds = static_cast<float>(std::max(RoundToInt(ballSeconds / time::Delta()), 1)) * time::Delta();
  }
  // A stroke that cannot meet the ball is played to the middle of its cell, and goes past it or through nothing.
  PlayerAnimation& animation = batsman.PlayerAnimationSys();
  if (isConnectionPossibleWithBat) {
    animation.SetShotAim(batsman.Object().InverseTransformPoint(ballAtTheBat), contactSeconds);
  } else {
    animation.SetShotAim(std::nullopt, contactSeconds);
  }
}

void GameMechanics::CommentOnMiss() {
  const InGameManager* match = InGameManager::Instance();
  if (wicketType == WicketType::None && match && match->isLastBallHitBatsman) Comment(CommentType::BallMiss);
}

void GameMechanics::ResetTimingMeter() {
  if (timingMeter) timingMeter->SetValue(1);
  if (HUD* hud = HUD::Instance()) hud->ShowControl(HUDControlType::BattingTimer, false);
}

Routine GameMechanics::SetTimingMeterMarker(float value) {
  if (!timingMeter) co_return;
  if (HUD* hud = HUD::Instance()) hud->ShowControl(HUDControlType::BattingTimer, true);
  for (float left = timingMeter->maxValue; timingMeter && left > value; left -= time::Delta()) {
    timingMeter->SetValue(left);
    co_await NextFrame();
  }
}

bool GameMechanics::IsBallOnItsWay() const {
  return ballMovementScriptObj && ballMovementScriptObj->curBallState == BallMovement::BallState::BOWLING;
}

bool GameMechanics::IsShotDecided() const { return playShotAnim && !(play::IsTutorial() && time::Scale() == 0); }

void GameMechanics::OnSwipe(const BatsmanSwipeEvent& swipe) {
  // A touch too short to have a direction is no stroke, however it is timed.
  if (swipe.swipeDirection == SwipeDirection::None) return;
  if (play::IsUserBatting() && IsBallOnItsWay() && !IsShotDecided()) BattingDecision(swipe, ShotTiming::NONE);
}

void GameMechanics::BattingDecision(const BatsmanSwipeEvent& swipe, ShotTiming timing) {
  MyPlayer* batsman = ReadyStriker();
  if (!batsman) return;
  // In the striker's own terms, as the field that answers it is set: the computer chooses in them already.
  RememberDirection(isLeftHanded && !batsman->IsAIPlayer() ? MirrorSwipe(swipe.swipeDirection) : swipe.swipeDirection);
  BeginShot(swipe.swipeDirection);
  // The computer chooses in the batsman's terms, and a person swipes in the world's.
  if (isLeftHanded) (batsman->IsAIPlayer() ? battingBallDir : userSwipeInput) = MirrorSwipe(swipe.swipeDirection);

  if (batsman->IsAIPlayer()) {
    // In a test, where he waits for the ball to drive, his perfect stroke along the ground meets it in one third or
    // another of the sweet spot, as a person's swipe falls; in the shorter game, hurried, always in its lowest.
    const bool isPerfect =
        timing == ShotTiming::PERFECT && IsMode(GameMode::TestMatch) && selectedShotType == ShotType::GROUNDED;
    SetShotParameters({timing, isPerfect ? ThirdOf(0, 1, random::Float()) : SubDivision::NONE});
  } else if (timing != ShotTiming::NONE) {
    SetShotParameters({timing});
  } else {
    GetTheGrid();
    CheckTimingForPlayer();
  }
  if (userSwipeInput == SwipeDirection::Up) shot = kDefensiveShot;
  batsman->SetBattingAnimParams();
  isEdged = batsman->IsAIPlayer() && FindsTheEdge();
  DecideContact();

  if (IsBattingOnline()) {
    NetworkEventManager::Instance()->OnSwipeSelected(selectedShotType == ShotType::LOFT, ToInt(userSwipeInput),
                                                     isConnectionPossibleWithBat, shot.elevation, shot.speed);
  }
  userSwipeInput = SwipeDirection::None;
}

bool GameMechanics::MultiplayerBattingDecision() {
  const NetworkEventManager::BattingAttributes& played = NetworkEventManager::Instance()->battingAttribs;
  const auto swipe = Checked(played.swipe, SwipeDirection::None, SwipeDirection::DownLeft, SwipeDirection::None);
  RememberDirection(swipe);
  MyPlayer* batsman = ReadyStriker();
  if (!batsman) return false;

  BeginShot(swipe);
  selectedShotType = played.isloft ? ShotType::LOFT : ShotType::GROUNDED;
  isConnectionPossibleWithBat = played.connectionWithBat;
  GetTheGrid();
  SetShotParameters({Checked(played.timing, ShotTiming::NONE, ShotTiming::MISS, ShotTiming::MISS),
                     Checked(played.subPart, SubDivision::NONE, SubDivision::HIGH, SubDivision::NONE)});
  curBallDir = Checked(played.ballDirection, BallDirection::NONE, BallDirection::WIDE, curBallDir);
  currentBallLengthType =
      Checked(played.ballLengthType, BallLength::NONE, BallLength::FULL_LENGTH, currentBallLengthType);
  batsman->SetPredefinedBattingParams(ToInt(swipe), ToInt(currentBallLengthType), ToInt(curBallDir),
                                      played.randomFactor == 1);
  return true;
}

void GameMechanics::BeginShot(SwipeDirection swipe) {
  playShotAnim = true;
  userSwipeInput = battingBallDir = swipe;
  byesType = ByesType::None;
  shotDirectionAngle = 0;
  isShotOnTime = timeToPlayShotAnimation >= 0;
}

void GameMechanics::CheckTimingForPlayer() {
  const JudgedTiming judged = OffTheMiddle(JudgeTiming(Windows(), timeToPlayShotAnimation), Windows(),
                                           timeToPlayShotAnimation, perfectShare, random::Float());
  shotDirectionAngle = DrawMistimedAngle(judged.timing);
  if (IsBattingOnline()) {
    NetworkEventManager::Instance()->OnTimingSelected(ToInt(judged.timing), ToInt(judged.third));
  }
  SetShotParameters(judged);
}

void GameMechanics::SetShotParameters(JudgedTiming judged) {
  shotTiming = judged.timing;
  shotDirectionAngle += DrawShotScatter() + ShotAngleOf(battingBallDir);
  swippedInRightTime = shotTiming != ShotTiming::MISS || play::IsComputer(play::Striker());
  shot =
      DrawShotPower({.judged = judged,
                     .isLofted = selectedShotType == ShotType::LOFT,
                     .isDefensive = userSwipeInput == SwipeDirection::Up,
                     .isHitSixer = IsMode(GameMode::HitSixer),
                     .isSteered = userSwipeInput == SwipeDirection::UpRight || userSwipeInput == SwipeDirection::Upleft,
                     .isYorker = isJudgedYorker,
                     .isOnATestPitch = IsMode(GameMode::TestMatch)},
                    ballSpeedForBatting, shot);
  if (play::IsUserBatting()) shot.speed += static_cast<float>(TakeSpeedBonus());

  if (!play::IsTutorial()) return;
  TutorialManager& tutorial = *TutorialManager::Instance();
  tutorial.SetShotType(shotTiming);
  if (IsWellTimed(shotTiming) && tutorial.currentState == TutorialStates::TrailABall) {
    events::Queue(TutorialActionDoneEvent{TutorialActions::ConnectShot});
  }
}

int GameMechanics::TakeSpeedBonus() {
  const bool isPowerBat = equippedBatType == BatSkillType::Power || equippedBatType == BatSkillType::Both;
  const int batBonus = isPowerBat ? equippedBatEffectVal : 0;
  const InGameManager* match = InGameManager::Instance();
  StoreManager& store = *StoreManager::Instance();
  if (!match || !match->isPowerShotActive || !store.IsPowerShotsAvailable()) return batBonus;
  store.AddPowerShots(-1);
  return std::max(kPowerShotSpeed, batBonus);
}

bool GameMechanics::FindsTheEdge() const {
  // Not in the lessons, nor against the machines of the special modes, which bowl to be hit.
  if (play::IsTutorial() || IsSpecialMode()) return false;
  if (!playableShots || !playableShots->IsShotAvailable(currGridVal, userSwipeInput)) return false;
  const float chance = EdgeChance({.length = currentBallLengthType,
                                   .ownLine = curBallDir,
                                   .timing = shotTiming,
                                   .isBlock = userSwipeInput == SwipeDirection::Up,
                                   .isLofted = selectedShotType == ShotType::LOFT,
                                   .isLongForm = IsMode(GameMode::TestMatch)});
  return random::Float() < chance;
}

void GameMechanics::DecideContact() {
  const bool isPlayable = playableShots && playableShots->IsShotAvailable(currGridVal, userSwipeInput);
  // A stroke that the ball beats may still find the edge of the bat.
  const bool isOffered = isPlayable && (shotTiming != ShotTiming::MISS || isEdged);
  // Blocking a short ball, he gets out of its way instead: it goes through to the keeper.
  const bool isDucked = userSwipeInput == SwipeDirection::Up && currentBallLengthType == BallLength::SHORT_LENGTH;
  isConnectionPossibleWithBat = isOffered && !isDucked;
  byesType = isOffered ? ByesType::None : ByesType::Bye;
  if (!isConnectionPossibleWithBat) PadTheLine();
}

/// A person who plays forward down the line of a ball at the stumps and misses it has his front pad in its way as
/// often as not: he is then leg before, where otherwise he would be bowled. A computer batsman who misses with a stroke
/// has it there less often, his stroke being played across the line more; his forward block already pads it.
void GameMechanics::PadTheLine() {
  constexpr int kPaddedPercent = 45, kComputerPaddedPercent = 30;
  MyPlayer* striker = play::Striker();
  const bool isForward =
      currentBallLengthType == BallLength::FULL_LENGTH || currentBallLengthType == BallLength::GOOD_LENGTH;
  if (!striker || !isForward || !IsBallOnTheStumps()) return;
  const bool isComputer = striker->IsAIPlayer();
  if (isComputer && battingBallDir == SwipeDirection::Up) return;
  if (random::Int(0, 100) >= (isComputer ? kComputerPaddedPercent : kPaddedPercent)) return;
  if (SceneObject* pads = striker->Object().Find("Pads")) {
    const Vec3 at = pads->Position();
    pads->SetPosition({ballXAtTheBat, at.y, at.z});
  }
}

bool GameMechanics::IsTimelyContactDue() const {
  return isConnectionPossibleWithBat && isShotOnTime && IsBallOnItsWay();
}

void GameMechanics::EnableBattingBall() {
  if (IsOnlineMatch()) NetworkEventManager::Instance()->StartRunCounter();
  time::SetScale(1);
  if (!isConnectionPossibleWithBat || !IsBallOnItsWay()) return;

  isConnectedWithBat = true;
  if (isEdged) {
    PlayAudio(AudioStates::Bat_Edge, 1);
    // A thin edge, the commoner, flies on fine to the keeper; a thick one squarer to the slips.
    edgeVelocity = EdgeVelocity(ballMovementScriptObj->velocityVector, isLeftHanded, random::Float(), random::Float());
  } else {
    PlayAudio(battingBallDir == SwipeDirection::Up ? AudioStates::Bat_Defence_Shot : SoundOf(shotTiming), 1);
  }
  if (ballType != BallType::LegNoBall) ballType = BallType::Valid;
  // The stroke was played to where the ball passes the grid, and its clip stops there for this frame: the ball is
  // drawn on the middle of the bat, on its own path.
  batContactPos = ballAtTheBat;
  bowlingBallObj->SetPosition(batContactPos);
  // Its streaks start afresh from the bat, and do not lead in from wherever the ball was a frame before.
  for (Trail* trail : bowlingBallObj->GetAllInChildren<Trail>(Inactive::Include)) trail->Clear();
  if (ParticleManager* effects = ParticleManager::Instance()) {
    effects->PlayParticles(ParticleManager::ParticleType::BAT_HIT, batContactPos);
  }
  ballMovementScriptObj->angleOfElevationFromBat = shot.elevation;
  ballMovementScriptObj->batSpeed = shot.speed;
  ballMovementScriptObj->ChangeBallState(BallMovement::BallState::BAT_HIT);
  Invoke(&GameMechanics::StartAIRun, kComputerRunSeconds);
  ShowTimingText();
}

void GameMechanics::ShowTimingText() {
  // The contact has already sounded the bat, for either striker; a second copy of the knock would only double it.
  if (play::IsComputer(play::Striker())) return;
  if (HUD* hud = HUD::Instance()) hud->UpdateTimingText(TimingText(shotTiming));
  const bool isAttacking = battingBallDir != SwipeDirection::Up;
  if (isAttacking && IsWellTimed(shotTiming)) InitiateDeviceVibration();
  if (shotTiming != ShotTiming::PERFECT) return;

  if (selectedShotType == ShotType::GROUNDED) {
    ballMovementScriptObj->EnableBallTrail(GameManager::Instance()->projectSettings.enableBallTrailAlways);
  } else if (isAttacking) {
    isGoingForSIX = true;
    ballMovementScriptObj->EnableBallTrail(true);
  }
}

SwipeDirection GameMechanics::GetBatHitBallDir() const { return ClassifySwipe({velocityFromBat.x, velocityFromBat.z}); }

void GameMechanics::StartAIRun() {
  const PlayerManagement* players = PlayerManagement::Instance();
  if (!players || ballMovementScriptObj->curBallState != BallMovement::BallState::BAT_HIT) return;
  if (!bowlingBallObj->IsActive()) return;
  const bool isBotBatting = IsBowlingOnline() && MatchMaker::Instance()->IsBot();
  if (!play::IsComputer(players->batsman) && !isBotBatting) return;
  const SceneData& ground = *SceneData::Instance();
  const float pitch = Distance(ground.GetBattingSidePos(PlayerSide::Left), ground.GetRunnerPos(PlayerSide::Left));
  // Off a block or an edge, the ball is near and the keeper close: they run only when the call is plain.
  const bool isNearTheBat = battingBallDir == SwipeDirection::Up || isEdged;
  if (IsComputerRunOn(1, pitch, isNearTheBat)) play::SendBatsmenRunning();
}

}  // namespace taviq
