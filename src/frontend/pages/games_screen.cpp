/*
 * Keeps the games page in step with the sign-in by working out its message, overlay and icons
 * afresh each frame. `Inform` hides the overlay whenever it writes, so the two are not shown
 * together.
 */
#include "frontend/pages/games_screen.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/locale.h"
#include "multiplayer/onlined_connectivity.h"
#include "services/ombrel_games.h"

namespace taviq {

void GamesScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "AchievementsBtn") ShowGamesPage(&OmbrelGames::ShowAchievements);
  if (name == "LeaderboardBtn") ShowGamesPage(&OmbrelGames::ShowLeaderBoards);
  if (name == "OKBtn") {
    Inform("");
    StepBack();
  }
}

void GamesScreen::OnFrame() {
  MenuPage::OnFrame();
  // Without a service this is false, and the checks below go on as for a player who is signed out.
  const bool isSigningIn = OmbrelGames::Instance() && OmbrelGames::Instance()->isTryingToLoggingIn;
  EnableOptions(!isSigningIn && IsSignedInToGames());
  if (isSigningIn) {
    Inform("");
  } else if (IsSignedInToGames()) {
    Inform(Locale::kGamesServiceEnabled);
  } else if (!OnlinedConnectivity::IsNetReachable(false)) {
    Inform(Locale::kCheckInternet);
  } else {
    // Reached only when no sign-in is running, the player is signed out and the net is reachable,
    // so the connection is not to blame.
    SetActive(Find("Overlay"), true);
  }
}

void GamesScreen::EnableOptions(bool on) {
  // Only the pictures change; the buttons still take presses.
  for (const char* button : {"LeaderboardBtn", "AchievementsBtn"})
    if (auto* icon = GlobalHelper::FindChild<ui::Image>(Find(button), "Icon"))
      icon->texture = on ? buttonNormal : buttonDisabled;
}

void GamesScreen::Inform(std::string_view message) {
  ui::SetText(Find<ui::Text>("gamesInfoMessage"), message);
  SetActive(Find("Overlay"), false);
}

}  // namespace taviq
