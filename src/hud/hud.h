#pragma once

#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/scene_object.h"
#include "framework/enums.h"
#include "hud/screens/match_screen.h"

namespace taviq {

class BattingControlsUI;
class BowlingControls;
class DominatorModeHUD;
class HUDController;
class JoystickControl;
class TimedModeHUD;
class TimerModeHUD;
struct BattingHUDChangedEvent;

enum class HUDControlType {
  BattingControls,
  BowlingControls,
  ScoreStrip,
  SwingControl,
  SpeedControl,
  BattingTimer,
  TimerMode
};

/// The screen that is up during play, and the one door through which the match shows and hides things on it. It finds
/// its parts by name or by type, and holds on to those that it finds by type and those that it uses every frame;
/// whatever the layout lacks is skipped.
class HUD : public MatchScreen {
 public:
  using ControlType = HUDControlType;

  HUD() : MatchScreen(UIScreenID::HUD) {}
  /// Null outside a stadium.
  static HUD* Instance();

  // ---- Batting and bowling controls

  HUDController* HudController() const;
  BowlingControls* BowlingCtrls() const;
  BattingControlsUI* GetBattingControlsUI() const;
  JoystickControl* JoystickCtrl() const;

  /// In the dominator mode every type means the batting controls; the other special modes ignore the call.
  void ShowControl(ControlType type, bool isVisible);
  void EnableBattingUI(bool isEnable);
  void EnableRunButton(bool val);
  BattingControlsType BattingControlType() const;
  void SetBattingControlType(BattingControlsType type);

  void ShowSideSelectionBtns(bool isVisible);
  void EnableSideSelectionInteraction(bool isEnable);
  void ActivateSwingDirectionControl(float speed, float min, float max);
  void ActivateSpeedControl(float speed, float stopMeter);
  void StopBowlingControl();
  void PickRandomSpeed();
  void UpdateTimingText(const std::string& text);
  float SwingValue() const;
  float SpeedValue() const;
  bool IsStateStopped() const;

  // The professional test match lets a batsman loft the ball only once he is set.
  void EnableLoftMeter();
  void DisableLoftMeter();
  void UpdateLoftMeterSlider(int batsmanId, bool showBattingHud);
  bool IsLoftMeterFull() const;

  // ---- The score

  /// `info` is the overs bowled, as "3.2".
  void UpdateOversInfo(const std::string& info);
  /// `data` is the score, as "45/2".
  void UpdateScoreInfo(Nation nation, const std::string& data);
  void ResetMatchInfoBar();
  void SetBottomBarActive(bool val);
  void EnableAutoCompletePanel(bool val);
  /// An empty message hides it.
  void ShowTargetDialouge(const std::string& msg);

  // ---- Captions and overlays

  void EnableBatsmanScore(bool isEnable, const std::string& name = {}, int score = 0);
  /// An empty name hides the label; `stars` 0 lights one.
  void EnablePlayerIntroLabel(const std::string& name, int stars = 0);
  void EnableRunnerIntroLabel(const std::string& name, int stars = 0);
  void EnableBatsmenOutStats(bool val);
  /// 1 introduces the striker and 2 the runner.
  void EnableBatsmenOutIntroStats(bool val, int batsmanOrRunner = 1);
  Routine ShowBowlerInfo(float seconds);
  void EnableFreeHIT(bool isEnable);
  void EnableSkip(bool val);
  void EnableActionReplayMask(bool val);
  void StartGlassBreakEffect();
  void StopGlassEffect();
  void ShowStoryModeOverComplete();
  // These two pause the game while they show.
  void EnableMultiplayerLoadingUI(bool isEnable);
  void EnableDisconnectUI(bool isEnable);

  // ---- What coins or a video can buy

