/*
 * Logs the player in to the contest server, keeps the contest's state and countdowns, and carries
 * the friend, gift, challenge, leaderboard and task requests. A request method puts its callback
 * in a slot kept for that kind of request and sends a message; the matching reply method turns the
 * answer into records and calls whoever waits in the slot. Login is a chain over connection,
 * logout and registration events, and isLoggingIn lets calls made meanwhile share one answer. A
 * successful login fills the user and contest fields and sets the timers, which the frame update
 * counts down until it asks the server for fresh figures. Messages that carry the player's own id
 * rely on a login having set userId first.
 */
#include "contests/zorl_contest_manager.h"

#include <algorithm>
#include <numeric>

#include "contests/message_syntax.h"
#include "contests/network_manager.h"
#include "contests/ombrel_social.h"
#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/net/game_link.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "framework/downloads/download_limits.h"
#include "framework/game_consts.h"
#include "frontend/main_menu/main_menu.h"
#include "services/ombrel_games.h"

namespace taviq {
namespace {

using Names = ZorlContestManager::RequestNames;

// Login error text that sends OnLoginError on to registration. It is compared as text, because the
// error signal delivers a string.
constexpr const char* kNotRegistered = "2";
constexpr int kMostEmailGuessChars = 3;  ///< A games-service e-mail this short or shorter is no address.

/// The text under `key`, or nothing with a line that says which reply lacked it.
template <class T>
std::optional<T> Required(const std::optional<T>& value, const MessageSyntax& reply, const char* key) {
  if (!value) log::Warn("[ZorlContestManager] {} has no \"{}\"; left out", reply.MessageName, key);
  return value;
}

// A missing array gives one log line and an empty list, so callers loop over the result without a
// check of their own and cannot tell "missing" from "empty".
std::vector<MessageSyntax> Array(const MessageSyntax& reply, const char* key) {
  return Required(reply.GetMessageSyntaxArray(key), reply, key).value_or(std::vector<MessageSyntax>());
}

// Turns an array of the reply into records through the record type's own FromReply. An item that
// FromReply refuses is dropped and the others keep their order: of three items whose second lacks
// a needed field, the first and third come back.
template <class Record>
std::vector<Record> Records(const MessageSyntax& reply, const char* key) {
  std::vector<Record> records;
  for (const MessageSyntax& item : Array(reply, key))
    if (std::optional<Record> record = Record::FromReply(item)) records.push_back(std::move(*record));
  return records;
}

// A reply without "success" counts as a failure, so a waiting caller hears false rather than
// nothing.
bool Succeeded(const MessageSyntax& reply) {
  return Required(reply.GetBool("success"), reply, "success").value_or(false);
}

/// Decimal pieces between commas; empty pieces are skipped, and so, with a line in the log, are the others that are
/// no numbers.
std::vector<int> NumberList(const std::string& text) {
  // For example, "10,,x,5" gives 10 and 5: the empty piece goes silently, "x" goes with a warning.
  // A trailing comma therefore does no harm.
  std::vector<int> numbers;
  for (const std::string& piece : Split(text, ',')) {
    if (piece.empty()) continue;
    if (const std::optional<int> number = ParseInt(piece)) {
      numbers.push_back(*number);
    } else {
      log::Warn("[ZorlContestManager] \"{}\" is no number; left out", piece);
    }
  }
  return numbers;
}

// Answers everyone waiting in a slot with the same arguments and leaves the slot empty.
template <class Callback, class... Args>
void CallAll(std::vector<Callback>& slot, const Args&... args) {
  // The slot is emptied before the first call. A callback may ask for the same thing again, which
  // adds to the slot; that new entry then waits for the next reply and does not disturb the list
  // being walked here.
  for (const Callback& callback : std::exchange(slot, {}))
    if (callback) callback(args...);
}

// An empty callback is not stored, so callers may leave theirs out, and the reply methods that
// test for an empty slot see that nobody is waiting.
template <class Callback>
void AddWaiting(std::vector<Callback>& slot, Callback callback) {
  if (callback) slot.push_back(std::move(callback));
}

// Matches a side's name without regard to case. Nation::None is left out on purpose: a reply that
// says "none" gets nothing back, just like an unknown name, and the challenge that carries it is
// dropped.
std::optional<Nation> NationNamed(const std::string& name) {
  for (const Nation nation : EnumValues<Nation>())
    if (nation != Nation::None && ToLower(EnumName(nation)) == ToLower(name)) return nation;
  return std::nullopt;
}

}  // namespace

// ---- Records

std::optional<ZorlContestManager::UserData> ZorlContestManager::UserData::FromReply(const MessageSyntax& reply) {
  // The needed fields are read before the test below, so a reply lacking two of them logs two
  // lines instead of stopping at the first. The counts at the end are optional and fall back to 0.
  const std::optional<int32_t> id = Required(reply.GetInt("userId"), reply, "userId");
  const std::optional<std::string> name = Required(reply.GetString("displayName"), reply, "displayName");
  const std::optional<std::string> image = Required(reply.GetString("imageUrl"), reply, "imageUrl");
  if (!id || !name || !image) return std::nullopt;
  return UserData(*id, *name, *image, reply.GetInt("challengesWon").value_or(0),
                  reply.GetInt("coinsEarned").value_or(0));
}

std::optional<ZorlContestManager::UserContestLeaderboardData> ZorlContestManager::UserContestLeaderboardData::FromReply(
    const MessageSyntax& reply) {
  // The name comes under "name" here, while UserData reads "displayName"; the two records cannot
  // share a reader. A row without a reward is kept with 0, but one without a rank or points is
  // dropped.
  const std::optional<int32_t> id = Required(reply.GetInt("userId"), reply, "userId");
  const std::optional<std::string> name = Required(reply.GetString("name"), reply, "name");
  const std::optional<std::string> image = Required(reply.GetString("imageUrl"), reply, "imageUrl");
  const std::optional<int32_t> rank = Required(reply.GetInt("rank"), reply, "rank");
  const std::optional<int32_t> points = Required(reply.GetInt("points"), reply, "points");
  if (!id || !name || !image || !rank || !points) return std::nullopt;
  return UserContestLeaderboardData(*id, *name, *image, *rank, *points, reply.GetInt("reward").value_or(0));
}

std::optional<ZorlContestManager::GiftData> ZorlContestManager::GiftData::FromReply(const MessageSyntax& reply) {
  // None of the six fields has a default, so a gift that lacks one is left out of the list
  // altogether.
  const std::optional<int32_t> sender = Required(reply.GetInt("senderId"), reply, "senderId");
  const std::optional<int32_t> receiver = Required(reply.GetInt("receiverId"), reply, "receiverId");
  const std::optional<int32_t> item = Required(reply.GetInt("itemId"), reply, "itemId");
  const std::optional<int32_t> quantity = Required(reply.GetInt("itemQuantity"), reply, "itemQuantity");
  const std::optional<std::string> name = Required(reply.GetString("friendName"), reply, "friendName");
  const std::optional<std::string> image = Required(reply.GetString("imageUrl"), reply, "imageUrl");
  if (!sender || !receiver || !item || !quantity || !name || !image) return std::nullopt;
  return GiftData(*sender, *receiver, *item, *quantity, *name, *image);
}

// Finds the task type by looking for a known word anywhere in the text, with case counting. The
// first word of the table that fits wins, so the order matters once a text holds two:
// "StoryModeODI" becomes StoryMode, as that stands before ODI. A text with none of the words gives
// None.
void ZorlContestManager::ContestTaskData::SetContestTaskType(const std::string& text) {
  static constexpr std::pair<const char*, ContestTaskType> kWords[] = {
      {"SocialShare", ContestTaskType::SocialShare},
      {"Gameplay", ContestTaskType::Gameplay},
      {"SocialInvite", ContestTaskType::SocialInvite},
      {"SendGift", ContestTaskType::SendGift},
      {"VideoShare", ContestTaskType::VideoShare},
      {"Multiplayer", ContestTaskType::Multiplayer},
      {"ChallengeFriend", ContestTaskType::ChallengeFriend},
      {"ChampionMode", ContestTaskType::ChampionMode},
      {"DominatorMode", ContestTaskType::DonimatorMode},
      {"StoryMode", ContestTaskType::StoryMode},
      {"SuperSixesMode", ContestTaskType::SuperSixesMode},
      {"TestMatch", ContestTaskType::TestMatch},
      {"Trivia", ContestTaskType::Trivia},
      {"ODI", ContestTaskType::ODI},
  };
  type = ContestTaskType::None;
  for (const auto& [word, named] : kWords) {
    if (text.find(word) == std::string::npos) continue;
    type = named;
    return;
  }
}

// ---- Life

void ZorlContestManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  LoadContestTasks();
  LoadContestRewards();
  NetworkManager& network = *NetworkManager::Instance();
  // A link that is already up will not announce itself, so there is nothing to wait for; the login
  // then starts when the main menu is entered.
  if (!network.IsConnected()) network.OnConnected.Connect(this, &ZorlContestManager::OnConnection);
  network.OnConnectionLost.Connect(this, [this](const std::string& reason) {
    // The link tries again by itself after a loss that nobody asked for; the player logs in again once it is back.
    if (reason != net::kManualDisconnect &&
        NetworkManager::Instance()->serverDetails.ZoneName == NetworkManager::kZoneName) {
      shouldLoginOnReconnect = true;
      // Taking the handler off before adding it keeps one entry for this manager, even after
      // several losses in a row or when OnCreate's own entry is still there.
      NetworkManager::Instance()->OnConnected.Disconnect(this);
      NetworkManager::Instance()->OnConnected.Connect(this, &ZorlContestManager::OnConnection);
    }
    if (!isLoggingIn) return;
    StopListeningForLogin();  // no answer will come on this connection
    FailLogin();
  });
  // Remembered so that the first frame does not take the scene already open for a newly loaded
  // one.
  loadedScene = scenes::Current();
}

