/*
 * Holds the bowler at his mark until something starts the ball, then hands him to
 * DirectionSelection. The start can be a tap, the other device's event, or the mere fact of
 * batting online; special modes other than HitSixer go on to the bowling machine without one.
 * UpdateState refreshes the prompt before it looks for a start, and TakeTap decides whether a
 * press counts. On the way out a tutorial that is due may begin.
 */
#include <optional>

#include "delivery/controls/hud_controller.h"
#include "delivery/game_mechanics.h"
#include "delivery/rules/bowling_rules.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "hud/score/match_stats_dialouge.h"
#include "match/camera/game_camera.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/states/bowler_state.h"
#include "players/surroundings.h"

namespace taviq {
namespace {

using namespace surroundings;
using enum PlayerAction;

void OfferInningsButtons(bool isOffered) {
  Hud().EnableDeclareInnings(isOffered);
  Hud().ShowSkipInnings(isOffered);
}

/// At the top of his run-up, waiting for the tap that starts the ball.
class BowlingIdle : public BowlerState {
 public:
  explicit BowlingIdle(MyPlayer& player) : BowlerState(player, PA_BowlingIdle) {}

  void DoBeforeEntering() override {
    // Drawn once per entry, because SetBowlerAnimationParameters runs on each update and has to be
    // given the same variant throughout the wait.
    idleVariant = random::Int(0, 2);
    if (Match().isFreeHit) Hud().EnableFreeHIT(true);
    Animation().ResetTrigger("Play");
    SetBowlerAnimationParameters();
    Animation().Show(PlayerRole::PT_Bowler, PA_BowlingIdle);
    Animation().SetActualPlayerType(1);
    player.ResetBowlerPosition();
    player.EnableFakeBall(true);
    // areMetersHidden is not reset with these, so HideMeters does not run again on later entries.
    isSettled = isPromptShown = areChancesOffered = false;
    // The camera is released here or in OnTapToContinue, depending on allowIdleCamera, so one ball
    // does not do it twice.
    if (!Game().projectSettings.allowIdleCamera) ReleaseCamera();
    Hud().CheckForVideoAvailable();
  }

  void UpdateState() override {
    // The first update after entry ends here, so a tap in that frame goes unread.
    if (!std::exchange(isSettled, true)) return;
    if (GameCamera* camera = CameraOnAir()) camera->UpdateBowlingMode(PreBallClip::kIdle);
    SetBowlerAnimationParameters();
    UpdatePrompt();
    if (!std::exchange(areMetersHidden, true)) HideMeters();

    if (IsSpecialMode() && !IsMode(GameMode::HitSixer)) {
      // This asks for PA_DirectionSelection, so the machine has to be asked for after it to be the
      // last state requested.
      OnTapToContinue();
      player.SetStateTo(PA_BowlingMachine);
      return;
    }
    if (IsMode(GameMode::HitSixer) && !areChancesOffered) OfferChances(true);
    if (IsBowlingOnline()) {
      if (Network().curentEvent == NetEvent::TAPTOCONTINUE) OnTapToContinue();
    } else if (IsBattingOnline() || TakeTap()) {
      OnTapToContinue();  // the line being spoken is let finish
    }
  }

  void DoBeforeLeaving() override {
    ShowHelp("");
    OfferInningsButtons(false);
    // Online play skips the tutorials, and a tutorial started here keeps the shot lesson below
    // from being set on top of it.
    if (IsOnlineMatch() || StartTutorial()) return;
    TutorialManager& tutorial = Tutorial();
    // A visit count of 0 or 1 still lets the shot lesson come up; at 2 it no longer does.
    if (tutorial.IsBattingTutorial() && tutorial.IsStateVisited(TutorialStates::PlayShot) &&
        tutorial.GetNoOfTimesStateVisited(TutorialStates::ShotTypeTutorial) <= 1 &&
        tutorial.currentState != TutorialStates::TrailABall) {
      tutorial.SetStateTo(TutorialStates::ShotTypeTutorial);
    }
  }

 private:
  static bool IsInPlay() { return Match().CurrentState() == InGameStateType::IGS_GamePlay; }

  static void ReleaseCamera() {
    if (GameCamera* camera = CameraOnAir()) camera->OnTapToContinue();
  }

