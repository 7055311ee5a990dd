#pragma once

#include <vector>

#include "engine/ui/control.h"

namespace taviq::ui {

class ToggleGroup;

/// A control that is on or off.
class Toggle : public Control {
 public:
  /// A graphic that is tinted by the toggle's value; by default it shows only while the toggle is on.
  struct Mark {
    Ref<Graphic> graphic;
    Color on = colors::kWhite;
    Color off = colors::kWhite.WithAlpha(0);
  };

  std::vector<Mark> marks;
  /// For every change, by the player or by code. In a group the old toggle's "off" comes before the new one's "on".
  Signal<bool> changed;

  bool IsOn() const { return on; }
  void SetOn(bool value);
  /// Without its own `changed`.
  void SetOnSilently(bool value);
  ToggleGroup* Group() const { return group; }
  void SetGroup(ToggleGroup* newGroup);

  void OnEnable() override;
  void OnClick() override;

 private:
  void ShowValue(float seconds);

  bool on = false;
  Ref<ToggleGroup> group;
};

/// Keeps at most one of its toggles on.
class ToggleGroup final : public Widget {
 public:
  bool allowsSwitchOff = false;  ///< Whether a tap switches off the one that is on. Code always may.

  /// Null when none is on.
  Toggle* Selected() const;
  void SwitchAllOff();

 private:
  friend class Toggle;

  std::vector<Ref<Toggle>> members;
};

}  // namespace taviq::ui
