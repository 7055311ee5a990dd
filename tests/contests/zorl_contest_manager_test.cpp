/*
 * Drives the contest manager through whole exchanges with a game server and checks what it keeps
 * and whom it tells. In the scripted tests a test puts a reply under a request's name in the echo
 * zone, calls the manager, runs frames until the callback has fired, and then looks at the
 * manager's fields or at what the zone was asked. ContestOnServerTest uses the game's own server
 * instead, at a fixed time of the week, and the ContestTasks tests need no server. Several tests
 * cover attempts that fail, which must end in one callback and not in a loop.
 */
#include "contests/zorl_contest_manager.h"

#include <gmock/gmock.h>

#include "content/scenes/common_objects.h"
#include "contests/message_syntax.h"
#include "contests/network_manager.h"
#include "contests/ombrel_social.h"
#include "drive/driver.h"
#include "echo_zone.h"
#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/net/game_link.h"
#include "engine/net/http.h"
#include "engine/scene/scenes.h"
#include "server/contest/contest_calendar.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Manager = ZorlContestManager;
using Status = FriendChallengeStatus;

// The stage has the common objects but is not the "Menu" scene, whose entry starts a login of its
// own. The time matters only to tests against the game's own server; the others leave it at 0.
GameOptions OnAStage(int64_t unixTime = 0) {
  scenes::Register("ContestStage", [] { content::AddCommonObjects(); });
  return {
      .engine = {.unixTime = unixTime}, .edition = {}, .server = {}, .offline = false, .firstScene = "ContestStage"};
}

// The link takes these options up when it starts, so the call has to come before a test first runs
// frames.
void AimAt(int port) {
  application::SetOption(net::kGameServerHostOption, "127.0.0.1");
  application::SetOption(net::kGameServerPortOption, std::to_string(port));
}

// Ints and texts come in separate lists because the wire object stores them as different kinds,
// each with its own put call.
net::Object Row(std::initializer_list<std::pair<const char*, int32_t>> ints,
                std::initializer_list<std::pair<const char*, const char*>> texts = {}) {
  net::Object object;
  for (const auto& [key, value] : ints) object.PutInt(key, value);
  for (const auto& [key, value] : texts) object.PutText(key, value);
  return object;
}

/// The manager over a zone whose answers the test writes.
class ContestManagerTest : public testing::Test {
 protected:
  ContestManagerTest() {
    AimAt(echo.server->Port());
    // The scripted replies treat 7 as the player: a winnerId of 7 reads as a win and one of 9 as a
    // loss.
    contest.userId = 7;
  }

  /// Logged in as a user, as the menu's entry would leave it.
  void LogIn() {
    // Login on an open connection goes straight to the login itself, so the wait here keeps
    // connecting out of what the tests measure.
    ASSERT_TRUE(game.Until([] { return NetworkManager::Instance()->IsConnected(); })) << game.Failure();
    std::optional<bool> result;
    contest.Login([&](bool success, const Manager::UserData&) { result = success; });
    ASSERT_TRUE(game.Until([&] { return result.has_value(); })) << game.Failure();
    ASSERT_TRUE(*result);
    // Set again, because a successful login writes the user's id from its reply.
    contest.userId = 7;
  }

  // The zone is declared first so that it listens before the game starts. The manager comes last,
  // since its instance is fetched from a running game.
  EchoServer echo{NetworkManager::kZoneName};
  Driver game{OnAStage()};
  Manager& contest = *Manager::Instance();
};