  static void HideMeters() {
    Mechanics().EnableBowlingControls(HUDControlType::SpeedControl, false);
    Mechanics().EnableBowlingControls(HUDControlType::SwingControl, false);
    Hud().ShowSideSelectionBtns(false);
  }

  void SetBowlerAnimationParameters() const {
    const BowlingStyle style = player.GetBowlingStyle();
    Animation().SetAsTaviq(IsShownLeftArmed(style));
    Animation().SetBowlerType(player.IsSpinner(), idleVariant);
  }

  // Called on nearly every update, but the prompt goes up only when play comes on. A spell out of
  // play clears the flag, so the prompt returns afterwards.
  void UpdatePrompt() {
    if (!IsInPlay()) {
      ShowHelp("");
      OfferInningsButtons(false);
      isPromptShown = false;
    } else if (!std::exchange(isPromptShown, true)) {
      ShowHelp(Locale::kTapToContinue, !Match().isPlayerStatsStateNeeded);
      OfferInningsButtons(true);
      Hud().EnableBattingUI(false);
      MatchStatsDialouge* matchInfo = MatchStatsDialouge::Instance();
      if (matchInfo && Players().batsman->runState != RunState::Running && !IsMode(GameMode::TestMatch)) {
        matchInfo->ShowRandomMatchInfo(true);
      }
    }
    if (IsInTutorial()) Tutorial().isInTapToContinueScreen = isPromptShown;
  }

  void OfferChances(bool isOffered) {
    ShowHelp(isOffered ? Locale::kTapToContinue : "", isOffered);
    Hud().ShowEarnChances(isOffered);
    areChancesOffered = isOffered;
  }

  // A press counts only with no explanation on screen, in play and not paused. In HitSixer the
  // offer is taken down before the last check; if that fails, the next update puts it up again.
  bool TakeTap() {
    const bool isExplaining =
        IsInTutorial() && (BattingPanel().IsPwerShotDescriptionEnabled() || BattingPanel().IsStumpingPreviewEnabled());
    if (isExplaining || !IsTap()) return false;
    if (IsMode(GameMode::HitSixer)) {
      OfferChances(false);
    } else if (Match().isPlayerStatsStateNeeded &&
               SessionManager::Instance()->GetCurrentBattingTeam() != Game().teamB) {
      // While isPlayerStatsStateNeeded is set, a tap is taken only with teamB batting.
      return false;
    }
    return IsInPlay() && !IsPaused();
  }

  void OnTapToContinue() {
    if (Game().projectSettings.allowIdleCamera) ReleaseCamera();
    // He is given the side he already has, so the tap does not change it.
    player.ChangeBowlerSide(player.bowlerCurrentSide);
    player.SetStateTo(PA_DirectionSelection);
    if (!IsInTutorial()) return;
    Tutorial().isInTapToContinueScreen = false;
    BattingPanel().EnableStumpingPreview(false);
  }

  /// The tutorial for what the user is about to do, unless he has had it.
  std::optional<TutorialType> DueTutorial() const {
    // The batting lessons need the computer to bowl, which the match settings can switch off.
    if (!player.IsAIPlayer() || Players().batsman->IsAIPlayer() || IsInTutorial() || Match().isShowPlayerIntro != 0) {
      // The one tutorial left here is for bowling, and a computer bowler needs none.
      return player.IsAIPlayer() ? std::nullopt : std::optional(TutorialType::Bowling);
    }
    // From here on a person faces the computer, and his control type picks the tutorial; a type
    // other than these two gets none.
    if (Game().BattingControlType() == BattingControlsType::Swipe) return TutorialType::BattingSwipe;
    if (Game().BattingControlType() == BattingControlsType::Tap) return TutorialType::BattingTap;
    return std::nullopt;
  }

  bool StartTutorial() const {
    const std::optional<TutorialType> due = DueTutorial();
    // A false result lets DoBeforeLeaving go on to the shot lesson.
    if (!due || Tutorial().IsTutorialFinished(*due)) return false;
    Tutorial().StartTutorial(*due);
    return true;
  }

  int idleVariant = 0;
  bool isSettled = false;  ///< His first frame at the mark has passed.
  bool isPromptShown = false;
  bool areChancesOffered = false;
  bool areMetersHidden = false;  ///< Once in a match.
};

}  // namespace

void AddBowlerIdleState(StateMachine& machine, MyPlayer& player) { machine.AddState<BowlingIdle>(player); }

}  // namespace taviq
