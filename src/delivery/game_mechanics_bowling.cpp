/*
 * Turns the bowler's meter readings into swing, speed and a call on the ball, then sets up
 * everything the batting side needs for one delivery. The bowler's style fixes the spin factor and
 * speed range first, because the later swing reading is scaled by that factor. Readings come from
 * the HUD or, online, from the opponent, and are forced into 0 to 1 before they are used. Taking
 * the speed starts the ball's call afresh, so it has to come before the delivery begins, where
 * wides and high balls are judged on top of it.
 */
#include <cmath>

#include "data/player_data.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/bowling/bowling_marker.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "delivery/rules/outcome.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "match/scene_data.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

// Any class other than spin or pace gets the medium range.
ValueRange SpeedsOf(BowlerClass bowler) {
  const ProjectConfiguration& settings = GameManager::Instance()->projectSettings;
  if (bowler == BowlerClass::Spin) return {settings.ballSpeedSpinMin, settings.ballSpeedSpinMax};
  if (bowler == BowlerClass::Pace) return {settings.ballSpeedPaceMin, settings.ballSpeedPaceMax};
  return {settings.ballSpeedMediumMin, settings.ballSpeedMediumMax};
}

/// The opponent's numbers are not to be trusted.
float SoundMeterValue(float value) { return std::isfinite(value) ? Clamp01(value) : 0; }

/// The bowling lessons exaggerate the movement that they teach.
float LessonSwingFactor() {
  if (!play::IsTutorial()) return 1;
  const TutorialManager& tutorial = *TutorialManager::Instance();
  using enum BowlingTutorialStates;
  // The factor multiplies only a swing given directly: in these two lessons a value of 0.1 becomes
  // 0.5.
  if (tutorial.IsBowlingState(INSWINGER) || tutorial.IsBowlingState(LEGSPIN)) return 5;
  return tutorial.IsBowlingState(FULL_LENGTH) ? 2 : 1;
}

}  // namespace

// A bowler without player data is rated 0, and his stars then cap the top speeds of his class.
void GameMechanics::SetBowlingParameters(BowlingStyle style) {
  spinFactor = SpinFactor(ClassOf(style), IsSpecialMode());
  const MyPlayer* bowler = play::Bowler();
  const float rating = bowler && bowler->playerData ? bowler->playerData->bowlingParam1 : 0;
  const int stars = GameManager::Instance()->GetStarsByRating(rating);
  if (ballMovementScriptObj) ballMovementScriptObj->ballSpeed = CapSpeedByStars(SpeedsOf(ClassOf(style)), stars);
}

void GameMechanics::AnimateDirectionSelection(bool isOn, float speed) {
  HUD* hud = HUD::Instance();
  const MyPlayer* bowler = play::Bowler();
  if (!hud || !bowler) return;
  if (!isOn) return hud->StopBowlingControl();
  const ValueRange limits = SwingMeterRange(bowler->GetBowlingStyle(), bowler->IsAIPlayer());
  hud->ActivateSwingDirectionControl(speed, limits.min, limits.max);
}

void GameMechanics::AnimateBallSpeedSelection(bool isOn, float speed, float stopAt) {
  if (HUD* hud = HUD::Instance()) isOn ? hud->ActivateSpeedControl(speed, stopAt) : hud->StopBowlingControl();
}

// A direct value is used as it is, apart from the lesson factor. A meter value is centred first,
// so 0.5 is a straight ball, and 0.75 with a spin factor of 2 gives 0.5.
void GameMechanics::SetSwing(float value, bool isDirect) {
  HUD* hud = HUD::Instance();
  if (!hud) return;
  if (isDirect) {
    swing = value * LessonSwingFactor();
  } else {
    const float meter =
        IsBattingOnline() ? NetworkEventManager::Instance()->bowlingAtrributes.swing : hud->SwingValue();
    if (IsBowlingOnline()) NetworkEventManager::Instance()->OnSwingSelected(meter);
    swing = play::IsTutorial() ? 0 : (SoundMeterValue(meter) - 0.5f) * spinFactor;
  }
  // A computer bowler's speed is settled together with his swing. The random pick must come first,
  // since SetBowlingSpeed reads the speed back from the HUD.
  if (!play::IsComputer(play::Bowler())) return;
  hud->PickRandomSpeed();
  SetBowlingSpeed();
}

// Without a HUD the result is -1, which TakeMeterSpeed turns into 0.
float GameMechanics::GetBowlingSpeed() const {
  const HUD* hud = HUD::Instance();
  return hud ? hud->SpeedValue() : -1;
}

bool GameMechanics::IsBallSpeedControlStopped() const {
  const HUD* hud = HUD::Instance();
  return hud && hud->IsStateStopped();
}

void GameMechanics::SetBowlingSpeed() {
  TakeMeterSpeed(GetBowlingSpeed());
  // The opponent is sent the value after clamping, the same one this side bowls with.
  if (IsOnlineMatch()) NetworkEventManager::Instance()->OnSpeedSelected(bowlingMeterVal);
}

void GameMechanics::SetBowlingSpeedMultiplayer() {
  TakeMeterSpeed(NetworkEventManager::Instance()->bowlingAtrributes.speed);
}

