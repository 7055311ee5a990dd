#include "server/contest/contest_zone.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "engine/net/game_link.h"
#include "server/contest/computer_users.h"
#include "server/contest/contest_service.h"
#include "server/game/game_server.h"
#include "server/game/worker.h"
#include "server/social/social_network.h"
#include "server/store/contest_store.h"
#include "server/store/store.h"
#include "server/valid_text.h"
#include "support/store_home.h"

namespace taviq::server {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Type = net::Event::Type;
using namespace std::chrono_literals;

constexpr const char* kLoopback = "127.0.0.1";
/// Wednesday of week 10, 12:00 UTC.
constexpr std::time_t kWednesdayNoon = kFirstWeekStart + 9 * kWeekSeconds + 2 * kDaySeconds + 12 * 3600;
constexpr std::time_t kWeekTenStart = kFirstWeekStart + 9 * kWeekSeconds;

/// The task list that the tests' content server serves, one task of each kind that matters to the points: two whose
/// end screens offer a share for a bonus (one with its reward as text, as the game reads it too), three that offer
/// none. Worth 200 points in all.
constexpr const char* kTaskList = R"([
  {"ID": 1, "TaskType": "Gameplay", "Reward": 50, "Title": "Chase 24 in 2 overs"},
  {"ID": 2, "TaskType": "SocialInvite", "Reward": 30},
  {"ID": 3, "TaskType": "SocialShare", "Reward": 40},
  {"ID": 4, "TaskType": "SendGift", "Reward": 20},
  {"ID": 7, "TaskType": "ChampionMode", "Reward": "60"}
])";

/// One game-server connection logged in to the contest zone, asking and waiting as a test does.
class Session {
 public:
  explicit Session(int port) {
    client.Connect(kLoopback, port);
    EXPECT_TRUE(WaitFor(Type::Connection));
  }

  /// The login's event: Login or LoginError.
  net::Event LogIn(const std::string& device, const net::Object& params = {},
                   const std::string& zone = ContestZone::kName) {
    client.Login(device, "", zone, params);
    std::optional<net::Event> event = WaitFor(Type::Login, Type::LoginError);
    EXPECT_TRUE(event);
    if (event && event->type == Type::Login) id = event->params.GetInt("userId").value_or(0);
    return event.value_or(net::Event());
  }
  void LogOut() {
    client.Logout();
    EXPECT_TRUE(WaitFor(Type::Logout));
  }

  /// Sends one request and returns the one answer under its command; a second answer would show in `answers`.
  net::Object Ask(const std::string& command, const std::string& requestType, net::Object params = {}) {
    params.PutText("request_type", requestType);
    client.SendExtension(command, params);
    const std::optional<net::Event> answer = WaitFor(Type::ExtensionResponse);
    EXPECT_TRUE(answer) << command;
    if (!answer) return {};
    EXPECT_EQ(answer->command, command);
    return answer->params;
  }
  bool Succeeds(const std::string& command, const std::string& requestType, net::Object params = {}) {
    return Ask(command, requestType, std::move(params)).GetBool("success").value_or(false);
  }
  /// Nothing more has come.
  bool IsQuiet() {
    std::this_thread::sleep_for(50ms);
    for (net::Event& event : client.TakeEvents()) waiting.push_back(std::move(event));
    return waiting.empty();
  }

  int32_t id = 0;

 private:
  std::optional<net::Event> WaitFor(Type type, std::optional<Type> other = std::nullopt) {
    const auto giveUp = std::chrono::steady_clock::now() + 5s;
    for (;; std::this_thread::sleep_for(1ms)) {
      for (net::Event& event : client.TakeEvents()) waiting.push_back(std::move(event));
      for (auto event = waiting.begin(); event != waiting.end(); ++event) {
        if (event->type != type && event->type != other) continue;
        net::Event found = std::move(*event);
        waiting.erase(event);
        return found;
      }
      if (std::chrono::steady_clock::now() > giveUp) return std::nullopt;
    }
  }

  net::GameClient client;
  std::vector<net::Event> waiting;
};

net::Object With(std::initializer_list<std::pair<const char*, int32_t>> ints) {
  net::Object object;
  for (const auto& [key, value] : ints) object.PutInt(key, value);
  return object;
}

/// Asks `holds` until it is true, for `patience` at most.
template <class Condition>
bool Eventually(Condition holds, std::chrono::seconds patience = 5s) {
  for (const auto giveUp = std::chrono::steady_clock::now() + patience; !holds(); std::this_thread::sleep_for(5ms))
    if (std::chrono::steady_clock::now() > giveUp) return false;
  return true;
}

/// The contest zone on a game server of its own, with records in either store that outlive the server, and a clock that
/// the test sets.
class ContestZoneTest : public testing::TestWithParam<StoreKind> {
 protected:
  /// The computer users act often, so that a test waits little for what they do between requests.
  static constexpr double kTickSeconds = 0.01;

  ContestZoneTest() {
    accounts = home.Open().records;
    Start();
  }
  ~ContestZoneTest() override {
    Stop();
    accounts.reset();
  }

  void Start() {
    records = home.Open().contest;
    service = std::make_unique<ContestService>(
        *records, *accounts, [this] { return now.load(); },
        [this](std::time_t) {
          const std::lock_guard hold(taskListMutex);
          return std::optional(taskList);
        },
        registrationsPerMinute);
    std::vector<std::unique_ptr<game::Zone>> zones;
    const auto work = std::make_shared<game::Worker>();
    zones.push_back(std::make_unique<ContestZone>(*service, work, ContestZone::kName, kTickSeconds));
    zones.push_back(std::make_unique<ContestZone>(*service, work, ContestZone::kPendroName, kTickSeconds));
    server = std::make_unique<game::GameServer>(std::move(zones));
    ASSERT_TRUE(server->Start(kLoopback, 0));
  }
  void Stop() {
    server.reset();
    service.reset();
    records.reset();
  }

  /// A player of the social network on `device`, registered with the contest under `name`.
  std::unique_ptr<Session> Register(const std::string& name) {
    const std::string device = "device-" + name;
    const SocialAccount account = accounts->SocialAccountOf(device, name, name + "@taviq.invalid");
    auto session = std::make_unique<Session>(server->Port());
    net::Object params;
    params.PutText("socialId", account.id);
    params.PutText("displayName", name);
    params.PutText("imageUrl", "http://pictures.invalid/" + name);
    params.PutBool("isContestReady", true);
    params.PutInt("clientVer", 1);
    EXPECT_EQ(session->LogIn(device, params).type, Type::Login) << name;
    return session;
  }
  void BeFriends(Session& one, Session& other) {
    ASSERT_TRUE(one.Succeeds("SendFriendRequest", "sendReq", With({{"userId", one.id}, {"friendId", other.id}})));
    ASSERT_TRUE(other.Succeeds("RespondFriendRequest", "response", [&] {
      net::Object params = With({{"friendId", one.id}});
      params.PutBool("hasAccepted", true);
      return params;
    }()));
  }
  static int32_t SendChallenge(Session& from, int32_t to, int32_t bet = 300, int32_t overs = 3) {
    net::Object params = With({{"opponentId", to}, {"score", 42}, {"overs", overs}, {"bet", bet}});
    params.PutText("teamA", "India");
    params.PutText("teamB", "Australia");
    const net::Object answer = from.Ask("SendChallenge", "sendChallenge", params);
    return answer.GetBool("success").value_or(false) ? *answer.GetInt("challengeId") : -1;
  }
  static std::vector<std::string> Statuses(const net::Object& list, const char* key) {
    std::vector<std::string> statuses;
    for (const net::Object& challenge : list.GetObjectArray(key).value_or(std::vector<net::Object>()))
      statuses.push_back(*challenge.GetText("status"));
    return statuses;
  }

  /// A link shared on the social network by the player of `device`, as the game's share does it.
  void Share(const std::string& device) {
    SocialNetwork social(*accounts, [this] { return now.load(); });
    social.Share(accounts->SocialAccountOf(device, "", ""), "http://store.taviq.invalid", "", "", "");
  }
  void ServeTasks(std::string list) {
    const std::lock_guard hold(taskListMutex);
    taskList = std::move(list);
  }
  static bool AddTask(Session& session, int32_t task, int32_t points) {
    return session.Succeeds("AddCompletedTask", "addTask", With({{"taskId", task}, {"contestPoints", points}}));
  }