// A record without a needed key is dropped while its neighbours stay: user 4 has no displayName,
// so ids 3 and 5 are left. An empty imageUrl is still a present key and drops nobody.
TEST_F(ContestManagerTest, ItemsThatLackAKeyAreLeftOutAndEveryWaitingCallbackHearsTheReply) {
  LogIn();
  net::Object friends;
  friends.PutObjectArray(
      "friendList", {Row({{"userId", 3}}, {{"displayName", "Asha"}, {"imageUrl", ""}}),
                     Row({{"userId", 4}}, {{"imageUrl", ""}}),  // no name
                     Row({{"userId", 5}, {"challengesWon", 2}}, {{"displayName", "Ben"}, {"imageUrl", "http://b"}})});
  echo.zone->Put("GetFriendList", friends);
  std::vector<std::vector<int32_t>> heard;
  const auto listen = [&](const std::vector<Manager::UserData>& users) {
    std::vector<int32_t> ids;
    for (const Manager::UserData& user : users) ids.push_back(user.userId);
    heard.push_back(ids);
  };
  contest.GetFriendList(listen);
  contest.GetFriendList(listen);  // before the first reply: served by it
  ASSERT_TRUE(game.Until([&] { return heard.size() == 2; }));
  EXPECT_THAT(heard, ElementsAre(ElementsAre(3, 5), ElementsAre(3, 5)));
  EXPECT_EQ(contest.friendData.size(), 2u);
  EXPECT_EQ(contest.friendData[0].coinsEarned, 0);  // absent counts as 0
  EXPECT_EQ(contest.friendData[1].challengesWon, 2);

  // A reply with none of its keys still answers, with nothing.
  std::optional<bool> sent;
  std::optional<size_t> gifts;
  contest.SendGift({7, 3, 0, 500, "Asha", ""}, [&](bool success) { sent = success; });
  // Adds up both lists, so 0 says that neither direction holds a gift, while the optional tells an
  // empty answer from none at all.
  contest.GetPendingGifts([&](const auto& out, const auto& in) { gifts = out.size() + in.size(); });
  echo.zone->Put("SendGift", {});
  echo.zone->Put("GetPendingGifts", {});
  ASSERT_TRUE(game.Until([&] { return sent && gifts; }));
  EXPECT_FALSE(*sent);
  EXPECT_EQ(*gifts, 0u);
}

// The status is told from the player's side: COMPLETED is Won if the winner is user 7 and Lost
// otherwise. An unknown status word such as LATER gives None and keeps the record. An unknown
// team, Atlantis, drops the record, so six sent rows give five statuses.
TEST_F(ContestManagerTest, ChallengesBoardsAndPointsAreReadAsTheServerMeansThem) {
  LogIn();
  const auto challenge = [](int32_t id, const char* status, int32_t winner, const char* teamA = "india") {
    net::Object row = Row({{"challengeId", id}, {"opponentId", 9}, {"bet", 300}, {"target", 40}, {"overs", 3}},
                          {{"opponentName", "Ben"}, {"status", status}, {"teamA", teamA}, {"teamB", "Australia"}});
    row.PutInt("winnerId", winner);
    return row;
  };
  net::Object list;
  list.PutObjectArray("challengeSent",
                      {challenge(1, "SENT", 0), challenge(2, "COMPLETED", 7), challenge(3, "COMPLETED", 9),
                       challenge(4, "REJECTED", 0), challenge(5, "LATER", 0), challenge(6, "SENT", 0, "Atlantis")});
  list.PutObjectArray("challengeReceived", {challenge(8, "SENT", 0)});
  echo.zone->Put("GetChallengeList", list);
  std::vector<Manager::ChallengeData> sent, received;
  contest.GetChallengeList([&](const auto& out, const auto& in) {
    sent = out;
    received = in;
  });

  net::Object board;
  board.PutInt("userCount", 40);
  board.PutInt("totalPrize", 900);
  board.PutIntArray("prizeMoney", {500, 400});
  const auto row = [](int32_t rank) {
    return Row({{"userId", rank}, {"rank", rank}, {"points", 100 - rank}}, {{"name", "x"}, {"imageUrl", ""}});
  };
  board.PutObjectArray("topLeaderboard", {row(1), row(2)});
  board.PutObjectArray("userLeaderboard", {row(9), row(8), row(7)});
  echo.zone->Put("GetCurContestLeaderboard", board);
  std::vector<int32_t> topRanks, ownRanks;
  contest.GetCurrentContestLeaderboard([&](const auto& top, const auto& own) {
    for (const auto& entry : top) topRanks.push_back(entry.rank);
    for (const auto& entry : own) ownRanks.push_back(entry.rank);
  });

  net::Object info;
  // Numbers in one text, with pieces that have to be passed over: the comma at the end adds no
  // task, and in the points the empty piece and the x are skipped, which leaves 10 + 20 + 5 = 35.
  info.PutText("tasksCompleted", "3,1,");
  info.PutText("contestPointsEarned", "10,20,,5,x");
  info.PutInt("contestRank", 12);
  echo.zone->Put("GetPlayerContestInfo", info);
  std::vector<int> tasks, points;
  int rank = 0;
  contest.GetPlayerContestInfo([&](const auto& ids, const auto& pieces, int at) {
    tasks = ids;
    points = pieces;
    rank = at;
  });
  // Waits for the last of the three requests only; the checks below count on the two earlier
  // replies having come by then.
  ASSERT_TRUE(game.Until([&] { return rank != 0; }));

  std::vector<Status> statuses;
  for (const auto& record : sent) statuses.push_back(record.status);
  EXPECT_THAT(statuses, ElementsAre(Status::Pending, Status::Won, Status::Lost, Status::Rejected, Status::None));
  EXPECT_TRUE(sent[0].isSentChallenge);
  EXPECT_EQ(sent[0].teamA, Nation::India);  // matched ignoring case
  EXPECT_EQ(sent[0].teamB, Nation::Australia);
  EXPECT_EQ(sent[0].targetScore, 40);
  ASSERT_EQ(received.size(), 1u);
  EXPECT_FALSE(received[0].isSentChallenge);

  EXPECT_THAT(topRanks, ElementsAre(1, 2));
  EXPECT_THAT(ownRanks, ElementsAre(7, 8, 9));  // sent worst first, kept best first
  EXPECT_EQ(contest.participantCount, 40);
  EXPECT_THAT(contest.prizeMoney, ElementsAre(500, 400));

  EXPECT_THAT(tasks, ElementsAre(3, 1));
  EXPECT_THAT(points, ElementsAre(10, 20, 5));
  EXPECT_EQ(contest.totalContestPointsEarned, 35);
  EXPECT_EQ(rank, 12);
}

