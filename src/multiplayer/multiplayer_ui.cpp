/*
 * Runs the lobby where a player signs in, picks a friend or a random opponent, and is paired for
 * an online match. MatchMaker holds the state, and each frame ShowStateOf turns that state into a
 * panel, a pop-up or the next step. Clicks and toggles mostly pass requests to MatchMaker, whose
 * answers are seen through its state or through callbacks. Once paired, the opponent slides in and
 * has his figures shown, and the line-up opens when the network has the players. If he is lost
 * first, the match client stops and the ready panel says so.
 */
#include "multiplayer/multiplayer_ui.h"

#include <array>

#include "contests/ombrel_social.h"
#include "data/player_stats.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/resource_items.h"
#include "framework/ui/ui_screen_manager.h"
#include "multiplayer/bot_client.h"
#include "multiplayer/http_web_helper.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

using MMState = MatchMaker::MMState;
using UserState = MatchMaker::UserState;

constexpr const char* kNotAvailable = "USER NOT AVAILABLE. PLEASE REFRESH AND SELECT THE USER AGAIN";
constexpr const char* kFailed = "FAILED TO PROCESS YOUR REQUEST. PLEASE REFRESH AND TRY AGAIN";
constexpr const char* kWaiting = "WAITING FOR SERVER RESPONSE?";
constexpr const char* kTesting = "PLEASE WAIT! TESTING CONNECTION ...";
constexpr const char* kNoOpponent = "FAILED TO CONNECT TO YOUR OPPONENT. PLEASE TRY AGAIN ...";
// These kinds choose the pop-up's text; another kind, such as 0, gives the waiting message.
constexpr int kInfoNotAvailable = 2;
constexpr int kInfoFailed = 3;
// WriteStats pairs these with the figures by place: wins, fours, wickets, sixes, runs. An array
// passed to it must keep this order.
constexpr std::array<const char*, 5> kStatNames{"Wins_Text", "FoursTxt", "WicketsTxt", "SixesTxt", "RunsScoredTxt"};
// The order follows ScreenType, whose value is one more than the place here: "LoginScreen" at
// place 2 is shown for the value 3.
constexpr std::array<const char*, 5> kPanelNames{"LoadingBar", "InvitesScreen", "LoginScreen", "errorScreen",
                                                 "ReadyScreen"};
constexpr const char* kLetters = "QWERTYUIOP";  // one for each digit, from 0

NetworkEventManager& Network() { return *NetworkEventManager::Instance(); }

void ShowNamed(SceneObject* root, std::string_view name, bool shown) {
  SetActive(GlobalHelper::FindChildObject(root, name), shown);
}

void SetNamedText(SceneObject* root, std::string_view name, std::string_view text) {
  ui::SetText(GlobalHelper::FindChild<ui::Text>(root, name), text);
}

/// The label inside "Rejected", which may be the object itself.
void SetRowNote(SceneObject& row, std::string_view text) {
  // A row without this object simply gets no note.
  SceneObject* note = GlobalHelper::FindChildObject(row, "Rejected");
  if (!note) return;
  note->SetActive(true);
  auto* label = note->Get<ui::Text>() ? note->Get<ui::Text>() : note->GetInChildren<ui::Text>(Inactive::Include);
  if (label) label->SetText(text);
}

}  // namespace

// ---- Life cycle

void MultiplayerUI::OnCreate() {
  MenuPage::OnCreate();
  // A panel that is not found still takes its place, so that the later ones keep matching their
  // screen values.
  for (const char* name : kPanelNames) panels.emplace_back(Find(name));
  requestPanel = Find("requestPanel");
  acceptInfo = Find("AcceptInfo");
  friendsView = Find("FriendsView");
  globalView = Find("GlobalView");
  usersContent = Find("UsersContent");
  socialInvite = Find("SocialInvite");
  selectedUser = Find("selectedUser");
  randomUserParent = Find("randomUserHolder");
  if (randomUserParent)
    for (SceneObject* picture : randomUserParent->Children()) userImagesList.emplace_back(picture);
  friendsToggle = Find<ui::Toggle>("Friends");
  globalToggle = Find<ui::Toggle>("Global");
  localIP = IPManager::GetIP(IPManager::ADDRESSFAM::IPv4).value_or("");
  // Comes last because ShowScreen goes through the panels gathered above.
  ShowScreen(ScreenType::LOADING);
}

