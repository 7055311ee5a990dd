/*
 * Runs the match screen from creation to disabling, answers its buttons, and passes batting and
 * bowling calls on to the panels that do the work. Creation looks up the objects that every frame
 * needs, enabling sets the skip price, banner and target, and start fills in what depends on the
 * match; after that each frame settles which buttons and cards may show. Clicks are told apart by
 * the button object's name, and names not handled here go on to `OnOfferClick`. Panels are reached
 * through `Part`, so a forwarding call does nothing when its panel is not in the layout, and a
 * getter returns a neutral value.
 */
#include "hud/hud.h"

#include <fmt/format.h>

#include "delivery/batting/player_loft_manager.h"
#include "delivery/bowling/bowling_controls.h"
#include "delivery/controls/batting_controls_ui.h"
#include "delivery/controls/hud_controller.h"
#include "delivery/controls/swipe_batting_control.h"
#include "delivery/field_map/joystick_control.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/modes/challenge_hud.h"
#include "hud/panels/loft_meter.h"
#include "hud/rules/prices.h"
#include "hud/screens/match_exits.h"
#include "hud/screens/pause_ui.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "multiplayer/network_event_manager.h"
#include "services/ad_manager.h"
#include "services/ads_fps_checker.h"

namespace taviq {
namespace {

// How long the question about quitting an online match waits before it closes itself, which counts
// as a no.
constexpr float kQuitQuestionSeconds = 4;
/// Long enough for the opponent to be told.
constexpr float kQuitDelaySeconds = 0.2f;

// A mode outside the list hides the banner. A listed mode shows it, unless adverts are blocked,
// and then the banner is left as it was.
void ApplyBannerRule(GameMode mode) {
  using enum GameMode;
  constexpr GameMode kWithBanner[] = {Exibition, Tournament, QuickPlay, TestMatch, Dominator};
  if (!Includes(kWithBanner, mode)) {
    AdManager::Instance()->HideBanner();
  } else if (!AdsFPSChecker::isAdsBlocked) {
    AdManager::Instance()->ShowBanner();
  }
}

// The mode is tested first, so a current challenge counts only in the two challenge modes. Having
// no current challenge gives false.
bool CountsBoundaries(GameMode mode) {
  if (mode != GameMode::Challenge && mode != GameMode::DailyChallenge) return false;
  const Challenge* challenge = CurrentChallenge();
  return challenge && (challenge->challengeType == ChallengeType::ScoreBoundaries ||
                       challenge->challengeType == ChallengeType::ScoreFoursAndSixes);
}

}  // namespace

// Inactive objects are searched too, so the HUD can be reached while its screen is switched off.
HUD* HUD::Instance() { return SceneInstance<HUD>(Inactive::Include); }

void HUD::OnCreate() {
  UIScreen::OnCreate();
  onEscape = [this] { OnEscape(); };
  events::AddListener(this, &HUD::OnHUDReArranged);

  const GameManager& game = *GameManager::Instance();

  // All three calls run in every mode, so they also hide the panels of the other modes, and at
  // most one of them stays up.
  ShowChild(this, "TimerModeHUD", game.gameMode == GameMode::TimerMode);
  ShowChild(this, "DominatorModeHUD", game.gameMode == GameMode::Dominator);
  ShowChild(this, "HitSixerHUD", game.gameMode == GameMode::HitSixer);
  // Held because `OnFrame` uses them on every frame, where a search by name would be repeated each
  // time.
  pauseButton = Child(this, "Pause");
  multiplayerQuitButton = Child(this, "MultiplayerQuit");
  poorConnectionLabel = Child(this, "PoorConnection");
  sideCards = Child(this, "SideCards");
}

void HUD::OnEnable() {
  const GameMode mode = CurrentMode();
  skipInningsCoinsCost = SkipInningsPrice(GameManager::Instance()->numberOfOvers);
  ApplyBannerRule(mode);

  SessionManager* session = SessionManager::Instance();
  // A target of 0 means there is nothing to chase yet. With 151 the dialog reads the locale's word
  // for target, then " : 151". A test match has its own target line, written by `UpdateOversInfo`.
  if (session && session->GetTargetScore() > 0 && mode != GameMode::TestMatch) {
    ShowTargetDialouge(fmt::format("{} : {}", Locale::kTarget, session->GetTargetScore()));
  }
}

void HUD::OnStart() {
  const GameManager& game = *GameManager::Instance();
  if (CountsBoundaries(game.gameMode)) {
    ShowChild(this, "BoundariesNeeded", true);
    UpdatingCHallengeInfo();
  }
  // `EnableObjectivesHUD` narrows this further, to the modes that have goals.
  if (!game.isTutorialActive) EnableObjectivesHUD(true);
  OnHUDReArranged({game.gameSettings.BattingHUD()});  // It may have been chosen in an earlier match.
  if (SessionManager* session = SessionManager::Instance()) session->RefreshHUD();
}

void HUD::OnFrame() {
  UIScreen::OnFrame();
  const bool isTutorial = GameManager::Instance()->isTutorialActive;
  // Pause and quit exclude each other: an online match offers only quitting, a match offline only
  // pausing, and the tutorial neither.
  SetActive(pauseButton, !isTutorial && !IsOnlineMatch());
  SetActive(multiplayerQuitButton, !isTutorial && IsOnlineMatch());
  SetActive(poorConnectionLabel, IsOnlineMatch() && NetworkEventManager::Instance()->IsPoorConnection());
  // Repeated every frame, so the cards also follow a meter or goal list that changed without a
  // call through the HUD.
  MakeRoomOnTheLeft();
}

// Without this the glass overlay would still be active when the screen is next enabled.
void HUD::OnDisable() { StopGlassEffect(); }

void HUD::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  // The object's name in the layout is the key. A renamed button matches nothing here, falls
  // through to `OnOfferClick` and is ignored there too.
  const std::string name = button.Object().name;
  if (name == "Pause") {
    ShowPauseScreen();
  } else if (name == "Skip") {
    InGameManager::Instance()->SkipButton();
  } else if (name == "SKIP_TUTORIAL") {
    SkipTutorial();
  } else if (name == "Objectives") {
    Part<ChallengeInfoHUD>()->Toggle();
    MakeRoomOnTheLeft();
  } else if (name == "LoftMeterDescOK") {
    Part<LoftMeter>()->CloseExplanation();
  } else if (name == "MultiplayerQuit") {
    OnMultiplayerBack();
  } else if (name == "mqYesBtn") {
    if (IsOnlineMatch()) NetworkEventManager::Instance()->QuitMatch();
    // The network is told first and the match is left by timer afterwards. "menuDiscBtn" below
    // sends no notice, so it leaves at once.
    Invoke(&HUD::QuitToMM, kQuitDelaySeconds);
  } else if (name == "mqNoBtn") {
    HideMultiConfirmPanel();
  } else if (name == "menuDiscBtn") {
    QuitToMainMenu();
  } else {
    OnOfferClick(name);
  }
}