// Scene changes are noticed by comparing names once a frame, so loading the same scene again goes
// unseen. The countdowns run after that check and stand still while updateTimers is off.
void ZorlContestManager::OnFrame() {
  if (scenes::Current() != loadedScene) {
    loadedScene = scenes::Current();
    OnSceneLoaded(loadedScene);
  }
  if (updateTimers) UpdateCountdowns(time::Delta());
}

void ZorlContestManager::OnSceneLoaded(const std::string& scene) {
  if (scene != SceneNames::kMainMenu) return;
  // A player who is logged in gets the menu told at once, since Login below sends nothing for a
  // full account and no reply would do it. For a guest, Login starts a logout followed by a new
  // attempt at a full login.
  if (NetworkManager::Instance()->IsLoggedIn()) CallMenuSceneEntered();
  Login();
}

void ZorlContestManager::CallMenuSceneEntered() {
  if (scenes::Current() != SceneNames::kMainMenu) {
    log::Debug("[ZorlContestManager] Not in the menu scene: the main menu hears of the contest there");
    return;
  }
  // Inactive menus are searched too, so a menu that is hidden at this moment still hears of the
  // contest.
  if (MainMenu* menu = scenes::FindFirst<MainMenu>(Inactive::Include)) {
    menu->OnMenuSceneEntered();
  } else {
    log::Warn("[ZorlContestManager] The menu scene has no main menu to tell of the contest");
  }
}

// Counts both clocks down by the frame's length and stops them at zero. With 0.5 seconds left and
// a frame of 0.6, the clock reads 0, not -0.1, and the server is asked for the contest's new
// state.
void ZorlContestManager::UpdateCountdowns(float seconds) {
  secondsLeftLocal = std::max(0.0f, secondsLeftLocal - seconds);
  // Taken before the subtraction, so the day's end is seen as a step from above zero to zero. A
  // day clock that was already at 0 does not count as a day that has just ended.
  const bool dayWasRunning = currentDaySecondsLeftLocal > 0;
  currentDaySecondsLeftLocal = std::max(0.0f, currentDaySecondsLeftLocal - seconds);
  if (secondsLeftLocal <= 0) {
    // Switched off before asking, or the request would go out again in each frame until the answer
    // came. OnGetCurrentContestInfo switches the timers back on if the reply gives a time. When
    // contest and day end in the same frame, this branch alone runs and one request is sent.
    updateTimers = false;
    GetCurrentContestInfo();
  } else if (dayWasRunning && currentDaySecondsLeftLocal <= 0 && !askedForNewDay) {
    // The day is over: the server tells the next one, once.
    askedForNewDay = true;
    GetCurrentContestInfo();
  }
}

// ---- Login