TEST_F(ContestManagerTest, RequestsCarryTheirFieldsUnderTheirNames) {
  LogIn();
  std::optional<std::pair<int32_t, bool>> claimed;
  // No reply has been put for this request, so the zone sends its fields back and the id makes the
  // round trip.
  contest.ClaimChallengeReward(41, [&](int32_t id, bool success) { claimed = {id, success}; });
  ASSERT_TRUE(game.Until([&] { return claimed.has_value(); }));
  EXPECT_EQ(claimed->first, 41);  // echoed back, as the server names it

  Manager::ChallengeData challenge;
  // The teams go out as their names, and the target score, overs and bet under the shorter keys
  // "score", "overs" and "bet".
  challenge.teamA = Nation::India;
  challenge.teamB = Nation::Australia;
  challenge.targetScore = 55;
  challenge.targetOvers = 10;
  challenge.betValue = 300;
  echo.zone->Put("SendChallenge", {});
  contest.SendChallenge(9, challenge);
  // With both arguments absent there is nobody to ask. No request goes out, and the callback is
  // not kept either, or a later reply could set it off.
  contest.SendFriendRequest(std::nullopt, std::nullopt, [](bool) { ADD_FAILURE() << "nothing was sent"; });
  game.Wait(0.5f);
  EXPECT_EQ(echo.zone->Asked("SendChallenge"), 1);
  const net::Object sent = echo.zone->Last("SendChallenge");
  EXPECT_EQ(sent.GetText("request_type"), "sendChallenge");
  EXPECT_EQ(sent.GetInt("opponentId"), 9);
  EXPECT_EQ(sent.GetInt("score"), 55);
  EXPECT_EQ(sent.GetInt("overs"), 10);
  EXPECT_EQ(sent.GetInt("bet"), 300);
  EXPECT_EQ(sent.GetText("teamA"), "India");
  EXPECT_EQ(sent.GetText("teamB"), "Australia");
  EXPECT_EQ(echo.zone->Asked("SendFriendRequest"), 0);
  EXPECT_TRUE(contest.onSendFriendRequest.empty());
}

