/*
 * Plays the scenes between one ball and the next: the catcher's celebration, the cheerleaders, a
 * referred stumping, the umpire's signal and the walk-off. Each state decides on entry whether it
 * has something to show and otherwise moves straight on, so control runs down the chain even after
 * a plain ball. With replays allowed, the celebration passes over the cheerleaders, and IGS_Replay
 * comes before the umpire's signal for a referral and after it otherwise.
 * `match.isGivenToThirdUmpire` carries that choice from state to state until the umpire's state
 * clears it.
 */
#include "match/states/after_ball_states.h"

#include <algorithm>

#include "data/store_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "hud/score/score_display.h"
#include "match/camera/camera_manager.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/session_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/cheerleaders.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

using State = InGameStateType;

constexpr float kCelebrationSeconds = 5.5f;
/// The celebration camera's "RandomFactor".
constexpr int kCircleCatcher = 0;
constexpr int kHolderAtRest = 2;

constexpr float kDanceSeconds = 3;

constexpr float kReferralSeconds = 2.5f;
// Counted on from the referral, so a referral without a replay lasts 2.5 + 5.8 = 8.3 seconds in
// all.
constexpr float kDecisionSeconds = 5.8f;
constexpr int kCloseStumpingsPerReferral = 3;
constexpr Vec3 kBigScreenViewpoint{0, 0, 20};
constexpr float kBigScreenHalfHeight = 9;

constexpr int kFramesAfterUmpire = 2;

constexpr float kWalkOffSeconds = 3.8f;
constexpr Vec3 kWalkOffStart{-7.39f, 0, 0.22f};
/// Square of the wicket, where he came on; it also keeps his partner out of the picture.
constexpr float kWalkOffHeading = 100;
constexpr float kWalkOffCameraDistance = 15;

// One second without a gesture, then 3, 5 and 7 for one, two and three; further gestures add
// nothing.
float SignalSeconds(int gestures) { return static_cast<float>(1 + 2 * std::min(gestures, 3)); }

bool HasFieldCeremony() {
  return !IsShowSkipped() && !IsMode(GameMode::MultiPlayer, GameMode::Story, GameMode::Series);
}

/// The bowler would stand in front of him.
void CutToUmpire() {
  PlayerManagement::Instance()->bowler->SetObjectActive(false);
  CameraManager::Instance()->SetCamStateTo(CameraStates::Default);
}

void BringBowlerBack() {
  if (!IsSpecialMode()) PlayerManagement::Instance()->bowler->SetObjectActive(true);
}

bool IsReviveWindowOpen() { return HUD::Instance() && HUD::Instance()->IsReviveActive(); }

}  // namespace

void IGS_FielderCelebrations::DoBeforeEntering() {
  const bool isCatch = HasFieldCeremony() && WicketOf(LastBall()) == WicketType::Caught;
  // The flag is tested last and cleared by the test, so a catch is celebrated once. A ball that is
  // no catch leaves the flag as it was.
  if (!isCatch || !Players().selectedPlayer || !std::exchange(match.isFielderCelebrating, false)) return Skip();

  timer = 0;
  Tell(&HUD::EnableSkip, true);
  catcher = Players().selectedPlayer;
  // Asks for one fielder. If none comes back, teamMate stays null, which SetCelebration() allows
  // for.
  for (MyPlayer* other : Players().ChooseFielderOtherThanSelected(1)) {
    teamMate = other;
    other->Object().SetPosition(catcher->Object().Position());
    other->Object().SetRotation(catcher->Object().Rotation());
  }
  SetCelebration(true);
  match.SetFielderCelebrationCamera();
  if (match.celebrationCamHolder) match.celebrationCamHolder->Get<Animator>()->SetInt("RandomFactor", kCircleCatcher);
  Cameras().SetCamStateTo(CameraStates::FielderCelebrations);
  // Takes the holder's pose at once rather than at the first update; UpdateState() then follows it
  // frame by frame.
  FollowHolder();
}