void ZorlContestManager::Login(LoginCallback callback, bool asGuest) {
  // The callback is stored before the state is looked at, so a call made during a running attempt
  // is answered along with it. What follows depends on the link: connected and logged out sends
  // the login, unconnected connects first, and logged in as a guest logs out first. The last two
  // come back here through OnConnection and OnLogout with no callback, and the stored ones are
  // still waiting.
  AddWaiting(onLogin, std::move(callback));
  NetworkManager& network = *NetworkManager::Instance();
  if (isLoggingIn) return;  // its answer serves this call too
  if (!network.IsLoggedIn() && network.IsConnected()) {
    MessageSyntax message(Names::login);
    const OmbrelSocial& social = *OmbrelSocial::Instance();
    const OmbrelGames* games = OmbrelGames::Instance();
    // A guest login leaves out both the social id and the games-service id, so the device id is
    // what identifies the player.
    if (!asGuest && social.IsLoggedIn()) message.PutString("socialId", social.GetSocialId());
    if (!asGuest && games && games->IsLoggedIn()) {
      message.PutString("gamesServiceId", games->GetUserId());
      const std::string email = games->GetUserEmail().value_or("");
      if (email.size() > kMostEmailGuessChars) message.PutString("email", email);
    }
    message.PutString("username", application::DeviceId());
    message.PutBool("isContestReady", true);
    message.PutInt("clientVer", contestClientVersion);
    SendLogin(message, asGuest ? Attempt::Guest : Attempt::Login);
  } else if (!network.IsLoggedIn()) {
    // The address counts as missing only once the network manager is loaded; before that, the
    // connection is tried anyway.
    if (network.isLoaded && (network.serverDetails.IpAddress.empty() || !NetworkManager::IsNetAvailable())) {
      FailLogin();  // nowhere to connect to: nobody would ever answer
      return;
    }
    // The handler must be in place before ConnectServer, or a quick answer could be missed;
    // removing it first avoids a second entry that would log in twice.
    network.OnConnected.Disconnect(this);
    network.OnConnected.Connect(this, &ZorlContestManager::OnConnection);
    network.ConnectServer();
  } else if (network.isGuest) {
    // Marks this logout as a step towards a login. OnLogout checks the flag, and a logout that was
    // not started here leads to no new login.
    shouldLoginOnLogout = true;
    network.OnLogout.Disconnect(this);
    network.OnLogout.Connect(this, &ZorlContestManager::OnLogout);
    network.Logout();
  }
}

// Decides what a fresh social sign-in means for the contest account. With no session, or just a
// guest's, it goes through the normal login, which then carries the social id; a full session
// stays open and is only brought up to date.
void ZorlContestManager::OnSocialSignedIn() {
  NetworkManager& network = *NetworkManager::Instance();
  if (!network.IsLoggedIn() || network.isGuest) return Login();
  // Logged in already, through the games service: its profile is the social network's now, and so are its friends.
  if (const OmbrelGames* games = OmbrelGames::Instance(); games && games->IsLoggedIn()) {
    MessageSyntax message = Message(Names::updatePlayerInfo, "update", true);
    message.PutString("displayName", games->GetUserDisplayName());
    message.PutString("imageUrl", games->GetProfilePicUrl());
    Request(message, Handler(&ZorlContestManager::OnUpdateUserDetails));
    // The local copy changes at once, without waiting for the server's answer, so screens that
    // read userData show the new name and picture straight away.
    userData.name = games->GetUserDisplayName();
    userData.imageUrl = games->GetProfilePicUrl();
  }
  RequestSocialFriends();
}

void ZorlContestManager::RequestSocialFriends() {
  // A request of its own: the lobby asks for the same list at the same moment, and would take the one callback.
  OmbrelSocial::Instance()->GraphRequest("GET", "me/friends?limit=50", {},
                                         [self = Ref<ZorlContestManager>(this)](const SocialResult& result) {
                                           // The manager may be gone by the time the social
                                           // network answers, hence the test of self. A failed
                                           // request is dropped, and the next login or sign-in
                                           // asks again.
                                           if (self && result.error.empty()) self->SendSocialFriends(result.raw);
                                         });
}

// The order matters: the attempt kind and the listeners must be ready before the message goes, as
// the answer is judged by them. isLoggingIn is set last because ListenForLogin clears it on its
// way through StopListeningForLogin.
void ZorlContestManager::SendLogin(const MessageSyntax& message, Attempt kind) {
  attempt = kind;
  ListenForLogin();
  // A login that could not go (the second edition's own name clashes with ours) leaves the manager listening for the
  // one that its edition sends by itself.
  isLoggingIn = NetworkManager::Instance()->Login(message);
}

// Starts from a clean slate by removing earlier entries, so a registration that follows a login
// does not get its answer handled twice.
void ZorlContestManager::ListenForLogin() {
  NetworkManager& network = *NetworkManager::Instance();
  StopListeningForLogin();
  network.OnLoginSuccess.Connect(this, &ZorlContestManager::OnLoginSuccess);
  network.OnLoginError.Connect(this, &ZorlContestManager::OnLoginError);
}

// Ends an attempt: the flag falls and the two login signals no longer reach this manager. It does
// not answer the waiting callers; that is left to FailLogin or OnLoginSuccess.
void ZorlContestManager::StopListeningForLogin() {
  isLoggingIn = false;
  NetworkManager& network = *NetworkManager::Instance();
  network.OnLoginSuccess.Disconnect(this);
  network.OnLoginError.Disconnect(this);
}

// Tells the waiting callers that the login failed and hands them an empty user. It leaves
// isLoggingIn alone, so the flag must already be down: a callback that reacts by calling Login
// again would otherwise be taken for part of the failed attempt and send nothing.
void ZorlContestManager::FailLogin() { CallAll(onLogin, false, UserData()); }

void ZorlContestManager::OnConnection(bool connected) {
  // After a loss the handler stays connected through failed tries, so the login happens whenever
  // the link comes back. Without the flag, one failure ends the wait and the callers are told.
  if (!connected && shouldLoginOnReconnect) return;  // the link goes on trying
  shouldLoginOnReconnect = false;
  NetworkManager::Instance()->OnConnected.Disconnect(this);
  if (!connected) {
    // The attempt ends here; the next menu entry or Login tries again.
    FailLogin();
    return;
  }
  Login();
}

void ZorlContestManager::OnLogout() {
  // Listens for a single logout; the next one that matters connects the handler again.
  NetworkManager::Instance()->OnLogout.Disconnect(this);
  if (!shouldLoginOnLogout) return;
  shouldLoginOnLogout = false;
  Login();
}