void MultiplayerUI::OnEnable() {
  isQuitingToMM = isPlayerScreenCalled = bFirstUpdate = hasShownOpponent = isOpponentLost = false;
  // Forgetting the screen makes the next ShowScreen act even when it asks for the panel of the
  // last visit.
  currentScreen = ScreenType::NONE;
  matchMaker = MatchMaker::Instance();
  MatchMaker& maker = *matchMaker;
  // An answer given from the inbox is still on its way: the lobby takes it from there.
  const MMState state = maker.currentState;
  // A reset would throw away the answer or the pairing under way, so these two states go on as
  // they are.
  const bool isAnswering = state == MMState::ACCEPTREQUEST || state == MMState::STARTGAME;
  if (!isAnswering) maker.Reset();
  SetNamedText(&Object(), "ipAddress", "Private IP: " + localIP + "\nPublic IP: " + maker.userDetails.externalIp);
  // The game-server connection closed when the lobby was last left; an answer on its way needs it open again.
  if (isAnswering && !Network().IsRoomServerConnected()) Network().CreateSocket(maker.userDetails.serverId, {});
  if (!isAnswering) {
    // With a social sign-in and a server id the lobby goes straight to the connection; without
    // either it starts from the sign-in.
    const bool isRegistered = OmbrelSocial::Instance()->IsLoggedIn() && !maker.userDetails.serverId.empty();
    maker.SetCurrentState(isRegistered ? MMState::ROOMSERVERCONNECTION : MMState::MMLOGIN);
  }
  SetNamedText(&Object(), "oppText", "");
  // The empty braces are five zeros, which wipe the last opponent's figures.
  WriteStats(Find("opponentInfo"), {});
  ResetCarousel();
}

void MultiplayerUI::OnDisable() {
  isPlayerScreenCalled = false;
  // Only a way out to the main menu stops the client. Going on to the line-up also disables this
  // page, and there the connection must live on.
  if (isQuitingToMM) Network().StopClient(true);
  SetActive(selectedUser, false);
  animateUserImage = false;
  SetNamedText(&Object(), "oppText", "");
  // Leaving ends the global search: no invitation is accepted for a player who is not here.
  if (matchMaker) matchMaker->EndGlobalSearch();
}

void MultiplayerUI::OnFrame() {
  MenuPage::OnFrame();
  if (!matchMaker) return;
  MatchMaker& maker = *matchMaker;
  if (!bFirstUpdate && maker.currentState == MMState::MMPING) {
    UpdateItems();
    bFirstUpdate = true;
  }
  // Leaving closes the game-server connection on purpose: the lobby's last frames on the way out must not take that
  // for a lost connection, or the menus stop polling and invitations never arrive.
  const MMState state = maker.currentState;
  // Comes before the connection check, so that an opponent found lost in this frame is not
  // reported as a lost game server.
  WatchOpponent(maker);
  // The comparison relies on the order in which MMState is declared: a connection is expected only
  // in states after MMQUICKREGISTER. The error state is left out, or the loss would be reported
  // again in each frame.
  if (!isQuitingToMM && !isOpponentLost && state > MMState::MMQUICKREGISTER && state != MMState::MMNETWORKERROR &&
      !Network().IsRoomServerConnected())
    maker.ShowConnectionLost();
  // The state is read again, since the steps above may have changed it in this frame.
  if (maker.currentState == MMState::MMPING) UpdateItems();
  ShowStateOf(maker);
  if (currentScreen == ScreenType::INVITESCREEN && globalView && globalView->IsActive()) MoveCarousel();
  // ShowScreen writes the testing message only when the ready panel opens, so this text is not
  // overwritten in the next frame.
  if (currentScreen == ScreenType::READYSCREEN && (isOpponentLost || Network().curentEvent == NetEvent::DISCONNECTED)) {
    SetNamedText(&Object(), "readyMsg", kNoOpponent);
    ShowNamed(&Object(), "readyBusy", false);
  }
  // The line-up waits for both the players from the network and the full showing of the opponent,
  // whichever takes longer. The flag keeps the screen from being opened again in later frames.
  if (!isPlayerScreenCalled && Network().curentEvent == NetEvent::PLAYERS && animateUserImage &&
      userTimer >= kShowSeconds) {
    isPlayerScreenCalled = true;
    OpenScreen(UIScreenID::OnlinePlayersScreen);
  }
}