  StoreHome home{GetParam()};
  int registrationsPerMinute = 0;
  std::atomic<std::time_t> now = kWednesdayNoon;
  std::mutex taskListMutex;
  std::string taskList = kTaskList;
  std::unique_ptr<Store> accounts;
  std::unique_ptr<ContestStore> records;
  std::unique_ptr<ContestService> service;
  std::unique_ptr<game::GameServer> server;
};

TEST(ContestCalendar, CountsWeeksAndDaysFromTheFirstMonday) {
  struct Case {
    std::time_t at;
    ContestCalendar expected;
  };
  const Case cases[] = {
      {kFirstWeekStart - 90, {false, 0, 0, 0, 90, 90}},
      {kFirstWeekStart, {true, 1, 0, 1, kWeekSeconds, kDaySeconds}},
      {kWednesdayNoon, {true, 10, 9, 3, 4 * kDaySeconds + 12 * 3600, 12 * 3600}},
      {kFirstWeekStart + 10 * kWeekSeconds - 1, {true, 10, 9, 7, 1, 1}},
      {kFirstWeekStart + 10 * kWeekSeconds, {true, 11, 10, 1, kWeekSeconds, kDaySeconds}},
  };
  for (const Case& test : cases) {
    const ContestCalendar got = CalendarAt(test.at);
    EXPECT_EQ(got.isRunning, test.expected.isRunning) << test.at;
    EXPECT_EQ(got.week, test.expected.week) << test.at;
    EXPECT_EQ(got.prevWeek, test.expected.prevWeek) << test.at;
    EXPECT_EQ(got.currentDay, test.expected.currentDay) << test.at;
    EXPECT_EQ(got.timeLeft, test.expected.timeLeft) << test.at;
    EXPECT_EQ(got.currentDaySecondsLeft, test.expected.currentDaySecondsLeft) << test.at;
  }
}

INSTANTIATE_TEST_SUITE_P(BothStores, ContestZoneTest, kBothStores, StoreKindName);

TEST_P(ContestZoneTest, LoginsAreGuestsRegistrationsOrUsersAndASocialIdCountsOnlyFromItsDevice) {
  const SocialAccount asha = accounts->SocialAccountOf("device-asha", "Asha", "asha@taviq.invalid");
  Session session(server->Port());

  net::Event guest = session.LogIn("device-asha", With({{"clientVer", 1}}));
  ASSERT_EQ(guest.type, Type::Login);
  EXPECT_THAT(*guest.params.GetText("assignedLoginName"), testing::StartsWith("Guest_"));
  EXPECT_EQ(guest.params.GetObject("contestInfo")->GetInt("week"), 10);
  session.LogOut();

  net::Object unknown;
  unknown.PutText("socialId", asha.id);
  EXPECT_EQ(session.LogIn("device-asha", unknown).errorCode, ContestService::kNotRegistered);

  net::Object stranger = unknown;
  stranger.PutText("displayName", "Not Asha");
  EXPECT_EQ(session.LogIn("device-other", stranger).errorCode, ContestService::kNotThisDevicesAccount);
  net::Object invented;
  invented.PutText("socialId", "100000999");
  invented.PutText("displayName", "Nobody");
  EXPECT_EQ(session.LogIn("device-asha", invented).errorCode, ContestService::kNotThisDevicesAccount);

  net::Object registration = unknown;
  registration.PutText("displayName", "Asha");
  registration.PutText("imageUrl", "http://pictures.invalid/asha");
  const net::Event registered = session.LogIn("device-asha", registration);
  ASSERT_EQ(registered.type, Type::Login);
  EXPECT_EQ(registered.params.GetText("displayName"), "Asha");
  EXPECT_EQ(registered.params.GetBool("hasEmail"), false);
  EXPECT_THAT(*registered.params.GetText("assignedLoginName"), testing::Not(testing::StartsWith("Guest_")));
  const int32_t ashaId = *registered.params.GetInt("userId");
  EXPECT_GT(ashaId, 0);
  session.LogOut();

  Session again(server->Port());
  EXPECT_EQ(again.LogIn("device-asha", unknown).params.GetInt("userId"), ashaId);  // no name needed any more

  net::Object games;
  games.PutText("gamesServiceId", "local");
  games.PutText("displayName", "Local Player");
  Session first(server->Port()), second(server->Port());
  const int32_t one = *first.LogIn("device-1", games).params.GetInt("userId");
  const int32_t other = *second.LogIn("device-2", games).params.GetInt("userId");
  EXPECT_NE(one, other);  // the same games-service id on two devices is two users
}

// Invented users cost the records for good: one address registers no more than the match maker would let it, while
// those registered log in as ever, and guests are no registrations.
TEST_P(ContestZoneTest, OneAddressRegistersOnlySoManyNewUsersAMinute) {
  Stop();
  registrationsPerMinute = 3;
  Start();
  const auto registration = [](const std::string& name) {
    net::Object params;
    params.PutText("gamesServiceId", "games-" + name);
    params.PutText("displayName", name);
    return params;
  };
  Session session(server->Port());
  for (const char* name : {"One", "Two", "Three"}) {
    ASSERT_EQ(session.LogIn(std::string("device-") + name, registration(name)).type, Type::Login) << name;
    session.LogOut();
  }
  EXPECT_EQ(session.LogIn("device-Four", registration("Four")).errorCode, ContestService::kTooManyRegistrations);
  EXPECT_EQ(service->UserCount(), 6 + 3);
  EXPECT_EQ(session.LogIn("device-One", registration("One")).type, Type::Login);
  session.LogOut();
  EXPECT_THAT(*session.LogIn("device-Four", With({{"clientVer", 1}})).params.GetText("assignedLoginName"),
              testing::StartsWith("Guest_"));
}

TEST_P(ContestZoneTest, TheBareLoginOfTheSecondEditionIsItsDevicesUserOrAGuestWithoutAName) {
  const std::unique_ptr<Session> asha = Register("Asha");
  Session known(server->Port()), unknown(server->Port());
  const net::Event user = known.LogIn("device-Asha", {}, ContestZone::kPendroName);
  EXPECT_EQ(user.params.GetInt("userId"), asha->id);
  EXPECT_TRUE(user.params.Has("name"));
  const net::Event guest = unknown.LogIn("100000001", {}, ContestZone::kPendroName);  // a social id is no device
  EXPECT_EQ(guest.type, Type::Login);
  EXPECT_FALSE(guest.params.Has("name"));
}

TEST_P(ContestZoneTest, EveryRequestIsAnsweredOnceUnderItsCommandWithEveryKeyEvenForAGuest) {
  struct Case {
    const char* command;
    const char* requestType;
    std::vector<std::string> keys;
  };
  const std::vector<std::string> board = {"userCount", "totalPrize", "prizeMoney", "topLeaderboard", "userLeaderboard"};
  const Case cases[] = {
      {"GetPlayerInfo", "fetch", {"userId", "displayName", "imageUrl", "challengesWon", "coinsEarned", "success"}},
      {"UpdatePlayerInfo", "update", {"success"}},
      {"GetPendingFriendRequest", "pendingdReq", {"sentRequests", "receivedRequests"}},
      {"SendFriendRequest", "sendReq", {"success"}},
      {"RespondFriendRequest", "response", {"success"}},
      {"AddSocialFriends", "addSocialFriends", {"success"}},
      {"GetFriendList", "friendList", {"friendList"}},
      {"GetRandomPlayerList", "randomPlayerList", {"playerList"}},
      {"GetGiftableFriends", "getFriends", {"giftableFriends"}},
      {"GetPendingGifts", "pendingGifts", {"giftsSent", "giftsReceived"}},
      {"SendGift", "sendGift", {"success"}},
      {"AcceptGift", "acceptGift", {"success"}},
      {"GetChallengeList", "getChallenges", {"challengeSent", "challengeReceived"}},
      {"SendChallenge", "sendChallenge", {"success", "challengeId"}},
      {"RejectChallenge", "rejectChallenge", {"success"}},
      {"SetChallengeWinner", "setChallengeWinner", {"success"}},
      {"ClaimChallengeReward", "claimReward", {"challengeId", "success"}},
      {"GetPlayerContestInfo", "playerContestInfo", {"tasksCompleted", "contestPointsEarned", "contestRank"}},
      {"AddCompletedTask", "addTask", {"success"}},
      {"AddCompletedTask", "clearTasks", {"success"}},
      {"GetCurContestLeaderboard", "curLeaderboard", board},
      {"GetPrevContestLeaderboard", "prevLeaderboard", board},
      {"GetCurrentContestInfo",
       "currentContest",
       {"isRunning", "timeLeft", "currentDaySecondsLeft", "currentDay", "week", "prevWeek", "userCount", "totalPrize",
        "prizeMoney"}},
      {"GetServerTime", "serverTime", {"serverTime"}},
      {"Whatever", "noSuchThing", {"success", "error"}},
  };
  const std::unique_ptr<Session> asha = Register("Asha");
  Session guest(server->Port());
  guest.LogIn("device-guest");
  for (Session* session : {asha.get(), &guest}) {
    for (const Case& test : cases) {
      const net::Object answer = session->Ask(test.command, test.requestType);
      EXPECT_EQ(answer.Keys(), test.keys) << test.requestType;
      if (session == &guest && answer.Has("success") && std::string(test.requestType) != "fetch") {
        EXPECT_EQ(answer.GetBool("success"), false) << test.requestType;
      }
    }
    EXPECT_TRUE(session->Ask("PING", "").Keys().empty());
    EXPECT_TRUE(session->IsQuiet());
  }
}