// ---- Pausing and leaving

void HUD::OnAppPause(bool paused) {
  // Only the current screen reacts, so going to the background with the pause menu already up does
  // not open it again. Coming back does nothing, and the menu stays until the player answers it.
  if (paused && UIScreenManager::Instance()->currentScreen == screenID) ShowPauseScreen();
}

// The revive window comes first, since escape there means declining, and that completes the ball.
// The dominator's revive window has no branch of its own: offline the call reaches
// `ShowPauseScreen`, which refuses while that window is open.
void HUD::OnEscape() {
  if (IsReviveActive()) {
    CloseRevive(false);
  } else if (IsOnlineMatch()) {
    OnMultiplayerBack();
  } else {
    ShowPauseScreen();
  }
}

// Each of these windows has stopped the time, which resuming from the pause screen would start again behind it.
bool HUD::IsWaitingForAnswer() const {
  const LoftMeter* meter = Part<LoftMeter>();
  const HUDController* batting = HudController();
  return IsReviveActive() || IsDominatorReviveActive() || IsChildShown(this, "VideoAdFailedPopUp") ||
         IsChildShown(this, "BattingHelpBG") || (meter && meter->IsExplaining()) ||
         (batting && (batting->IsStumpingPreviewEnabled() || batting->IsPwerShotDescriptionEnabled()));
}

