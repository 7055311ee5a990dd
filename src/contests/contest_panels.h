#pragma once

#include <array>
#include <string>
#include <vector>

#include "contests/zorl_contest_manager.h"
#include "engine/scene/routine.h"
#include "frontend/menu_page.h"

namespace taviq {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The pop-up with which the menu greets a new contest week: last week's winners by prize tier, last week's prize
/// pictures, and the way in to this week's contest.
class ZorlContestWeekEndScreen : public Component {
 public:
  using Rows = std::vector<ZorlContestManager::UserContestLeaderboardData>;
  /// The places of the three tiers, from the first.
  static constexpr int kTierEnds[] = {3, 10, 20};

  /// The names of each tier joined with ", "; all three empty while the list is shorter than the last tier.
  static std::array<std::string, 3> TierNames(const Rows& top);

  void OnClose();
  void OnEnterContest();
  void OnLoginToZorlContest(bool success, UIScreenID screen);
  void OnLeaderBoardsReceived(const Rows& top, const Rows& nearby);
  Routine LoadRewardImages();

  Ref<ui::Text> tierOneWinners, tierTwoWinners, tierThreeWinners;
  std::vector<Ref<ui::Image>> rewardImages;
  Ref<ui::Button> closeButton, enterButton;
  /// Leads, through the menu, to last week's whole board; the pop-up makes way for it.
  Ref<ui::Button> winnersButton;
  Ref<SceneObject> signInPopUp;
  Ref<SceneObject> tiersPanel;  ///< Shown only while the tiers have names in them.

 private:
  void OnCreate() override;
  void OnEnable() override;
};

/// The contest's terms, or its information: one screen with two panels.
class ZorlContestTermsUI : public MenuPage {
 public:
  /// The terms and not the information: the last choice of the menu.
  static inline bool showTerms = true;

  ZorlContestTermsUI() : MenuPage(UIScreenID::ZorlContestTermsAndInfo) {}
  void OnClick(ui::Button& button) override;

  Ref<SceneObject> termsPanel, infoPanel;

 private:
  void OnEnable() override;
};

/// Last week's final board.
class LastWeeksWinnerScreen : public MenuPage {
 public:
  LastWeeksWinnerScreen() : MenuPage(UIScreenID::LastWeeksWinnerScreen) {}
  void OnClick(ui::Button& button) override;
};

/// The contest's rules as one picture, shown until the player has put it away once.
class MegaContestRules : public Component {
 public:
  static constexpr const char* kDismissedKey = "MegaContestRulesImage";

 private:
  void OnCreate() override;
  void OnFrame() override;

  bool isArmed = false;
};

/// The contest's corner of a menu: the way in, and last week's winners, which wait for a week to have ended.
class ContestMenuPanel : public Component {
 public:
  Ref<SceneObject> enterButton, lastContestWinnersButton;

 private:
  void OnEnable() override;
};

}  // namespace taviq