TEST_P(ContestZoneTest, ARequestActsAsTheSessionsUserWhateverUserItNames) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben"), cal = Register("Cal");
  BeFriends(*asha, *cal);
  BeFriends(*ben, *cal);

  // Asha names Ben as the sender: the gift is hers.
  ASSERT_TRUE(asha->Succeeds("SendGift", "sendGift",
                             With({{"userId", ben->id}, {"friendId", cal->id}, {"itemId", 0}, {"quantity", 500}})));
  const std::vector<net::Object> received =
      *cal->Ask("GetPendingGifts", "pendingGifts").GetObjectArray("giftsReceived");
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].GetInt("senderId"), asha->id);
  EXPECT_EQ(received[0].GetText("friendName"), "Asha");
  EXPECT_TRUE(ben->Succeeds("SendGift", "sendGift", With({{"friendId", cal->id}, {"itemId", 0}, {"quantity", 500}})));

  // Nobody acts on a challenge between two others, nor claims a gift sent to another.
  const int32_t challenge = SendChallenge(*ben, cal->id);
  ASSERT_GT(challenge, 0);
  EXPECT_FALSE(asha->Succeeds("RejectChallenge", "rejectChallenge", With({{"challengeId", challenge}})));
  EXPECT_FALSE(ben->Succeeds("SetChallengeWinner", "setChallengeWinner", With({{"challengeId", challenge}})));
  EXPECT_FALSE(asha->Succeeds("ClaimChallengeReward", "claimReward", With({{"challengeId", challenge}})));
  EXPECT_FALSE(asha->Succeeds("AcceptGift", "acceptGift", With({{"userId", cal->id}, {"friendId", ben->id}})));
  EXPECT_THAT(Statuses(cal->Ask("GetChallengeList", "getChallenges"), "challengeReceived"), ElementsAre("SENT"));
  EXPECT_EQ(cal->Ask("GetPendingGifts", "pendingGifts").GetObjectArray("giftsReceived")->size(), 2u);
}

TEST_P(ContestZoneTest, WhatTheGameNeverSendsIsRefusedAndChangesNoRecord) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben"), cal = Register("Cal");
  BeFriends(*asha, *ben);
  ASSERT_TRUE(asha->Succeeds("SendFriendRequest", "sendReq", With({{"friendId", cal->id}})));
  Session guest(server->Port());
  ASSERT_EQ(guest.LogIn("device-guest").type, Type::Login);

  const auto accept = [](int32_t from) {
    net::Object params = With({{"friendId", from}});
    params.PutBool("hasAccepted", true);
    return params;
  };
  const auto challenge = [](int32_t to, int32_t bet, int32_t target, const char* team) {
    net::Object params = With({{"opponentId", to}, {"score", target}, {"overs", 3}, {"bet", bet}});
    params.PutText("teamA", team);
    params.PutText("teamB", "Australia");
    return params;
  };
  const auto gift = [](int32_t to) { return With({{"friendId", to}, {"itemId", 0}, {"quantity", 500}}); };
  const auto task = [](int32_t id, int32_t points) { return With({{"taskId", id}, {"contestPoints", points}}); };
  struct Case {
    const char* what;
    Session& by;
    const char* command;
    const char* requestType;
    net::Object params;
  };
  const Case cases[] = {
      {"an answer to a request that Ben never got", *ben, "RespondFriendRequest", "response", accept(cal->id)},
      {"the sender answering her own request", *asha, "RespondFriendRequest", "response", accept(cal->id)},
      {"a request to oneself", *asha, "SendFriendRequest", "sendReq", With({{"friendId", asha->id}})},
      {"a request to nobody", *asha, "SendFriendRequest", "sendReq", With({{"friendId", 4242}})},
      {"a gift to oneself", *asha, "SendGift", "sendGift", gift(asha->id)},
      {"a guest's gift", guest, "SendGift", "sendGift", gift(asha->id)},
      {"a guest's friend request", guest, "SendFriendRequest", "sendReq", With({{"friendId", asha->id}})},
      {"a bet above the most", *asha, "SendChallenge", "sendChallenge",
       challenge(ben->id, ContestService::kMostBet + 1, 42, "India")},
      {"a negative target", *asha, "SendChallenge", "sendChallenge", challenge(ben->id, 300, -1, "India")},
      {"a target past the most", *asha, "SendChallenge", "sendChallenge",
       challenge(ben->id, 300, ContestService::kMostTarget + 1, "India")},
      {"a side without a name", *asha, "SendChallenge", "sendChallenge", challenge(ben->id, 300, 42, "")},
      {"a guest's challenge", guest, "SendChallenge", "sendChallenge", challenge(ben->id, 300, 42, "India")},
      {"no points", *asha, "AddCompletedTask", "addTask", task(3, 0)},
      {"negative points", *asha, "AddCompletedTask", "addTask", task(3, -40)},
      {"a task that is no task", *asha, "AddCompletedTask", "addTask", task(-2, 40)},
      {"a guest's task", guest, "AddCompletedTask", "addTask", task(3, 40)},
  };
  for (const Case& refused : cases)
    EXPECT_FALSE(refused.by.Succeeds(refused.command, refused.requestType, refused.params)) << refused.what;

  const auto ids = [](const net::Object& answer, const char* key) {
    std::vector<int32_t> found;
    for (const net::Object& user : answer.GetObjectArray(key).value_or(std::vector<net::Object>()))
      found.push_back(*user.GetInt("userId"));
    return found;
  };
  EXPECT_THAT(ids(asha->Ask("GetFriendList", "friendList"), "friendList"), ElementsAre(ben->id));
  EXPECT_THAT(ids(cal->Ask("GetPendingFriendRequest", "pendingdReq"), "receivedRequests"), testing::Contains(asha->id));
  EXPECT_THAT(Statuses(ben->Ask("GetChallengeList", "getChallenges"), "challengeReceived"), IsEmpty());
  EXPECT_TRUE(asha->Ask("GetPendingGifts", "pendingGifts").GetObjectArray("giftsReceived")->empty());
  EXPECT_EQ(asha->Ask("GetPlayerContestInfo", "playerContestInfo").GetText("contestPointsEarned"), "");
}

// A player of the games service is known by his device's social account: its friends are his, whichever way they
// signed in to the contest, and without such an account he names none.
/// Every text in `object`, at any depth, with the key that holds it.
void CollectTexts(const net::Object& object, std::vector<std::pair<std::string, std::string>>& texts) {
  for (const auto& [key, value] : object.Entries()) {
    if (const auto* text = std::get_if<std::string>(&value.data)) texts.emplace_back(key, *text);
    if (const auto* inner = std::get_if<net::Object>(&value.data)) CollectTexts(*inner, texts);
    if (const auto* list = std::get_if<std::vector<net::Object>>(&value.data))
      for (const net::Object& item : *list) CollectTexts(item, texts);
  }
}

