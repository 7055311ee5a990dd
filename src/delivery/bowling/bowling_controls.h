#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "delivery/rules/bowling_rules.h"
#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Image;
class Text;
class Toggle;
}  // namespace ui
enum class HUDControlType;

/// The bowling panel: the swing and speed meters, of which one runs at a time, and the choice of side.
class BowlingControls : public Component {
 public:
  enum class ControlState { No_Action, Swing_Forward, Swing_Reverse, Speed_UpSide, Speed_Downside };

  static constexpr const char* kOverTheWicket = "OVER";
  static constexpr const char* kRoundTheWicket = "ROUND";
  /// Long enough to read with the stroke, and gone before the running, the catch or the throw that follows.
  static constexpr float kTimingTextSeconds = 1.5f;

  /// Sweeps between the limits, starting from the upper one. Rates are widths of the meter per second.
  void ActivateSwingDirectionControl(float rate, float min, float max);
  /// Fills up to `stopAt` and stops there; 0.05 or less means the top.
  void ActivateSpeedControl(float rate, float stopAt);
  void DeactivateSwingDirectionControl() { ChangeState(ControlState::No_Action); }
  void DeActivateSpeedControl() { ChangeState(ControlState::No_Action); }
  void ChangeState(ControlState state) { currentState = state; }
  bool IsStateStopped() const { return currentState == ControlState::No_Action; }
  void PickRandomSwing();
  void PickRandomSpeed();

  void ShowControl(HUDControlType type, bool isShown);
  /// The swing or the speed meter is on the screen.
  bool IsAMeterShown() const;
  /// The verdict on a stroke, or the length of a six: it stays `kTimingTextSeconds`, or until the next one or an empty
  /// text takes its place.
  void UpdateTimingText(std::string_view text);
  /// Names each side for the bowler's arm.
  void ShowSideSelectionBtns(bool isShown);
  void EnableSideSelectionInteraction(bool isOn);

  void EnableBowlingSwipeTutorial(SwipeDirection direction, bool isShown);
  void EnableSpeedSliderTuorial(bool isShown);
  /// An empty text hides the message.
  void EnableTutorialMessage(std::string_view text);
  void EnableTutorialBG(bool isShown) { ShowTutorialPanel("TutBg", isShown); }
  void ShowTutorialPanel(std::string_view name, bool isShown);

  float swingValue = 0;  ///< 0 to 1; the middle is straight.
  float speedValue = 0;  ///< 0 to 1

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  void SweepSwing(float seconds);
  void FillSpeed(float seconds);
  void OnValueChange(const ui::Toggle& toggle);
  void HideTimingText() { UpdateTimingText(""); }

  Ref<ui::Image> swingImage, speedSlider;
  Ref<ui::Text> timingText;
  struct Place {
    Vec2 position, size;
  };
  std::optional<Place> timingTextHome;  ///< Where the layout put the label.
  Ref<SceneObject> sideSelParent;
  std::array<Ref<ui::Toggle>, 3> swingDir;

  ControlState currentState = ControlState::No_Action;
  ValueRange swingLimits{0, 1};
  float swingSpeed = 1;
  float ballSpeed = 1.5f;
  float stopParam = 1;
};

}  // namespace taviq