// Two countdowns run side by side, one for the contest and one for its day, and each asks the
// server for a new calendar when it reaches 0. The server's figures sit in secondsLeft and
// currentDaySecondsLeft, the running ones in the fields ending in Local.
TEST_F(ContestManagerTest, TheCountdownsStopAtZeroAndEachAsksForTheCalendarOnce) {
  LogIn();
  net::Object calendar;
  calendar.PutBool("isRunning", true);
  calendar.PutInt("timeLeft", 4);
  echo.zone->Put("GetCurrentContestInfo", calendar);  // tells no day: the day's countdown keeps its 0

  contest.secondsLeftLocal = 100;
  // The day ends after 2 s while the contest still has about 98 to go, so the one request counted
  // below is the day's.
  contest.currentDaySecondsLeftLocal = 2;
  contest.updateTimers = true;
  game.Wait(3);
  EXPECT_EQ(contest.currentDaySecondsLeftLocal, 0);
  EXPECT_EQ(echo.zone->Asked("GetCurrentContestInfo"), 1);
  // The reply names no day, which is stored as -1, while the local count stays at 0. Standing at 0
  // does not ask again: the count of requests is still 1.
  EXPECT_EQ(contest.currentDaySecondsLeft, -1);
  EXPECT_EQ(contest.secondsLeft, 4);
  EXPECT_TRUE(contest.updateTimers);

  calendar = {};
  calendar.PutBool("isRunning", false);
  calendar.PutInt("timeLeft", -1);  // no contest to come
  echo.zone->Put("GetCurrentContestInfo", calendar);
  // The 4 s from the first reply run out within these 5 s and bring the second request. Its
  // timeLeft of -1 stops the timers, and the 2 s after that show that no third request follows.
  game.Wait(5);
  EXPECT_EQ(contest.secondsLeftLocal, 0);
  EXPECT_FALSE(contest.updateTimers);
  EXPECT_EQ(echo.zone->Asked("GetCurrentContestInfo"), 2);
  game.Wait(2);
  EXPECT_EQ(echo.zone->Asked("GetCurrentContestInfo"), 2);
}

// Error 2 leads from the first login to a guest login. When the guest is refused with the same
// code, the attempt must end there, or the two would follow each other without end.
TEST_F(ContestManagerTest, ARefusedGuestLoginEndsTheAttemptInsteadOfLoopingAndTheNextLoginTriesAgain) {
  ASSERT_TRUE(game.Until([] { return NetworkManager::Instance()->IsConnected(); }));
  echo.zone->refuseAll = true;  // error 2, whoever asks
  std::vector<bool> results;
  contest.Login([&](bool success, const Manager::UserData&) { results.push_back(success); });
  ASSERT_TRUE(game.Until([&] { return !results.empty(); }));
  game.Wait(1);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(echo.zone->logins.load(), 2);  // the login, then the guest's after it

  // The failed attempt must leave nothing behind that blocks a new one: the same call now
  // succeeds.
  echo.zone->refuseAll = false;
  contest.Login([&](bool success, const Manager::UserData&) { results.push_back(success); });
  ASSERT_TRUE(game.Until([&] { return results.size() == 2; }));
  EXPECT_TRUE(results.back());
}