// Names and sides that are no UTF-8, or hold control characters, whether they come in now or were kept by an older
// server, reach the other players mended in every list that shows them.
TEST_P(ContestZoneTest, EveryTextThatReachesAnotherPlayerIsUtf8WithoutControlCharacters) {
  const std::unique_ptr<Session> ben = Register("Ben");
  const std::unique_ptr<Session> bad = Register("Bad\xff\xfe\tname\x1b");
  // Kept raw by an older server, which let such names and sides in.
  const ContestUser old = records->AddUser(
      {.identity = "games:old:device-old", .deviceId = "device-old", .displayName = "Old\xc3\x28\x01\x7f one"});
  for (const int32_t other : {bad->id, old.id}) {
    records->AddFriends(ben->id, other);
    records->AddGift({.senderId = other, .receiverId = ben->id, .quantity = 500, .sentAt = now});
    records->AddChallenge({.senderId = other,
                           .receiverId = ben->id,
                           .bet = 300,
                           .target = 40,
                           .overs = 3,
                           .teamA = "Ind\xffia\n",
                           .teamB = "Australia",
                           .status = "SENT",
                           .sentAt = now});
    records->SaveEntry({.week = service->Calendar().week, .userId = other, .points = 500, .updatedAt = now},
                       {.week = service->Calendar().week, .userId = other});
  }
  const struct {
    const char* command;
    const char* requestType;
    net::Object params;
  } asked[] = {
      {"GetPlayerInfo", "fetch", With({{"userId", bad->id}})},
      {"GetPlayerInfo", "fetch", With({{"userId", old.id}})},
      {"GetFriendList", "friendList", {}},
      {"GetGiftableFriends", "getFriends", {}},
      {"GetPendingGifts", "pendingGifts", {}},
      {"GetChallengeList", "getChallenges", {}},
      {"GetCurContestLeaderboard", "curLeaderboard", {}},
  };
  size_t names = 0;
  for (const auto& ask : asked) {
    std::vector<std::pair<std::string, std::string>> texts;
    CollectTexts(ben->Ask(ask.command, ask.requestType, ask.params), texts);
    for (const auto& [key, text] : texts) {
      EXPECT_TRUE(IsValidUtf8(text)) << ask.requestType << " " << key << ": " << text;
      EXPECT_TRUE(std::ranges::none_of(text, [](char c) { return std::iscntrl(static_cast<unsigned char>(c)); }))
          << ask.requestType << " " << key << ": " << text;
      names += text.starts_with("Bad") || text.starts_with("Old") || text.starts_with("Ind");
    }
  }
  EXPECT_GE(names, 12u) << "each list names them";
  const net::Object fetched = ben->Ask("GetPlayerInfo", "fetch", With({{"userId", bad->id}}));
  EXPECT_EQ(fetched.GetText("displayName"), "Bad\xef\xbf\xbd\xef\xbf\xbdname");
}

TEST_P(ContestZoneTest, AGamesServicePlayerHasTheFriendsOfHisDevicesSocialAccount) {
  const auto gamesLogin = [&](const std::string& name) {
    auto session = std::make_unique<Session>(server->Port());
    net::Object login;
    login.PutText("gamesServiceId", "local");
    login.PutText("displayName", name);
    EXPECT_EQ(session->LogIn("device-" + name, login).type, Type::Login) << name;
    return session;
  };
  const auto friendIds = [](Session& session) {
    std::vector<int32_t> found;
    for (const net::Object& user :
         session.Ask("GetFriendList", "friendList").GetObjectArray("friendList").value_or(std::vector<net::Object>()))
      found.push_back(user.GetInt("userId").value_or(0));
    return found;
  };
  const auto add = [](Session& session, const std::string& socialIds) {
    net::Object params;
    params.PutText("socialFriends", socialIds);
    return session.Succeeds("AddSocialFriends", "addSocialFriends", params);
  };
  const SocialAccount ashaAccount = accounts->SocialAccountOf("device-Asha", "Asha", "");
  const SocialAccount bilalAccount = accounts->SocialAccountOf("device-Bilal", "Bilal", "");
  const std::unique_ptr<Session> asha = gamesLogin("Asha"), bilal = gamesLogin("Bilal"), dev = gamesLogin("Dev");
  const std::unique_ptr<Session> cal = Register("Cal");
  const std::string calAccount = accounts->SocialAccountOf("device-Cal", "", "").id;
  ASSERT_TRUE(add(*asha, bilalAccount.id + "," + calAccount + ",nobody,"));
  EXPECT_THAT(friendIds(*asha), testing::UnorderedElementsAre(bilal->id, cal->id));
  EXPECT_THAT(friendIds(*bilal), testing::Contains(asha->id));
  EXPECT_FALSE(add(*dev, ashaAccount.id)) << "no social account on his device";
  EXPECT_THAT(friendIds(*dev), testing::Not(testing::Contains(asha->id)));

  // The name and picture that the social network gives him reach his friends, by an update or a new registration.
  const auto nameOf = [](Session& session, int32_t id) {
    for (const net::Object& user :
         session.Ask("GetFriendList", "friendList").GetObjectArray("friendList").value_or(std::vector<net::Object>()))
      if (user.GetInt("userId") == id) return user.GetText("displayName").value_or("");
    return std::string();
  };
  net::Object profile;
  profile.PutText("displayName", "Bilal Qureshi");
  profile.PutText("imageUrl", "http://pictures.invalid/bilal");
  ASSERT_TRUE(bilal->Succeeds("UpdatePlayerInfo", "update", profile));
  EXPECT_EQ(nameOf(*asha, bilal->id), "Bilal Qureshi");
  profile.PutText("displayName", "");
  EXPECT_FALSE(bilal->Succeeds("UpdatePlayerInfo", "update", profile)) << "a name is never emptied";
  EXPECT_EQ(gamesLogin("Asha")->id, asha->id) << "the same user, registered again";
  Session renamed(server->Port());
  net::Object login;
  login.PutText("gamesServiceId", "local");
  login.PutText("displayName", "Bilal Q");
  ASSERT_EQ(renamed.LogIn("device-Bilal", login).type, Type::Login);
  EXPECT_EQ(nameOf(*asha, bilal->id), "Bilal Q");
}

TEST_P(ContestZoneTest, AGiftWaitsAloneForItsPairAndIsClaimedOnce) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben"), cal = Register("Cal");
  const auto gift = [](Session& from, int32_t to, int32_t quantity = 500, int32_t item = 0) {
    return from.Succeeds("SendGift", "sendGift", With({{"friendId", to}, {"itemId", item}, {"quantity", quantity}}));
  };
  EXPECT_FALSE(gift(*asha, ben->id));  // not friends
  BeFriends(*asha, *ben);
  EXPECT_FALSE(gift(*asha, ben->id, 5000));  // not an amount that the game sends
  EXPECT_FALSE(gift(*asha, ben->id, 500, 1));
  EXPECT_FALSE(gift(*asha, ben->id, -500));
  EXPECT_TRUE(gift(*asha, ben->id));
  EXPECT_FALSE(gift(*asha, ben->id));  // one waits already
  EXPECT_TRUE(gift(*ben, asha->id));   // the other way is another pair
  EXPECT_TRUE(asha->Ask("GetGiftableFriends", "getFriends").GetObjectArray("giftableFriends")->empty());

  const auto claim = [](Session& by, int32_t from) {
    return by.Succeeds("AcceptGift", "acceptGift", With({{"friendId", from}}));
  };
  EXPECT_FALSE(claim(*cal, asha->id));
  EXPECT_TRUE(claim(*ben, asha->id));
  EXPECT_FALSE(claim(*ben, asha->id));
  EXPECT_TRUE(ben->Ask("GetPendingGifts", "pendingGifts").GetObjectArray("giftsReceived")->empty());
  EXPECT_FALSE(gift(*asha, ben->id)) << "claimed, but the day's gift is given";
  now += ContestService::kGiftSeconds - 1;
  EXPECT_FALSE(gift(*asha, ben->id));
  now += 1;
  const std::optional<std::vector<net::Object>> giftable =
      asha->Ask("GetGiftableFriends", "getFriends").GetObjectArray("giftableFriends");
  ASSERT_EQ(giftable->size(), 1u);
  EXPECT_EQ(giftable->front().GetInt("userId"), ben->id);
  EXPECT_TRUE(gift(*asha, ben->id)) << "a day later the pair may gift again";
}

