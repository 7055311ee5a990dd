/*
 * Plays the lobby from the outside: buttons are pressed as a player would press them, canned
 * replies stand in for the web services, and frames are put straight into an in-memory link. A
 * test replaces the answers that matter to it, walks to the friends list with EnterLobby, then
 * changes the poll reply through SetPolls and waits until the screen or the state of MatchMaker
 * follows. An answer has to be set before the step that sends its request, and it serves repeated
 * requests until it is replaced. Screen, match maker and network manager are read through their
 * singletons, so the checks see the same state as the running game.
 */
#include <gmock/gmock.h>

#include "drive/driver.h"
#include "engine/core/log.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"
#include "multiplayer/fake_services.h"
#include "multiplayer/loopback_client.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using MMState = MatchMaker::MMState;

// Both friends are known to the social network, but kRavi registers just social id 9 with the
// match-making service. Kim, id 10, therefore ends up as the offline row "-1".
constexpr const char* kFriends = R"({"data":[{"id":"9","name":"Ravi"},{"id":"10","name":"Kim"}]})";
constexpr const char* kRavi = R"([{"userId":"12","displayName":"Ravi","imageString":"","socialId":"9"}])";

// Both arguments are entries already joined by commas, or nothing for an empty list: Polls("", "")
// gives {"received":[],"sent":[]}. "received" holds invitations to the player, "sent" those he
// made himself.
std::string Polls(const std::string& received, const std::string& sent) {
  return R"({"received":[)" + received + R"(],"sent":[)" + sent + "]}";
}
// In these tests status 0 is an open invitation, 1 an accepted one and 2 a refused one. Doubled
// braces are how fmt writes a literal brace. The id goes out as a string, so a test can also pass
// one that is no number.
std::string Entry(const char* id, const char* name, int status) {
  return fmt::format(R"({{"userId":"{}","displayName":"{}","publicIp":"127.0.0.1","privateIp":"","portNum":8080,)"
                     R"("acceptStatus":{}}})",
                     id, name, status);
}

/// The whole menu, whose online services are a `FakeServices` and whose game-server link is a `LoopbackClient`.
class LobbyTest : public testing::Test {
 protected:
  LobbyTest() {
    services.Answer("/graph/login", R"({"id":"5","name":"Asha","email":"asha@taviq.invalid","access_token":"t0k"})");
    services.Answer("/graph/me", R"({"id":"5","name":"Asha","email":"asha@taviq.invalid","gender":""})");
    services.Answer("/graph/me/friends", kFriends);
    services.Answer("/matchmaking/RegisterUser", R"({"userId":"7","publicIp":"127.0.0.1"})");
    services.Answer("/matchmaking/GetServers", kRavi);
    SetPolls("", "");
    // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
    // constructor does not allow. The answers above have to be in place by now, since this wait is
    // what lets the game run.
    EXPECT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
    link = &NetworkEventManager::Instance()->Object().Add<LoopbackClient>();
  }
  // An error logged anywhere in the test fails it, even when its own expectations hold. The count
  // was taken before the game was built, so errors during start-up are included.
  void TearDown() override { EXPECT_EQ(log::Count(log::Level::Error), errorsBefore); }