void MultiplayerUI::WatchOpponent(MatchMaker& maker) {
  // Outside a pairing the mark is dropped, so the next opponent starts afresh.
  if (maker.currentState != MMState::PLAYGAME) {
    isOpponentLost = false;
    return;
  }
  // An opponent who never answers (his invitation was stale, he met somebody else) or who backs out is no fault of the
  // game server's: the match client stops for good, which also ends the pairing, and CANCEL takes the player back.
  const NetworkEventManager& network = Network();
  // Once he is marked as lost the rest is skipped, and the client is stopped and the loss logged
  // only once.
  if (isOpponentLost || (network.curentEvent != NetEvent::DISCONNECTED && !network.isOpponentQuit)) return;
  log::Info("Lobby: the opponent {} is not to be reached",
            maker.opponentdetails ? maker.opponentdetails->displayName : "");
  isOpponentLost = true;
  Network().StopClient(true);
}

// ---- Panels

void MultiplayerUI::ShowStateOf(MatchMaker& maker) {
  // Called in each frame, so a branch must bear repeating or change the state. The busy panel
  // follows the matchmaker's flag whatever the state is.
  SetActive(requestPanel, maker.isLoading);
  // Cleared between pairings, so that OnUserFound runs for each new one.
  if (maker.currentState != MMState::PLAYGAME) hasShownOpponent = false;
  switch (maker.currentState) {
    case MMState::MMLOGINFAILED:
      return ShowScreen(ScreenType::LOGINSCREEN);
    case MMState::MMREGISTER:
    case MMState::MMQUICKREGISTER:
    case MMState::ROOMSERVERCONNECTION:
      return ShowScreen(ScreenType::LOADING);
    case MMState::MMPING:
    case MMState::MMFRIENDS:
    case MMState::MMGLOBAL:
      EnableAcceptInfoScreen(false, 0);
      return ShowScreen(ScreenType::INVITESCREEN);
    case MMState::MMNETWORKERROR:
      return ShowScreen(ScreenType::ERRORSCREEN);
    case MMState::STARTGAME:
      EnableAcceptInfoScreen(false, 0);
      if (!maker.opponentdetails) return ShowScreen(ScreenType::ERRORSCREEN);
      // A client that starts hands over to OnStartGame; one that does not sends the player back to
      // the list.
      if (OnConnect(maker.opponentdetails->serverId)) return maker.OnStartGame();
      return maker.SetCurrentState(MMState::MMPING);
    case MMState::PLAYGAME:
      // The first frame of a pairing lays out the opponent, the following ones animate him, and
      // when his time is up the ready panel takes over.
      if (!std::exchange(hasShownOpponent, true)) return OnUserFound();
      if (!AnimateUserImage()) ShowScreen(ScreenType::READYSCREEN);
      return;
    // The pop-up lies over the current panel, which is not changed. It goes when a list state
    // returns or the player closes it.
    case MMState::USEROCCUPIED:
      return EnableAcceptInfoScreen(true, kInfoNotAvailable);
    case MMState::REQUESTFAILED:
      return EnableAcceptInfoScreen(true, kInfoFailed);
    default:
      return;
  }
}