void ZorlContestManager::OnLoginError(const std::string& error) {
  StopListeningForLogin();
  // Just the plain login may turn into a registration. If the registration itself is answered with
  // "2", the attempt is Registration and the login fails, which keeps the two from calling each
  // other for ever.
  if (error == kNotRegistered && attempt == Attempt::Login) {
    // StopListeningForLogin has just cleared the flag. It goes up again because the social details
    // may take a while to arrive, and a Login call in that time should wait for the registration
    // instead of sending a login of its own.
    isLoggingIn = true;  // the registration answers for this login
    RegisterUser();
    return;
  }
  FailLogin();
}

// Picks the identity for the new account: the games service first, then the social network, and a
// guest login when neither is signed in. The original callers stay in onLogin throughout, so
// whichever attempt comes last answers them.
void ZorlContestManager::RegisterUser() {
  const OmbrelGames* games = OmbrelGames::Instance();
  OmbrelSocial& social = *OmbrelSocial::Instance();
  if (games && games->IsLoggedIn()) {
    Register(false, games->GetUserId(), games->GetUserEmail().value_or(""), games->GetUserDisplayName(),
             games->GetProfilePicUrl());
  } else if (!social.IsLoggedIn()) {
    // Login returns early while the flag is up, so without this line the guest login would not be
    // sent and the callers would go on waiting.
    isLoggingIn = false;
    Login({}, true);
  } else {
    // The name and e-mail come later, through a callback; the id and picture are read at that
    // point, from the social service as it is then.
    social.GetUserDetails([self = Ref<ZorlContestManager>(this)](const std::string& name, const std::string& email) {
      OmbrelSocial& social = *OmbrelSocial::Instance();
      if (self) self->Register(true, social.GetSocialId(), email, name, social.GetImageURl());
    });
  }
}

// Registration goes out under the same message name as a login. What sets it apart is the display
// name and picture, which the plain login does not send. An empty e-mail is left out instead of
// being sent as an empty text.
void ZorlContestManager::Register(bool isSocial, const std::string& id, const std::string& email,
                                  const std::string& name, const std::string& imageUrl) {
  MessageSyntax message(Names::login);
  message.PutString(isSocial ? "socialId" : "gamesServiceId", id);
  if (!email.empty()) message.PutString("email", email);
  message.PutString("displayName", name);
  message.PutString("imageUrl", imageUrl);
  message.PutString("username", application::DeviceId());
  message.PutBool("isContestReady", true);
  message.PutInt("clientVer", contestClientVersion);
  SendLogin(message, Attempt::Registration);
}

// Reads the contest block, which arrives inside the login reply or as a reply of its own. A
// missing or unreadable "isRunning" means no contest. Callers must afterwards set secondsLeftLocal
// and updateTimers from secondsLeft, since this method leaves both alone.
void ZorlContestManager::ReadContestInfo(const MessageSyntax& info) {
  isContestRunning = Required(info.GetBool("isRunning"), info, "isRunning").value_or(false);
  // -1 means that the server gave no time. The callers turn it into a local clock of 0 with the
  // timers off, whereas 90 gives a clock of 90 with the timers on.
  secondsLeft = info.GetInt("timeLeft").value_or(-1);
  if (isContestRunning) {
    // Fields that the reply omits keep their last value, so a short reply does not wipe the week
    // or the prizes. While no contest runs, these stay as they were.
    currentDay = info.GetInt("currentDay").value_or(currentDay);
    currentContestWeek = info.GetInt("week").value_or(currentContestWeek);
    prevContestWeek = info.GetInt("prevWeek").value_or(prevContestWeek);
    participantCount = info.GetInt("userCount").value_or(participantCount);
    totalPrizeMoney = info.GetInt("totalPrize").value_or(totalPrizeMoney);
    prizeMoney = info.GetIntArray("prizeMoney").value_or(prizeMoney);
  }
  if (const std::optional<int32_t> daySeconds = info.GetInt("currentDaySecondsLeft")) {
    currentDaySecondsLeft = *daySeconds;
    currentDaySecondsLeftLocal = static_cast<float>(std::max(0, *daySeconds));
    // A new day length has arrived, so the end of that day may ask the server again.
    askedForNewDay = false;
  } else {
    currentDaySecondsLeft = -1;
  }
}

void ZorlContestManager::OnLoginSuccess(const MessageSyntax& reply) {
  StopListeningForLogin();
  if (const std::optional<MessageSyntax> info = Required(reply.GetMessageSyntax("contestInfo"), reply, "contestInfo")) {
    ReadContestInfo(*info);
  } else {
    // Without contest data, the figures of an earlier login must not linger: this makes the
    // contest count as stopped and, through the -1, keeps the timers off further down.
    isContestRunning = false;
    secondsLeft = -1;
    currentDaySecondsLeft = -1;
  }
  // A guest's reply does not touch the stored identity. For a full account, a reply whose profile
  // cannot be read keeps the previous userId and userData, yet the login still counts as a
  // success.
  if (!NetworkManager::Instance()->isGuest) {
    if (const std::optional<UserData> user = UserData::FromReply(reply)) {
      userId = user->userId;
      userData = *user;
    }
    hasEmail = reply.GetBool("hasEmail").value_or(false);
  }
  CallAll(onLogin, true, userData);
  // The clock cannot start below zero: -1 becomes 0 here, and the line that sets updateTimers
  // still tells the two apart by reading secondsLeft itself.
  secondsLeftLocal = static_cast<float>(std::max(0, secondsLeft));
  if (OmbrelSocial::Instance()->IsLoggedIn()) RequestSocialFriends();
  updateTimers = secondsLeft >= 0;
  // Comes last, so that the menu finds the user, the contest figures and the timers already up to
  // date.
  CallMenuSceneEntered();
}

void ZorlContestManager::SendSocialFriends(const std::string& friendsReply) {
  const Json friends = Json::Parse(friendsReply);
  if (!friends) return;
  std::string ids;
  // Builds the list in the form the request takes, with a comma after each id: friends 7 and 9
  // give "7,9,". Entries without an id are passed over, and if none is left no request goes out.
  for (const Json& friendOf : friends["data"].Items())
    if (friendOf.Has("id")) ids += friendOf["id"].String() + ",";
  if (!ids.empty()) AddSocialFriends(ids);
}

// ---- Requests

void ZorlContestManager::Request(const MessageSyntax& message, std::function<void(const MessageSyntax&)> onReply) {
  NetworkManager::Instance()->Request(message, std::move(onReply));
}

// Makes the common head of a request: its name, its request_type and, if wanted, the player's own
// id. GetUserDetails and SendGift leave withUser off because they put an id of their own under the
// same "userId" key.
MessageSyntax ZorlContestManager::Message(const char* name, const char* requestType, bool withUser) const {
  MessageSyntax message(name);
  message.PutString("request_type", requestType);
  if (withUser) message.PutInt("userId", userId);
  return message;
}

