#include "hud/screens/default_ui.h"

#include "framework/core/singleton.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "hud/screens/match_exits.h"
#include "multiplayer/network_event_manager.h"
#include "services/ad_manager.h"

namespace taviq {

DefaultUI* DefaultUI::Instance() { return SceneInstance<DefaultUI>(); }

void DefaultUI::ToggleExitPopUp() {
  if (DefaultUI* popUps = Instance()) popUps->EnableExitPopUp(!popUps->IsExitPopupActive());
}

void DefaultUI::EnableExitPopUp(bool on) { ShowChild(this, "ExitPopUp_e", on); }
bool DefaultUI::IsExitPopupActive() const { return IsChildShown(this, "ExitPopUp_e"); }
void DefaultUI::EnableInsufficentCoinsPopUp(bool on) { ShowChild(this, "InsufficentCoinsPopUp", on); }

void DefaultUI::YesPopUp() {
  // A finished tournament match counts, whichever way the player leaves it.
  ReportTournamentResult();
  if (!IsOnlineMatch()) return QuitToMainMenu();
  // The opponent hears that the player gave up; the connection closes once that is on its way.
  NetworkEventManager::Instance()->QuitMatch();
  EnableExitPopUp(false);
  StartRoutine(LeaveOnlineMatch());
}

Routine DefaultUI::LeaveOnlineMatch() {
  // Real time: the toss may hold the game's clock still.
  co_await RealSeconds(kGiveUpSeconds);
  QuitToMainMenu();
  AdManager::Instance()->ShowInterstitial();
}

}  // namespace taviq
