/*
 * Shows the signed-in player's multiplayer requests as rows and turns button clicks into calls on
 * the multiplayer and social managers. Opening the page while signed in, or clicking the login
 * icon, raises `loginActive`; the frame update waits for that flag and a live session, then asks
 * for the requests. Rows are built from the manager's request list and named by their position in
 * it, which is how a later click finds its request again. The page also takes the batting or
 * bowling choice and starts the player's own challenge match.
 */
#include "multiplayer/mp_requests_ui.h"

#include "contests/ombrel_social.h"
#include "engine/core/text.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/game_manager.h"
#include "modes/challenges/challenge_manager.h"
#include "multiplayer/multiplayer_manager.h"

namespace taviq {
namespace {

constexpr const char* kAcknowledgement = "Acnoldgement";
// Sets both the match length and the challenge's limit, so the two agree.
constexpr int kSetterOvers = 1;

MultiplayerManager& Requests() { return *MultiplayerManager::Instance(); }

}  // namespace

void MPRequestsUI::OnCreate() {
  MenuPage::OnCreate();
  instance = this;
  SocialManager::Instance()->Init();
}

void MPRequestsUI::OnEnable() {
  instance = this;
  const bool signedIn = SocialManager::Instance()->IsLoggedIn();
  SetActive(ShowRequests, signedIn);
  SetActive(SocialLoginIcon, !signedIn);
  SetActive(Logout, signedIn);
  // Signed in already, the list is fetched on the next frame.
  loginActive = signedIn;
  // Stays hidden until `ShowList` has found the list empty.
  SetActive(ChallengeRequestText, false);
}

void MPRequestsUI::OnFrame() {
  MenuPage::OnFrame();
  // With neither toggle on, or neither present, "Play" cannot be pressed.
  const bool chosen =
      (BattingTogglePrefab && BattingTogglePrefab->IsOn()) || (BowlingTogglePrefab && BowlingTogglePrefab->IsOn());
  if (ui::Button* play = GetButton("Play")) play->SetInteractable(chosen);
  if (loginActive && SocialManager::Instance()->IsLoggedIn()) {
    SetActive(SocialLoginIcon, false);
    SetActive(Logout, true);
    SetActive(ShowRequests, true);
    // Lowered before the request goes out, so the fetch runs once per login and not on every
    // frame.
    loginActive = false;
    SetActive(LoginAnimationObject, true);
    Requests().GetPendingRequests();
  }
}

void MPRequestsUI::ShowList() {
  const std::vector<MultiplayerRequest>& requests = Requests().AvailableRequests();
  SetActive(ChallengeRequestText, requests.empty());
  const SceneObject* holder = pendingRequestContentHolder;
  // Without a holder no rows can be built, but the waiting animation still has to stop.
  if (!holder) return SetActive(LoginAnimationObject, false);
  pendingRequestContentHolder->SetActive(true);
  for (int index = 0; index < std::ssize(requests); ++index) {
    SceneObject* row = templates::Instantiate(kRowTemplate, pendingRequestContentHolder);
    if (!row) break;
    // The name is the link back to the request: the third row is called "2", and `RowIndex` parses
    // that.
    row->name = std::to_string(index);
    row->SetLocalScale(Vec3(1));
    for (ui::Button* button : row->GetAllInChildren<ui::Button>(Inactive::Include)) Hook(*button);
    const MultiplayerRequest& request = requests[static_cast<size_t>(index)];
    ui::SetText(GlobalHelper::FindChild<ui::Text>(*row, "InviteeName"), request.fromName);
    ui::SetText(GlobalHelper::FindChild<ui::Text>(*row, "InviteDescription"), request.message);
    rows.emplace_back(row);
  }
  SetActive(LoginAnimationObject, false);
}

// Logging out passes false, which removes the rows but leaves the manager's requests alone.
void MPRequestsUI::ClearRows(bool deleting) {
  for (const Ref<SceneObject>& row : rows) {
    if (!row) continue;
    if (deleting)
      if (const std::optional<int> index = ParseInt(row->name)) Requests().DeleteRequest(*index);
    row->SetActive(false);
    row->Destroy();
  }
  rows.clear();
}

// Climbs from the button's parent to the nearest ancestor whose name is a number, so a button
// anywhere inside row "2" gives 2. A button outside the rows gives -1.
int MPRequestsUI::RowIndex(const SceneObject& button) {
  for (const SceneObject* node = button.Parent(); node; node = node->Parent())
    if (const std::optional<int> index = ParseInt(node->name)) return *index;
  return -1;
}

void MPRequestsUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  const std::string& name = button.Object().name;
  const int index = RowIndex(button.Object());
  const std::vector<MultiplayerRequest>& requests = Requests().AvailableRequests();
  // With three requests only 0 to 2 pass; otherwise "ACCEPT", "REJECT" and "PLAY" do nothing.
  const bool isRequest = index >= 0 && index < std::ssize(requests);
  GameManager& game = *GameManager::Instance();
  if (name == "Clear") {
    ClearRows(true);
    SetActive(ChallengeRequestText, true);
  } else if (name == "ChallengeFriend" || name == "SocialLogin" || name == "Next" || name == "FriendsLIst") {
    SetActive(LoginMultiplayer, false);
    SetActive(MultiplayerMode, true);
  } else if (name == "ACCEPT" && isRequest) {
    // Answers the sender only; unlike "REJECT", it leaves the request and its row in place.
    SocialManager::Instance()->AppRequest(kAcknowledgement, "ACK",
                                          MultiplayerRequest::ConvertToJSON("ScoreRuns", 100, 10, 0, 0, 0, 0),
                                          requests[static_cast<size_t>(index)].fromID);
  } else if (name == "REJECT" && isRequest) {
    Requests().DeleteRequest(index);
    SceneObject* row = button.Object().Parent();
    while (row && row->Parent() != pendingRequestContentHolder.Get()) row = row->Parent();
    SetActive(row, false);
  } else if (name == "PLAY" && isRequest) {
    Requests().AcceptRequest(index);
  } else if (name == "LogOut") {
    SocialManager::Instance()->Logout();
    ClearRows(false);
    SetActive(SocialLoginIcon, true);
    SetActive(Logout, false);
    SetActive(ShowRequests, false);
    loginActive = false;
  } else if (name == "SocialLoginIcon") {
    SocialManager::Instance()->Login(SocialManager::LoginType::ReadPermissions);
    // `OnFrame` watches this flag, so the login may finish on any later frame.
    loginActive = true;
    SetActive(SocialLoginIcon, false);
  } else if (name == "REFRESH") {
    SetActive(LoginAnimationObject, true);
    Requests().GetPendingRequests();
  } else if (name == "Play") {
    // A one-over match that sets the target which the innings-over screen then sends.
    game.gameMode = GameMode::MultiPlayerChallenge;
    game.numberOfOvers = kSetterOvers;
    game.teamA = Nation::India;
    game.teamB = Nation::Australia;
    MultiplayerManager& manager = Requests();
    // The manager owns the challenge, while `currentChallenge` only points at it. Replacing
    // `playing` destroys the old one, so the pointer must be set again each time.
    manager.playing = std::make_unique<Challenge>();
    manager.playing->primaryConditions.oversLimit = kSetterOvers;
    ChallengeManager::Instance()->currentChallenge = manager.playing.get();
    game.LoadLevel(Scenes::Demo);
  }
}

void MPRequestsUI::OnValueChange(ui::Toggle& toggle, bool value) {
  // The toggle being switched off is ignored, so only the one switched on sets the type.
  if (!value) return;
  GameManager& game = *GameManager::Instance();
  if (toggle.Object().name == "Batting") game.multiPlayerChallengeType = MultiplayerChallengeType::Batting;
  if (toggle.Object().name == "Bowling") game.multiPlayerChallengeType = MultiplayerChallengeType::Bowling;
}

}  // namespace taviq