// Wraps a reply method in a callback that holds a Ref instead of a bare pointer, so a reply that
// arrives after the manager is gone does nothing.
ZorlContestManager::ReplyHandler ZorlContestManager::Handler(
    void (ZorlContestManager::*handler)(const MessageSyntax&)) {
  return [self = Ref<ZorlContestManager>(this), handler](const MessageSyntax& reply) {
    if (self) (self.Get()->*handler)(reply);
  };
}

// Shared ending for replies that say no more than whether the request worked.
void ZorlContestManager::OnSuccessReply(const MessageSyntax& reply, std::vector<SuccessCallback>& slot) {
  CallAll(slot, Succeeded(reply));
}

void ZorlContestManager::GetUserDetails(int32_t id, std::function<void(const UserData&)> onDetails) {
  AddWaiting(onGetUserDetails, std::move(onDetails));
  MessageSyntax message = Message(Names::getPlayerInfo, "fetch");
  message.PutInt("userId", id);
  Request(message, Handler(&ZorlContestManager::OnUserDetails));
}

void ZorlContestManager::UpdateUserEmail(const std::string& email, SuccessCallback onUpdated) {
  AddWaiting(onUpdateUserEmail, std::move(onUpdated));
  MessageSyntax message = Message(Names::updatePlayerInfo, "update", true);
  message.PutString("emailId", email);
  // Set without waiting for the answer. The next login to a full account overwrites it with what
  // the server reports.
  hasEmail = true;
  Request(message, Handler(&ZorlContestManager::OnUpdateUserDetails));
}

void ZorlContestManager::GetPendingFriends(UserPairCallback onFriends) {
  AddWaiting(onGetPendingFriends, std::move(onFriends));
  Request(Message(Names::getPendingFriendRequest, "pendingdReq", true), Handler(&ZorlContestManager::OnPendingFriends));
}

void ZorlContestManager::SendFriendRequest(std::optional<int32_t> friendId, std::optional<std::string> friendEmail,
                                           SuccessCallback onSent) {
  // One of the two must be given. With neither, nothing is sent and onSent is not kept, so it is
  // not called. With both, the id is used and the e-mail is ignored.
  if (!friendId && !friendEmail) return;
  AddWaiting(onSendFriendRequest, std::move(onSent));
  MessageSyntax message = Message(Names::sendFriendRequest, "sendReq", true);
  if (friendId) {
    message.PutInt("friendId", *friendId);
  } else {
    message.PutString("friendEmail", *friendEmail);
  }
  Request(message, Handler(&ZorlContestManager::OnSendFriendRequest));
}

void ZorlContestManager::RespondToFriendRequest(int32_t friendId, bool hasAccepted, SuccessCallback onAnswered) {
  AddWaiting(onRespondFriendRequest, std::move(onAnswered));
  MessageSyntax message = Message(Names::respondFriendRequest, "response", true);
  message.PutInt("friendId", friendId);
  message.PutBool("hasAccepted", hasAccepted);
  Request(message, Handler(&ZorlContestManager::OnRespondFriendRequest));
}

void ZorlContestManager::AddSocialFriends(const std::string& friendIds, SuccessCallback onAdded) {
  AddWaiting(onAddSocialFriends, std::move(onAdded));
  MessageSyntax message = Message(Names::addSocialFriends, "addSocialFriends");
  message.PutString("socialFriends", friendIds);
  Request(message, Handler(&ZorlContestManager::OnAddSocialFriends));
}

void ZorlContestManager::GetFriendList(UsersCallback onFriends) {
  AddWaiting(onGetFriendList, std::move(onFriends));
  Request(Message(Names::getFriendList, "friendList"), Handler(&ZorlContestManager::OnGetFriendList));
}

void ZorlContestManager::GetRandomPlayerList(UsersCallback onPlayers) {
  AddWaiting(onGetRandomPlayerList, std::move(onPlayers));
  Request(Message(Names::getRandomPlayerList, "randomPlayerList"), Handler(&ZorlContestManager::OnGetRandomPlayerList));
}

void ZorlContestManager::GetGiftableFriends(UsersCallback onFriends) {
  AddWaiting(onGetGiftableFriends, std::move(onFriends));
  Request(Message(Names::getGiftableFriends, "getFriends", true), Handler(&ZorlContestManager::OnGetGiftableFriends));
}

void ZorlContestManager::GetPendingGifts(GiftsCallback onGifts) {
  AddWaiting(onGetPendingGifts, std::move(onGifts));
  Request(Message(Names::getPendingGifts, "pendingGifts", true), Handler(&ZorlContestManager::OnGetPendingGifts));
}

void ZorlContestManager::SendGift(const GiftData& gift, SuccessCallback onSent) {
  AddWaiting(onSendGift, std::move(onSent));
  MessageSyntax message = Message(Names::sendGift, "sendGift");
  // The sender comes from the gift itself, not from userId, so the caller must have filled in
  // senderId.
  message.PutInt("userId", gift.senderId);
  message.PutInt("friendId", gift.receiverId);
  message.PutInt("itemId", gift.itemId);
  message.PutInt("quantity", gift.itemQuantity);
  Request(message, Handler(&ZorlContestManager::OnSendGift));
}

void ZorlContestManager::AcceptGift(int32_t friendId, SuccessCallback onAccepted) {
  AddWaiting(onAcceptGift, std::move(onAccepted));
  MessageSyntax message = Message(Names::acceptGift, "acceptGift", true);
  message.PutInt("friendId", friendId);
  Request(message, Handler(&ZorlContestManager::OnAcceptGift));
}

void ZorlContestManager::GetChallengeList(ChallengesCallback onChallenges) {
  AddWaiting(onGetChallengeList, std::move(onChallenges));
  Request(Message(Names::getChallengesList, "getChallenges"), Handler(&ZorlContestManager::OnGetChallengeList));
}

void ZorlContestManager::SendChallenge(int32_t opponentId, const ChallengeData& challenge, SuccessCallback onSent) {
  AddWaiting(onSendChallenge, std::move(onSent));
  MessageSyntax message = Message(Names::sendChallenge, "sendChallenge");
  message.PutInt("opponentId", opponentId);
  message.PutInt("score", challenge.targetScore);
  message.PutInt("overs", challenge.targetOvers);
  message.PutInt("bet", challenge.betValue);
  // Sides travel as the names of the enum values, and NationNamed reads them back from the
  // challenge list. Renaming a Nation value therefore changes what is sent and which stored
  // challenges can still be read.
  message.PutString("teamA", EnumName(challenge.teamA));
  message.PutString("teamB", EnumName(challenge.teamB));
  Request(message, Handler(&ZorlContestManager::OnSendChallenge));
}