void HUD::ShowPauseScreen() {
  UIScreenManager& screens = *UIScreenManager::Instance();
  auto* pauseScreen = screens.GetScreen<PauseUI>(UIScreenID::PauseMenu);
  // Every refusal comes before the first change, so a refused pause leaves screen, sound and time
  // as they were.
  if (!pauseScreen || GameManager::Instance()->isTutorialActive || IsWaitingForAnswer()) return;

  screens.GoToScreen(UIScreenID::PauseMenu);
  pauseScreen->ResetWindows();
  AudioManager::Instance()->PauseAudio();
  GameManager::Instance()->Pause(true);
}

void HUD::OnMultiplayerBack() {
  ShowChild(this, "btnPanel", true);
  // Drops the timer of an earlier press, so each press gives the full time: after presses at 0 and
  // 3 seconds the question closes at 7, not at 4.
  CancelInvoke(&HUD::HideMultiConfirmPanel);
  Invoke(&HUD::HideMultiConfirmPanel, kQuitQuestionSeconds);
}

// Serves both the timer and the "mqNoBtn" button. After that button the timer is still pending,
// but it then only hides a panel that is already hidden.
void HUD::HideMultiConfirmPanel() { ShowChild(this, "btnPanel", false); }

void HUD::QuitToMM() { QuitToMainMenu(); }

// ---- Batting controls

HUDController* HUD::HudController() const { return Part<HUDController>(); }
BattingControlsUI* HUD::GetBattingControlsUI() const { return Part<BattingControlsUI>(); }
JoystickControl* HUD::JoystickCtrl() const { return Part<JoystickControl>(); }

void HUD::ShowControl(ControlType type, bool isVisible) {
  const GameManager& game = *GameManager::Instance();
  if (game.IsSpecialMode()) {
    if (game.gameMode == GameMode::Dominator) EnableBattingUI(isVisible);
    return;
  }
  switch (type) {
    case ControlType::BattingControls:
      return EnableBattingUI(isVisible);
    case ControlType::BowlingControls:
      SetActive(BowlingCtrls(), isVisible);
      return MakeRoomOnTheLeft();
    case ControlType::ScoreStrip:
      return SetBottomBarActive(isVisible);
    // Both meters belong to one panel, which picks the right one by `type`. The side cards are
    // settled in the same call, so they do not overlap a meter until the next frame.
    case ControlType::SwingControl:
    case ControlType::SpeedControl:
      if (BowlingControls* meters = BowlingCtrls()) meters->ShowControl(type, isVisible);
      return MakeRoomOnTheLeft();
    case ControlType::BattingTimer:
      return ShowChild(this, "BattingTimingSlider", isVisible);
    // Accepted and ignored: the clock panels are shown by game mode in `OnCreate`.
    case ControlType::TimerMode:
      return;
  }
}

void HUD::EnableBattingUI(bool isEnable) {
  HUDController* batting = HudController();
  if (!batting) return;
  const GameManager& game = *GameManager::Instance();
  // In this mode the batting controls must come up together with the loft meter.
  // `UpdateLoftMeterSlider` enables them itself, after loading the level of the batsman now on
  // strike. Hiding always takes the direct way and leaves the meter alone.
  if (isEnable && game.gameMode == GameMode::TestMatch && game.isTestModePro && !game.isTutorialActive) {
    EnableLoftMeter();
    UpdateLoftMeterSlider(SessionManager::Instance()->ActiveBatsmanID(), true);
  } else {
    batting->EnableBattingHUD(isEnable);
  }
}

void HUD::EnableRunButton(bool val) {
  if (HUDController* batting = HudController()) batting->EnableRunButton(val);
}

BattingControlsType HUD::BattingControlType() const {
  const BattingControlsUI* panel = GetBattingControlsUI();
  return panel ? panel->GetBattingControlsType() : BattingControlsType::None;
}

void HUD::SetBattingControlType(BattingControlsType type) {
  if (BattingControlsUI* panel = GetBattingControlsUI()) panel->SetBattingControlsType(type);
}

void HUD::OnHUDReArranged(const BattingHUDChangedEvent& event) {
  if (HUDController* batting = HudController()) {
    // Reduces the arrangement to a flag: `RightHanded` gives false and every other value true.
    batting->OnHUDReArranged(event.hudType != BattingHUDArrangement::RightHanded);
  }
}

void HUD::EnableLoftMeter() {
  if (LoftMeter* meter = Part<LoftMeter>()) meter->Show();
}