void IGS_FielderCelebrations::SetCelebration(bool isOn) {
  if (teamMate) teamMate->PlayerAnimationSys().SetCelebration(isOn, true, 0, -1);
  if (!catcher) return;
  catcher->PlayerAnimationSys().SetCelebration(isOn, false, 0, -1);
  catcher->EnableFakeBall(isOn);
}

void IGS_FielderCelebrations::FollowHolder() {
  if (const SceneObject* holder = match.celebrationCamHolder)
    CurrentCamera().SetPose(holder->Position(), holder->EulerAngles());
}

void IGS_FielderCelebrations::UpdateState() {
  FollowHolder();
  if (TimerPasses(kCelebrationSeconds)) Skip();
}

// Also the way out when nothing was shown, so it can't count on a catcher, a team-mate or a
// holder.
void IGS_FielderCelebrations::Skip() {
  Players().batsman->PlayerAnimationSys().PlayQuitHit();
  Tell(&HUD::EnableSkip, false);
  if (SceneObject* holder = match.celebrationCamHolder) {
    Animator& flight = *holder->Get<Animator>();
    flight.SetInt("RandomFactor", kHolderAtRest);
    // A step of no length between setting the rest value and switching the animator off, so that
    // the value is taken up while it still runs.
    flight.Advance(0);
    flight.SetEnabled(false);
    holder->SetParent(&Cameras().Object());
  }
  match.SetStateTo(AreReplaysAllowed() ? State::IGS_ThirdUmpire : State::IGS_Cheerleaders);
}

void IGS_FielderCelebrations::DoBeforeLeaving() {
  SetCelebration(false);
  catcher = teamMate = nullptr;
}

void IGS_Cheerleaders::DoBeforeEntering() {
  const bool areAtThisMatch = match.cheerleaders && Edition() != GameType::Pendro &&
                              !IsMode(GameMode::MultiPlayer, GameMode::TestMatch) &&
                              PlayerManagement::GetStoryModePlayerNation() != StoryModeNations::ZoneSide;
  const bool isShown = !IsSpecialMode() && !Sessions().isAutoSessionInProgress && !Sessions().isInningsDeclared;
  if (!areAtThisMatch || !isShown || !Sessions().IsUserSideBatting() || !IsBoundary(LastBall())) return Skip();
  timer = 0;
  Tell(&HUD::EnableSkip, true);
  match.cheerleaders->DisplayCheerleaders(true);
  Cameras().SetCamStateTo(CameraStates::Cheerleaders);
}

void IGS_Cheerleaders::UpdateState() {
  if (TimerPasses(kDanceSeconds)) Skip();
}

void IGS_Cheerleaders::Skip() {
  Players().batsman->PlayerAnimationSys().PlayQuitHit();
  Tell(&HUD::EnableSkip, false);
  // Null where the match has no cheerleaders, since DoBeforeEntering() comes through here then
  // too.
  if (match.cheerleaders) match.cheerleaders->DisplayCheerleaders(false);
  match.SetStateTo(State::IGS_ThirdUmpire);
}

void IGS_ThirdUmpire::DoBeforeEntering() {
  if (IsMode(GameMode::TestMatch) && GameManager::Instance()->isTestModePro) Tell(&HUD::DisableLoftMeter);
  // The first visit sets this flag and nobody clears it before the return from the replay, which
  // is how the two visits are told apart.
  isReplayVisit = match.isGivenToThirdUmpire;
  if (!IsReferred()) return Skip();

  if (!isReplayVisit) Players().ShowThirdUmpireDecision();
  match.isGivenToThirdUmpire = true;
  // The return visit starts at 2.5 seconds, so its first update is already past the referral and
  // the big screen has the whole 5.8 seconds.
  timer = isReplayVisit ? kReferralSeconds : 0;
  Tell(&HUD::SetBottomBarActive, false);
  Tell(&HUD::EnableSkip, true);
  CutToUmpire();
  isOnBigScreen = isReplayVisit;
  if (isOnBigScreen) ShowBigScreen();
}

