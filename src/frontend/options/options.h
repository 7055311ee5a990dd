#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "frontend/menu_page.h"

namespace taviq {

class CustomScores;

namespace ui {
class Slider;
class Text;
}  // namespace ui

/// The settings. Each is a pair of buttons over a switch, which reads 0 for the left one and 1 for the right; a press
/// is stored at once.
class Options : public MenuPage {
 public:
  Options() : MenuPage(UIScreenID::Options) {}

  void OnClick(ui::Button& button) override;
  /// Gives the buttons the pictures of the games service, in order, by whether the player is signed in.
  void SetGamesButtons(const std::vector<Ref<ui::Button>>& buttons) const;

  // Any switch may be missing.
  Ref<ui::Slider> inputToggle, difficultyToggle, cameraViewToggle, tutorialToggle;
  Ref<ui::Slider> musicToggle, commentatorToggle, vibrationToggle;
  Ref<SceneObject> contestScores;  ///< Shown while the web contest is open.
  std::vector<TexturePtr> gamesGreySprites, gamesGreenSprites;

 private:
  void OnCreate() override;
  void OnEnable() override { ShowSettings(); }
  void OnFrame() override;
  void StepBack() override;

  void ChangeSetting(std::string_view buttonName);
  Ref<CustomScores> scores;
  void ShowSettings();

  Ref<SceneObject> creditsPanel, socialBtn;
  Ref<ui::Text> signInTxt;
};

}  // namespace taviq