void HUD::DisableLoftMeter() { SetActive(Part<LoftMeter>(), false); }

bool HUD::IsLoftMeterFull() const {
  const LoftMeter* meter = Part<LoftMeter>();
  return meter && meter->IsFull();
}

// Loads one batsman's level into the meter, shows or hides the batting controls as asked, and
// takes the lofted shot away if he is not yet set. Call it whenever the batsman changes, because
// the level belongs to the player and not to the meter.
void HUD::UpdateLoftMeterSlider(int batsmanId, bool showBattingHud) {
  const float level = PlayerLoftManager::Instance()->GetLoftLevelForPlayerId(batsmanId);
  if (LoftMeter* meter = Part<LoftMeter>()) meter->SetLevel(level);
  HUDController* batting = HudController();
  if (!batting) return;
  batting->EnableBattingHUD(showBattingHud);

  // Reaching the level exactly is enough.
  const bool mayLoft = level >= LoftMeter::kLoftingLevel;
  // A lofted shot chosen for a set batsman would otherwise carry over to one who may not play it.
  // Reaching the level does not choose lofting; it only permits it.
  if (!mayLoft) GameMechanics::Instance()->selectedShotType = ShotType::GROUNDED;
  if (GameManager::Instance()->BattingControlType() != BattingControlsType::Swipe) return;
  // The swipe control has a shot type of its own, which must be grounded along with the one in
  // `GameMechanics`, or the two would disagree.
  if (SwipeBattingControl* swipe = batting->SwipeControlSetup(); swipe && !mayLoft) {
    swipe->SetShotType(ShotType::GROUNDED);
  }
  batting->ToggleBattingControlImages(mayLoft);
}

// ---- Bowling controls

BowlingControls* HUD::BowlingCtrls() const { return Part<BowlingControls>(); }

void HUD::MakeRoomOnTheLeft() {
  // The cards of a test match or a challenge stand where the meters do, and where a challenge's goals drop down; they
  // come back when those have gone.
  const BowlingControls* meters = BowlingCtrls();
  const ChallengeInfoHUD* goals = Part<ChallengeInfoHUD>();
  // A panel that the layout lacks takes up no room, so with neither of them the cards show.
  SetActive(sideCards, !(meters && meters->IsAMeterShown()) && !(goals && goals->IsOut()));
}

void HUD::ShowSideSelectionBtns(bool isVisible) {
  if (BowlingControls* meters = BowlingCtrls()) meters->ShowSideSelectionBtns(isVisible);
}

void HUD::EnableSideSelectionInteraction(bool isEnable) {
  if (BowlingControls* meters = BowlingCtrls()) meters->EnableSideSelectionInteraction(isEnable);
}

void HUD::ActivateSwingDirectionControl(float speed, float min, float max) {
  if (BowlingControls* meters = BowlingCtrls()) meters->ActivateSwingDirectionControl(speed, min, max);
}

void HUD::ActivateSpeedControl(float speed, float stopMeter) {
  if (BowlingControls* meters = BowlingCtrls()) meters->ActivateSpeedControl(speed, stopMeter);
}

// Only the speed control is told to stop; the swing control is not touched.
void HUD::StopBowlingControl() {
  if (BowlingControls* meters = BowlingCtrls()) meters->DeActivateSpeedControl();
}

void HUD::PickRandomSpeed() {
  if (BowlingControls* meters = BowlingCtrls()) meters->PickRandomSpeed();
}

void HUD::UpdateTimingText(const std::string& text) {
  if (BowlingControls* meters = BowlingCtrls()) meters->UpdateTimingText(text);
}

// Without the panel this is 0, which a caller cannot tell from a meter that stands at 0.
// `SpeedValue` does the same.
float HUD::SwingValue() const {
  const BowlingControls* meters = BowlingCtrls();
  return meters ? meters->swingValue : 0;
}

float HUD::SpeedValue() const {
  const BowlingControls* meters = BowlingCtrls();
  return meters ? meters->speedValue : 0;
}

// Without the panel the state counts as stopped, so a caller that waits for the meter to stop is
// not kept waiting for good.
bool HUD::IsStateStopped() const {
  const BowlingControls* meters = BowlingCtrls();
  return !meters || meters->IsStateStopped();
}

}  // namespace taviq