void MultiplayerUI::ShowScreen(ScreenType screen) {
  // ShowStateOf asks for the same panel frame after frame. Without this return the invite panel
  // would fetch its users in each of them, and the ready message would be reset.
  if (screen == currentScreen) return;
  currentScreen = screen;
  for (size_t i = 0; i < panels.size(); ++i) SetActive(panels[i], static_cast<int>(i) + 1 == ToInt(screen));
  if (screen == ScreenType::INVITESCREEN) RefreshUsers();
  if (screen == ScreenType::READYSCREEN) {
    SetNamedText(&Object(), "readyMsg", kTesting);
    ShowNamed(&Object(), "readyBusy", true);
  }
  // A sign-in that is made already is not offered again.
  if (screen == ScreenType::LOGINSCREEN) ShowNamed(&Object(), "gamesServiceSignIn", !IsSignedInToGames());
}

void MultiplayerUI::EnableAcceptInfoScreen(bool shown, int kind) {
  // Hiding what is hidden is skipped, but showing again goes through, because the text may have to
  // change from waiting to a failure.
  if (!acceptInfo || (acceptInfo->ActiveSelf() == shown && !shown)) return;
  acceptInfo->SetActive(shown);
  ShowNamed(acceptInfo, "AccptFailedbtn", true);
  const char* text = kind == kInfoNotAvailable ? kNotAvailable : kind == kInfoFailed ? kFailed : kWaiting;
  SetNamedText(acceptInfo, "acceptMsg", text);
}

// ---- Searches and rows

void MultiplayerUI::RefreshUsers() {
  if (!matchMaker) return;
  SetNamedText(&Object(), "myId", "ID: " + matchMaker->userDetails.displayName);
  SetNamedText(&Object(), "ipAddress", "Private IP: " + localIP + "\nPublic IP: " + matchMaker->userDetails.externalIp);
  SetActive(selectedUser, false);
  // Set silently, so that OnValueChange does not load the list before the friends have been read.
  if (friendsToggle) friendsToggle->SetOnSilently(true);
  SetActive(socialInvite, true);
  ResetCarousel();
  // Friends who have joined since the registration are read first.
  matchMaker->RefreshSocialFriends([self = Ref<MultiplayerUI>(this)] {
    // The player may have turned to the global list while the friends were read; he is not pulled
    // back.
    if (self && self->friendsToggle && self->friendsToggle->IsOn()) self->ShowUsers(true);
  });
}

void MultiplayerUI::ShowUsers(bool friends) {
  if (!matchMaker) return;
  MatchMaker& maker = *matchMaker;
  // The old rows go before the new list is asked for, so the two never stand together.
  if (usersContent) ClearRows(*usersContent);
  ShowNamed(&Object(), "NoFriends", false);
  SetActive(friendsView, friends);
  SetActive(globalView, !friends);
  const auto onList = [self = Ref<MultiplayerUI>(this)](bool ok) {
    if (self) self->OnUserUpdated(ok);
  };
  if (friends) {
    // Random opponents are allowed only while the global view is chosen.
    maker.allowRandowUser = false;
    return maker.GetFriendsList(onList);
  }
  maker.allowRandowUser = true;
  SetNamedText(&Object(), "userText", maker.userDetails.displayName);
  const PlayerStats& career = *PlayerStats::Instance();
  // In the order of kStatNames.
  WriteStats(Find("UserInfo"), {career.totalNoOfWins, career.totalNoOfFours, career.totalNoOfWickets,
                                career.totalNoOfSixes, career.totalNoOfRuns});
  maker.GetGlobalList(onList);
  if (auto* own = Find<ui::Image>("UserImage")) own->texture = maker.profilePic ? maker.profilePic : defaultProfilePic;
}