TEST_F(ContestManagerTest, ARefusedRegistrationEndsTheAttemptToo) {
  std::optional<bool> signedIn;
  game.Wait(0.2f);
  OmbrelSocial::Instance()->CallSocialLogin([&](bool ok) { signedIn = ok; });
  ASSERT_TRUE(game.Press("SignInOk")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return signedIn.has_value(); }));
  ASSERT_TRUE(game.Until([] { return NetworkManager::Instance()->IsConnected(); }));
  game.Wait(0.5f);  // the login made on connecting is answered
  // Logs out so that the attempt below has to send a login of its own; a user who is logged in
  // already would need none.
  NetworkManager::Instance()->Logout();
  game.Wait(0.2f);

  echo.zone->refuseAll = true;
  // Taken after the logout, so the logins made while signing in and connecting stay out of the
  // difference.
  const int before = echo.zone->logins;
  std::vector<bool> results;
  contest.Login([&](bool success, const Manager::UserData&) { results.push_back(success); });
  ASSERT_TRUE(game.Until([&] { return !results.empty(); })) << game.Failure();
  game.Wait(1);
  EXPECT_THAT(results, ElementsAre(false));
  // With a social account at hand, the refused login is followed by a registration instead of a
  // guest login. The last login seen by the zone therefore carries the social name and id.
  EXPECT_EQ(echo.zone->logins - before, 2);  // the login, then the registration with the social name
  EXPECT_EQ(echo.zone->LastLogin().GetText("displayName"), OmbrelSocial::Instance()->UserName());
  EXPECT_EQ(echo.zone->LastLogin().GetText("socialId"), OmbrelSocial::Instance()->GetSocialId());
}

TEST_F(ContestManagerTest, AFailedConnectionEndsTheLoginWithoutConnectingAgain) {
  asio::io_context io;
  // The temporary acceptor takes a free port and closes at the end of this statement, which leaves
  // a port where nobody listens.
  const int deadPort = asio::ip::tcp::acceptor(io, {asio::ip::make_address("127.0.0.1"), 0}).local_endpoint().port();
  AimAt(deadPort);  // before the link has started
  int attempts = 0;
  NetworkManager::Instance()->OnConnected.Connect([&](bool) { ++attempts; });
  std::vector<bool> results;
  contest.Login([&](bool success, const Manager::UserData&) { results.push_back(success); });
  ASSERT_TRUE(game.Until([&] { return !results.empty(); }));
  // Longer than the waits of 1, 2 and 4 s that follow a lost connection put together, so a retry
  // of that sort would show in the count of attempts.
  game.Wait(10);
  EXPECT_THAT(results, ElementsAre(false));
  EXPECT_EQ(attempts, 1);
}

// The waits double: 1, 2, 4 and 8 s put the attempts at 1, 3, 7 and 15 s after the loss. At 7.5 s
// three have failed. The server then returns, and the fourth attempt falls well within the 12 s
// allowed for it.
TEST_F(ContestManagerTest, AServerThatWentAwayIsTriedAgainWithLongerWaitsAndThePlayerLogsInAgain) {
  LogIn();
  std::vector<bool> attempts;
  NetworkManager::Instance()->OnConnected.Connect([&](bool success) { attempts.push_back(success); });
  // Read now, because echo.server is null once the next line has moved it out. The new server must
  // open on the same port, since that is where the link keeps trying.
  const int port = echo.server->Port();
  std::unique_ptr<server::game::GameServer> gone = std::move(echo.server);
  gone.reset();
  ASSERT_TRUE(game.Until([] { return !NetworkManager::Instance()->IsConnected(); }));
  game.Wait(7.5f);  // attempts 1, 3 and 7 s after the loss
  EXPECT_THAT(attempts, ElementsAre(false, false, false));

  echo.Start(NetworkManager::kZoneName, port);
  ASSERT_TRUE(game.Until([] { return NetworkManager::Instance()->IsLoggedIn(); }, 12)) << game.Failure();
  EXPECT_THAT(attempts, ElementsAre(false, false, false, true));  // the next after 8 s more
  // The count began afresh with the new server, so the 1 is the login made after the reconnection,
  // without a call from the test.
  EXPECT_EQ(echo.zone->logins.load(), 1);
  game.Wait(40);
  EXPECT_EQ(attempts.size(), 4u) << "no attempt once it is back";
}

