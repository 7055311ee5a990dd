#pragma once

#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Button;
class Rect;
}  // namespace ui
class BattingInputControl;
class FieldersSetupUI;
class HUDControllerTutorial;
class PowerShotIngameUI;
class PresetGroupUI;
class SwipeBattingControl;
class TapBattingControl;
struct BatsmanReadyToBatEvent;
struct SwipeEvent;
struct TAPEvent;

/// Holds all that the batsman touches, with the field map. It hands each touch to the scheme that is on show, so that
/// exactly one of them turns it into a shot. Every part may be missing.
class HUDController : public Component {
 public:
  /// Shows the scheme of the player's setting, afresh, with the power-shot switch.
  void EnableBattingHUD(bool isShown);
  void ToggleBattingControlImages(bool isShown);
  /// The run button takes the place of the batting controls.
  void EnableRunButton(bool isShown);
  bool IsRunButtonShown() const;
  void SwithRunButton(bool isCancel);
  void SetRunToggleInteractability(bool isOn);
  /// Puts the controls in the left or the right bottom corner.
  void OnHUDReArranged(bool isLeft);

  void ShowGround(bool isShown);
  void EnableFieldPresetModification(bool isShown);
  void RefreshFieldersPreset();
  void EnablePresetsTutorial(bool isShown);

  // Explanations. Time stands still until they are acknowledged.
  void EnableStumpingPreview(bool isShown);
  bool IsStumpingPreviewEnabled() const;
  /// Shown once for each installation.
  void EnablePowershotDescription(bool isShown);
  bool IsPwerShotDescriptionEnabled() const;

  FieldersSetupUI* FielderSetupUI() const;
  PresetGroupUI* FielderPresets() const;
  TapBattingControl* TapControlSetup() const;
  SwipeBattingControl* SwipeControlSetup() const;
  PowerShotIngameUI* PowershotSetUp() const;
  HUDControllerTutorial* HudControllerTutorial() const;
  ui::Rect* CompleteSetup() const;
  BattingInputControl* CurrentBattingControl();
  void SetCurrentBattingControl(BattingInputControl* control);

  Color runColor, cancelRunColor;  ///< The run button's two faces.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnSwipe(const SwipeEvent& event);
  void OnTap(const TAPEvent& event);
  void OnBatsmanReady(const BatsmanReadyToBatEvent& event);
  void OnRunButtonClicked();
  void SetRunButtonPulse(bool isOn);
  void OnPowershotDescriptionRead();

  Ref<BattingInputControl> currentBattingControl;
  Ref<BattingInputControl> shownScheme;
  Ref<ui::Button> runButton;
  Ref<SceneObject> powerShotDescription, stumpingPreview;
};

}  // namespace taviq
