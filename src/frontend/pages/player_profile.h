#pragma once

#include "engine/render/texture.h"
#include "frontend/menu_page.h"

namespace taviq {

/// The player's career record, and the way to the games service.
class PlayerProfile : public MenuPage {
 public:
  PlayerProfile() : MenuPage(UIScreenID::PlayerProfile) {}

  void OnClick(ui::Button& button) override;

  /// The icons of the two buttons, signed in and signed out.
  TexturePtr gamesLeaderOn, gamesLeaderOff, gamesAchiveOn, gamesAchiveOff;

 private:
  void OnEnable() override;

  void UpdateUserDetails();
  void ShowIcon(std::string_view buttonName, const TexturePtr& signedIn, const TexturePtr& signedOut);
};

}  // namespace taviq
