#pragma once

#include "engine/render/texture.h"
#include "hud/screens/match_screen.h"

namespace taviq {

/// A card with the player's score, which takes its own picture and offers to post it.
class PostScreenShot : public MatchScreen {
 public:
  PostScreenShot() : MatchScreen(UIScreenID::PostScreenShot) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  Routine TakeScreenShot();
  void Share();
  void Post();

  TexturePtr screenshotImage;
};

}  // namespace taviq
