#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "frontend/menu_page.h"

namespace taviq {

class Animator;
class CircularScroll;
namespace ui {
class Image;
class Text;
}  // namespace ui

/// The hub of the menu scene. What each of its buttons does is in main_menu_buttons.cpp.
class MainMenu : public MenuPage {
 public:
  MainMenu() : MenuPage(UIScreenID::MainMenu) {}

  void OnClick(ui::Button& button) override;
  using MenuPage::ShowGamesPage;

  /// Opens a screen from which the way back leads straight here.
  void Open(UIScreenID screen);
  /// Shows that panel alone, now and whenever the menu scene next loads.
  void ActivateModePanel(MMMode mode);

  // These four share one switch: whichever is called, the calls open and close by turns.
  void ShowContinueScreen();
  void ShowExitPopup();
  void ShowRechargePopUP() { TogglePopUp(rechargePoup); }
  void ShowPrizPopup() { TogglePopUp(prizPoup); }

  void ShowMessagePopUp(std::string_view message);
  void ShowLiveEventsPopUp(bool on) { SetActive(liveEventInternetPopup, on); }
  void ToggleGamesPanel();
  /// Opens `myTeamInfo`, `storeInfo` or `settingsInfo` after a second, for so long.
  Routine ShowInfo(Ref<Animator> panel, float seconds);
  static void CloseInfo(Animator* panel);

  void WatchVideo();
  void EarnCoins(bool isVideoCompleted);
  void RateMyApp() const;

  // The contest.
  /// Opens the screen, after a login if that is needed.
  void EnterContest(UIScreenID screen, bool showsWaitPanel);
  void OnLoginToZorlContest(bool success, UIScreenID screen);
  /// For the contest client, once it has logged in: announces last week's winners, once a week.
  void OnMenuSceneEntered();
  void DisplayContestInfo();

  std::vector<Ref<SceneObject>> menu;           ///< Templates of the carousel's tiles; it starts on the first.
  std::array<Ref<SceneObject>, 4> modesPanels;  ///< By `MMMode`. Story is the home panel.
  Ref<SceneObject> bgPanel, exitPoup, prizPoup, signInPopUp, zorlLoginLoadingPanel, zorlContestWeekEndPopUp;
  Ref<Animator> myTeamInfo, storeInfo, settingsInfo;
  TexturePtr grayGames, highLightGames;
  std::string appUrl;
  /// Set when the back key has just closed a pop-up that is not the menu's: its next back action only clears it.
  bool dontCallOnEscape = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void StepBack() override;

  void FillCarousel();
  bool LetsThrough(SceneObject& button);
  void TogglePopUp(SceneObject* popUp);

  // On each opening.
  void CheckForClaimableRewards();
  void CheckForStore();
  void CheckForContestScreen();
  void ApplyButtonLists();
  void WarnIfNotSaving();
  void ShowAds();
  void CheckForRewardVideo();

  Ref<CircularScroll> carousel;
  Ref<SceneObject> continueNewPopup, rechargePoup, liveEventInternetPopup;
  Ref<ui::Text> inboxTxt;
  Ref<ui::Image> gamesImg;
  bool show = true;
  int numvisit = 0;  ///< Openings since the last interstitial.
};

}  // namespace taviq