  // The new lists reach the game with its next poll, not at once, so a test waits with Until after
  // calling this.
  void SetPolls(const std::string& received, const std::string& sent) {
    services.Answer("/matchmaking/GetJoinRequests", Polls(received, sent));
  }
  // The half second lets the request or screen change set off by the press happen before the
  // caller looks. A failed ASSERT leaves this helper but not the test that called it.
  void Press(std::string_view name) {
    ASSERT_TRUE(game.Press(name)) << game.Failure();
    game.Wait(0.5f);
  }
  /// From the main menu, through the sign-in, to the friends list.
  void EnterLobby() {
    Press("spBtnOnline");
    // The gate lets a player through who is signed in to the games service; the lobby asks for the social network.
    for (const char* signIn : {"SocialLogin", "spBtnMultiplayer", "socialSignIn"}) {
      // Buttons that are not on the screen are skipped, so the same walk works for a first visit
      // and for a return by a player who is already signed in.
      if (!game.CanPress(signIn)) continue;
      Press(signIn);
      if (game.CanPress("SignInOk")) Press("SignInOk");
    }
    ASSERT_TRUE(game.UntilScreen(UIScreenID::Multiplayer)) << game.Failure();
    // The screen opens before the sign-in to the services is through. Waiting for MMPING and then
    // for a name means that callers start with polling under way and the rows built.
    ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::MMPING; }, 10)) << game.Failure();
    // This holds even when a test answers GetServers with an empty list, because Ravi is then
    // listed as an offline friend.
    ASSERT_TRUE(game.UntilText("Ravi", 5)) << game.Failure();
  }
  static MatchMaker& Maker() { return *MatchMaker::Instance(); }
  static NetworkEventManager& Network() { return *NetworkEventManager::Instance(); }
  // Finds a row by the user's server id, or "-1" for a friend who is not registered. It gives null
  // while the lobby or its list does not exist, so it can be called inside a wait.
  static SceneObject* Row(std::string_view id) {
    UIScreen* lobby = UIScreenManager::Instance()->GetScreen(UIScreenID::Multiplayer);
    SceneObject* rows = lobby ? lobby->Find("UsersContent") : nullptr;
    return rows ? rows->Find(id) : nullptr;
  }
  // A missing row or child counts as not shown. A false result thus does not prove that the row
  // exists, which is why the first test asserts Kim's row before it expects no button there.
  static bool Shows(SceneObject* row, std::string_view child) {
    const SceneObject* found = row ? GlobalHelper::FindChildObject(row, child) : nullptr;
    return found && found->IsActive();
  }
  // The row must exist and have its "Rejected" child, as nothing is checked for null here. Waits
  // that cannot be sure of it ask Shows first and rely on && to stop there. Hidden texts are
  // included in the search.
  static std::string NoteOf(SceneObject* row) {
    return GlobalHelper::FindChildObject(row, "Rejected")->GetInChildren<ui::Text>(Inactive::Include)->GetText();
  }

  // The order of these members matters. The error count is taken before anything can log, and
  // services comes before game because game needs its URL. Destruction runs backwards, so the game
  // is gone before its server is.
  int errorsBefore = log::Count(log::Level::Error);
  FakeServices services;
  Driver game{{.engine = {}, .edition = {}, .server = services.Url(), .offline = false, .firstScene = {}}};
  // Points into the component added to the network manager's object; the test borrows it and does
  // not delete it.
  LoopbackClient* link = nullptr;
};

TEST_F(LobbyTest, AnInvitationWaitsAndIsRefusedAndAFriendWhoIsNotHereIsOffline) {
  services.Answer("/matchmaking/JoinGame", R"({"success":true})");
  EnterLobby();
  EXPECT_THAT(services.Requests("/GetServers"), ElementsAre("GET /matchmaking/GetServers?userId=7&&friendIds=9,10"));
  SceneObject* kim = Row("-1");
  ASSERT_TRUE(kim);
  EXPECT_FALSE(Shows(kim, "SendBtn"));
  EXPECT_EQ(NoteOf(kim), "Offline");

  // Kim's row has no visible button, so this press lands on Ravi's, as the hostUserId=12 in the
  // request confirms.
  Press("SendBtn");
  EXPECT_THAT(services.Requests("/JoinGame"), ElementsAre("GET /matchmaking/JoinGame?userId=7&&hostUserId=12"));
  SetPolls("", Entry("12", "Ravi", 0));
  ASSERT_TRUE(game.Until([] { return Shows(Row("12"), "Rejected") && NoteOf(Row("12")) == "WAITING"; }, 5));
  EXPECT_FALSE(Shows(Row("12"), "SendBtn"));
  EXPECT_FALSE(game.Shows("WAITING FOR SERVER RESPONSE?")) << "the answer has come";
  SetPolls("", Entry("12", "Ravi", 2));
  ASSERT_TRUE(game.Until([] { return NoteOf(Row("12")) == "REJECTED"; }, 5));
  // Kim's note sits in a child of the same name as Ravi's, so this shows that the refusal changed
  // one row and not both.
  EXPECT_EQ(NoteOf(Row("-1")), "Offline");
}

