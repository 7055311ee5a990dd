/*
 * Gets the game's managers going at launch and passes straight on to the main menu. Creation comes
 * first, so the managers have been called up before the start step opens the menu and signs the
 * player in. A second menu offers the same two ways on, to the keeper mode or the main menu.
 */
#include "frontend/launch/opening_screen.h"

#include "contests/network_manager.h"
#include "contests/zorl_contest_manager.h"
#include "data/data_manager.h"
#include "data/reward_system.h"
#include "data/save_manager.h"
#include "data/store_manager.h"
#include "framework/downloads/download_manager.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "modes/challenges/challenge_manager.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/series/series_mode_manager.h"
#include "services/ombrel_analytics.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

constexpr const char* kSignInAskedKey = "IsGames_signInAsked";

template <class... Managers>
void BringToLife() {
  (Managers::Instance(), ...);
}

/// The player is asked once for each installation; after that it happens silently or not at all.
void SignIn(OmbrelGames& games) {
  const bool silently = SaveManager::GetBool(kSignInAskedKey) || games.IsLoggedIn();
  games.Activate({}, silently);
  // Noted whatever the player answers, so the question is not repeated. A player who was logged in
  // already is not marked, and can still be asked later.
  if (!silently) SaveManager::SetBool(kSignInAskedKey, true);
}

}  // namespace

OpeningScreen::OpeningScreen() : UIScreen(UIScreenID::TapToPlay) {
  addToPrevStack = false;  // it forwards only once, so going back to it would be a dead end
}

void OpeningScreen::OnCreate() {
  UIScreen::OnCreate();
  BringToLife<DataManager, ChallengeManager, RewardSystem, DailyTaskManager, NetworkManager, ZorlContestManager,
              DominatorModeManager, StoreManager, SeriesModeManager, DownloadManager>();
  OmbrelAnalytics::Log("Splash Logo");
  OmbrelAnalytics::Log("Pellicor Impressions", {{"Splash Screen", ""}});
}

void OpeningScreen::OnStart() {
  // Presses the button on the player's behalf, so the menu opens without a tap. Without a "Splash"
  // button the screen stays.
  if (ui::Button* splash = GetButton("Splash")) OnClick(*splash);
  if (OmbrelGames* games = OmbrelGames::Instance()) SignIn(*games);
}

void OpeningScreen::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name == "keeperModeBtn") GameManager::Instance()->LoadLevel(Scenes::KeeperMode);
  if (button.Object().name == "Splash") OpenScreen(UIScreenID::MainMenu);
}

void QrxMenu::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  // Names are compared by case, and this one begins with a capital, unlike the opening screen's
  // "keeperModeBtn".
  if (button.Object().name == "KeeperModeBtn") GameManager::Instance()->LoadLevel(Scenes::KeeperMode);
  if (button.Object().name == "cricketBtn") OpenScreen(UIScreenID::MainMenu);
}

}  // namespace taviq