// What is done depends on the view that is open when the answer comes. The global view starts the
// automatic requests and gets no rows; the friends view gets a row for each user.
void MultiplayerUI::OnUserUpdated(bool ok) {
  MatchMaker& maker = *matchMaker;
  if (ok && globalView && globalView->ActiveSelf()) maker.StartAutoSendRequest(true);
  if (ok && friendsView && friendsView->ActiveSelf() && userTemplate && usersContent) {
    for (const MatchMaker::UserDetails& user : maker.usersList) {
      // The row is named with the user's server id: UpdateItems matches requests by that name, and
      // RowId reads it back as a number on a click.
      SceneObject& row = AddRow(*userTemplate, *usersContent, user.serverId);
      SetNamedText(&row, "Name", user.displayName);
      ShowPicture(GlobalHelper::FindChild<ui::Image>(row, "ProfilePic"), user.profilePicData);
      ShowNamed(&row, "Accept", false);
      ShowNamed(&row, "Reject", false);
      ShowNamed(&row, "Rejected", false);
      ShowNamed(&row, "SendBtn", true);
      if (user.userState == UserState::OFFLINE) {
        ShowNamed(&row, "SendBtn", false);
        SetRowNote(row, "Offline");
      }
    }
  }
  // Shown only after a successful reply with an empty list, so a failed fetch does not claim that
  // there are no friends.
  ShowNamed(&Object(), "NoFriends", ok && friendsView && friendsView->ActiveSelf() && maker.usersList.empty());
  // Runs after a failed fetch too.
  maker.PingServer();
}

// Each pass puts a row back to its plain look and then lays the requests over it, so a request
// that has gone from both lists leaves no trace. Sent requests come last: for a user in both
// lists, their note is the one that stays.
void MultiplayerUI::UpdateItems() {
  if (!usersContent || !matchMaker) return;
  const MatchMaker& maker = *matchMaker;
  for (SceneObject* row : usersContent->Children()) {
    // A cleared row can still be among the children while its removal is pending.
    if (row->IsBeingDestroyed()) continue;
    // A row with this name skips the return to the plain look.
    if (row->name != "-1") {
      ShowNamed(row, "Accept", false);
      ShowNamed(row, "Reject", false);
      ShowNamed(row, "Rejected", false);
      ShowNamed(row, "SendBtn", true);
    }
    for (const MatchMaker::UserDetails& received : maker.receivedDetails) {
      if (received.serverId != row->name) continue;
      ShowNamed(row, "SendBtn", false);
      if (received.userState == UserState::ACCEPT) {
        ShowNamed(row, "Accept", true);
        ShowNamed(row, "Reject", true);
      } else if (received.userState == UserState::REJECT) {
        SetRowNote(*row, "REJECTED");
      }
    }
    for (const MatchMaker::UserDetails& sent : maker.sentDetails) {
      if (sent.serverId != row->name) continue;
      ShowNamed(row, "SendBtn", false);
      SetRowNote(*row, sent.userState == UserState::REJECT ? "REJECTED" : "WAITING");
    }
  }
}

// A text that yields no picture gives the default one.
void MultiplayerUI::ShowPicture(ui::Image* image, const std::string& pictureText) const {
  if (!image) return;
  const TexturePtr picture = MatchMaker::CreateDisplayPic({0.5f, 0.5f}, pictureText);
  image->texture = picture ? picture : defaultProfilePic;
}

void MultiplayerUI::WriteStats(SceneObject* row, const std::array<int, 5>& figures) const {
  for (size_t i = 0; i < kStatNames.size(); ++i) SetNamedText(row, kStatNames[i], std::to_string(figures[i]));
}

// ---- The opponent

void MultiplayerUI::OnUserFound() {
  // The global view serves as the stage for both kinds of pairing. Its toggle is set silently,
  // since a real change would start a new search.
  const MatchMaker& maker = *matchMaker;
  // Both players see the one against the other, whichever search found him.
  SetActive(friendsView, false);
  SetActive(globalView, true);
  SetActive(socialInvite, false);
  if (globalToggle) globalToggle->SetOnSilently(true);
  SetNamedText(&Object(), "userText", maker.userDetails.displayName);
  if (auto* own = Find<ui::Image>("UserImage")) own->texture = maker.profilePic ? maker.profilePic : defaultProfilePic;
  SetActive(selectedUser, true);
  SetActive(randomUserParent, false);  // the search is over
  animateUserImage = true;
  userTimer = 0;  // each opponent slides in, and has his figures shown
  auto* picture = selectedUser ? selectedUser->GetInChildren<ui::Image>(Inactive::Include) : nullptr;
  if (maker.IsBot()) {
    const ResourceItems* items = ResourceItems::Instance();
    // A bot has no picture text; his image is chosen by the index of his name. An index outside
    // the images leaves the picture as it was.
    const int index = BotClient::NameIndex;
    if (picture && items && index >= 0 && index < std::ssize(items->botImages))
      picture->texture = items->botImages[static_cast<size_t>(index)];
  } else if (maker.opponentdetails) {
    ShowPicture(picture, maker.opponentdetails->profilePicData);
  }
  SetNamedText(&Object(), "oppText", maker.opponentdetails ? maker.opponentdetails->displayName : "");
}