TEST_F(ContestManagerTest, TheSocialFriendsGoToTheServerAsOneTextOfIdsEachWithItsComma) {
  std::vector<std::string> friends;
  // Makes three more accounts by posting to the social network's login directly. Their ids, in
  // this order, are the friends that the player is expected to have.
  for (const char* device : {"device-a", "device-b", "device-c"}) {
    const http::Request made =
        http::PostForm(OmbrelSocial::Instance()->graphBase + "/login", {{"deviceId", device}, {"name", device}});
    ASSERT_TRUE(game.Until([&] { return made.IsDone(); }));
    friends.push_back(Json::Parse(made.Body())["id"].String());
  }
  std::optional<bool> signedIn;
  OmbrelSocial::Instance()->CallSocialLogin([&](bool ok) { signedIn = ok; });
  ASSERT_TRUE(game.Press("SignInOk")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return signedIn.has_value(); }));
  ASSERT_TRUE(game.Until([] { return NetworkManager::Instance()->IsLoggedIn(); }));
  // Signing in has already logged the player in. Logging out lets LogIn below go through a full
  // login, after which the friends are sent.
  NetworkManager::Instance()->Logout();
  ASSERT_TRUE(game.Until([] { return !NetworkManager::Instance()->IsLoggedIn(); }));

  LogIn();
  ASSERT_TRUE(game.Until([&] { return echo.zone->Asked("AddSocialFriends") == 1; })) << game.Failure();
  // For ids a, b and c the text is "a,b,c,", so a reader has to expect an empty piece at the end.
  EXPECT_EQ(echo.zone->Last("AddSocialFriends").GetText("socialFriends"), Join(friends, ",") + ",");
}

// In this edition the link logs in by itself and supplies the username. The manager's login brings
// a username too and is stopped as a duplicate, so its callback has to be answered by the link's
// login. That is why the name is the device id and the zone counts one login.
TEST(PendroContestManager, HearsTheLoginThatItsEditionSendsByItself) {
  EchoServer echo{NetworkManager::kPendroZoneName};
  GameOptions options = OnAStage();
  options.edition = "Pendro";
  Driver game{options};
  AimAt(echo.server->Port());
  Manager& contest = *Manager::Instance();
  std::vector<bool> results;
  contest.Login([&](bool success, const Manager::UserData&) { results.push_back(success); });
  ASSERT_TRUE(game.Until([&] { return !results.empty(); })) << game.Failure();
  game.Wait(0.5f);
  EXPECT_THAT(results, ElementsAre(true));
  EXPECT_EQ(contest.userData.name, application::DeviceId());
  EXPECT_EQ(echo.zone->logins.load(), 1);  // ours, with a name of its own, could not go

  // After a disconnect, a later login connects again and hears the login of the new connection.
  NetworkManager::Instance()->Disconnect();
  contest.Login([&](bool success, const Manager::UserData&) { results.push_back(success); });
  ASSERT_TRUE(game.Until([&] { return results.size() == 2; })) << game.Failure();
  EXPECT_TRUE(results.back());
  EXPECT_EQ(echo.zone->logins.load(), 2);
}

// Pending means in totalTasks but not in completedTasks. An entry of -1 matches no task: with 12
// and -1 completed, 11 and 13 are still pending.
TEST(ContestTasks, PendingTasksAreTheRealTasksNotCompletedAndStartAfreshOnceAllAreDone) {
  GameOptions offline = OnAStage();
  offline.offline = true;
  Driver game{offline};
  Manager& contest = *Manager::Instance();
  for (const int id : {11, 12, 13}) contest.totalTasks.push_back({.taskId = id, .reward = 50});
  contest.completedTasks = {12, -1};  // the share bonus completes no task
  contest.UpdatePendingTasks();
  EXPECT_THAT(contest.pendingTasksList, ElementsAre(11, 13));

  contest.isPlayingContestTask = true;
  contest.currentTask = contest.totalTasks[0];
  // Moves the current task to the completed ones and clears the playing flag. The repeated call
  // below finds the flag cleared and adds nothing. The -1 is gone from the list afterwards, which
  // leaves 12 and 11.
  contest.OnTaskComplete(true);
  EXPECT_FALSE(contest.isPlayingContestTask);
  EXPECT_THAT(contest.pendingTasksList, ElementsAre(13));
  contest.OnTaskComplete(true);  // reported once only
  EXPECT_THAT(contest.completedTasks, ElementsAre(12, 11));

  // Task 13 is the last one pending. Completing it empties completedTasks instead of filling it,
  // and all three tasks become pending again.
  contest.isPlayingContestTask = true;
  contest.currentTask = contest.totalTasks[2];
  contest.OnTaskComplete(true);
  EXPECT_THAT(contest.completedTasks, IsEmpty());
  EXPECT_THAT(contest.pendingTasksList, ElementsAre(11, 12, 13));
}