TEST_P(ContestZoneTest, AChallengeIsRejectedOrCompletedOnceAndItsSenderClaimsWhatIsOwedOnce) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben");
  EXPECT_EQ(SendChallenge(*asha, ben->id, 299), -1);     // below the least bet
  EXPECT_EQ(SendChallenge(*asha, ben->id, 300, 7), -1);  // overs that the game does not offer
  EXPECT_EQ(SendChallenge(*asha, asha->id), -1);
  const int32_t rejected = SendChallenge(*asha, ben->id);
  const int32_t lostByBen = SendChallenge(*asha, ben->id);
  const int32_t wonByBen = SendChallenge(*asha, ben->id, 1000, 20);
  const auto claim = [&](int32_t id) {
    const net::Object answer = asha->Ask("ClaimChallengeReward", "claimReward", With({{"challengeId", id}}));
    EXPECT_EQ(answer.GetInt("challengeId"), id);
    return *answer.GetBool("success");
  };
  const auto settle = [&](int32_t id, bool hasWon) {
    net::Object params = With({{"challengeId", id}});
    params.PutBool("hasWon", hasWon);
    return ben->Succeeds("SetChallengeWinner", "setChallengeWinner", params);
  };
  EXPECT_FALSE(claim(rejected));  // nothing owed while it is sent

  EXPECT_TRUE(ben->Succeeds("RejectChallenge", "rejectChallenge", With({{"challengeId", rejected}})));
  EXPECT_FALSE(settle(rejected, true));
  EXPECT_TRUE(settle(lostByBen, false));
  EXPECT_FALSE(ben->Succeeds("RejectChallenge", "rejectChallenge", With({{"challengeId", lostByBen}})));
  EXPECT_TRUE(settle(wonByBen, true));

  const net::Object list = asha->Ask("GetChallengeList", "getChallenges");
  EXPECT_THAT(Statuses(list, "challengeSent"), ElementsAre("COMPLETED", "COMPLETED", "REJECTED"));  // newest first
  const std::vector<net::Object> sent = *list.GetObjectArray("challengeSent");
  EXPECT_EQ(sent[0].GetInt("winnerId"), ben->id);
  EXPECT_EQ(sent[1].GetInt("winnerId"), asha->id);
  EXPECT_EQ(sent[0].GetText("opponentName"), "Ben");
  EXPECT_EQ(sent[0].GetText("teamA"), "India");
  EXPECT_EQ(sent[0].GetInt("target"), 42);

  EXPECT_TRUE(claim(rejected));
  EXPECT_FALSE(claim(rejected));
  EXPECT_TRUE(claim(lostByBen));
  EXPECT_FALSE(claim(wonByBen));
  EXPECT_TRUE(asha->Ask("GetChallengeList", "getChallenges").GetObjectArray("challengeSent")->at(2).GetBool("claimed"));
  const net::Object benInfo = ben->Ask("GetPlayerInfo", "fetch", With({{"userId", ben->id}}));
  EXPECT_EQ(benInfo.GetInt("challengesWon"), 1);
  EXPECT_EQ(benInfo.GetInt("coinsEarned"), 1000);
}

TEST_P(ContestZoneTest, PointsTasksAndRanksRollOverWithTheWeekKeepingLastWeeksBoard) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben");
  const auto add = AddTask;
  const auto info = [](Session& session) { return session.Ask("GetPlayerContestInfo", "playerContestInfo"); };
  EXPECT_EQ(info(*asha).GetInt("contestRank"), -1);
  EXPECT_TRUE(add(*asha, 3, 40));
  EXPECT_FALSE(add(*asha, 3, 40));  // once a task
  Share("device-Asha");
  EXPECT_TRUE(add(*asha, -1, 50));  // the share bonus counts and lists no task
  EXPECT_FALSE(add(*asha, -5, 50));
  EXPECT_FALSE(add(*asha, 4, 0));
  EXPECT_TRUE(add(*asha, 4, 20));
  EXPECT_EQ(info(*asha).GetText("tasksCompleted"), "3,4");
  EXPECT_EQ(info(*asha).GetText("contestPointsEarned"), "40,50,20");
  EXPECT_TRUE(asha->Succeeds("AddCompletedTask", "clearTasks"));
  EXPECT_EQ(info(*asha).GetText("tasksCompleted"), "");
  EXPECT_EQ(info(*asha).GetText("contestPointsEarned"), "40,50,20");  // the points stay
  EXPECT_TRUE(add(*asha, 3, 40));                                     // and a cleared task may be done again
  for (const auto& [task, points] : {std::pair{1, 50}, {2, 30}, {3, 40}, {4, 20}, {7, 60}})
    EXPECT_TRUE(add(*ben, task, points));

  const net::Object board = asha->Ask("GetCurContestLeaderboard", "curLeaderboard");
  const std::vector<net::Object> top = *board.GetObjectArray("topLeaderboard");
  ASSERT_GE(top.size(), 2u);
  EXPECT_EQ(top[0].GetText("name"), "Ben");
  EXPECT_EQ(top[0].GetInt("rank"), 1);
  EXPECT_EQ(top[0].GetInt("reward"), board.GetIntArray("prizeMoney")->front());
  std::vector<int32_t> points;
  for (const net::Object& row : top) points.push_back(*row.GetInt("points"));
  EXPECT_TRUE(std::ranges::is_sorted(points, std::greater()));
  std::vector<int32_t> ranks;
  const std::vector<net::Object> own = *board.GetObjectArray("userLeaderboard");
  for (const net::Object& row : own) ranks.push_back(*row.GetInt("rank"));
  EXPECT_TRUE(std::ranges::is_sorted(ranks, std::greater()));  // worst first
  const int32_t ashaRank = *info(*asha).GetInt("contestRank");
  EXPECT_GT(ashaRank, 1);
  EXPECT_THAT(ranks, testing::Contains(ashaRank));

  now = kFirstWeekStart + 10 * kWeekSeconds + 60;  // Monday of week 11
  const net::Object contest = asha->Ask("GetCurrentContestInfo", "currentContest");
  EXPECT_EQ(contest.GetInt("week"), 11);
  EXPECT_EQ(contest.GetInt("prevWeek"), 10);
  EXPECT_EQ(contest.GetInt("currentDay"), 1);
  EXPECT_EQ(info(*asha).GetText("contestPointsEarned"), "");
  EXPECT_EQ(info(*asha).GetInt("contestRank"), -1);
  const std::vector<net::Object> last =
      *asha->Ask("GetPrevContestLeaderboard", "prevLeaderboard").GetObjectArray("topLeaderboard");
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last[0].GetText("name"), "Ben");
  EXPECT_EQ(last[0].GetInt("points"), 200);
  EXPECT_TRUE(add(*ben, 1, 50));  // a task of last week may be done this week
  // Later points do not change last week's board.
  now = now + 3 * kDaySeconds;
  EXPECT_EQ(asha->Ask("GetPrevContestLeaderboard", "prevLeaderboard")
                .GetObjectArray("topLeaderboard")
                ->at(0)
                .GetInt("points"),
            200);
}

// What the game sends is a task of the list that the server serves, with the reward that the list gives it, or after a
// successful share the reward of a task that offers the share as a bonus. Anything else is a forged claim.
TEST_P(ContestZoneTest, OnlyTheServedTasksWithTheirRewardsCountAndABonusOnlyOnceForEachShare) {
  const std::unique_ptr<Session> asha = Register("Asha");
  const auto pieces = [](Session& session) {
    return session.Ask("GetPlayerContestInfo", "playerContestInfo").GetText("contestPointsEarned");
  };
  ASSERT_TRUE(AddTask(*asha, 1, 50));
  now = kWeekTenStart - 1;  // a share of last week earns nothing this week
  Share("device-Asha");
  now = kWednesdayNoon;
  Share("device-Asha");
  ASSERT_TRUE(AddTask(*asha, ContestService::kShareBonusTask, 50));

  struct Case {
    const char* what;
    int32_t task;
    int32_t points;
  };
  const Case refused[] = {
      {"a task that the list does not hold", 5, 20},
      {"a task of no list at all", -2, 20},
      {"another task's reward", 2, 50},
      {"more than the task's reward", 2, 31},
      {"less than the task's reward", 2, 29},
      {"a bonus of a task whose end offers no share", ContestService::kShareBonusTask, 30},
      {"a bonus of the share task's reward", ContestService::kShareBonusTask, 40},
      {"a bonus of no task's reward", ContestService::kShareBonusTask, 55},
      {"a task claimed again", 1, 50},
      {"a second bonus for one share", ContestService::kShareBonusTask, 50},
      {"a second bonus for one share, of the other task's reward", ContestService::kShareBonusTask, 60},
  };
  for (const Case& claim : refused) EXPECT_FALSE(AddTask(*asha, claim.task, claim.points)) << claim.what;
  EXPECT_EQ(pieces(*asha), "50,50");

  // Each share earns one bonus, of either task that offers it, and a clear of the tasks gives back none.
  ASSERT_TRUE(asha->Succeeds("AddCompletedTask", "clearTasks"));
  EXPECT_FALSE(AddTask(*asha, ContestService::kShareBonusTask, 50));
  Share("device-Asha");
  EXPECT_TRUE(AddTask(*asha, ContestService::kShareBonusTask, 60));
  EXPECT_TRUE(AddTask(*asha, 1, 50));
  EXPECT_EQ(asha->Ask("GetPlayerContestInfo", "playerContestInfo").GetText("tasksCompleted"), "1");
  EXPECT_EQ(pieces(*asha), "50,50,60,50");

  // A player of the games service shares from the social account of the same device.
  Session cal(server->Port());
  net::Object login;
  login.PutText("gamesServiceId", "games-cal");
  login.PutText("displayName", "Cal");
  ASSERT_EQ(cal.LogIn("device-Cal", login).type, Type::Login);
  EXPECT_FALSE(AddTask(cal, ContestService::kShareBonusTask, 50));
  Share("device-Cal");
  EXPECT_TRUE(AddTask(cal, ContestService::kShareBonusTask, 50));

  // A new week's list holds from the moment it is served: its rewards, and not the tasks it dropped.
  now = kWeekTenStart + kWeekSeconds + 60;
  ServeTasks(R"([{"ID": 1, "TaskType": "Gameplay", "Reward": 80}, {"ID": 9, "TaskType": "StoryMode", "Reward": 70}])");
  EXPECT_FALSE(AddTask(*asha, 1, 50));
  EXPECT_FALSE(AddTask(*asha, 2, 30));
  EXPECT_FALSE(AddTask(*asha, ContestService::kShareBonusTask, 80));  // last week's shares are spent
  EXPECT_TRUE(AddTask(*asha, 1, 80));
  ServeTasks("");
  EXPECT_FALSE(AddTask(*asha, 9, 70)) << "without a list the game has no task to send";
  ServeTasks(R"([{"ID": 9, "TaskType": "StoryMode", "Reward": 70}])");
  EXPECT_TRUE(AddTask(*asha, 9, 70));
  EXPECT_EQ(pieces(*asha), "80,70");
}

