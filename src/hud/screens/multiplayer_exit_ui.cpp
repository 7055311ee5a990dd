#include "hud/screens/multiplayer_exit_ui.h"

#include <fmt/format.h>

#include "data/store_manager.h"
#include "engine/net/http.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "hud/screens/match_exits.h"
#include "match/session_manager.h"
#include "multiplayer/network_event_manager.h"
#include "services/ad_manager.h"

namespace taviq {

void MultiplayerExitUI::OnEnable() {
  const SessionManager* session = SessionManager::Instance();
  const bool hasQuit = NetworkEventManager::Instance()->isOpponentQuit;
  // An opponent who gives up concedes the match, in either innings; one who only falls silent loses it in the second.
  const bool hasWon = http::IsOnline() && (hasQuit || (session && session->IsSecondSession()));
  std::string message = http::IsOnline() ? Locale::kMpExitOppLeft : Locale::kMpExitConnectionLost;
  if (hasWon) {
    message =
        fmt::format("{}\n{}", hasQuit ? Locale::kMpExitOppLeft : Locale::kMpExitNetworkProblem, Locale::kMpExitYouWon);
  }
  WriteText(this, "messageXit", message);
  ShowChild(this, "ClaimReward", hasWon);
  ShowChild(this, "quitB", !hasWon);
}

void MultiplayerExitUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name == "ClaimReward") StoreManager::Instance()->AddCoins(std::exchange(rewardAmount, 0));
  AdManager::Instance()->ShowInterstitial();
  QuitToMainMenu();
}

}  // namespace taviq