void ZorlContestManager::RejectChallenge(int32_t challengeId, SuccessCallback onRejected) {
  AddWaiting(onRejectChallenge, std::move(onRejected));
  MessageSyntax message = Message(Names::rejectChallenge, "rejectChallenge");
  message.PutInt("challengeId", challengeId);
  Request(message, Handler(&ZorlContestManager::OnRejectChallenge));
}

void ZorlContestManager::SetChallengeWinner(int32_t challengeId, bool hasWon, SuccessCallback onSet) {
  AddWaiting(onSetChallengeWinner, std::move(onSet));
  MessageSyntax message = Message(Names::setChallengeWinner, "setChallengeWinner");
  message.PutInt("challengeId", challengeId);
  message.PutBool("hasWon", hasWon);
  Request(message, Handler(&ZorlContestManager::OnSetChallengeWinner));
}

void ZorlContestManager::ClaimChallengeReward(int32_t challengeId, ClaimCallback onClaimed) {
  AddWaiting(onClaimChallengeReward, std::move(onClaimed));
  MessageSyntax message = Message(Names::claimChallengeReward, "claimReward");
  message.PutInt("challengeId", challengeId);
  // Uses a lambda in place of Handler to carry the id along: if the reply does not name the
  // challenge, the callers still learn which claim was answered.
  Request(message, [self = Ref<ZorlContestManager>(this), challengeId](const MessageSyntax& reply) {
    if (self) self->OnClaimChallengeReward(reply, challengeId);
  });
}

void ZorlContestManager::GetPlayerContestInfo(ContestInfoCallback onInfo) {
  AddWaiting(onGetPlayerContestInfo, std::move(onInfo));
  MessageSyntax message = Message(Names::getPlayerContestInfo, "playerContestInfo");
  message.PutInt("clientVer", contestClientVersion);
  Request(message, Handler(&ZorlContestManager::OnGetPlayerContestInfo));
}

// Reports a finished task together with its points. The server's copy is what GetPlayerContestInfo
// reads back later.
void ZorlContestManager::AddCompletedTask(int taskId, int points, SuccessCallback onAdded) {
  AddWaiting(onAddCompletedTask, std::move(onAdded));
  MessageSyntax message = Message(Names::addCompletedTask, "addTask");
  message.PutInt("clientVer", contestClientVersion);
  message.PutInt("taskId", taskId);
  message.PutInt("contestPoints", points);
  Request(message, Handler(&ZorlContestManager::OnAddCompletedTask));
}

void ZorlContestManager::ClearCompletedTasks(SuccessCallback onCleared) {
  AddWaiting(onClearCompletedTasks, std::move(onCleared));
  // Goes out under the same message name as AddCompletedTask; the request_type "clearTasks" is
  // what makes it a clearing, so the two texts must stay different.
  MessageSyntax message = Message(Names::addCompletedTask, "clearTasks");
  message.PutInt("clientVer", contestClientVersion);
  Request(message, Handler(&ZorlContestManager::OnClearCompletedTask));
}

void ZorlContestManager::GetCurrentContestLeaderboard(LeaderboardCallback onBoard) {
  AddWaiting(onGetCurrentContestLeaderboard, std::move(onBoard));
  MessageSyntax message = Message(Names::getCurrentContestLeaderboard, "curLeaderboard");
  message.PutInt("clientVer", contestClientVersion);
  Request(message, Handler(&ZorlContestManager::OnGetCurrentContestLeaderboard));
}

void ZorlContestManager::GetPreviousContestLeaderboard(LeaderboardCallback onBoard) {
  AddWaiting(onGetPreviousContestLeaderboard, std::move(onBoard));
  MessageSyntax message = Message(Names::getPreviousContestLeaderboard, "prevLeaderboard");
  message.PutInt("clientVer", contestClientVersion);
  Request(message, Handler(&ZorlContestManager::OnGetPreviousContestLeaderboard));
}

// UpdateCountdowns calls this without a callback. That works because the reply method refreshes
// the contest fields whether or not anybody waits.
void ZorlContestManager::GetCurrentContestInfo(std::function<void()> onInfo) {
  AddWaiting(onGetCurrentContestData, std::move(onInfo));
  MessageSyntax message = Message(Names::getCurrentContestInfo, "currentContest");
  message.PutInt("clientVer", contestClientVersion);
  Request(message, Handler(&ZorlContestManager::OnGetCurrentContestInfo));
}

void ZorlContestManager::GetServerTime(std::function<void(const std::string&)> onTime) {
  AddWaiting(onGetServerTime, std::move(onTime));
  Request(Message(Names::getServerTime, "serverTime", true), Handler(&ZorlContestManager::OnServerTime));
}

// ---- Replies

void ZorlContestManager::OnUserDetails(const MessageSyntax& reply) {
  const UserData user = UserData::FromReply(reply).value_or(UserData());
  // The player's own record also refreshes userData. The zero test matters before a login: with
  // userId still 0, a record with id 0 would match and overwrite it.
  if (user.userId != 0 && user.userId == userId) userData = user;
  CallAll(onGetUserDetails, user);
}

void ZorlContestManager::OnUpdateUserDetails(const MessageSyntax& reply) { OnSuccessReply(reply, onUpdateUserEmail); }

void ZorlContestManager::OnPendingFriends(const MessageSyntax& reply) {
  CallAll(onGetPendingFriends, Records<UserData>(reply, "sentRequests"), Records<UserData>(reply, "receivedRequests"));
}

void ZorlContestManager::OnSendFriendRequest(const MessageSyntax& reply) { OnSuccessReply(reply, onSendFriendRequest); }

void ZorlContestManager::OnRespondFriendRequest(const MessageSyntax& reply) {
  OnSuccessReply(reply, onRespondFriendRequest);
}

void ZorlContestManager::OnAddSocialFriends(const MessageSyntax& reply) { OnSuccessReply(reply, onAddSocialFriends); }

void ZorlContestManager::OnGetFriendList(const MessageSyntax& reply) {
  // Kept in friendData even when nobody waits, unlike the random players below, whose reply is
  // dropped in that case.
  friendData = Records<UserData>(reply, "friendList");
  CallAll(onGetFriendList, friendData);
}

