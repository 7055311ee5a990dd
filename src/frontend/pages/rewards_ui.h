#pragma once

#include "frontend/menu_page.h"

namespace taviq {

/// The milestone rewards: a row for each, with its present target and, once that is reached, a button to claim it.
class RewardsUI : public MenuPage {
 public:
  RewardsUI() : MenuPage(UIScreenID::RewardsScreen) {}

  void OnClick(ui::Button& button) override;
  void InitRewardsList();
  void EnableSocialButtons();
  /// The career total that rewards of this type are measured by; 0 where none is kept.
  static int GetCurrentCount(RewardType type);

  Ref<SceneObject> listItemPrefab;  ///< Hidden.
  Ref<SceneObject> itemsParent;

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// The week's big daily rewards, with only what every screen does.
class DailyRewardsUI : public UIScreen {
 public:
  DailyRewardsUI() : UIScreen(UIScreenID::DailyRewards) {}
};

/// A page for claiming rewards, with only what every screen does.
class ClaimRewrdsUI : public UIScreen {
 public:
  ClaimRewrdsUI() : UIScreen(UIScreenID::ClaimRewards) {}
};

}  // namespace taviq