bool IGS_ThirdUmpire::IsReferred() {
  if (!HasFieldCeremony() || GameManager::Instance()->isBeachMode) return false;
  if (!LastBall().wicketInfo || !Mechanics().isStumped || !Mechanics().CanShowThirdUmpire()) return false;
  // The first close stumping is referred, then the fourth and the seventh, as 0 % 3, 3 % 3 and 6 %
  // 3 are all 0. A return visit is answered before the counter is reached, so one stumping isn't
  // counted twice.
  return isReplayVisit || closeStumpings++ % kCloseStumpingsPerReferral == 0;
}

bool IGS_ThirdUmpire::IsReplayDue() const {
  return AreReplaysAllowed() && match.isGivenToThirdUmpire && !isReplayVisit && !IsSpecialMode();
}

void IGS_ThirdUmpire::UpdateState() {
  if (!TimerPasses(kReferralSeconds)) return;
  // A first visit with a replay due leaves here after 2.5 seconds, before the big screen has given
  // the decision away.
  if (IsReplayDue() || timer > kReferralSeconds + kDecisionSeconds) return Skip();
  // The exchange keeps this to one call per visit; on a return visit the flag is already set.
  if (!std::exchange(isOnBigScreen, true)) ShowBigScreen();
}

void IGS_ThirdUmpire::ShowBigScreen() {
  GameCamera& camera = CurrentCamera();
  // The camera is moved only if it is the Default one that CutToUmpire() asked for. The hoarding
  // plays either way.
  if (const SceneObject* screen = Mechanics().GetThirdumpireHoarding(); screen && camera.camType == CameraID::Default) {
    camera.HoldAnimator(true);
    // Stands 20 units off along z and is turned round to face the screen. Being orthographic, the
    // picture is 2 x 9 = 18 units high whatever the distance.
    camera.SetPose(screen->Position() + kBigScreenViewpoint, {0, 180, 0});
    camera.assosiatedCamera->orthographic = true;
    camera.assosiatedCamera->orthographicSize = kBigScreenHalfHeight;
  }
  Mechanics().PlayThirdUmpireHoardingAnim(true);
}

void IGS_ThirdUmpire::Skip() {
  if (GameCamera& camera = CurrentCamera(); camera.camType == CameraID::Default) {
    camera.assosiatedCamera->orthographic = false;
    camera.HoldAnimator(false);
  }
  Tell(&HUD::EnableSkip, false);
  if (!IsMode(GameMode::Dominator, GameMode::HitSixer)) Tell(&HUD::SetBottomBarActive, true);
  Mechanics().PlayThirdUmpireHoardingAnim(false);
  BringBowlerBack();
  // isGivenToThirdUmpire has to stay set here: the return visit and IGS_Umpire::Leave() both read
  // it.
  match.SetStateTo(IsReplayDue() ? State::IGS_Replay : State::IGS_Umpire);
}

void IGS_Umpire::DoBeforeEntering() {
  timer = 0;
  framesLeft = 0;
  // The exchange uses up the declaration, so it silences a single signal. In all three cases below
  // End() raises no ball.
  const bool wasDeclared = std::exchange(Sessions().isInningsDeclared, false);
  if (wasDeclared || match.IsMatchOver() || Sessions().isSessionEnded) return End(Count::Nothing);
  if (IsShowSkipped()) return End(Count::Ball);

  const int gestures = Players().ShowUmpireDecision();
  delay = SignalSeconds(gestures);
  // Nothing to signal, so the state ends at once. A revive offer can still hold it open, and
  // `delay` is set by then for UpdateState().
  if (gestures == 0) return End(Count::Ball);
  Tell(&HUD::EnableSkip, !IsOnlineMatch());
  CutToUmpire();
}

void IGS_Umpire::UpdateState() {
  if (GameManager::Instance()->IsPaused()) return;
  // The state has ended and counts down: 2, 1, and at 0 it leaves. A paused game doesn't count.
  if (framesLeft > 0) {
    if (--framesLeft == 0) Leave();
  } else if (TimerPasses(delay) && !IsReviveWindowOpen()) {
    End(Count::Ball);
  }
}

// While the revive window is open the ball is left to it, so a skip must not raise it as well.
void IGS_Umpire::Skip() { End(IsReviveWindowOpen() ? Count::Nothing : Count::Ball); }

