#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>

#include "delivery/controls/classic_controls.h"
#include "delivery/shot_types.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

struct BatsmanReadyToBatEvent;
struct BattingHUDChangedEvent;
struct SwipeEvent;

/// The classic batting panel: a run button, one loft switch, and a direction wheel for tapping. It runs by itself in a
/// HUD that carries it; the match drives the `HUDController` instead.
class BattingControlsUI : public Component {
 public:
  BattingControlsType GetBattingControlsType() const { return battingControlsType; }
  void SetBattingControlsType(BattingControlsType type);
  void EnableBattingUI(bool isShown);
  void ResetBattingUI();
  void EnableRunButton(bool isShown);
  void SetRunButtonBlink(bool isOn);
  void PlayShot();

  /// `objectName` is the element that takes the text; empty for "ShotTypeTut".
  void EnableShotTypeTutorial(bool isOn, std::string_view text, std::string_view objectName = {});
  void EnableShotTypeUI(bool isShown);
  /// Also locks the switch.
  void SetShotType(ShotType type);
  void SetDirectionTo(SwipeDirection direction);
  void SetDirectionWheelInteractability(bool isOn);
  void SpawnClickParticle(Vec3 position, bool isLoft);

  SceneObject* GetHUDObject(std::string_view name) const;
  static SwipeDirection GetRandomDir(std::span<const SwipeDirection> directions);

  TexturePtr cancelImg, runButtonBG;  ///< The run button's faces.
  std::string clickParticleEffect;    ///< A template.
  Ref<ClassicButtonControl> tapControl;
  SwipeDirection swipeDirection = SwipeDirection::None;  ///< Chosen on the wheel.

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  void OnBatsmanReady(const BatsmanReadyToBatEvent& event);
  void OnSwipe(const SwipeEvent& event);
  void OnBattingHUDArrangementChanged(const BattingHUDChangedEvent& event);
  void OnShotTypeChanged(bool isLoft);
  void OnRunClicked();
  void ShowRunFace(bool isCancel);
  Routine StartRunButtonTutorial(float seconds);

  std::map<std::string, Ref<SceneObject>, std::less<>> battingHUDElements;
  BattingControlsType battingControlsType = BattingControlsType::None;
  bool isRunShown = false;
  TapToHit tap;
};

}  // namespace taviq