// The word may stand anywhere in the text, as in "PlayTheODI", and with two task words the one in
// front decides. The enumerator for "DominatorMode" is spelled DonimatorMode, so the text and the
// enumerator differ.
TEST(ContestTasks, ATaskTypeIsTheFirstTaskWordItsTextHolds) {
  const std::pair<const char*, ContestTaskType> cases[] = {
      {"SocialShare_Gameplay", ContestTaskType::SocialShare},
      {"Gameplay_SocialInvite", ContestTaskType::Gameplay},
      {"DominatorMode", ContestTaskType::DonimatorMode},
      {"PlayTheODI", ContestTaskType::ODI},
      {"nothing", ContestTaskType::None},
  };
  for (const auto& [text, expected] : cases) {
    Manager::ContestTaskData task;
    // Starts from a type that no case expects, so the "nothing" row shows that a text without a
    // task word sets None and does not leave the old type.
    task.type = ContestTaskType::Trivia;
    task.SetContestTaskType(text);
    EXPECT_EQ(task.type, expected) << text;
  }
}

/// The manager against the game's own server, whose clock stands at a Wednesday noon of week 10.
class ContestOnServerTest : public testing::Test {
 protected:
  // Nine whole weeks after the first one starts is week 10, and two whole days into it is day 3.
  // At noon, 12 hours of the day are left, and 7 - 2.5 = 4.5 days of the week.
  static constexpr int64_t kWednesdayNoon =
      server::kFirstWeekStart + 9 * server::kWeekSeconds + 2 * server::kDaySeconds + 12 * 3600;

  void SignInToTheSocialNetwork() {
    game.Wait(0.2f);
    std::optional<bool> signedIn;
    OmbrelSocial::Instance()->CallSocialLogin([&](bool ok) { signedIn = ok; });
    ASSERT_TRUE(game.Press("SignInOk")) << game.Failure();
    ASSERT_TRUE(game.Until([&] { return signedIn.has_value(); }));
    ASSERT_TRUE(*signedIn);
  }
  // Uses EXPECT because an ASSERT can stand only in a function that returns void. After a timeout
  // the result is empty, and the caller's comparison with true fails as well.
  std::optional<bool> LogIn() {
    std::optional<bool> result;
    contest.Login([&](bool success, const Manager::UserData&) { result = success; });
    EXPECT_TRUE(game.Until([&] { return result.has_value(); })) << game.Failure();
    return result;
  }

  // Declared before the game, so errors logged while the game starts count too.
  int errorsBefore = log::Count(log::Level::Error);
  Driver game{OnAStage(kWednesdayNoon)};
  Manager& contest = *Manager::Instance();
  NetworkManager& network = *NetworkManager::Instance();
};