void ZorlContestManager::OnGetRandomPlayerList(const MessageSyntax& reply) {
  // With nobody waiting, the reply is not unpacked, which also spares the log its lines about
  // missing fields.
  if (onGetRandomPlayerList.empty()) return;
  CallAll(onGetRandomPlayerList, Records<UserData>(reply, "playerList"));
}

void ZorlContestManager::OnGetGiftableFriends(const MessageSyntax& reply) {
  if (onGetGiftableFriends.empty()) return;
  const std::vector<UserData> friends = Records<UserData>(reply, "giftableFriends");
  CallAll(onGetGiftableFriends, GetListFromArray(std::span(friends)));
}

void ZorlContestManager::OnGetPendingGifts(const MessageSyntax& reply) {
  if (onGetPendingGifts.empty()) return;
  CallAll(onGetPendingGifts, Records<GiftData>(reply, "giftsSent"), Records<GiftData>(reply, "giftsReceived"));
}

void ZorlContestManager::OnSendGift(const MessageSyntax& reply) { OnSuccessReply(reply, onSendGift); }

void ZorlContestManager::OnAcceptGift(const MessageSyntax& reply) { OnSuccessReply(reply, onAcceptGift); }

void ZorlContestManager::OnGetChallengeList(const MessageSyntax& reply) {
  if (onGetChallengeList.empty()) return;
  // Reads one direction of the challenges; isSent records which. A row must have its nine needed
  // fields and two known sides, otherwise it is skipped and the rest of the list goes on.
  const auto challenges = [&](const char* key, bool isSent) {
    std::vector<ChallengeData> list;
    for (const MessageSyntax& item : Array(reply, key)) {
      const std::optional<int32_t> id = Required(item.GetInt("challengeId"), item, "challengeId");
      const std::optional<int32_t> opponent = Required(item.GetInt("opponentId"), item, "opponentId");
      const std::optional<std::string> name = Required(item.GetString("opponentName"), item, "opponentName");
      const std::optional<int32_t> bet = Required(item.GetInt("bet"), item, "bet");
      const std::optional<int32_t> target = Required(item.GetInt("target"), item, "target");
      const std::optional<int32_t> overs = Required(item.GetInt("overs"), item, "overs");
      const std::optional<std::string> status = Required(item.GetString("status"), item, "status");
      const std::optional<std::string> teamA = Required(item.GetString("teamA"), item, "teamA");
      const std::optional<std::string> teamB = Required(item.GetString("teamB"), item, "teamB");
      if (!id || !opponent || !name || !bet || !target || !overs || !status || !teamA || !teamB) continue;
      const std::optional<Nation> sideA = NationNamed(*teamA), sideB = NationNamed(*teamB);
      if (!sideA || !sideB) {
        log::Warn("[ZorlContestManager] Challenge {} names a side that does not exist; left out", *id);
        continue;
      }
      // A status that matches none of the words below keeps None, and the row is still listed.
      FriendChallengeStatus shown = FriendChallengeStatus::None;
      if (*status == "SENT") {
        shown = FriendChallengeStatus::Pending;
      } else if (*status == "REJECTED") {
        shown = FriendChallengeStatus::Rejected;
      } else if (*status == "COMPLETED") {
        const std::optional<int32_t> winner = Required(item.GetInt("winnerId"), item, "winnerId");
        // A finished challenge without a winner is dropped, as it could be shown neither as won
        // nor as lost. With userId 7, a winnerId of 7 gives Won and 9 gives Lost.
        if (!winner) continue;
        shown = *winner == userId ? FriendChallengeStatus::Won : FriendChallengeStatus::Lost;
      }
      ChallengeData& data =
          list.emplace_back(*id, *opponent, *name, *bet, *target, *overs, shown, *sideA, *sideB, isSent);
      data.opponentImageUrl = item.GetString("imageUrl").value_or("");
      // Older servers say nothing of claims: the row then offers its claim until one is refused.
      data.rewardClaimed = item.GetBool("claimed").value_or(false);
    }
    return list;
  };
  CallAll(onGetChallengeList, challenges("challengeSent", true), challenges("challengeReceived", false));
}

void ZorlContestManager::OnSendChallenge(const MessageSyntax& reply) { OnSuccessReply(reply, onSendChallenge); }

void ZorlContestManager::OnRejectChallenge(const MessageSyntax& reply) { OnSuccessReply(reply, onRejectChallenge); }

void ZorlContestManager::OnSetChallengeWinner(const MessageSyntax& reply) {
  OnSuccessReply(reply, onSetChallengeWinner);
}

void ZorlContestManager::OnClaimChallengeReward(const MessageSyntax& reply, int32_t claimed) {
  CallAll(onClaimChallengeReward, Required(reply.GetInt("challengeId"), reply, "challengeId").value_or(claimed),
          Succeeded(reply));
}

void ZorlContestManager::OnGetPlayerContestInfo(const MessageSyntax& reply) {
  if (onGetPlayerContestInfo.empty()) return;
  const std::vector<int> tasks =
      NumberList(Required(reply.GetString("tasksCompleted"), reply, "tasksCompleted").value_or(""));
  const std::vector<int> points =
      NumberList(Required(reply.GetString("contestPointsEarned"), reply, "contestPointsEarned").value_or(""));
  // -1 stands for a rank that the server did not give.
  const int rank = Required(reply.GetInt("contestRank"), reply, "contestRank").value_or(-1);
  // Added up anew from the whole list on each reply, not on top of the old total: points of "10,5"
  // make 15 however often the reply comes. If nobody waits, the method has returned earlier and
  // the old total stays.
  totalContestPointsEarned = std::accumulate(points.begin(), points.end(), 0);
  CallAll(onGetPlayerContestInfo, tasks, points, rank);
}

void ZorlContestManager::OnAddCompletedTask(const MessageSyntax& reply) { OnSuccessReply(reply, onAddCompletedTask); }

void ZorlContestManager::OnClearCompletedTask(const MessageSyntax& reply) {
  OnSuccessReply(reply, onClearCompletedTasks);
}