// Follows one invitation through its stages: the poll brings it, Accept answers it with status 1,
// the reply moves the state to PLAYGAME, and two frames from the opponent open the line-up.
TEST_F(LobbyTest, AnAcceptedInvitationBringsTheLineUpWithBothElevens) {
  EnterLobby();
  services.Answer("/matchmaking/RespondToJoinRequest", R"({"success":true})");
  SetPolls(Entry("12", "Ravi", 0), "");
  ASSERT_TRUE(game.Until([] { return Shows(Row("12"), "Accept"); }, 5));
  EXPECT_TRUE(Shows(Row("12"), "Reject"));
  Press("Accept");
  EXPECT_THAT(services.Requests("/RespondToJoinRequest"),
              ElementsAre("GET /matchmaking/RespondToJoinRequest?userId=7&&clientUserId=12&&acceptStatus=1"));
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::PLAYGAME; }, 5)) << game.Failure();
  EXPECT_EQ(Network().curentEvent, NetEvent::STARTED);

  // The opponent tells who he is and sends his sheet.
  link->addMessageToQueue("GUID#12#0");
  // Fields are split by #, team name and player ids by an underscore. The loop builds
  // PLAYERS#Owls_101_102 and so on up to _111, then #0, which makes the eleven entries expected in
  // otherPlayers.
  std::string sheet = "PLAYERS#Owls";
  for (int id = 101; id <= 111; ++id) sheet += "_" + std::to_string(id);
  link->addMessageToQueue(sheet + "#0");
  ASSERT_TRUE(game.UntilScreen(UIScreenID::OnlinePlayersScreen, 10)) << game.Failure();
  UIScreen& lineUp = *UIScreenManager::Instance()->GetCurrentScreen();
  EXPECT_EQ(lineUp.Find("opponentTeam")->Find("0")->Get<ui::Text>()->GetText(), "Owls");
  ASSERT_EQ(Network().otherPlayers.size(), 11);
  EXPECT_TRUE(game.Shows("PLAY"));
  Press("playButton");
  EXPECT_TRUE(game.Shows("WAITING FOR OPPONENT"));
  EXPECT_FALSE(game.CanPress("playButton"));
  EXPECT_TRUE(Network().isUserReady);
}

// An invitation can be stale by the time it is accepted: its sender has met somebody else and never answers. That is
// told as such, not as a game server out of reach, and CANCEL goes back to the players, on a link that stays up.
TEST_F(LobbyTest, AnOpponentWhoNeverAnswersIsToldApartFromALostServer) {
  EnterLobby();
  services.Answer("/matchmaking/RespondToJoinRequest", R"({"success":true})");
  SetPolls(Entry("12", "Ravi", 0), "");
  ASSERT_TRUE(game.Until([] { return Shows(Row("12"), "Accept"); }, 5));
  Press("Accept");
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::PLAYGAME; }, 5)) << game.Failure();
  SetPolls("", "");
  // Drops the requests recorded so far, so a ClearSentRequests found below must have been sent
  // after the match was agreed.
  services.Forget();
  ASSERT_TRUE(game.UntilText("FAILED TO CONNECT TO YOUR OPPONENT", 30)) << game.Failure();
  EXPECT_FALSE(game.Shows("CONNECTION LOST"));
  EXPECT_NE(Maker().currentState, MMState::MMNETWORKERROR);
  game.Wait(1);
  EXPECT_THAT(services.Requests("/ClearSentRequests"), testing::Not(testing::IsEmpty())) << "the pairing ends";

  Press("quitBtn");
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::MMPING; }, 5)) << game.Failure();
  // Long enough for a late timeout of the ended pairing to show itself, should one still be
  // running and change the state or close the link.
  game.Wait(15);
  EXPECT_EQ(Maker().currentState, MMState::MMPING) << game.Failure();
  EXPECT_TRUE(link->IsRoomSucces()) << "nothing closes the link again";
  EXPECT_TRUE(game.CanPress("refreshBtn"));
}