// Follows one player from guest to registered user and then to a first friend and gift. Each step
// needs the one before it: the friend request is read after registering, and the gift comes from
// the user whose request was accepted.
TEST_F(ContestOnServerTest, AGuestSignsInRegistersAndHearsFromAComputerUser) {
  ASSERT_TRUE(game.Until([&] { return network.IsConnected(); })) << game.Failure();
  EXPECT_EQ(LogIn(), true);
  EXPECT_TRUE(network.isGuest);
  // A guest has no user id; 0 stands for that until the registration gives a positive one.
  EXPECT_EQ(contest.userId, 0);
  EXPECT_EQ(contest.currentContestWeek, 10);
  EXPECT_EQ(contest.currentDay, 3);
  EXPECT_EQ(contest.secondsLeft, 4 * server::kDaySeconds + 12 * 3600);
  EXPECT_EQ(contest.currentDaySecondsLeft, 12 * 3600);
  EXPECT_TRUE(contest.updateTimers);

  SignInToTheSocialNetwork();
  EXPECT_EQ(LogIn(), true);  // the guest logs out, and the new login registers
  EXPECT_FALSE(network.isGuest);
  EXPECT_GT(contest.userId, 0);
  EXPECT_EQ(contest.userData.name, OmbrelSocial::Instance()->UserName());

  std::vector<Manager::UserData> asking;
  contest.GetPendingFriends([&](const auto&, const auto& received) { asking = received; });
  ASSERT_TRUE(game.Until([&] { return !asking.empty(); }));
  std::optional<bool> accepted;
  contest.RespondToFriendRequest(asking[0].userId, true, [&](bool success) { accepted = success; });
  ASSERT_TRUE(game.Until([&] { return accepted.has_value(); }));
  ASSERT_TRUE(*accepted);

  std::vector<Manager::GiftData> gifts;
  contest.GetPendingGifts([&](const auto&, const auto& received) { gifts = received; });
  ASSERT_TRUE(game.Until([&] { return !gifts.empty(); }));
  EXPECT_EQ(gifts[0].senderId, asking[0].userId);
  EXPECT_EQ(gifts[0].friendName, asking[0].name);
  EXPECT_EQ(gifts[0].itemQuantity, 500);
  std::vector<bool> claims;
  contest.AcceptGift(gifts[0].senderId, [&](bool success) { claims.push_back(success); });
  ASSERT_TRUE(game.Until([&] { return claims.size() == 1; }));
  // Claims the same gift again after the first claim was answered. The server refuses it, and the
  // refusal reaches the callback as false without an error in the log.
  contest.AcceptGift(gifts[0].senderId, [&](bool success) { claims.push_back(success); });
  ASSERT_TRUE(game.Until([&] { return claims.size() == 2; }));
  EXPECT_THAT(claims, ElementsAre(true, false));
  EXPECT_EQ(log::Count(log::Level::Error), errorsBefore);
}

TEST_F(ContestOnServerTest, TheCalendarOutsideTheMenuSceneStillReachesItsCallersAndTellsNoMenu) {
  ASSERT_EQ(LogIn(), true);
  ASSERT_NE(scenes::Current(), "Menu");
  // A value that the server's answer will not contain, so the check below proves that the calendar
  // was really filled in again.
  contest.secondsLeft = -2;
  int told = 0;
  contest.GetCurrentContestInfo([&] { ++told; });
  // Asked again before a reply can have come. Both callbacks must be told, each once.
  contest.GetCurrentContestInfo([&] { ++told; });
  ASSERT_TRUE(game.Until([&] { return told == 2; })) << game.Failure();
  EXPECT_EQ(contest.secondsLeft, 4 * server::kDaySeconds + 12 * 3600);
  EXPECT_TRUE(contest.updateTimers);
  EXPECT_EQ(log::Count(log::Level::Error), errorsBefore);
}

TEST_F(ContestOnServerTest, EnteringTheMenuSceneLogsInAndASecondEntryAsAUserSendsNoLogin) {
  SignInToTheSocialNetwork();
  // Gives the name "Menu" to a bare scene with the common objects. Entering a scene of that name
  // is what starts the login, not anything on the menu.
  scenes::Register("Menu", [] { content::AddCommonObjects(); });
  scenes::Load("Menu");
  ASSERT_TRUE(game.Until([&] { return network.IsLoggedIn() && !network.isGuest; })) << game.Failure();
  int logins = 0;
  // Connected only after the first entry has logged in, so it counts the second entry alone.
  // Leaving for another scene in between keeps the login, and 0 shows that coming back as a user
  // sends no new one.
  network.OnLoginSuccess.Connect([&](const MessageSyntax&) { ++logins; });
  scenes::Load("ContestStage");
  game.Wait(0.2f);
  scenes::Load("Menu");
  game.Wait(1);
  EXPECT_EQ(logins, 0);
}

}  // namespace
}  // namespace taviq