void IGS_Umpire::End(Count count) {
  // Already ended. Without this, a skip pressed during the wait would raise the ball a second
  // time.
  if (framesLeft > 0) return;
  if (IsOnlineMatch()) {
    NetworkEventManager::Instance()->OnTurnCompletedEvent();
  } else if (count == Count::Ball) {
    // Returns before framesLeft is set, so the state stays open and the ball unraised while the
    // player decides.
    if (IsReviveOnOffer()) return HUD::Instance()->EnableReviveWindow(true);
    if (Mechanics().ballData) Mechanics().RaiseBallData();
  }
  Players().SkipUmpire();
  Tell(&ScoreDisplay::ClosePopUp);
  Tell(&HUD::EnableSkip, false);
  framesLeft = kFramesAfterUmpire;
}

// Offered for the user's own wickets, and only if there is a way to get one: the purchase panel, a
// revive in stock or a video ad.
bool IGS_Umpire::IsReviveOnOffer() const {
  const HUD* hud = HUD::Instance();
  if (!hud || IsShowSkipped() || WicketOf(LastBall()) == WicketType::None || !Sessions().IsUserSideBatting())
    return false;
  return hud->IsBuyRevivePanelPresent() || StoreManager::Instance()->GetRevivesCount() > 0 ||
         AdManager::Instance()->IsVideoAdAvailable();
}

void IGS_Umpire::Leave() {
  // A referral has had its replay before the signal, so it goes on to the walk-off. Clearing the
  // flag makes the next referral a first visit again.
  const bool wasReplayed = std::exchange(match.isGivenToThirdUmpire, false);
  match.SetStateTo(AreReplaysAllowed() && !wasReplayed && !IsSpecialMode() ? State::IGS_Replay
                                                                           : State::IGS_Player_Exit);
}

void IGS_Umpire::DoBeforeLeaving() {
  BringBowlerBack();
  GameManager::Instance()->animateCrowd = false;
}

void IGS_PlayerExit::DoBeforeEntering() {
  PlayerManagement& players = Players();
  // 0 means nobody, 1 the striker and any other value the runner. Without a ball record nobody is
  // out.
  const int whoIsOut = Mechanics().ballData ? players.IsLastBallWicket() : 0;
  if (whoIsOut == 0 || IsOnlineMatch() || !Sessions().IsUserSideBatting()) return End();

  timer = 0;
  const bool isStrikerOut = whoIsOut == 1;
  if (!isStrikerOut) players.batsman->PlayerAnimationSys().PlayQuitHit();
  walker = isStrikerOut ? players.batsman : players.runner;
  walker->Object().SetPosition(kWalkOffStart);
  walker->Object().SetEulerAngles({0, kWalkOffHeading, 0});
  walker->PlayerAnimationSys().PlayExit(true);

  Cameras().SetCamStateTo(CameraStates::BattingBroadCast);
  GameCamera& camera = CurrentCamera();
  camera.HoldAnimator(true);
  // The pose is set once: 15 units in front of him at a height of 1.2, looking back at a point 0.8
  // above his start.
  camera.SetPose(WithY(kWalkOffStart, 1.2f) + walker->Object().Forward() * kWalkOffCameraDistance, {}, 24);
  camera.Object().LookAt(WithY(kWalkOffStart, 0.8f));
  if (!IsShowSkipped() && !IsScriptedMode() && !IsMode(GameMode::Challenge, GameMode::WicketKeeping)) {
    Tell(&HUD::EnableBatsmenOutStats, true);
  }
}

void IGS_PlayerExit::UpdateState() {
  if (TimerPasses(kWalkOffSeconds)) End();
}

void IGS_PlayerExit::End() { match.SetStateTo(match.screensToDisplay.Empty() ? State::IGS_GamePlay : State::IGS_UI); }

void IGS_PlayerExit::DoBeforeLeaving() {
  Tell(&HUD::EnableBatsmenOutStats, false);
  // Null when nobody walked off, because End() was then called straight from DoBeforeEntering().
  if (!walker) return;
  walker->PlayerAnimationSys().PlayExit(false);
  walker->Object().SetPosition({});
  walker = nullptr;
}

}  // namespace taviq
