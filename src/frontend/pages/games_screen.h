#pragma once

#include "engine/render/texture.h"
#include "frontend/menu_page.h"

namespace taviq {

/// The games service's achievements and leaderboards, with a word on how the sign-in stands.
class GamesScreen : public MenuPage {
 public:
  GamesScreen() : MenuPage(UIScreenID::GamesScreen) {}

  void OnClick(ui::Button& button) override;

  TexturePtr buttonNormal, buttonDisabled;

 private:
  void OnFrame() override;

  /// Changes the look of the two buttons only.
  void EnableOptions(bool on);
  /// Hides the overlay that says that the sign-in failed.
  void Inform(std::string_view message);
};

}  // namespace taviq
