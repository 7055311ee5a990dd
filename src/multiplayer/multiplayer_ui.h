#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/render/texture.h"
#include "frontend/menu_page.h"

namespace taviq {

class MatchMaker;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The lobby of an online match. It has no states of its own: every frame it shows the panel of the match maker's
/// state, the searching indicator and each user row's buttons, slides the chosen opponent in, and opens the line-up
/// once both elevens are known.
class MultiplayerUI : public MenuPage {
 public:
  TAVIQ_MEMBER_ENUM(ScreenType, NONE, LOADING, INVITESCREEN, LOGINSCREEN, ERRORSCREEN, READYSCREEN);

  MultiplayerUI() : MenuPage(UIScreenID::Multiplayer) {}

  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;

  void OnGamesServiceLogin(bool ok);
  void OnSocialLogin(bool ok);
  void OnLogOut(bool socialLogout, bool quitToMenu);
  bool OnConnect(const std::string& userId);
  /// A letter code of an address; nothing shows it.
  static std::string EncryptIP(const std::string& address);

  Ref<SceneObject> userTemplate;  ///< One user row.
  TexturePtr defaultProfilePic;
  ScreenType currentScreen = ScreenType::NONE;

  static constexpr float kSlideSeconds = 1;    ///< The opponent's picture is in place after this.
  static constexpr float kShowSeconds = 3;     ///< The opponent stays on show this long before the ready panel.
  static constexpr float kCarouselSpeed = 90;  ///< Canvas units a second.
  static constexpr float kScrollStart = 277;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void StepBack() override;

  void ShowStateOf(MatchMaker& maker);
  /// Notices, while the chosen opponent is being reached, that he is not there.
  void WatchOpponent(MatchMaker& maker);
  void ShowScreen(ScreenType screen);
  void RefreshUsers();
  void ShowUsers(bool friends);
  void OnUserUpdated(bool ok);
  void UpdateItems();
  void OnUserFound();
  bool AnimateUserImage();
  void MoveCarousel();
  void ResetCarousel();
  void EnableAcceptInfoScreen(bool shown, int kind);
  void WriteStats(SceneObject* row, const std::array<int, 5>& figures) const;
  void ShowPicture(ui::Image* image, const std::string& pictureText) const;
  static int RowId(const SceneObject& button);

  Ref<MatchMaker> matchMaker;
  std::string localIP;
  std::vector<Ref<SceneObject>> panels;  ///< By `ScreenType`, less one.
  Ref<SceneObject> requestPanel, acceptInfo, friendsView, globalView, usersContent, socialInvite, selectedUser;
  Ref<SceneObject> randomUserParent;
  std::vector<Ref<SceneObject>> userImagesList;
  Ref<ui::Toggle> friendsToggle, globalToggle;
  float scrollLength = kScrollStart;
  bool animateUserImage = false;
  float userTimer = 0;
  bool isPlayerScreenCalled = false;
  bool isQuitingToMM = false;
  bool bFirstUpdate = false;
  bool hasShownOpponent = false;  ///< In this `PLAYGAME`.
  bool isOpponentLost = false;    ///< In this `PLAYGAME`, the opponent did not answer or backed out.
};

}  // namespace taviq
