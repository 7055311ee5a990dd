/*
 * Gives the shots shown before the ball their side effects as the broadcast animator enters, plays
 * and leaves their states. Entering may put up a caption, cue the commentator or start the
 * camera's idle clip. Leaving first clears the captions, then draws a clip number for next time,
 * or sets the players up again and lets the match go on. The drawn numbers live in the animator as
 * "RFactor" parameters, and DrawAllVariants fills all three at once, without waiting for a shot to
 * end.
 */
#include "match/camera/idle_cam.h"

#include "data/player_data.h"
#include "delivery/controls/hud_controller.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/scene_object.h"
#include "framework/effects/particle_manager.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "hud/panels/help_text.h"
#include "match/camera/camera_manager.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

// Spinner clips are numbered on from the common ones: 5 common and 2 extra run from 0 to 6, so
// this is 6.
constexpr int kLastSpinnerVariant = IdleCam::kVariants + IdleCam::kSpinnerVariants - 1;

PlayerManagement& Players() { return *PlayerManagement::Instance(); }

int AnyVariant() { return random::Int(0, IdleCam::kVariants); }

// Fixed at clip 6 for a spinner; others draw from 0 to 4, as random::Int leaves out its upper
// bound. Only leaving BowlerAgain can give a spinner clip 5.
int BowlerVariant() { return Players().bowler->IsSpinner() ? kLastSpinnerVariant : AnyVariant(); }

void Caption(void (HUD::*label)(const std::string&, int), const MyPlayer& player, float rating) {
  if (player.playerData) Tell(label, player.playerData->GetName(), GameManager::Instance()->GetStarsByRating(rating));
}

/// The bowlers whom the user faces in a series or in the story are anonymous.
bool IsBowlerNamed() {
  // In the story the name is withheld only while the current challenge is a batting one; with no
  // current challenge the bowler is named.
  const Challenge* challenge = CurrentChallenge();
  return !IsMode(GameMode::Series) && !(IsMode(GameMode::Story) && challenge && challenge->IsBattingChallenge());
}

void FillTheSilence() {
  const SessionManager& sessions = *SessionManager::Instance();
  Commentator& commentator = *InGameManager::Instance()->CommentatorVO();
  // The total arrives as text and counts as 0 if it can't be parsed. In a match of 5 overs, "4.0"
  // gives 4, and 5 - 4 == 1 marks the last over.
  const int oversBowled = RoundToInt(ParseDouble(sessions.GetTotalOversBowled()).value_or(0));
  const bool isLastOver = GameManager::Instance()->numberOfOvers - oversBowled == 1;
  // In the last over, half the calls ask for IDLE_7. The others rotate through IDLE_1 to IDLE_6,
  // because the 7 passed below is one more than the number of variants. Before the last over,
  // nothing is said until the batting side has scored.
  if (isLastOver && random::Int(0, 2) == 0) {
    commentator.Play(CommentType::IDLE_7, false);
  } else if (isLastOver || sessions.GetCurrentBattingTeamScore() > 0) {
    commentator.Play(CommentType::IDLE_1, 7, true);
  }
}

/// Undoes the turn that the walking clip has built in, which heads him from the gate to the pitch.
void FaceTheMiddle(MyPlayer& batsman) {
  // If the hips are turned by 30 degrees inside the model, the model is set to -30 and the two
  // cancel out. The angle is that of the current pose, so this has to be repeated as the clip
  // plays.
  const SceneObject* hips = batsman.Object().Find("Transform_J");
  if (hips && batsman.PlayerAnimationSys().IsIntroPlaying())
    batsman.Object().SetLocalEuler({0, -hips->LocalEuler().y, 0});
}

/// Has the batsmen take up at once what they have just been told to do, so that a cut never shows their last pose.
void PoseBatsmen() {
  for (MyPlayer* batsman : {Players().batsman.Get(), Players().runner.Get()}) {
    if (Animator* animator = batsman->Object().GetInChildren<Animator>()) animator->Advance(0);
  }
}

// PoseBatsmen comes last because it makes the animators apply what the calls before it asked for.
void TakeGuard() {
  PlayerManagement& players = Players();
  players.UpdateRunnerPos();
  players.SetBatsmanPosition();
  players.bowler->SetStateTo(PlayerAction::PA_BowlingIdle);
  PoseBatsmen();
}

