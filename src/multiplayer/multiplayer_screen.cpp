/*
 * Runs two pages of online play: the gate, which shows a sign-in panel or the ways in, and the
 * line-up, which shows both elevens before a match. The gate picks its panel on opening and again
 * after a sign-in or sign-out. The line-up polls the shared NetworkEventManager each frame for the
 * opponent's sheet and for his departure. Both ways out of it, his going and the player's own, end
 * in OnOpponentQuit, which stops the client and then opens the lobby.
 */
#include "multiplayer/multiplayer_screen.h"

#include "contests/ombrel_social.h"
#include "data/data_manager.h"
#include "engine/ui/text.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/menu_page.h"
#include "modes/tournament/world_cup.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

constexpr const char* kWaitingForOpponent = "WAITING FOR OPPONENT";
constexpr const char* kOpponentLeft = "Your opponent has left the line-up.";
constexpr const char* kOpponentLost = "Your opponent is no longer connected.";
constexpr int kElevenIds = 10;  ///< More than this many of the opponent's ids make his sheet.
/// Enough for the word that this side leaves to go out before the connection closes.
constexpr float kLeavingSeconds = 0.2f;

NetworkEventManager& Network() { return *NetworkEventManager::Instance(); }

// An id without player data gives an empty label.
std::string PlayerName(int id) {
  const PlayerData* player = DataManager::Instance()->GetPlayerData(id);
  return player ? player->name : "";
}

// The labels of a side are objects named by their number, "0", "1" and so on.
void Label(SceneObject* team, int position, const std::string& text) {
  ui::SetText(GlobalHelper::FindChild<ui::Text>(team, std::to_string(position)), text);
}

}  // namespace

// ---- The gate

void MultiplayerScreen::OnEnable() {
  // OnEnable runs again on each visit and after a sign-out, so the panels are looked up once.
  if (!loginCheckPanel) {
    loginCheckPanel = Find("LoginCheckPanel");
    playersListPanel = Find("PlayersListPanel");
  }
  // Either sign-in opens the gate. The games service button depends on its own sign-in alone, so a
  // player who came in by the social network can still use it.
  const bool signedIn = OmbrelSocial::Instance()->IsLoggedIn() || IsSignedInToGames();
  SetActive(playersListPanel, signedIn);
  SetActive(loginCheckPanel, !signedIn);
  SetActive(Find("GamesServiceLogin"), !IsSignedInToGames());
}

void MultiplayerScreen::OnFrame() {
  MenuPage::OnFrame();
  const OmbrelSocial& social = *OmbrelSocial::Instance();
  ui::SetText(Find<ui::Text>("SignedInAs"), social.IsLoggedIn() ? "Signed in as " + social.UserName() : "");
  SetActive(Find("SignOut"), social.IsLoggedIn());
  // With no matchmaker yet the count is 0, and the badge stays hidden.
  const int invitations = MatchMaker::IsInstatiated() ? std::ssize(MatchMaker::Instance()->receivedDetails) : 0;
  ui::SetText(Find<ui::Text>("recvCount"), std::to_string(invitations));
  SetActive(Find("recvBadge"), invitations > 0);
}

// A failed sign-in leaves the panels as they are, so the player can try again.
void MultiplayerScreen::SocialLoginCallback(bool signedIn) {
  if (!signedIn) return;
  SetActive(loginCheckPanel, false);
  SetActive(playersListPanel, true);
}

void MultiplayerScreen::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  // The answer may come after the page is gone, so the reference is tested before use.
  const auto onResult = [self = Ref<MultiplayerScreen>(this)](bool ok) {
    if (self) self->SocialLoginCallback(ok);
  };
  // The ways into online play set the game mode before the next screen opens. ChallengeRequests
  // leaves it alone, because accepting a challenge sets its own mode.
  GameManager& game = *GameManager::Instance();
  if (name == "SocialLogin") {
    OmbrelSocial::Instance()->CallSocialLogin(onResult);
  } else if (name == "GamesServiceLogin") {
    if (OmbrelGames* games = OmbrelGames::Instance()) games->Activate(onResult, false);
  } else if (name == "spBtnMultiplayer") {
    game.gameMode = GameMode::MultiPlayer;
    OpenScreen(UIScreenID::Multiplayer);
  } else if (name == "MultiplayerMode") {
    game.gameMode = GameMode::MultiPlayer;
    WorldCup::currentTournament = TournamentType::WorldCup;
    OpenScreen(UIScreenID::CustomTeam);
  } else if (name == "mailbutton") {
    game.gameMode = GameMode::MultiPlayer;
    OpenScreen(UIScreenID::MailBoxScreen);
  } else if (name == "ChallengeRequests") {
    OpenScreen(UIScreenID::MultiplayerRequests);
  } else if (name == "SignOut") {
    OmbrelSocial::Instance()->LogOut();
    // Chooses the panel afresh: a player still signed in to the games service keeps the list.
    OnEnable();
  }
}