// Overwrites whatever call the previous ball left behind. Only a reading strictly above the limit
// is a no ball.
void GameMechanics::TakeMeterSpeed(float value) {
  bowlingMeterVal = SoundMeterValue(value);
  ballType = bowlingMeterVal > kNoBallMeterValue ? BallType::LegNoBall : BallType::Valid;
  if (ballType == BallType::LegNoBall) log::Debug("No ball: the speed meter stopped at {}", bowlingMeterVal);
}

// The two meters stay hidden while a computer bowls, whatever is asked; hiding a control always
// goes through.
void GameMechanics::EnableBowlingControls(HUDControlType control, bool isOn) {
  const bool isMeter = control == HUDControlType::SwingControl || control == HUDControlType::SpeedControl;
  if (HUD* hud = HUD::Instance()) hud->ShowControl(control, isOn && !(isMeter && play::IsComputer(play::Bowler())));
}

void GameMechanics::DisableBowlingCtrls() {
  if (BowlingMarker* marker = BowlingMarker::Instance()) marker->ShowMarker(false);
  HUD* hud = HUD::Instance();
  if (!hud) return;
  hud->ShowControl(HUDControlType::SwingControl, false);
  hud->ShowControl(HUDControlType::SpeedControl, false);
  hud->EnableBattingUI(false);
  hud->ShowSideSelectionBtns(false);
}

// Clears the last ball's results, then works out where and when this one arrives. The marker must
// be stored before FindTheExpectedGrid, which compares it with the computer's chosen spot.
void GameMechanics::BeginDelivery(const flight::Delivery& delivery) {
  markerPos = delivery.marker;
  bowlerBallReleaseVelocity = delivery.releaseVelocity;
  ballVelocityAtFirstBounce = delivery.pitchedVelocity;
  velocityFromBat = {};
  edgeVelocity.reset();
  isEdged = false;
  isCatch = true;
  isConnectionPossibleWithBat = isConnectedWithBat = isBatsmanGoingOut = batsmanWentOut = false;
  runsScoredForTheBall = 0;
  byesType = ByesType::None;
  SetIsStumped(false);
  // A new object rather than a cleared one, so a holder of the last ball's data keeps it
  // unchanged.
  ballData = std::make_shared<BallData>();
  // Where he stands at his guard, until a stroke takes his front pad across.
  if (const MyPlayer* striker = play::Striker()) {
    if (SceneObject* pads = striker->Object().Find("Pads")) pads->SetLocalPosition(Vec3(0));
  }

  ballPosAtTheBatsman = delivery.PositionAfterPitching(std::abs(delivery.TimeFromPitchTo(BattingStumpsPos().z)));
  // A no ball from the speed meter is not turned into a wide. The line is read from the position
  // stored just above.
  if (ballType != BallType::LegNoBall && IsOffSideWide(LineOfBall())) ballType = BallType::Wide;

  const float pitchToBat = delivery.TimeFromPitchTo(ballPostionsTransform->Position().z);
  const Vec3 atBat = delivery.PositionAfterPitching(pitchToBat);
  // Comes after the wide check, so a ball too high at the bat ends as a high no ball even if it
  // was called wide.
  FindTheExpectedGrid(atBat.y, atBat.x);
  // The ball goes on from the pitch at its own height, and a full toss comes to the bat before it pitches.
  ballAtTheBat =
      pitchToBat >= 0
          ? flight::PositionAt(pitchToBat, WithY(delivery.marker, flight::kBallRadius), delivery.pitchedVelocity)
          : flight::PositionAt(pitchToBat, delivery.marker,
                               delivery.releaseVelocity + flight::kGravity * delivery.timeToPitch);
  // Seconds left before the stroke must start. Pitching after 0.6 s, reaching the bat 0.2 s later
  // and with a 0.3 s lead for the animation, it starts at 0.5. A full toss has a negative time
  // from the pitch, which shortens it.
  timeToPlayShotAnimation = delivery.timeToPitch + pitchToBat - kFrameTimeToPlayBattingAnim;
  startTimer = true;
}

Vec3 GameMechanics::BattingStumpsPos() {
  const SceneData* scene = SceneData::Instance();
  return scene ? scene->battingStumpsPos : Vec3(0);
}

// Meaningful only once BeginDelivery has stored where the ball passes the stumps.
BallLine GameMechanics::LineOfBall() const {
  const SceneData* scene = SceneData::Instance();
  return {ballPosAtTheBatsman.x, BattingStumpsPos().x, scene ? scene->wideDistance : 0, isLeftHanded};
}

bool GameMechanics::IsBallOnTheStumps() const { return HitsTheStumps(ballPosAtTheBatsman, BattingStumpsPos().x); }

// Judged apart from the off side because it depends on where the batsman stands at the time of the
// call. A ball already called keeps its call.
void GameMechanics::CheckForLegSideWide() {
  const MyPlayer* batsman = play::Striker();
  if (ballType != BallType::Valid || !batsman) return;
  const bool isLongForm =
      IsMode(GameMode::TestMatch) || PlayerManagement::GetStoryModePlayerNation() == StoryModeNations::ZoneSide;
  if (IsLegSideWide(LineOfBall(), batsman->Object().Position().x, isLongForm)) ballType = BallType::Wide;
}

}  // namespace taviq
