#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace taviq {

/// A button that also shows its state on graphics that are not below it.
class ButtonExtension : public ui::Button {
 public:
  std::vector<Ref<ui::Graphic>> buttonTransitionGraphicArray;

  void OnEnable() override;

 protected:
  void OnStateChanged(State state) override;
};

/// A toggle with further graphics that show only while it is on.
class ToggleExtension : public ui::Toggle {
 public:
  std::vector<Ref<ui::Graphic>> toggleTransitionGraphicArray;

  void OnCreate() override;
};

/// Shows a button's notice, its descendant "Coins_Loading_Window", for a while.
class ButtonInteractabilityModifier : public Component {
 public:
  /// Nothing while the notice is up already.
  void DisplayMessage(float seconds);

  void OnCreate() override;
  void OnDisable() override;

 private:
  void Hide() { SetActive(connInfo, false); }

  Ref<SceneObject> connInfo;
};

}  // namespace taviq