bool MultiplayerUI::AnimateUserImage() {
  // The timer goes on counting after the showing ends, and OnFrame compares it with the same limit
  // before opening the line-up.
  userTimer += time::RealDelta();
  if (userTimer >= kShowSeconds) return false;
  if (auto* rect = selectedUser ? selectedUser->Get<ui::Rect>() : nullptr) {
    const float height = rect->Height();
    // The picture starts its own height below its place and ends at 0. With a height of 200, half
    // of kSlideSeconds gives a progress of 0.5 and a position of -100; the cap at 1 keeps it from
    // rising further.
    const float progress = std::min(userTimer / kSlideSeconds, 1.0f);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -height * (1 - progress)});
  }
  // Written again in each frame, as the opponent's figures may come while he is being shown.
  WriteStats(Find("opponentInfo"), Network().opponentStats);
  return true;
}

void MultiplayerUI::ResetCarousel() {
  scrollLength = kScrollStart;
  SetActive(randomUserParent, true);
  if (auto* rect = randomUserParent ? randomUserParent->Get<ui::Rect>() : nullptr)
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, 0});
  // Stacks the pictures downwards from 0: three with a height of 100 stand at 0, -100 and -200.
  float below = 0;
  for (SceneObject* picture : userImagesList) {
    auto* rect = picture ? picture->Get<ui::Rect>() : nullptr;
    if (!rect) continue;
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -below});
    below += rect->Height();
  }
}

// Moves the holder up and leaves the pictures fixed within it, apart from one that has left at the
// top. With pictures at 0, -100 and -200, each 100 high, a holder at 100 puts the first one's top
// at 100, so it moves to -300 and the column goes on without a gap.
void MultiplayerUI::MoveCarousel() {
  auto* holder = randomUserParent ? randomUserParent->Get<ui::Rect>() : nullptr;
  if (!holder) return;
  const float rise = kCarouselSpeed * time::RealDelta();
  holder->SetAnchoredPosition(holder->AnchoredPosition() + Vec2(0, rise));
  // A picture that has risen out of the window goes to the back of the queue, below the others.
  for (SceneObject* picture : userImagesList) {
    auto* rect = picture ? picture->Get<ui::Rect>() : nullptr;
    if (!rect) continue;
    const float top = holder->AnchoredPosition().y + rect->AnchoredPosition().y;
    if (top < rect->Height()) continue;
    // The search covers the whole list, since after the first round the lowest picture is no
    // longer the last one in it.
    float lowest = rect->AnchoredPosition().y;
    for (SceneObject* other : userImagesList)
      if (auto* otherRect = other ? other->Get<ui::Rect>() : nullptr)
        lowest = std::min(lowest, otherRect->AnchoredPosition().y);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, lowest - rect->Height()});
    scrollLength += rect->Height();
  }
}

// ---- Input

int MultiplayerUI::RowId(const SceneObject& button) {
  // The row is named with the user's id; the button may sit deeper in it.
  for (const SceneObject* node = button.Parent(); node; node = node->Parent())
    if (const std::optional<int> id = ParseInt(node->name)) return *id;
  return 0;
}

