#include "hud/screens/multiplayer_exit_ui.h"

#include <fmt/format.h>

#include "data/store_manager.h"
#include "engine/net/http.h"
#include "engine/ui/text.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "hud/screens/match_exits.h"
#include "match/session_manager.h"
#include "multiplayer/network_event_manager.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

constexpr const char* kOutOfTime = "TIME IS UP! YOU DID NOT MAKE YOUR CHOICE IN TIME.";

}  // namespace

void MultiplayerExitUI::OnEnable() {
  const SessionManager* session = SessionManager::Instance();
  const NetworkEventManager& network = *NetworkEventManager::Instance();
  const bool hasQuit = network.isOpponentQuit;
  // An opponent who gives up concedes the match, in either innings; one who only falls silent loses it in the second.
  // A player who kept the other waiting at the toss wins nothing, and is told why the match ended.
  const bool hasWon =
      http::IsOnline() && !network.hasRunOutOfTime && (hasQuit || (session && session->IsSecondSession()));
  std::string message = !http::IsOnline()         ? Locale::kMpExitConnectionLost
                        : network.hasRunOutOfTime ? kOutOfTime
                                                  : Locale::kMpExitOppLeft;
  if (hasWon) {
    message =
        fmt::format("{}\n{}", hasQuit ? Locale::kMpExitOppLeft : Locale::kMpExitNetworkProblem, Locale::kMpExitYouWon);
  }
  WriteText(this, "messageXit", message);
  // As the result screen writes its claim: the coins, then the word.
  if (SceneObject* claim = Find("ClaimReward"))
    ui::SetText(GlobalHelper::FindChild<ui::Text>(*claim, "Text"), fmt::format("{} {}", rewardAmount, Locale::kClaim));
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
