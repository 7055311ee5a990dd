#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "hud/rules/result_page.h"
#include "hud/screens/match_screen.h"

namespace taviq {

namespace ui {
class Image;
}

/// A plainer result screen, for a stadium that has it in place of `GameComplete`.
class GameOverScreen : public MatchScreen {
 public:
  GameOverScreen() : MatchScreen(UIScreenID::GameOver) {}
  void OnClick(ui::Button& button) override;

  Ref<SceneObject> matchWindow;
  Ref<SceneObject> specialModeWindow;
  std::vector<Ref<SceneObject>> verdictPanels;  ///< By `Verdict`.
  Ref<ui::Image> userFlag;
  TexturePtr gamesLeaderOff;
  TexturePtr gamesLeaderOn;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void ShowSpecialMode();
  void ShowMatch();
  void ShowWayOn();

  int modeCoins = 0;
  int unclaimedCoins = 0;
};

}  // namespace taviq