TEST_P(ContestZoneTest, ARestartLosesNoUserFriendGiftChallengeOrPoint) {
  std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben");
  const int32_t ashaId = asha->id;
  BeFriends(*asha, *ben);
  ASSERT_TRUE(asha->Succeeds("SendGift", "sendGift", With({{"friendId", ben->id}, {"itemId", 0}, {"quantity", 500}})));
  const int32_t challenge = SendChallenge(*asha, ben->id);
  ASSERT_TRUE(AddTask(*asha, 2, 30));
  asha.reset();
  ben.reset();

  Stop();
  Start();
  asha = Register("Asha");
  ben = Register("Ben");
  EXPECT_EQ(asha->id, ashaId);
  const std::vector<net::Object> friends = *asha->Ask("GetFriendList", "friendList").GetObjectArray("friendList");
  EXPECT_TRUE(std::ranges::any_of(friends, [&](const net::Object& row) { return row.GetInt("userId") == ben->id; }));
  EXPECT_TRUE(ben->Succeeds("AcceptGift", "acceptGift", With({{"friendId", asha->id}})));
  EXPECT_EQ(
      ben->Ask("GetChallengeList", "getChallenges").GetObjectArray("challengeReceived")->at(0).GetInt("challengeId"),
      challenge);
  EXPECT_EQ(asha->Ask("GetPlayerContestInfo", "playerContestInfo").GetText("contestPointsEarned"), "30");
}

TEST_P(ContestZoneTest, WhileTheRecordsAreAwayLoginsAreRefusedAndRequestsFailUntilTheyReturn) {
  if (!home.Redis()) GTEST_SKIP() << "a SQLite file does not go away";
  const std::unique_ptr<Session> asha = Register("Asha");
  const std::string ashaSocialId = accounts->SocialAccountOf("device-Asha", "", "").id;
  home.Redis()->Kill();
  const net::Object failed = asha->Ask("AddCompletedTask", "addTask", With({{"taskId", 2}, {"contestPoints", 30}}));
  EXPECT_EQ(failed.GetBool("success"), false);
  EXPECT_EQ(failed.GetText("error"), "records unavailable");
  Session late(server->Port());
  net::Object login;
  login.PutText("socialId", ashaSocialId);
  EXPECT_EQ(late.LogIn("device-Asha", login).errorCode, ContestZone::kRecordsAway);

  ASSERT_TRUE(home.Redis()->Restart());
  EXPECT_TRUE(AddTask(*asha, 2, 30));
  EXPECT_EQ(late.LogIn("device-Asha", login).params.GetInt("userId"), asha->id);
  EXPECT_EQ(asha->Ask("GetPlayerContestInfo", "playerContestInfo").GetText("contestPointsEarned"), "30");
}

TEST_P(ContestZoneTest, ComputerUsersBefriendAGiftAPlayAndScoreForALonePlayer) {
  const std::unique_ptr<Session> asha = Register("Asha");
  const std::vector<net::Object> asking =
      *asha->Ask("GetPendingFriendRequest", "pendingdReq").GetObjectArray("receivedRequests");
  ASSERT_EQ(asking.size(), 1u);
  const int32_t computer = *asking[0].GetInt("userId");
  net::Object accept = With({{"friendId", computer}});
  accept.PutBool("hasAccepted", true);
  ASSERT_TRUE(asha->Succeeds("RespondFriendRequest", "response", accept));

  // She asks a second one, who accepts by her next request.
  const std::vector<net::Object> others =
      *asha->Ask("GetRandomPlayerList", "randomPlayerList").GetObjectArray("playerList");
  ASSERT_GE(others.size(), 4u);
  const int32_t second = *others[0].GetInt("userId");
  ASSERT_TRUE(asha->Succeeds("SendFriendRequest", "sendReq", With({{"friendId", second}})));
  EXPECT_EQ(asha->Ask("GetFriendList", "friendList").GetObjectArray("friendList")->size(), 2u);

  const std::vector<net::Object> gifts = *asha->Ask("GetPendingGifts", "pendingGifts").GetObjectArray("giftsReceived");
  ASSERT_EQ(gifts.size(), 2u);
  EXPECT_EQ(gifts[0].GetInt("itemQuantity"), 500);
  ASSERT_TRUE(asha->Succeeds("AcceptGift", "acceptGift", With({{"friendId", computer}})));
  now = now + kDaySeconds / 2;
  EXPECT_EQ(asha->Ask("GetPendingGifts", "pendingGifts").GetObjectArray("giftsReceived")->size(), 1u);  // a day apart
  now = now + kDaySeconds;
  EXPECT_TRUE(Eventually(
      [&] { return asha->Ask("GetPendingGifts", "pendingGifts").GetObjectArray("giftsReceived")->size() == 2u; }));

  const int32_t easy = SendChallenge(*asha, computer, 300, 3);
  const std::vector<net::Object> sent = *asha->Ask("GetChallengeList", "getChallenges").GetObjectArray("challengeSent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].GetText("status"), "COMPLETED");
  EXPECT_EQ(sent[0].GetInt("winnerId"), ComputerUsers::RunsFor(easy, 3) >= 42 ? computer : asha->id);

  // All of them have scored by Wednesday.
  EXPECT_TRUE(Eventually([&] {
    return asha->Ask("GetCurContestLeaderboard", "curLeaderboard").GetObjectArray("topLeaderboard")->size() >= 6u;
  }));
}

// A computer user pays from nothing, and a client may claim a target that no match of its made: the target must be one
// an innings of its overs can make, and each challenge to a computer user waits for the innings that would have set
// it, however the client tries. Between two players the coins only change hands, and wait for nothing.
TEST_P(ContestZoneTest, ChallengesToAComputerUserComeNoFasterThanTheInningsThatSetTheirTargets) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben");
  BeFriends(*asha, *ben);
  int32_t computer = 0;
  for (const ContestUser& user : records->NewestUsers(100))
    if (user.isComputer) computer = user.id;
  ASSERT_GT(computer, 0);
  const auto send = [&](int32_t to, int32_t target, int32_t overs) {
    net::Object params =
        With({{"opponentId", to}, {"score", target}, {"overs", overs}, {"bet", ContestService::kMostBet}});
    params.PutText("teamA", "India");
    params.PutText("teamB", "Australia");
    const net::Object answer = asha->Ask("SendChallenge", "sendChallenge", params);
    return answer.GetBool("success").value_or(false) ? *answer.GetInt("challengeId") : -1;
  };
  for (const int32_t overs : {3, 10, 20, 50}) {
    EXPECT_GT(send(ben->id, overs * ContestService::kMostRunsPerOver, overs), 0) << overs;
    EXPECT_EQ(send(ben->id, overs * ContestService::kMostRunsPerOver + 1, overs), -1) << overs;
  }

  // Her last challenge went out just now, so the innings of the next one has hardly begun.
  constexpr int32_t kTarget = 3 * ContestService::kMostRunsPerOver;
  const int64_t innings = ContestService::LeastInningsSeconds(kTarget, 3);
  EXPECT_GE(innings, 18 * ContestService::kLeastDeliverySeconds);  // no sooner than 3 overs at 108 needs
  EXPECT_EQ(send(computer, kTarget, 3), -1);
  now = now + innings - 1;
  EXPECT_EQ(send(computer, kTarget, 3), -1);
  now = now + 1;
  std::vector<int32_t> won = {send(computer, kTarget, 3)};
  ASSERT_GT(won.front(), 0);

  // A client that asks every 5 s for 20 minutes, claiming what no innings of the computer users makes.
  constexpr int kSeconds = 20 * 60, kEvery = 5;
  for (int second = 0; second < kSeconds; second += kEvery) {
    now = now + kEvery;
    if (const int32_t id = send(computer, kTarget, 3); id > 0) won.push_back(id);
  }
  EXPECT_EQ(won.size(), 1 + kSeconds / innings);
  for (const int32_t id : won) {
    EXPECT_TRUE(asha->Succeeds("ClaimChallengeReward", "claimReward", With({{"challengeId", id}}))) << id;
    EXPECT_FALSE(asha->Succeeds("ClaimChallengeReward", "claimReward", With({{"challengeId", id}}))) << id;
  }
  // A challenge to a player goes at once still; it is the next innings too.
  EXPECT_GT(send(ben->id, 40, 3), 0);
  now = now + innings - 1;
  EXPECT_EQ(send(computer, kTarget, 3), -1);
}

