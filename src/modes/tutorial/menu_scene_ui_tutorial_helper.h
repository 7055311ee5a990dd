#pragma once

#include "modes/tutorial/ui_screen_tutorial.h"

namespace taviq {

namespace ui {
class Button;
}
class UIScreen;
struct OnExhibitionFlagsGeneratedForTutorial;

/// Ties the steps of a screen tutorial to the menu's own screens.
class MenuSceneUITutorialHelper : public Component {
 public:
  /// For a step's `notifyOnTutorialReady`: holds it back until the exhibition set-up has built its team flags.
  void OnExhibitionTutorialReady(UIScreenTutorial::Resume resume);
  /// For a step's `onClick`: acts as the main menu's exhibition button does.
  void OnExhibitionClick();

  Ref<UIScreen> mainMenu;
  Ref<ui::Button> exhibitionBtn;

 private:
  void OnFrame() override;
  void OnDestroy() override;

  void OnFlagsGenerated(const OnExhibitionFlagsGeneratedForTutorial& /*event*/) { isExhibitionTutorialReady = true; }

  UIScreenTutorial::Resume resumeTutorial;
  bool isExhibitionTutorialReady = false;
};

}  // namespace taviq