  /// Time stands still while it shows. Closing it completes the ball.
  void EnableReviveWindow(bool isEnable);
  void EnableDominatorReviveWindow(bool isEnable);
  bool IsReviveActive() const;
  bool IsDominatorReviveActive() const;
  bool IsBuyRevivePanelPresent() const;
  void CheckForVideoAvailable();
  void ShowSkipInnings(bool val);
  void ShowEarnChances(bool val);
  void EnableDeclareInnings(bool isEnable);
  void ShowVideoFailedPopup(bool val);

  // ---- The modes against the clock; nothing happens in the others

  TimerModeHUD* TimerHUD() const;
  DominatorModeHUD* DominatorHUD() const;
  void UpdateTimer(float secondsLeft);
  /// An empty text hides it.
  void DisplayCountDownTime(const std::string& text);
  void BlinkTimer();
  void ShowAddedTime(float seconds);
  /// -1 in the other modes.
  int GetTimerModeScore() const;

  // ---- Challenges

  void EnableObjectivesHUD(bool val);
  void EnableTickMark(int starLevel);
  void UpdatingCHallengeInfo();
  /// Counts with their targets; a negative target hides its counter.
  void ShowBoundaries(int sixes, int maxSixes, int fours, int maxFours, int targetScore, int targetMax, int wickets,
                      int targetWickets, int boundaries, int totalBoundaries);

  // ---- Super sixes; distances are metres

  void SetDisplayProgressWindow(float distance, float targetDistance);
  void SetDistanceAchievedStatusIndicator(bool status);
  void SetAchievedDistanceMarkerUI(float distance);
  void ResetDistanceTrackingProgress();
  void RefreshSuperSixesHUD();
  void DisplayCurrentChallengeNumber(int currentNo, int maxNo);
  void ShowRecommendedBatPopup();
  void HideRecommendedBatPopup();

  // ---- The tutorial, which lifts one thing at a time above a dimmed screen

  void EnableSkipTutorialButton(bool val);
  void ShowText(bool val, const std::string& text);
  void HighLightShotTypeButtons(bool val);
  void HighlightElement(bool val, const std::string& name);
  void HighLightTimingMeter(bool val);
  void HighLightBowlingTimingMeter(bool val);
  void HighLightSwipeInfo(SwipeDirection direction, bool val, const std::string& text);
  /// Praise, half a second from now. Start it on the HUD.
  Routine ShowGrattification(std::string text, float seconds);

  void OnClick(ui::Button& button) override;

  int skipInningsCoinsCost = 0;
  bool isVideoAvailable = false;  ///< As of the last `CheckForVideoAvailable`.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnAppPause(bool paused) override;

 private:
  /// The first `T` in the screen's tree. A search of the whole tree costs more than the rest of a frame, so the part
  /// is held once found.
  template <class T>
  T* Part() const {
    Ref<Component>& held = parts[std::type_index(typeid(T))];
    if (!held) held = static_cast<Component*>(Object().GetInChildren<T>(Inactive::Include));
    return static_cast<T*>(held.Get());
  }
  TimedModeHUD* ClockPanel() const;
  void ShowHitSixerCounters(bool val);
  void MakeRoomOnTheLeft();
  void ShowIntroLabel(std::string_view label, const std::string& name, int stars);
  void OnHUDReArranged(const BattingHUDChangedEvent& event);

  void OnEscape();
  bool IsWaitingForAnswer() const;
  void ShowPauseScreen();
  void OnMultiplayerBack();
  void HideMultiConfirmPanel();
  void QuitToMM();

  void OnOfferClick(std::string_view button);
  void ReviveByVideo();
  void CloseRevive(bool isRevived);
  void ContinueDominator(bool isEarned);
  void BuySkipInnings();
  void SkipInnings(bool byVideo);
  void BuyChance();
  void DeclareInnings();

  void SkipTutorial();
  void DimBehind(const SceneObject& control, bool val);

  Ref<SceneObject> battingPanelParent;  ///< Where the classic batting panel belongs while it is lifted.
  mutable std::unordered_map<std::type_index, Ref<Component>> parts;
  Ref<SceneObject> pauseButton, multiplayerQuitButton, poorConnectionLabel, sideCards;
};

}  // namespace taviq