// A client that never plays adds every served task, clears them and goes round again: it earns one round of the list
// at once, as a player who played it might, and then no faster than the list can be played.
TEST_P(ContestZoneTest, PointsComeNoFasterThanTheGameEarnsThem) {
  std::unique_ptr<Session> asha = Register("Asha");
  const std::pair<int32_t, int32_t> tasks[] = {{1, 50}, {2, 30}, {3, 40}, {4, 20}, {7, 60}};
  const auto round = [&] {
    int32_t earned = 0;
    for (const auto& [task, points] : tasks) earned += AddTask(*asha, task, points) ? points : 0;
    Share("device-Asha");
    earned += AddTask(*asha, ContestService::kShareBonusTask, 50) ? 50 : 0;
    Share("device-Asha");
    earned += AddTask(*asha, ContestService::kShareBonusTask, 60) ? 60 : 0;
    EXPECT_TRUE(asha->Succeeds("AddCompletedTask", "clearTasks"));
    return earned;
  };
  const auto total = [&] {
    const std::string pieces = *asha->Ask("GetPlayerContestInfo", "playerContestInfo").GetText("contestPointsEarned");
    int32_t sum = 0;
    for (size_t at = 0; at < pieces.size();) {
      const size_t comma = std::min(pieces.find(',', at), pieces.size());
      sum += std::stoi(pieces.substr(at, comma - at));
      at = comma + 1;
    }
    return sum;
  };
  constexpr int32_t kRound = 200 + 50 + 60;  // the list, and a bonus after each of its two matches
  EXPECT_EQ(round(), kRound);
  for (int i = 0; i < 20; ++i) round();
  EXPECT_EQ(total(), kRound);
  // A restart of the server, or another one on the same records, goes on at the pace kept with the points.
  asha.reset();
  Stop();
  Start();
  asha = Register("Asha");
  EXPECT_EQ(round(), 0);
  EXPECT_EQ(total(), kRound);
  // Half the time of a round earns about half of one.
  now = now + static_cast<std::time_t>(ContestService::kLeastRoundSeconds / 2);
  const int32_t half = round();
  EXPECT_GE(half, kRound / 2 - 60);
  EXPECT_LE(half, kRound / 2);
  now = now + static_cast<std::time_t>(ContestService::kLeastRoundSeconds * 2);
  EXPECT_EQ(round(), kRound);
  EXPECT_EQ(total(), 2 * kRound + half);
}

// Social friends are friends in the contest, whichever of them came first; ids that name no account, and those past
// the most that one request may name, make nobody a friend.
TEST_P(ContestZoneTest, NamingSocialFriendsMakesThemFriendsUpToALimit) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben"), cal = Register("Cal");
  const auto socialId = [&](const std::string& name) {
    return accounts->SocialAccountOf("device-" + name, name, name + "@taviq.invalid").id;
  };
  const auto name = [&](Session& session, const std::string& ids) {
    net::Object params;
    params.PutText("socialFriends", ids);
    return session.Succeeds("AddSocialFriends", "addSocialFriends", params);
  };
  const auto friends = [](Session& session) {
    std::vector<int32_t> ids;
    const std::vector<net::Object> listed =
        session.Ask("GetFriendList", "friendList").GetObjectArray("friendList").value_or(std::vector<net::Object>());
    for (const net::Object& user : listed) ids.push_back(*user.GetInt("userId"));
    std::ranges::sort(ids);
    return ids;
  };
  std::string past;
  for (size_t i = 0; i < ContestService::kMostSocialFriends; ++i) past += "no-such-id,";
  ASSERT_TRUE(name(*asha, past + socialId("Cal")));
  EXPECT_EQ(friends(*asha), std::vector<int32_t>()) << "named past the limit";
  ASSERT_TRUE(name(*asha, socialId("Ben") + ",no-such-id,"));
  EXPECT_EQ(friends(*asha), std::vector<int32_t>{ben->id});
  EXPECT_EQ(friends(*ben), std::vector<int32_t>{asha->id});
}