TEST_F(LobbyTest, LeavingTheLobbyEndsTheGlobalSearch) {
  services.Answer("/matchmaking/JoinGame", R"({"success":false})");
  EnterLobby();
  Press("Global");
  EXPECT_TRUE(Maker().allowRandowUser);
  Press("back");
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
  EXPECT_FALSE(Maker().allowRandowUser);
  // While a global search is on, an open invitation like this one is accepted without asking.
  // Moe's stays unanswered here because leaving the lobby cleared allowRandowUser.
  SetPolls(Entry("13", "Moe", 0), "");
  services.Forget();
  Maker().PingServer();
  game.Wait(12);
  EXPECT_THAT(services.Requests("/RespondToJoinRequest"), testing::IsEmpty()) << "nobody answers for him";
  EXPECT_FALSE(Maker().opponentdetails);
}

TEST_F(LobbyTest, TheMenuGoesOnPollingForInvitationsSentAfterThePlayerLeftTheLobby) {
  EnterLobby();
  Press("back");
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
  // Forgetting after the menu is back makes sure that the polls counted below were sent from the
  // menu and not from the lobby.
  services.Forget();
  SetPolls(Entry("12", "Ravi", 0), "");
  game.Wait(12);
  EXPECT_EQ(Maker().currentState, MMState::MMPING) << "closing the link on the way out is no lost connection";
  EXPECT_THAT(services.Requests("/GetJoinRequests"), testing::Not(testing::IsEmpty()));
  ASSERT_EQ(Maker().receivedDetails.size(), 1);
  Press("mailbutton");
  ASSERT_TRUE(game.UntilText("Ravi has sent an invitation", 2)) << game.Failure();
  EXPECT_TRUE(game.CanPress("Accept"));
}

TEST_F(LobbyTest, TheRetryAfterALostConnectionConnectsAgain) {
  EnterLobby();
  // Close clears both flags of the loopback link. Within that class just Initialize sets them
  // again, so a true IsRoomSucces after the retry means that the link really was opened anew.
  link->Close();
  ASSERT_TRUE(game.UntilText("CONNECTION LOST", 5)) << game.Failure();
  EXPECT_EQ(Maker().currentState, MMState::MMNETWORKERROR);
  Press("okBtn");
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::MMPING; }, 5)) << game.Failure();
  EXPECT_TRUE(link->IsRoomSucces());
  EXPECT_TRUE(game.CanPress("refreshBtn"));
}

// While the server is away every attempt fails; the lobby tries again by itself after 1, 2, 4, 8... s, as the contest
// link does, and once the server is back it registers, logs in to the game server and lists the friends again.
TEST_F(LobbyTest, AfterALostConnectionTheLobbyLogsInAgainByItselfWithWaitsThatDouble) {
  EnterLobby();
  services.Answer("/matchmaking/RegisterUser", "<html>502</html>");
  // Entering the lobby has already registered once, so attempts are counted from here.
  const size_t registeredBefore = services.Requests("/RegisterUser").size();
  link->Close();
  ASSERT_TRUE(game.UntilText("CONNECTION LOST", 5)) << game.Failure();
  const auto attempts = [&] { return services.Requests("/RegisterUser").size() - registeredBefore; };
  // Pairs of seconds to wait and attempts seen by then. Added up, the checks fall at 0.8, 1.2,
  // 3.0, 3.4, 7.0 and 7.4 s, just before and just after the attempts due at 1, 1+2=3 and 1+2+4=7
  // s.
  const std::pair<float, size_t> seen[] = {{0.8f, 0}, {0.4f, 1}, {1.8f, 1}, {0.4f, 2}, {3.6f, 2}, {0.4f, 3}};
  for (const auto& [seconds, count] : seen) {
    game.Wait(seconds);
    EXPECT_EQ(attempts(), count) << "after " << seconds << " s more";
  }
  EXPECT_EQ(Maker().currentState, MMState::MMNETWORKERROR);
  EXPECT_FLOAT_EQ(Maker().ReconnectWaitSeconds(), 8);

  services.Answer("/matchmaking/RegisterUser", R"({"userId":"7","publicIp":"127.0.0.1"})");
  // The wait now running is 8 s, so 9 s are enough for one more attempt, which this time finds a
  // working answer.
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::MMPING; }, 9)) << game.Failure();
  EXPECT_TRUE(link->IsRoomSucces()) << "logged in to the game server again";
  EXPECT_FLOAT_EQ(Maker().ReconnectWaitSeconds(), 1) << "the next loss starts from the shortest wait";
  EXPECT_TRUE(game.UntilText("Ravi", 5)) << game.Failure();
}