void ZorlContestManager::OnGetCurrentContestLeaderboard(const MessageSyntax& reply) {
  if (onGetCurrentContestLeaderboard.empty()) return;
  // "userCount" decides whether the reply carries contest figures at all. If it is missing, the
  // prizes are left alone too, even if they are present.
  if (const std::optional<int32_t> users = reply.GetInt("userCount")) {
    participantCount = *users;
    totalPrizeMoney = reply.GetInt("totalPrize").value_or(totalPrizeMoney);
    prizeMoney = reply.GetIntArray("prizeMoney").value_or(prizeMoney);
  }
  std::vector<UserContestLeaderboardData> own = Records<UserContestLeaderboardData>(reply, "userLeaderboard");
  std::ranges::reverse(own);  // the server sends the user's rows worst first
  CallAll(onGetCurrentContestLeaderboard, Records<UserContestLeaderboardData>(reply, "topLeaderboard"), own);
}

void ZorlContestManager::OnGetPreviousContestLeaderboard(const MessageSyntax& reply) {
  if (onGetPreviousContestLeaderboard.empty()) return;
  if (const std::optional<int32_t> users = reply.GetInt("userCount")) {
    // These are the same fields that the current board and ReadContestInfo write, so they hold the
    // figures of whichever reply brought them last.
    participantCount = *users;
    totalPrizeMoney = reply.GetInt("totalPrize").value_or(totalPrizeMoney);
    prizeMoney = reply.GetIntArray("prizeMoney").value_or(prizeMoney);
  }
  std::vector<UserContestLeaderboardData> own = Records<UserContestLeaderboardData>(reply, "userLeaderboard");
  // Same order as on the current board: rows that arrive as ranks 12, 11, 10 are handed over as
  // 10, 11, 12.
  std::ranges::reverse(own);
  CallAll(onGetPreviousContestLeaderboard, Records<UserContestLeaderboardData>(reply, "topLeaderboard"), own);
}

void ZorlContestManager::OnGetCurrentContestInfo(const MessageSyntax& reply) {
  ReadContestInfo(reply);
  secondsLeftLocal = static_cast<float>(std::max(0, secondsLeft));
  // A reply without "timeLeft" leaves secondsLeft at -1 and so keeps the timers off. Fields and
  // timers are set before the menu and the callbacks run, as both may read them.
  updateTimers = secondsLeft >= 0;
  CallMenuSceneEntered();
  CallAll(onGetCurrentContestData);
}

void ZorlContestManager::OnServerTime(const MessageSyntax& reply) {
  // A reply without a time gives the callers an empty text, so they must be ready for one.
  CallAll(onGetServerTime, Required(reply.GetString("serverTime"), reply, "serverTime").value_or(""));
}

// ---- Tasks

void ZorlContestManager::UpdatePendingTasks() {
  // Only ids of real tasks count: the share bonus's -1, say, completes nothing.
  std::erase_if(completedTasks, [this](int id) {
    return std::ranges::none_of(totalTasks, [id](const ContestTaskData& task) { return task.taskId == id; });
  });
  // The ids that match no task must be gone by now, because the test goes by count: with three
  // tasks, a list of 1, 2 and -1 would otherwise pass for a finished round. The test for an empty
  // list keeps a manager without tasks from sending a clearing request, as 0 >= 0 would hold.
  if (!completedTasks.empty() && completedTasks.size() >= totalTasks.size()) {
    completedTasks.clear();
    ClearCompletedTasks();
  }
  // Rebuilt from nothing in the order of totalTasks. With tasks 1, 2, 3 and task 2 done, 1 and 3
  // are pending; after a finished round has been cleared above, the three are pending again.
  pendingTasksList.clear();
  for (const ContestTaskData& task : totalTasks)
    if (std::ranges::find(completedTasks, task.taskId) == completedTasks.end()) pendingTasksList.push_back(task.taskId);
}

void ZorlContestManager::OnTaskComplete(bool succeeded, SuccessCallback onReported) {
  // Finishing or failing a task lowers the flag, so a second report of the same task ends here
  // with false and is not counted again.
  if (!isPlayingContestTask) {
    if (onReported) onReported(false);
    return;
  }
  if (succeeded) {
    SetCurrentTaskComplete(std::move(onReported));
  } else {
    SetCurrentTaskFailed();
    if (onReported) onReported(false);
  }
}

void ZorlContestManager::SetCurrentTaskComplete(SuccessCallback onReported) {
  isPlayingContestTask = false;
  contestGiftSent = false;
  // Counted locally at once, before the server confirms it.
  completedTasks.push_back(currentTask.taskId);
  // Sent before UpdatePendingTasks, which may send the request that clears the round. The other
  // way round, the last task of a round could be added to a list that had just been cleared.
  AddCompletedTask(currentTask.taskId, currentTask.reward, std::move(onReported));
  UpdatePendingTasks();
}

void ZorlContestManager::LoadRewardImages() {
  weeklyRewardImages.clear();
  previousWeekRewardImages.clear();
  // The flags fall together with the lists, so that code which waits for them does not take the
  // emptied lists for finished ones.
  loadedPreviousWeekRewardImages = false;
  loadedWeeklyRewardImages = false;
  // Downloads of an earlier reading would append to the lists just emptied.
  for (const RoutineId routine : rewardDownloads) StopRoutine(routine);
  rewardDownloads = {
      StartRoutine(DownloadRewardImages(weeklyRewardImageUrlList, weeklyRewardImages, false)),
      StartRoutine(DownloadRewardImages(previousWeekRewardImageUrlList, previousWeekRewardImages, true))};
}

// Fetches the pictures one after another, so they keep the order of their addresses. The addresses
// are passed by value because the routine goes on reading them after it has been suspended, when
// the manager's own list may have changed. The target is a reference, so that list must outlive
// the routine.
Routine ZorlContestManager::DownloadRewardImages(std::vector<std::string> urls, std::vector<TexturePtr>& into,
                                                 bool isPreviousWeek) {
  for (const std::string& url : urls) {
    const http::Request request = http::Get(url, {.maxBytes = download_limits::kPictureBytes});
    co_await request.Finished();
    // A failed request or a body that gives no texture is skipped, and the later pictures move up:
    // of three addresses whose second fails, the third picture ends at index 1. The loaded flag
    // set at the end thus means that the list has been worked through, not that it is complete.
    if (TexturePtr picture = request.Ok() ? Texture::FromBytes(request.Body()) : nullptr) {
      into.push_back(std::move(picture));
    } else {
      log::Warn("[ZorlContestManager] No reward picture at {}", url);
    }
  }
  (isPreviousWeek ? loadedPreviousWeekRewardImages : loadedWeeklyRewardImages) = true;
}

// Ends the task without touching completedTasks or the server, so it stays pending and can be
// played again.
void ZorlContestManager::SetCurrentTaskFailed() {
  isPlayingContestTask = false;
  contestGiftSent = false;
}

}  // namespace taviq