// Invented users by the thousand ask the computer users to be friends, and one of them is sent thousands of
// challenges: the computer users take them all up in time, a batch between requests, and every request of an
// ordinary player keeps its time meanwhile and after.
TEST_P(ContestZoneTest, FakeUsersLeaveEveryRequestItsOrdinaryTime) {
  const std::unique_ptr<Session> asha = Register("Asha");
  const auto medianAsk = [&] {
    std::vector<double> seconds;
    for (int i = 0; i < 40; ++i) {
      const auto started = std::chrono::steady_clock::now();
      asha->Ask("GetPlayerContestInfo", "playerContestInfo");
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    std::ranges::nth_element(seconds, seconds.begin() + 20);
    return seconds[20];
  };
  const double ordinary = medianAsk();

  std::vector<int32_t> computers;
  for (const ContestUser& user : records->NewestUsers(1000))
    if (user.isComputer) computers.push_back(user.id);
  ASSERT_FALSE(computers.empty());
  constexpr size_t kFakes = 400, kChallenges = 5000;
  for (size_t i = 0; i < kFakes; ++i) {
    const ContestUser fake = records->AddUser(
        {.identity = fmt::format("games:fake{}:device-fake{}", i, i), .displayName = fmt::format("Fake {}", i)});
    for (const int32_t computer : computers) records->AddFriendRequest(fake.id, computer);
  }
  for (size_t i = 0; i < kChallenges; ++i)
    records->AddChallenge({.senderId = asha->id,
                           .receiverId = computers[0],
                           .bet = 300,
                           .target = 1,
                           .overs = 3,
                           .teamA = "India",
                           .teamB = "Australia",
                           .status = "SENT",
                           .sentAt = now});
  const double whileTakenUp = medianAsk();
  EXPECT_TRUE(Eventually([&] { return records->FriendsOf(computers.back()).size() == kFakes; }, 20s));
  const double after = medianAsk();
  // A round trip on loopback takes a fraction of a millisecond; the computer users reading all they were ever sent
  // took half a second of every request.
  EXPECT_LT(whileTakenUp, 2 * ordinary + 0.02) << "ordinary " << ordinary;
  EXPECT_LT(after, 2 * ordinary + 0.005) << "ordinary " << ordinary;
  // The newest challenges are played in time; a backlog of thousands is not read again and again.
  EXPECT_TRUE(Eventually([&] { return records->NewestChallengesTo(computers[0], 1).at(0).status == "COMPLETED"; }));
}

// Random players come from the newest few users of an index: with thousands registered, the list takes its ordinary
// time, and holds the newest players who are not yet friends, then the computer users when players are few.
TEST_P(ContestZoneTest, RandomPlayersAreTheNewestStrangersAndCostNoMoreWithThousandsOfUsers) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben"), cleo = Register("Cleo");
  BeFriends(*asha, *ben);
  const auto ids = [&] {
    std::vector<int32_t> listed;
    for (const net::Object& user : asha->Ask("GetRandomPlayerList", "randomPlayerList")
                                       .GetObjectArray("playerList")
                                       .value_or(std::vector<net::Object>()))
      listed.push_back(*user.GetInt("userId"));
    return listed;
  };
  std::vector<int32_t> computers;
  for (const ContestUser& user : records->NewestUsers(100))
    if (user.isComputer) computers.insert(computers.begin(), user.id);
  ASSERT_EQ(computers.size(), 6u);
  std::vector<int32_t> few = {cleo->id};
  // The first computer user is a friend of everybody new by now, or asks to be.
  for (const int32_t computer : computers)
    if (!records->AreFriends(asha->id, computer)) few.push_back(computer);
  EXPECT_EQ(ids(), few);

  const auto medianAsk = [&] {
    std::vector<double> seconds;
    for (int i = 0; i < 30; ++i) {
      const auto started = std::chrono::steady_clock::now();
      ids();
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    std::ranges::nth_element(seconds, seconds.begin() + 15);
    return seconds[15];
  };
  const double ordinary = medianAsk();
  std::vector<int32_t> newest;
  for (int i = 0; i < 4000; ++i)
    newest.insert(newest.begin(), records
                                      ->AddUser({.identity = fmt::format("games:many{}:device-many{}", i, i),
                                                 .displayName = fmt::format("Many {}", i)})
                                      .id);
  ASSERT_TRUE(asha->Succeeds("SendFriendRequest", "sendReq", With({{"friendId", newest[1]}})));
  BeFriends(*asha, *Register("Dara"));  // the newest of all, and a friend
  newest.erase(newest.begin() + 10, newest.end());
  EXPECT_EQ(ids(), newest);  // one asked, not yet a friend, stays
  const double many = medianAsk();
  // Each request read every user: with 4,000 of them, tens of milliseconds.
  EXPECT_LT(many, 2 * ordinary + 0.003) << "ordinary " << ordinary;
}

// Strangers who ask a player to be friends, or one who challenges him again and again, make none of his lists longer
// than its bound, nor what a request of his reads: he sees the oldest requests and the newest challenges.
TEST_P(ContestZoneTest, RequestsFriendsAndChallengesAreListedNoFurtherThanTheirBound) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben");
  constexpr size_t kMost = ContestService::kMostListed;
  std::vector<int32_t> askers;
  for (size_t i = 0; i < kMost + 20; ++i) {
    const int32_t asker = records
                              ->AddUser({.identity = fmt::format("games:asker{}:device-asker{}", i, i),
                                         .displayName = fmt::format("Asker {}", i)})
                              .id;
    askers.push_back(asker);
    ASSERT_TRUE(service->SendFriendRequest(asker, asha->id));
    records->AddFriends(asker, ben->id);
  }
  std::vector<int32_t> challenges;
  for (size_t i = 0; i < kMost + 20; ++i) challenges.insert(challenges.begin(), SendChallenge(*ben, asha->id));
  ASSERT_EQ(challenges.back(), challenges.front() - static_cast<int32_t>(kMost + 19));

  const auto ids = [](const net::Object& answer, const char* key, const char* idKey) {
    std::vector<int32_t> listed;
    for (const net::Object& row : answer.GetObjectArray(key).value_or(std::vector<net::Object>()))
      listed.push_back(*row.GetInt(idKey));
    return listed;
  };
  const auto first = [kMost](std::vector<int32_t> all) {
    all.resize(kMost);
    return all;
  };
  // A computer user may have asked her first.
  std::vector<int32_t> asked = ids(asha->Ask("PendingRequests", "pendingdReq"), "receivedRequests", "userId");
  EXPECT_EQ(asked.size(), kMost);
  std::erase_if(asked, [&](int32_t id) { return id < askers.front(); });
  askers.resize(asked.size());
  EXPECT_EQ(asked, askers);
  const net::Object challenged = asha->Ask("GetChallenges", "getChallenges");
  EXPECT_EQ(ids(challenged, "challengeReceived", "challengeId"), first(challenges));
  EXPECT_EQ(challenged.GetObjectArray("challengeReceived")->front().GetText("opponentName"), "Ben");
  EXPECT_EQ(ids(ben->Ask("GetChallenges", "getChallenges"), "challengeSent", "challengeId"), first(challenges));
  EXPECT_EQ(ids(ben->Ask("FriendList", "friendList"), "friendList", "userId").size(), kMost);
  EXPECT_EQ(ids(ben->Ask("GetFriends", "getFriends"), "giftableFriends", "userId").size(), kMost);
}

// A request shows a few rows of the week's board and reads no more: with thousands on it, a rank and the boards take
// their ordinary time, and show the rows of the board read whole.
TEST_P(ContestZoneTest, ABigBoardCostsARequestNoMoreThanASmallOne) {
  const std::unique_ptr<Session> asha = Register("Asha"), ben = Register("Ben");
  ASSERT_TRUE(AddTask(*asha, 1, 50));
  const auto medianAsk = [&] {
    std::vector<double> seconds;
    for (int i = 0; i < 40; ++i) {
      const auto started = std::chrono::steady_clock::now();
      if (i % 2 == 0)
        asha->Ask("GetPlayerContestInfo", "playerContestInfo");
      else
        asha->Ask("GetCurContestLeaderboard", "curLeaderboard");
      seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
    }
    std::ranges::nth_element(seconds, seconds.begin() + 20);
    return seconds[20];
  };
  const double ordinary = medianAsk();

  const int32_t week = service->Calendar().week;
  // Many with as many points as Asha, earlier or at the same time.
  for (int i = 0; i < 1500; ++i) {
    const ContestUser user = records->AddUser(
        {.identity = fmt::format("games:ranked{}:device-ranked{}", i, i), .displayName = fmt::format("Ranked {}", i)});
    const int32_t points = 1 + i % 100;
    ASSERT_TRUE(records->SaveEntry(
        {.week = week, .userId = user.id, .points = points, .pointPieces = {points}, .updatedAt = now - i % 3},
        records->Entry(week, user.id)));
  }
  const double big = medianAsk();
  // Each request read the whole board: with 1,500 rows on it, 17 to 33 ms.
  EXPECT_LT(big, 2 * ordinary + 0.005) << "ordinary " << ordinary;

  const std::vector<ContestEntry> whole = records->Ranking(week);
  const auto at = std::ranges::find_if(whole, [&](const ContestEntry& entry) { return entry.userId == asha->id; });
  ASSERT_NE(at, whole.end());
  const auto place = static_cast<int32_t>(at - whole.begin());
  EXPECT_EQ(asha->Ask("GetPlayerContestInfo", "playerContestInfo").GetInt("contestRank"), place + 1);
  const auto rows = [](const net::Object& board, const char* key) {
    std::vector<std::pair<int32_t, int32_t>> ranksAndIds;
    for (const net::Object& row : board.GetObjectArray(key).value_or(std::vector<net::Object>()))
      ranksAndIds.emplace_back(*row.GetInt("rank"), *row.GetInt("userId"));
    return ranksAndIds;
  };
  const auto ranked = [&](size_t first, size_t last) {
    std::vector<std::pair<int32_t, int32_t>> ranksAndIds;
    for (size_t i = first; i < last; ++i) ranksAndIds.emplace_back(static_cast<int32_t>(i) + 1, whole[i].userId);
    return ranksAndIds;
  };
  const net::Object ashas = asha->Ask("GetCurContestLeaderboard", "curLeaderboard");
  EXPECT_EQ(rows(ashas, "topLeaderboard"), ranked(0, 10));
  auto around = ranked(static_cast<size_t>(place) - 2, static_cast<size_t>(place) + 3);
  std::ranges::reverse(around);  // worst first
  EXPECT_EQ(rows(ashas, "userLeaderboard"), around);
  // Ben has no points: the last of the board, then himself.
  auto last = ranked(whole.size() - 4, whole.size());
  last.emplace_back(-1, ben->id);
  std::ranges::reverse(last);
  EXPECT_EQ(rows(ben->Ask("GetCurContestLeaderboard", "curLeaderboard"), "userLeaderboard"), last);
}

}  // namespace
}  // namespace taviq::server