TEST_F(LobbyTest, EachComputerOpponentSlidesInWithHisFigures) {
  services.Answer("/matchmaking/GetServers", "[]");
  EnterLobby();
  // The second round shows that nothing is left over from the first: the picture has to start
  // below its place again and the figures have to fit the new opponent.
  for (int search = 0; search < 2; ++search) {
    SCOPED_TRACE(search);
    Press("Global");
    ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::PLAYGAME; }, 30)) << game.Failure();
    const std::string name = Maker().opponentdetails->displayName;
    game.Step();  // it is shown
    game.Step();  // and begins to rise
    UIScreen& lobby = *UIScreenManager::Instance()->GetCurrentScreen();
    const ui::Rect& picture = *lobby.Find("selectedUser")->Get<ui::Rect>();
    EXPECT_LT(picture.AnchoredPosition().y, -1) << "it starts below its place";
    game.Wait(1.5f);
    EXPECT_NEAR(picture.AnchoredPosition().y, 0, 0.01f);
    EXPECT_EQ(lobby.Find("oppText")->Get<ui::Text>()->GetText(), name);
    const std::string wins = lobby.Find("opponentInfo")->Find("Wins_Text")->Get<ui::Text>()->GetText();
    EXPECT_EQ(wins, std::to_string(Network().opponentStats[0]));
    EXPECT_GE(Network().opponentStats[0], 150);
    EXPECT_TRUE(game.Shows(name));
    // Leave it, and search again.
    link->addMessageToQueue("GUID#x#0");
    Press("back");
    ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu)) << game.Failure();
    EnterLobby();
  }
}

TEST_F(LobbyTest, TheInboxAnswersInvitationsAndLeavesOutOnesWithoutAWholeNumberForAnId) {
  services.Answer("/matchmaking/RespondToJoinRequest", R"({"success":true})");
  EnterLobby();
  // Both entries reach receivedDetails, hence the size of 2 below. Ghost is left out later, when
  // the inbox builds its lines, because x7 is not a whole number.
  SetPolls(Entry("12", "Ravi", 0) + "," + Entry("x7", "Ghost", 0), "");
  Press("back");
  ASSERT_TRUE(game.Until([] { return Maker().receivedDetails.size() == 2; }, 15)) << game.Failure();
  Press("mailbutton");
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MailBoxScreen)) << game.Failure();
  ASSERT_TRUE(game.UntilText("Ravi has sent an invitation", 2)) << game.Failure();
  EXPECT_FALSE(game.Shows("Ghost"));
  EXPECT_TRUE(game.Shows("ID: Asha"));
  Press("Reject");
  EXPECT_THAT(services.Requests("/RespondToJoinRequest"),
              ElementsAre("GET /matchmaking/RespondToJoinRequest?userId=7&&clientUserId=12&&acceptStatus=2"));

  SetPolls(Entry("14", "Moe", 0), "");
  ASSERT_TRUE(game.Until([] { return Maker().receivedDetails.size() == 1; }, 15)) << game.Failure();
  Press("Back");
  Press("mailbutton");
  ASSERT_TRUE(game.UntilText("Moe has sent an invitation", 2)) << game.Failure();
  Press("Accept");
  EXPECT_EQ(game.Screen(), UIScreenID::Multiplayer) << "the match goes on in the lobby";
  // The filter matches any part of a request, so the earlier refusal with acceptStatus=2 stays out
  // although the record was not cleared.
  EXPECT_THAT(services.Requests("acceptStatus=1"),
              ElementsAre("GET /matchmaking/RespondToJoinRequest?userId=7&&clientUserId=14&&acceptStatus=1"));
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::PLAYGAME; }, 5)) << game.Failure();
  EXPECT_EQ(Maker().opponentdetails->displayName, "Moe");
}

}  // namespace
}  // namespace taviq
