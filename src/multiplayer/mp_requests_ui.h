#pragma once

#include <vector>

#include "frontend/menu_page.h"

namespace taviq {

/// The challenges that friends have sent, each to answer, turn down or play; and a one-over match in which to set a
/// target of one's own.
class MPRequestsUI : public MenuPage {
 public:
  static constexpr const char* kRowTemplate = "UI/MP_Request_Element";

  MPRequestsUI() : MenuPage(UIScreenID::MultiplayerRequests) {}
  /// The last one created.
  static MPRequestsUI* Instance() { return instance; }

  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;
  /// One row per pending request, named by its place in the list.
  void ShowList();
  /// With `deleting`, each row's request goes from the social network too.
  void ClearRows(bool deleting);

  Ref<SceneObject> pendingRequestContentHolder, Logout, SocialLoginIcon, ShowRequests, LoginMultiplayer,
      MultiplayerMode, LoginAnimationObject, ChallengeRequestText;
  Ref<ui::Toggle> BattingTogglePrefab, BowlingTogglePrefab;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  static int RowIndex(const SceneObject& button);

  std::vector<Ref<SceneObject>> rows;
  bool loginActive = false;

  static inline Ref<MPRequestsUI> instance;
};

}  // namespace taviq