void MultiplayerScreen::StepBack() { OpenScreen(UIScreenID::MainMenu); }

// ---- The line-up

void OnlinePlayersUI::OnEnable() {
  // The flags of the last visit are cleared. Left set, isLeaving would make the back button dead
  // and hasOpponentSheet would keep the old opponent's names.
  showPopuP = hasOpponentSheet = isLeaving = false;
  SetActive(Find("upErrorPopUp"), false);
  const std::vector<int>& fielded = Network().myPlayers;
  // The eleven already held for the match comes first; the custom team stands in when there is
  // none.
  const std::vector<int> own =
      fielded.empty() ? DataManager::Instance()->GetPlayerIDsInTeam(Nation::Custom, true) : fielded;
  if (auto* play = GetButton("playButton")) {
    ui::SetText(GlobalHelper::FindChild<ui::Text>(play->Object(), "Text"), "PLAY");
    play->SetInteractable(true);
  }
  SceneObject* myTeam = Find("myTeam");
  // The loop includes the size itself because label 0 is the team's name: eleven ids fill labels 0
  // to 11, and label 11 shows own[10].
  for (int position = 0; position <= std::ssize(own); ++position)
    Label(myTeam, position,
          position == 0 ? GameManager::Instance()->GetTeamDisplayName(Nation::Custom)
                        : PlayerName(own[static_cast<size_t>(position - 1)]));
  ShowOpponent();
}

void OnlinePlayersUI::ShowOpponent() {
  const NetworkEventManager& network = Network();
  // Until at least eleven ids have come nothing is written, and OnFrame asks again in the next
  // frame.
  if (std::ssize(network.otherPlayers) <= kElevenIds) return;
  hasOpponentSheet = true;
  SceneObject* theirs = Find("opponentTeam");
  // Label n shows the id before it: label 0 is the side's name.
  for (int position = 0; position <= std::ssize(network.otherPlayers); ++position)
    Label(theirs, position,
          position == 0 ? network.otherTeamName : PlayerName(network.otherPlayers[static_cast<size_t>(position - 1)]));
}

void OnlinePlayersUI::OnDisable() { showPopuP = false; }

void OnlinePlayersUI::OnFrame() {
  MenuPage::OnFrame();
  NetworkEventManager& network = Network();
  if (!hasOpponentSheet) ShowOpponent();
  // The flag lets the pop-up open once a visit. isOpponentQuit is not cleared here, so without the
  // flag the pop-up would come back in the frame after OK closes it.
  if (!showPopuP && (network.curentEvent == NetEvent::DISCONNECTED || network.isOpponentQuit)) {
    showPopuP = true;
    network.curentEvent = NetEvent::NONE;
    network.opponentEvent = NetEvent::NONE;
    ui::SetText(Find<ui::Text>("upErrorMsg"), network.isOpponentQuit ? kOpponentLeft : kOpponentLost);
    SetActive(Find("upErrorPopUp"), true);
  }
}

void OnlinePlayersUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "playButton") {
    Network().SetUserReady();
    ui::SetText(GlobalHelper::FindChild<ui::Text>(button.Object(), "Text"), kWaitingForOpponent);
    // Readiness is sent once; the button works again when the page is next opened.
    button.SetInteractable(false);
  } else if (name == "okBtn") {
    SetActive(Find("upErrorPopUp"), false);
    OnOpponentQuit();
  } else if (name == "CBack") {
    LeaveLineUp();
  }
}

void OnlinePlayersUI::LeaveLineUp() {
  // A second press during the short wait would otherwise send the word again.
  if (isLeaving) return;
  // The opponent hears at once that this side has gone, rather than after a silence; the word needs a moment on the
  // connection before it closes.
  isLeaving = true;
  // There is nobody to tell unless the match client has started.
  if (Network().isStarted) Network().QuitMatch();
  if (auto* play = GetButton("playButton")) play->SetInteractable(false);
  Invoke(&OnlinePlayersUI::OnOpponentQuit, kLeavingSeconds);
}

void OnlinePlayersUI::OnOpponentQuit() {
  // OK on the pop-up can come here while the timed call is still pending; that call would close
  // the client and open the lobby a second time.
  CancelInvoke(&OnlinePlayersUI::OnOpponentQuit);
  Network().StopClient(true);
  OpenScreen(UIScreenID::Multiplayer);
}

}  // namespace taviq
