/*
 * Finds an opponent by running a state machine against the match-making service. SetCurrentState
 * enters a state, which mostly sends a request, and the reply's handler chooses the next one:
 * login, registration, connection to the game server, then repeated polls. Searches, invitations
 * and answers branch off from there, until opponentdetails is filled and the state is STARTGAME.
 * Replies come later than the state that asked, so many handlers test currentState first. OnFrame
 * drives the polls, the wait after a lost connection and the computer opponent.
 */
#include "multiplayer/match_maker.h"

#include "contests/ombrel_server_link.h"
#include "contests/ombrel_social.h"
#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/net/http.h"
#include "engine/storage/prefs.h"
#include "framework/game_mode.h"
#include "framework/online_links.h"
#include "multiplayer/bot_client.h"
#include "multiplayer/http_web_helper.h"
#include "multiplayer/network_event_manager.h"
#include "multiplayer/picture_text.h"

namespace taviq {
namespace {

using MMState = MatchMaker::MMState;
using UserState = MatchMaker::UserState;

constexpr const char* kVersion = "5";
// Values of acceptStatus, in the answers sent as well as in the entries read. An entry without a
// status is read as 0, which is neither.
constexpr int kAccepted = 1;
constexpr int kRefused = 2;
// Values of failCode when the service turns down an acceptance.
constexpr int kUserOccupied = 1;
constexpr int kRequestFailed = 2;
/// Poll replies of a global search that found nobody, before the computer opponent comes: it comes with the next.
constexpr int kPollsBeforeBot = 5;

/// A JSON number, or a text of decimal digits.
std::optional<int> ReadInt(const Json& value) {
  if (value.IsNumber()) return value.Int();
  if (value.IsString()) return ParseInt(value.String());
  return std::nullopt;
}

OmbrelSocial& Social() { return *OmbrelSocial::Instance(); }

}  // namespace

// Only the user id is required, and a port that cannot be read becomes the default one. The
// picture is not filled in; callers that need it take it from the entry or from the users already
// listed.
std::optional<MatchMaker::UserDetails> ReadUserEntry(const Json& entry, UserState state) {
  if (!entry.IsObject() || !entry.Has("userId") || entry["userId"].String().empty()) {
    log::Info("Match making: an entry without a user id is skipped: {}", entry.Dump());
    return std::nullopt;
  }
  MatchMaker::UserDetails user;
  user.serverId = entry["userId"].String();
  user.displayName = entry["displayName"].String();
  user.externalIp = entry["publicIp"].String();
  user.localIp = entry["privateIp"].String();
  user.socialId = entry["socialId"].String();
  user.portNumber = ReadInt(entry["portNum"]).value_or(MatchMaker::kDefaultPort);
  user.userState = state;
  return user;
}

MatchMaker::MatchMaker()
    : botClient(std::make_unique<BotClient>()), reconnectWait(OmbrelServerLink::kFirstRetrySeconds) {}
// Defined here because BotClient has to be a complete type where its unique_ptr is destroyed.
MatchMaker::~MatchMaker() = default;

// ---- Life cycle

void MatchMaker::OnCreate() {
  // A second instance removes its whole object, and the first one lives on across scenes. OnStart
  // repeats the test so that the extra one does not log in.
  if (Instance() != this) {
    Object().Destroy();
    return;
  }
  SetDoNotDestroyOnLoad(true);
  rootUrl = MatchMakingRoot();
  web = Object().GetOrAdd<HttpWebHelper>();
}

void MatchMaker::OnStart() {
  if (Instance() != this) return;
  // The picture saved by an earlier session serves until a full registration downloads a new one.
  userDetails.profilePicData = prefs::GetString(profileKey);
  SetCurrentState(MMState::MMLOGIN);
}

void MatchMaker::OnFrame() {
  // Real time, so polling and reconnecting do not slow down with the game's scaled time.
  timer += time::RealDelta();
  if (currentState == MMState::MMNETWORKERROR) WaitToReconnect(time::RealDelta());
  if (IsBot() && botClient) botClient->Step();
  const float period = IsMode(GameMode::MultiPlayer) ? pingTime : offlinePing;
  if (timer <= period) return;
  // Starts over in every state, so the first repeat after a return to MMPING can come sooner than
  // a full period.
  timer = 0;
  if (retry && currentState == MMState::MMPING) SetCurrentState(MMState::MMPING);
}

void MatchMaker::WaitToReconnect(float seconds) {
  reconnectTimer += seconds;
  if (reconnectTimer < reconnectWait) return;
  log::Info("Match making: logging in again after {:.0f} s", reconnectWait);
  reconnectTimer = 0;
  // Doubles with each attempt up to the limit: the second wait is twice the first, the third four
  // times. A successful connection sets it back.
  reconnectWait = std::min(2 * reconnectWait, OmbrelServerLink::kLongestRetrySeconds);
  // Set before the login starts, since OnRoomServerConnection reads it to tell a server that is
  // still away from a refused login.
  isReconnecting = true;
  SetCurrentState(MMState::MMLOGIN);
}

// ---- States

void MatchMaker::SetCurrentState(MMState state) {
  std::optional<MMState> next = state;
  // Enter returns a state that has to follow at once, so this loops where it would otherwise
  // recurse: MMLOGIN, for example, leads directly to MMREGISTER. The state is stored before Enter
  // runs because the code called from there reads it.
  while (next) {
    isLoading = false;
    currentState = *next;
    next = Enter(*next);
  }
}

// Changes the state without entering it, so no request is sent. It suits states that merely report
// something, such as STARTGAME or REQUESTFAILED.
void MatchMaker::SetState(MMState state) {
  isLoading = false;
  currentState = state;
}

std::string MatchMaker::Query(const std::string& path) const { return rootUrl + path; }

void MatchMaker::Get(const std::string& path, std::function<void(bool, const std::string&)> callback) {
  if (web) web->Get(Query(path), std::move(callback));
}

std::optional<MMState> MatchMaker::Enter(MMState state) {
  const std::string& ownId = userDetails.serverId;
  const std::string other = std::to_string(opponetId);
  switch (state) {
    case MMState::MMLOGIN:
      sentDetails.clear();
      receivedDetails.clear();
      if (!LoginCheck()) return MMState::MMLOGINFAILED;
      // An id from an earlier registration allows the quick way, which skips the name, the friends
      // and the picture.
      return ownId.empty() ? MMState::MMREGISTER : MMState::MMQUICKREGISTER;
    case MMState::MMREGISTER:
      FullRegistration();
      break;
    case MMState::MMQUICKREGISTER:
      Register();
      break;
    case MMState::MMPING:
      // Entering MMPING again while already in it is how the next poll is sent.
      Get("/GetJoinRequests?userId=" + ownId, [this](bool ok, const std::string& text) { OnPollReply(ok, text); });
      break;
    case MMState::MMFRIENDS: {
      isFriends = true;
      std::vector<std::string> ids;
      for (const SocialUserDetails& person : socialids) ids.push_back(person.id);
      // No friends are written as "-1", because an empty list is what the global search below
      // sends.
      const std::string friendIds = ids.empty() ? "-1" : Join(ids, ",");
      isLoading = true;
      Get("/GetServers?userId=" + ownId + "&&friendIds=" + friendIds,
          [this](bool ok, const std::string& text) { OnListReply(true, ok, text); });
      break;
    }
    case MMState::MMGLOBAL:
      isFriends = false;
      isLoading = true;
      Get("/GetServers?userId=" + ownId + "&&friendIds=",
          [this](bool ok, const std::string& text) { OnListReply(false, ok, text); });
      break;
    case MMState::JOINREQUEST:
      Get("/JoinGame?userId=" + ownId + "&&hostUserId=" + other,
          [this](bool ok, const std::string& text) { OnJoinReply(ok, text); });
      break;
    case MMState::LOGOUT:
      if (ownId.empty()) return MMState::MMNONE;
      // The player counts as logged out whatever the service replies, even when the request fails.
      Get("/Logout?userId=" + ownId, [this](bool, const std::string&) { SetState(MMState::MMLOGINFAILED); });
      break;
    case MMState::REJECTREQUEST:
    case MMState::ACCEPTREQUEST: {
      const bool accepting = state == MMState::ACCEPTREQUEST;
      // If player 12 accepts the invitation of user 34, this sends userId 12, clientUserId 34 and
      // acceptStatus 1; a refusal sends 2.
      Get("/RespondToJoinRequest?userId=" + ownId + "&&clientUserId=" + other +
              "&&acceptStatus=" + std::to_string(accepting ? kAccepted : kRefused),
          [this, accepting](bool ok, const std::string& text) { OnAnswerReply(accepting, ok, text); });
      break;
    }
    case MMState::ROOMSERVERCONNECTION: {
      const bool isOpening =
          NetworkEventManager::Instance()->CreateSocket(ownId, [self = Ref<MatchMaker>(this)](bool connected) {
            // The outcome can come after this object is gone or another state was entered; then it
            // is ignored.
            if (self && self->currentState == MMState::ROOMSERVERCONNECTION) self->OnRoomServerConnection(connected);
          });
      if (!isOpening) SetState(MMState::MMLOGINFAILED);
      break;
    }
    default:
      break;
  }
  return std::nullopt;
}

void MatchMaker::OnRoomServerConnection(bool connected) {
  if (connected) {
    // The next lost connection begins with the short wait again.
    reconnectWait = OmbrelServerLink::kFirstRetrySeconds;
    isReconnecting = false;
    return SetCurrentState(MMState::MMPING);
  }
  // A game server that is still away after a lost connection is waited for again, not taken for a refused login.
  if (std::exchange(isReconnecting, false)) return ShowConnectionLost();
  SetState(MMState::MMLOGINFAILED);
}

// Fills in what the registration sends. A device without an IPv4 address registers with an empty
// one, but without a social login there is no registration.
bool MatchMaker::LoginCheck() {
  if (!Social().IsLoggedIn()) return false;
  userDetails.localIp = IPManager::GetIP(IPManager::ADDRESSFAM::IPv4).value_or("");
  userDetails.socialId = Social().GetSocialId();
  userDetails.profilePicUrl = Social().GetImageURl();
  return true;
}

// ---- Registration

void MatchMaker::FullRegistration() {
  // The name has to arrive before the friends list is asked for. Both steps test the state again,
  // so a chain that was overtaken by another state ends without registering.
  Social().GetUserDetails([self = Ref<MatchMaker>(this)](const std::string& name) {
    if (!self || self->currentState != MMState::MMREGISTER) return;
    self->userDetails.displayName = name;
    Social().GetSocialFriendsList([self](const std::string& friends) {
      if (self && self->currentState == MMState::MMREGISTER) self->OnFriendsListReceived(friends);
    });
  });
}

// Replaces the known friends and tells whether the list could be read. An empty "data" array
// counts as read and gives no friends; a reply without the array gives false, with the old friends
// already cleared.
bool MatchMaker::ReadSocialFriends(const std::string& friends) {
  socialids.clear();
  const Json list = Json::Parse(friends);
  for (const Json& person : list["data"].Items()) {
    const std::string id = person["id"].String();
    if (id.empty()) {
      log::Info("Match making: a friend without an id is skipped");
      continue;
    }
    socialids.push_back({.id = id, .name = person["name"].String(), .profilePicUrl = Social().GetImageUrlByID(id)});
  }
  return list["data"].IsArray();
}

void MatchMaker::OnFriendsListReceived(const std::string& friends) {
  // Registering with no friends still lets the player search everybody and meet the computer opponent.
  if (!ReadSocialFriends(friends))
    log::Info("Match making: the friends list cannot be read; registering with no friends");
  StartRoutine(DownloadProfilePicture());
}

void MatchMaker::RefreshSocialFriends(std::function<void()> then) {
  Social().GetSocialFriendsList([self = Ref<MatchMaker>(this), then = std::move(then)](const std::string& friends) {
    if (!self) return;
    // A list that cannot be read now keeps the friends known already.
    const std::vector<SocialUserDetails> known = self->socialids;
    if (!self->ReadSocialFriends(friends)) self->socialids = known;
    if (then) then();
  });
}

Routine MatchMaker::DownloadProfilePicture() {
  const http::Request request = http::Get(userDetails.profilePicUrl);
  co_await request.Finished();
  // The download takes time, and a state entered meanwhile must not be overrun by a late
  // registration.
  if (currentState != MMState::MMREGISTER) co_return;
  if (!request.Arrived()) {
    log::Warn("Match making: the profile picture cannot be downloaded: {}", request.Error());
    ShowNetworkError();
    co_return;
  }
  // An answer with an error status or an undecodable picture does not stop the registration; it
  // goes on with the picture data held before.
  if (const std::optional<Bitmap> picture = request.Ok() ? Bitmap::Decode(request.Body()) : std::nullopt) {
    userDetails.profilePicData = picture_text::Encode(*picture);
    profilePic = CreateDisplayPic({0.5f, 0.5f}, userDetails.profilePicData);
    prefs::SetString(profileKey, userDetails.profilePicData);
  }
  Register();
}

void MatchMaker::Register() {
  userDetails.portNumber = kDefaultPort;
  sentDetails.clear();
  receivedDetails.clear();
  // The picture goes along only with a full registration; the quick one sends an empty text in its
  // place.
  const http::Fields form{
      {"uniqueId", application::DeviceId()},
      {"displayName", userDetails.displayName},
      {"privateIp", userDetails.localIp},
      {"socialId", userDetails.socialId},
      {"portNum", std::to_string(userDetails.portNumber)},
      {"currentVersion", kVersion},
      {"minVersion", kVersion},
      {"imageString", currentState == MMState::MMREGISTER ? userDetails.profilePicData : ""},
  };
  if (web)
    web->Post(Query("/RegisterUser"), form, [this](bool ok, const std::string& text) { OnRegisterReply(ok, text); });
}

void MatchMaker::OnRegisterReply(bool ok, const std::string& text) {
  if (currentState != MMState::MMREGISTER && currentState != MMState::MMQUICKREGISTER) return;
  const Json reply = Json::Parse(text);
  // The id may come as 42 or "42" and is kept as the text "42" for the later queries. An answer
  // without a usable id is treated like a failed connection.
  const std::optional<int> id = ok ? ReadInt(reply["userId"]) : std::nullopt;
  if (!id) {
    log::Warn("Match making: the registration failed: {}", text);
    return ShowNetworkError();
  }
  userDetails.externalIp = reply["publicIp"].String();
  userDetails.serverId = std::to_string(*id);
  userDetails.userState = UserState::ONLINE;
  SetCurrentState(MMState::ROOMSERVERCONNECTION);
}

// ---- Polls

void MatchMaker::PingServer() {
  if (!userDetails.serverId.empty()) SetCurrentState(MMState::MMPING);
}

// Once a match is starting or being played the opponent is fixed.
bool MatchMaker::CanChooseOpponent() const {
  // A reply still in flight when the opponent was chosen must not choose again.
  return currentState != MMState::STARTGAME && currentState != MMState::PLAYGAME;
}

void MatchMaker::OnPollReply(bool ok, const std::string& text) {
  if (!ok) return OnError();
  const Json reply = Json::Parse(text);
  if (reply.IsObject()) {
    ReadSent(reply["sent"]);
    ReadReceived(reply["received"]);
  } else {
    log::Info("Match making: a poll reply cannot be read");
  }
  // The two calls above may have chosen an opponent or begun to accept an invitation, which leaves
  // MMPING; the computer must not step in then.
  if (!allowRandowUser || currentState != MMState::MMPING) return;
  // With the count at 0, six replies raise it to 6 and the seventh finds it above 5 and brings the
  // computer. Unreadable replies count too, failed requests do not.
  if (pingCount > kPollsBeforeBot) return ChooseBot();
  ++pingCount;
}

void MatchMaker::ReadSent(const Json& sent) {
  if (!sent.IsArray()) return log::Info("Match making: a poll reply has no list of sent invitations");
  // Cleared only after the check, so an unreadable reply keeps the list of the last poll.
  sentDetails.clear();
  for (const Json& entry : sent.Items()) {
    std::optional<UserDetails> user = ReadUserEntry(entry, UserState::WAITING);
    if (!user) continue;
    const int status = ReadInt(entry["acceptStatus"]).value_or(0);
    if (status == kRefused) user->userState = UserState::REJECT;
    if (status == kAccepted) {
      user->userState = UserState::ACCEPT;
      // The first accepted invitation wins: SetState below makes this test false for the entries
      // after it.
      if (CanChooseOpponent()) {
        // Poll entries are read without a picture, so it comes from the list that the search
        // filled.
        user->profilePicData = GetUserProfilePicDataById(user->serverId);
        opponentdetails = *user;
        NetworkEventManager::Instance()->SetRandomStadium();
        SetState(MMState::STARTGAME);
      }
    }
    sentDetails.push_back(*user);
  }
}

// Returns true when it has accepted an invitation by itself; the remaining entries are then left
// unread.
bool MatchMaker::ReadReceived(const Json& received) {
  if (!received.IsArray()) {
    log::Info("Match making: a poll reply has no list of received invitations");
    return false;
  }
  receivedDetails.clear();
  for (const Json& entry : received.Items()) {
    std::optional<UserDetails> user = ReadUserEntry(entry, UserState::ACCEPT);
    if (!user) continue;
    const bool isOpen = ReadInt(entry["acceptStatus"]).value_or(0) != kRefused;
    if (!isOpen) user->userState = UserState::REJECT;
    // Stored before the answer below, because RespondToRequest looks the user up in this list.
    receivedDetails.push_back(*user);
    // A player who searches for anybody takes the first open invitation without being asked.
    if (isOpen && allowRandowUser && currentState == MMState::MMPING) {
      RespondToRequest(ParseInt(user->serverId).value_or(0), true);
      return true;
    }
    // The service lists an invitation again with each poll, so the remembered ids keep it from
    // being announced twice.
    if (isOpen && !Includes(previousInvitaionsList, user->serverId) && !invitesList.contains(user->serverId)) {
      previousInvitaionsList.push_back(user->serverId);
      invitesList[user->serverId] = user->displayName + kInvitationNote;
    }
    if (user->serverId == std::to_string(opponetId) && CanChooseOpponent()) opponentdetails = *user;
  }
  return false;
}

void MatchMaker::ChooseBot() {
  if (!botClient) return;
  // The marker id in these details is what IsBot recognises, and with it OnFrame starts to step
  // the computer opponent.
  opponentdetails = botClient->GetUser();
  // The invitations that the search sent are no longer meant: a player who accepted one now would wait on nobody.
  ClearRequests();
  SetState(MMState::STARTGAME);
}

// Leaves the state as it is. It allows repeated polls and restarts the timer, so the next one
// comes a full period later.
void MatchMaker::OnError() {
  retry = true;
  timer = 0;
}

// ---- Searches

void MatchMaker::GetFriendsList(ListCallback callback) {
  pingCount = numInvitationsSent = 0;
  friendsCallback = std::move(callback);
  // Dropping the other search's callback keeps it from being called for a list it did not ask for.
  globalCallback = {};
  usersList.clear();
  // No error has occurred here; the call switches the repeated polls on for the time after the
  // list.
  OnError();
  SetCurrentState(MMState::MMFRIENDS);
}

void MatchMaker::GetGlobalList(ListCallback callback) {
  pingCount = numInvitationsSent = 0;
  globalCallback = std::move(callback);
  friendsCallback = {};
  usersList.clear();
  OnError();
  SetCurrentState(MMState::MMGLOBAL);
}

void MatchMaker::OnListReply(bool isFriendsList, bool ok, const std::string& text) {
  // A late reply to a search that was replaced or left is dropped.
  if (isFriendsList != isFriends) return;
  if (currentState != (isFriendsList ? MMState::MMFRIENDS : MMState::MMGLOBAL)) return;
  isLoading = false;
  const Json list = Json::Parse(text);
  if (!ok || !list.IsArray()) {
    // An unreadable list is no reason to stop: the polls go on, and a global search still meets the computer.
    if (ok) log::Info("Match making: a list of users cannot be read");
    return SetCurrentState(MMState::MMPING);
  }
  MergeList(list);
  if (isFriendsList) AddSocialFriends();
  ListCallback& pending = isFriendsList ? friendsCallback : globalCallback;
  // Emptied before it is called, so the callback runs once and may start a new search whose own
  // callback is not lost.
  if (const ListCallback callback = std::exchange(pending, {})) callback(true);
}

void MatchMaker::MergeList(const Json& list) {
  for (const Json& entry : list.Items()) {
    std::optional<UserDetails> user = ReadUserEntry(entry, UserState::ONLINE);
    if (!user) continue;
    const int index = IsUserExists(user->serverId);
    // A user already listed is only marked online again and keeps his details and picture.
    if (index >= 0) {
      usersList[static_cast<size_t>(index)].userState = UserState::ONLINE;
      continue;
    }
    user->profilePicData = entry["imageString"].String();
    user->externalIp.clear();
    user->localIp.clear();
    usersList.push_back(*user);
  }
}

// Adds the friends that the service did not list. The id "-1" marks them as not to be invited, and
// the comparison by social id keeps an online friend from appearing twice.
void MatchMaker::AddSocialFriends() {
  for (const SocialUserDetails& person : socialids) {
    if (IsUserExistsBySocialID(person.id) >= 0) continue;
    UserDetails user;
    user.serverId = "-1";
    user.displayName = person.name;
    user.socialId = person.id;
    user.profilePicUrl = person.profilePicUrl;
    user.userState = UserState::OFFLINE;
    usersList.push_back(user);
  }
}

// ---- Invitations and answers

bool MatchMaker::StartAutoSendRequest(bool reset) {
  // A reset begins with the first listed user, any other call moves on to the next. If the list
  // holds an offline friend with "-1" and then user 34 online, a reset skips index 0 and invites
  // 34.
  if (reset) {
    currentIndex = numInvitationsSent = pingCount = 0;
  } else {
    ++currentIndex;
  }
  // False means that there is nobody left to invite or that the limit is reached; the caller then
  // goes back to polling.
  if (currentIndex >= std::ssize(usersList) || numInvitationsSent >= kMostInvitations) return false;
  const UserDetails& candidate = usersList[static_cast<size_t>(currentIndex)];
  if (candidate.serverId == "-1") return StartAutoSendRequest(false);
  const std::optional<int> id = ParseInt(candidate.serverId);
  if (candidate.userState != UserState::ONLINE || !id) return true;
  // One invitation per candidate, whoever the player's friends are.
  ++numInvitationsSent;
  JoinRequest(*id);
  return true;
}

void MatchMaker::JoinRequest(int userId) {
  // Has to be set first, because entering the state builds the request from it.
  opponetId = userId;
  SetCurrentState(MMState::JOINREQUEST);
}

void MatchMaker::OnJoinReply(bool ok, const std::string& text) {
  if (!ok) return SetState(MMState::REQUESTFAILED);
  // Starts a match only if that user's own invitation is known here; otherwise the reply just
  // means that the invitation went out.
  if (Json::Parse(text)["success"].Bool()) StartGameWithReceived();
  // Compares by the order of the enum, so STARTGAME and whatever is declared after it end the
  // inviting.
  if (currentState >= MMState::STARTGAME) return;
  const bool invited = allowRandowUser && StartAutoSendRequest(false);
  if (!invited || currentState != MMState::JOINREQUEST) SetCurrentState(MMState::MMPING);
}

void MatchMaker::RespondToRequest(int userId, bool accept) {
  opponetId = userId;
  // A poll that comes back meanwhile may no longer list an invitation that is being accepted.
  const auto found = std::ranges::find(receivedDetails, std::to_string(userId), &UserDetails::serverId);
  answered = found == receivedDetails.end() ? std::nullopt : std::optional(*found);
  SetCurrentState(accept ? MMState::ACCEPTREQUEST : MMState::REJECTREQUEST);
}

void MatchMaker::OnAnswerReply(bool accepted, bool ok, const std::string& text) {
  if (!ok) return SetState(MMState::REQUESTFAILED);
  if (!accepted) {
    // A refusal leaves no opponent and returns to the polls.
    opponentdetails.reset();
    return SetCurrentState(MMState::MMPING);
  }
  const Json reply = Json::Parse(text);
  if (!reply.IsObject()) return;
  if (reply["success"].Bool()) return StartGameWithReceived();
  const int code = ReadInt(reply["failCode"]).value_or(0);
  if (code == kUserOccupied) SetState(MMState::USEROCCUPIED);
  if (code == kRequestFailed) SetState(MMState::REQUESTFAILED);
}

void MatchMaker::StartGameWithReceived() {
  if (!CanChooseOpponent()) return;
  // Cleared before the lookup, so a failed one does not leave an earlier opponent in place.
  opponentdetails.reset();
  const std::string wanted = std::to_string(opponetId);
  const auto found = std::ranges::find(receivedDetails, wanted, &UserDetails::serverId);
  if (found != receivedDetails.end()) {
    opponentdetails = *found;
  } else if (answered && answered->serverId == wanted) {
    opponentdetails = *answered;
  } else {
    return;
  }
  // Stays empty when the user was not in the last search's list.
  opponentdetails->profilePicData = GetUserProfilePicDataById(wanted);
  SetState(MMState::STARTGAME);
}

void MatchMaker::OnStartGame() { SetState(MMState::PLAYGAME); }

void MatchMaker::QuickStart(bool /*isBot*/) {
  if (opponentdetails) SetState(MMState::STARTGAME);
}

// Enters again what was noted before the error: the failed registration, or the game server
// connection if that was lost.
void MatchMaker::RetryCurrentState() {
  if (prevState != MMState::MMNONE) SetCurrentState(prevState);
}

void MatchMaker::ShowNetworkError() {
  // Must be noted before SetState overwrites it. The timer starts at zero, but the length of the
  // wait is kept, so repeated failures go on lengthening it.
  prevState = currentState;
  reconnectTimer = 0;
  isReconnecting = false;
  SetState(MMState::MMNETWORKERROR);
}

void MatchMaker::ShowConnectionLost() {
  // The registration is still valid in this case, so a retry goes straight to the game server.
  prevState = MMState::ROOMSERVERCONNECTION;
  reconnectTimer = 0;
  isReconnecting = false;
  SetState(MMState::MMNETWORKERROR);
}

void MatchMaker::Reset() {
  // Without these details IsBot is false, which also stops the stepping of the computer opponent.
  opponentdetails.reset();
  opponetId = -1;
}

void MatchMaker::ClearRequests() {
  // Before a registration there is no id, and so nothing to withdraw.
  if (!userDetails.serverId.empty())
    Get("/ClearSentRequests?userId=" + userDetails.serverId,
        [](bool, const std::string& text) { Json::Parse(text)["success"].Bool(); });
}

// ---- The computer opponent and pictures

bool MatchMaker::IsBot() const { return opponentdetails && opponentdetails->serverId == BotClient::BOT_USER; }

void MatchMaker::RaiseBotMessage(const std::string& message, const std::string& data, int index) {
  if (botClient) botClient->OnMessageReceived(message, data, index);
}

// Gives null for a text that does not decode, which lets the chat window keep its default picture.
TexturePtr MatchMaker::CreateDisplayPic(Vec2 /*pivot*/, const std::string& pictureText) {
  std::optional<Bitmap> picture = picture_text::Decode(pictureText);
  return picture ? Texture::FromBitmap(std::move(*picture)) : nullptr;
}

std::string MatchMaker::GetUserProfilePicDataById(const std::string& userId) const {
  const int index = IsUserExists(userId);
  return index < 0 ? "" : usersList[static_cast<size_t>(index)].profilePicData;
}

// The result is a position in usersList, valid until that list is changed.
int MatchMaker::IsUserExists(const std::string& userId) const {
  const auto found = std::ranges::find(usersList, userId, &UserDetails::serverId);
  return found == usersList.end() ? -1 : static_cast<int>(found - usersList.begin());
}

// Needed beside the search by server id, since the offline friends all share the id "-1".
int MatchMaker::IsUserExistsBySocialID(const std::string& socialId) const {
  const auto found = std::ranges::find(usersList, socialId, &UserDetails::socialId);
  return found == usersList.end() ? -1 : static_cast<int>(found - usersList.begin());
}

}  // namespace taviq