void MultiplayerUI::OnClick(ui::Button& button) {
  MenuPage::OnClick(button);
  if (!matchMaker) return;
  MatchMaker& maker = *matchMaker;
  const std::string& name = button.Object().name;
  if (name == "refreshBtn") {
    ShowScreen(ScreenType::INVITESCREEN);
    RefreshUsers();
  } else if (name == "okBtn") {
    maker.RetryCurrentState();
  } else if (name == "Accept" || name == "Reject") {
    // The waiting text is up before the request goes out. The state that follows either hides it
    // or replaces it with a failure.
    EnableAcceptInfoScreen(true, 0);
    maker.RespondToRequest(RowId(button.Object()), name == "Accept");
  } else if (name == "SendBtn") {
    EnableAcceptInfoScreen(true, 0);
    maker.JoinRequest(RowId(button.Object()));
  } else if (name == "AccptFailedbtn") {
    EnableAcceptInfoScreen(false, 0);
    // Closing the pop-up is not enough: while the state stays at a failure, ShowStateOf would open
    // it again in the next frame.
    maker.SetCurrentState(MMState::MMPING);
  } else if (name == "quitBtn") {
    // Ends the pairing but stays in the lobby, which starts over from the sign-in state.
    Network().StopClient(true);
    isQuitingToMM = false;
    maker.SetCurrentState(MMState::MMLOGIN);
  } else if (name == "gamesServiceSignIn") {
    if (OmbrelGames* games = OmbrelGames::Instance())
      games->Activate([self = Ref<MultiplayerUI>(this)](bool ok) {
        if (self) self->OnGamesServiceLogin(ok);
      });
  } else if (name == "socialSignIn") {
    OmbrelSocial::Instance()->CallSocialLogin([self = Ref<MultiplayerUI>(this)](bool ok) {
      if (self) self->OnSocialLogin(ok);
    });
  } else if (name == "SocialInvite") {
    OmbrelSocial::Instance()->SocialInvite();
  } else if (name == "back" || name == "noBtn" || name == "loginBack" || name == "logOutBtn") {
    // These buttons, "logOutBtn" included, lead to the main menu and keep the social sign-in.
    OnLogOut(false, true);
  }
}

void MultiplayerUI::OnValueChange(ui::Toggle& toggle, bool value) {
  // A toggle that goes off reports here too; only the one turned on may act, or a change of tab
  // would load both lists.
  if (!value || !matchMaker) return;
  const std::string& name = toggle.Object().name;
  if (name == "Friends") {
    ShowUsers(true);
    SetActive(socialInvite, true);
  } else if (name == "Global") {
    ShowUsers(false);
    // A toggle named with a number stands for a user, and turning it on asks him for a match.
    SetActive(socialInvite, false);
  } else if (const std::optional<int> id = ParseInt(name)) {
    matchMaker->JoinRequest(*id);
  }
}

// A failed sign-in changes nothing, so the login panel stays for another try.
void MultiplayerUI::OnGamesServiceLogin(bool ok) {
  if (ok && matchMaker) matchMaker->OnLoginSuccessful();
}

void MultiplayerUI::OnSocialLogin(bool ok) {
  if (ok && matchMaker) matchMaker->OnLoginSuccessful();
}

void MultiplayerUI::OnLogOut(bool socialLogout, bool quitToMenu) {
  if (socialLogout) OmbrelSocial::Instance()->LogOut();
  // Set before the screen changes, because OnDisable reads it to decide whether the client is
  // stopped, and OnFrame to overlook the closing connection.
  isQuitingToMM = quitToMenu;
  if (quitToMenu) OpenScreen(UIScreenID::MainMenu);
}

bool MultiplayerUI::OnConnect(const std::string& userId) { return Network().StartClient(userId); }

void MultiplayerUI::StepBack() {
  // The first step back closes the pop-up only; the next one leaves the lobby.
  if (acceptInfo && acceptInfo->ActiveSelf()) return EnableAcceptInfoScreen(false, 0);
  OnLogOut(false, true);
}

// Writes each part's digits from the last to the first as letters: 192 gives 2, 9, 1 and so "EPW".
// Parts that are 0 or no number add nothing, and no mark is left between parts.
std::string MultiplayerUI::EncryptIP(const std::string& address) {
  std::string code;
  for (const std::string& part : Split(address, '.')) {
    const std::optional<int> number = ParseInt(part);
    if (!number || *number <= 0) continue;
    for (int rest = *number; rest > 0; rest /= 10) code += kLetters[rest % 10];
  }
  return code;
}

}  // namespace taviq