// The runner takes the number after the striker's, so the two never share one: 2 for the striker
// means 3 for the runner. A batsman whose intro is no longer playing keeps what he is doing.
void EndWalkOn() {
  const int variant = Edition() == GameType::Pendro ? 0 : random::Int(0, 3);
  PlayerAnimation& striker = Players().batsman->PlayerAnimationSys();
  PlayerAnimation& runner = Players().runner->PlayerAnimationSys();
  if (striker.IsIntroPlaying()) striker.PlayIntro(variant);
  if (runner.IsIntroPlaying()) runner.PlayIntro(variant + 1);
  if (HUD* hud = HUD::Instance()) {
    hud->SetBottomBarActive(true);
    if (HUDController* controls = hud->HudController()) controls->ShowGround(true);
  }
  TakeGuard();
  // Asked last, when the batsmen have taken their places and the controls are back.
  InGameManager::Instance()->CheckForPlayerIntroState();
}

void EndMilestone() {
  Tell(&HUD::EnableBatsmanScore, false, "", 0);
  Tell(&ParticleManager::EnableCelebrationParticles, false);
  Players().batsman->PlayerAnimationSys().SetPlayerState(PlayerAction::PA_BattingIdle);
  Players().runner->PlayerAnimationSys().SetPlayerState(PlayerAction::PA_Spawned);
  TakeGuard();
}

}  // namespace

void IdleCam::DrawAllVariants(Animator& animator) {
  animator.SetInt("RFactor1", AnyVariant());
  animator.SetInt("RFactor2", BowlerVariant());
  animator.SetInt("RFactor3", AnyVariant());
}

void IdleCam::OnEnter(Animator& animator) const {
  const PlayerManagement& players = Players();
  // Told on every entry, so that a shot which is no portrait also cancels the close-up setting.
  Tell(&HelpText::SetCloseUp, IsCloseUp());
  // The batting controls go when the prompt comes up; a portrait puts them away at once: its name takes their corner.
  if (IsCloseUp()) Tell(&HUD::EnableBattingUI, false);
  switch (type) {
    case Type::Batsman:
      return Caption(&HUD::EnablePlayerIntroLabel, *players.batsman, players.batsman->GetBattingParam());
    case Type::Bowler:
    case Type::BowlerAgain:
      if (IsBowlerNamed()) Caption(&HUD::EnablePlayerIntroLabel, *players.bowler, players.bowler->GetBowlingParam());
      return FillTheSilence();
    case Type::Runner:
    case Type::RunnerAgain:
      return Caption(&HUD::EnableRunnerIntroLabel, *players.runner, players.runner->GetBattingParam());
    case Type::WalkOn:
    case Type::Milestone:
      // The pose has to be current before OnUpdate reads the angle of the hips, or the first
      // picture could show the batsmen turned the wrong way. For a milestone OnUpdate does
      // nothing.
      PoseBatsmen();
      OnUpdate(animator);
      return CameraManager::Instance()->currentCamera->StartBowlingIdleAnim(PreBallClip::kIdle,
                                                                            players.bowler->bowlerCurrentSide);
    default:
      return;
  }
}

void IdleCam::OnUpdate(Animator&) const {
  if (type != Type::WalkOn || Edition() != GameType::Taviq) return;
  FaceTheMiddle(*Players().batsman);
  FaceTheMiddle(*Players().runner);
}

void IdleCam::OnExit(Animator& animator) const {
  ClearCaptions();
  switch (type) {
    case Type::Batsman:
      animator.SetInt("RFactor1", AnyVariant());
      return animator.SetInt("RFac", random::Int(0, 2));
    case Type::Bowler:
      return animator.SetInt("RFactor2", BowlerVariant());
    case Type::BowlerAgain:
      return animator.SetInt(
          "RFactor2", Players().bowler->IsSpinner() ? random::Int(kVariants, kLastSpinnerVariant + 1) : AnyVariant());
    case Type::Ground:
      animator.SetInt("RFactor3", AnyVariant());
      return InGameManager::Instance()->CheckForPlayerIntroState();
    case Type::Last:
      return animator.SetEnabled(false);
    case Type::WalkOn:
      return EndWalkOn();
    case Type::Milestone:
      return EndMilestone();
    case Type::Boundary:
      Players().batsman->PlayerAnimationSys().SetPlayerState(PlayerAction::PA_BattingIdle);
      return InGameManager::Instance()->SetStateTo(InGameStateType::IGS_Cheerleaders);
    default:
      return;
  }
}

bool IdleCam::IsCloseUp() const {
  return type == Type::Batsman || type == Type::Bowler || type == Type::BowlerAgain || type == Type::Runner ||
         type == Type::RunnerAgain;
}

void IdleCam::ClearCaptions() {
  Tell(&HUD::EnablePlayerIntroLabel, "", 0);
  Tell(&HUD::EnableRunnerIntroLabel, "", 0);
  Tell(&HelpText::SetCloseUp, false);
}

}  // namespace taviq
