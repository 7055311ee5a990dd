/*
 * Checks the match maker's states and lists from below the screens. Some tests let replies from
 * the fake services arrive while game time passes, which covers timing and the requests sent;
 * others hand reply texts directly to OnPollReply, OnListReply or OnAnswerReply and look at the
 * state right after. The player needs an id first, through SignIn and OnLoginSuccessful or the
 * shorter Register, because the requests carry it. The last tests need no match maker: they check
 * how a user entry, a picture text and Base64 are read.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "multiplayer/bot_client.h"
#include "multiplayer/online_fixture.h"
#include "multiplayer/picture_text.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using UserState = MatchMaker::UserState;

// A poll that succeeds but offers nobody, so a search goes on without a partner.
constexpr const char* kNobodyAnswers = R"({"received":[],"sent":[]})";

// Users({11}) gives one entry with userId 11, name P11 and socialId s11. The id is a bare number
// here, while other replies in these tests quote it; both forms have to be read.
std::string Users(const std::vector<int>& ids) {
  std::vector<std::string> entries;
  for (const int id : ids)
    entries.push_back(fmt::format(R"({{"userId":{0},"displayName":"P{0}","imageString":"","socialId":"s{0}"}})", id));
  return "[" + Join(entries, ",") + "]";
}

class MatchMakerTest : public OnlineTest {
 protected:
  /// A global search as the lobby runs it: once the list is in, the invitations start and the polls go on.
  void SearchEverybody() {
    Maker().allowRandowUser = true;
    // Polling starts whether or not the list could be read; just the invitations depend on it.
    // Without that, a broken list would end the search before the computer opponent could come.
    Maker().GetGlobalList([](bool ok) {
      if (ok) Maker().StartAutoSendRequest(true);
      Maker().PingServer();
    });
  }
};

TEST_F(MatchMakerTest, SigningInRegistersWithNoFriendsWhenTheFriendsListCannotBeRead) {
  // A reply that is not JSON must not stop the sign-in; it leaves socialids empty and registration
  // goes on.
  services.Answer("/graph/me/friends", "<html>busy</html>");
  // Twice the size that is kept, so the 32 by 32 check below also proves the scaling.
  services.Answer("/graph/5/picture", Bitmap(64, 64, colors::kWhite).EncodePng());
  services.Answer("/matchmaking/RegisterUser", R"({"userId":"31","publicIp":"203.0.113.9"})");
  SignIn();
  EXPECT_THAT(services.Requests("/graph/login"), SizeIs(1));
  EXPECT_EQ(services.LastFields("/graph/login").find("deviceId")->second, application::DeviceId());
  // The name sent at login is made from the first four characters of the device id: one starting
  // with ab12 gives "Player AB12". Registration further down sends Asha instead.
  EXPECT_EQ(services.LastFields("/graph/login").find("name")->second,
            "Player " + ToUpper(application::DeviceId().substr(0, 4)));

  Maker().OnLoginSuccessful();
  // The server id is filled from the registration reply, so a value here means that the whole
  // chain of requests is through.
  ASSERT_TRUE(game.Until([] { return !Maker().userDetails.serverId.empty(); }, 5))
      << EnumName(Maker().currentState) << " " << Join(services.Requests(), "\n");
  const auto form = services.LastFields("/matchmaking/RegisterUser");
  const auto field = [&](const char* name) { return form.find(name)->second; };
  EXPECT_EQ(field("uniqueId"), application::DeviceId());
  EXPECT_EQ(field("displayName"), "Asha");
  EXPECT_EQ(field("socialId"), "5");
  EXPECT_EQ(field("portNum"), "8080");
  EXPECT_EQ(field("currentVersion"), "5");
  EXPECT_EQ(field("minVersion"), "5");
  EXPECT_THAT(field("imageString"), testing::StartsWith("4#"));
  EXPECT_EQ(Maker().userDetails.serverId, "31");
  EXPECT_EQ(Maker().userDetails.externalIp, "203.0.113.9");
  ASSERT_TRUE(Maker().profilePic);
  EXPECT_EQ(Maker().profilePic->Size(), IVec2(32, 32));
  EXPECT_THAT(Maker().socialids, IsEmpty());
  // No access token shows in a request that leaves for the match-making service.
  for (const std::string& request : services.Requests("/matchmaking"))
    EXPECT_EQ(request.find("secret-token"), std::string::npos) << request;

  // A second opening registers quickly, without the picture.
  Maker().SetCurrentState(MMState::MMLOGIN);
  // The record was not cleared, so the count of 2 includes the first registration.
  ASSERT_TRUE(game.Until([this] { return services.Requests("/matchmaking/RegisterUser").size() == 2; }, 5));
  EXPECT_EQ(services.LastFields("/matchmaking/RegisterUser").find("imageString")->second, "");
}

TEST_F(MatchMakerTest, WithoutASignInItStopsAndSendsNothing) {
  Maker().SetCurrentState(MMState::MMLOGIN);
  // Gives a wrongly sent request three seconds to turn up before the list is expected to be empty.
  game.Wait(3);
  EXPECT_EQ(Maker().currentState, MMState::MMLOGINFAILED);
  EXPECT_THAT(services.Requests("/matchmaking"), IsEmpty());
}

TEST_F(MatchMakerTest, AFailedRegistrationOrPictureWaitsForARetryOfThatState) {
  services.Answer("/matchmaking/RegisterUser", "<html>500</html>");
  SignIn();
  Maker().OnLoginSuccessful();  // the picture is missing: a 404 is no picture, and registration goes on
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::MMNETWORKERROR; }, 5));
  // MMNETWORKERROR replaces the current state, and prevState keeps the one that failed.
  // RetryCurrentState can so repeat the registration without a new sign-in.
  EXPECT_EQ(Maker().prevState, MMState::MMREGISTER);
  // The id comes as a number and publicIp is absent; the reply still counts as a registration,
  // with "44" as the id.
  services.Answer("/matchmaking/RegisterUser", R"({"userId":44})");
  Maker().RetryCurrentState();
  ASSERT_TRUE(game.Until([] { return Maker().userDetails.serverId == "44"; }, 5));
}

TEST_F(MatchMakerTest, AloneInAGlobalSearchTheComputerComesWithTheSeventhPollReply) {
  services.Answer("/matchmaking/GetServers", "[]");
  services.Answer("/matchmaking/GetJoinRequests", kNobodyAnswers);
  Register("7");
  SearchEverybody();
  const float start = time::RealNow();
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::STARTGAME; }, 30));
  // A global search leaves friendIds empty, whereas the friends search below sends -1.
  EXPECT_THAT(services.Requests("/GetServers"), ElementsAre("GET /matchmaking/GetServers?userId=7&&friendIds="));
  EXPECT_THAT(services.Requests("/GetJoinRequests"), SizeIs(7));
  // Allows 9.5 to 14.5 s for seven replies, which puts the polls roughly two seconds apart.
  EXPECT_NEAR(time::RealNow() - start, 12, 2.5);
  ASSERT_TRUE(Maker().IsBot());
  EXPECT_EQ(Maker().opponentdetails->displayName.size() >= 3, true);

  // The friends search never brings the computer.
  Maker().Reset();
  services.Forget();
  Maker().allowRandowUser = false;
  Maker().GetFriendsList([](bool) { Maker().PingServer(); });
  // Well past the 14.5 s within which the computer had to come above, so its absence is due to the
  // kind of search and not to a short wait.
  game.Wait(20);
  EXPECT_EQ(Maker().currentState, MMState::MMPING);
  EXPECT_FALSE(Maker().opponentdetails);
  EXPECT_THAT(services.Requests("/GetServers"), ElementsAre("GET /matchmaking/GetServers?userId=7&&friendIds=-1"));
}

// Eight candidates are offered and the first six, 11 to 16, are invited in list order; 17 and 18
// are left out. ElementsAre would also fail on a second invitation to the same user.
TEST_F(MatchMakerTest, AGlobalSearchInvitesEachCandidateOnceAndSixAtMost) {
  services.Answer("/matchmaking/GetServers", Users({11, 12, 13, 14, 15, 16, 17, 18}));
  services.Answer("/matchmaking/GetJoinRequests", kNobodyAnswers);
  services.Answer("/matchmaking/JoinGame", R"({"success":false})");
  Register("7");
  SearchEverybody();
  // Time for all six invitations, yet far less than the roughly 12 s after which the computer
  // opponent would end the search.
  game.Wait(4);
  EXPECT_THAT(services.Requests("/JoinGame"), ElementsAre("GET /matchmaking/JoinGame?userId=7&&hostUserId=11",
                                                          "GET /matchmaking/JoinGame?userId=7&&hostUserId=12",
                                                          "GET /matchmaking/JoinGame?userId=7&&hostUserId=13",
                                                          "GET /matchmaking/JoinGame?userId=7&&hostUserId=14",
                                                          "GET /matchmaking/JoinGame?userId=7&&hostUserId=15",
                                                          "GET /matchmaking/JoinGame?userId=7&&hostUserId=16"));
  EXPECT_EQ(Maker().currentState, MMState::MMPING);
}

TEST_F(MatchMakerTest, AnUnreadableListGoesBackToPollingSoTheComputerStillComes) {
  services.Answer("/matchmaking/GetServers", "<html>502 Bad Gateway</html>");
  services.Answer("/matchmaking/GetJoinRequests", kNobodyAnswers);
  Register("7");
  SearchEverybody();
  // Half a second is enough for the bad reply to arrive; by then the loading mark must be cleared
  // and polling under way.
  game.Wait(0.5f);
  EXPECT_EQ(Maker().currentState, MMState::MMPING);
  EXPECT_FALSE(Maker().isLoading);
  ASSERT_TRUE(game.Until([] { return Maker().IsBot(); }, 30));
}

TEST_F(MatchMakerTest, AnAcceptedInvitationStartsOnceAndALateReplyChoosesNoOtherOpponent) {
  Register("7");
  // The reply is handed in directly, so the change from polling to STARTGAME can be checked on the
  // next line without a wait.
  Maker().OnPollReply(true, R"({"sent":[{"userId":"20","displayName":"Tam","acceptStatus":1}],"received":[]})");
  ASSERT_EQ(Maker().currentState, MMState::STARTGAME);
  EXPECT_EQ(Maker().opponentdetails->serverId, "20");
  EXPECT_EQ(Maker().sentDetails[0].userState, UserState::ACCEPT);

  // The first round sends the late reply in STARTGAME; the second calls OnStartGame to reach
  // PLAYGAME and sends it again.
  for (const MMState state : {MMState::STARTGAME, MMState::PLAYGAME}) {
    if (state == MMState::PLAYGAME) Maker().OnStartGame();
    Maker().allowRandowUser = true;
    Maker().opponetId = 21;
    // Offers two other opponents at once: 22 has accepted an invitation, and 21 invites the player
    // while the global search flag is set. Neither may replace 20 once a match is agreed.
    Maker().OnPollReply(true, R"({"sent":[{"userId":"22","acceptStatus":1}],
                                   "received":[{"userId":"21","displayName":"Ola","acceptStatus":0}]})");
    EXPECT_EQ(Maker().currentState, state);
    EXPECT_EQ(Maker().opponentdetails->serverId, "20");
  }
}

TEST_F(MatchMakerTest, InAGlobalSearchOnlyTheFirstOpenInvitationIsAccepted) {
  services.Answer("/matchmaking/RespondToJoinRequest", R"({"success":true})");
  Register("7");
  Maker().allowRandowUser = true;
  Maker().PingServer();
  Maker().OnPollReply(true, R"({"sent":[],"received":[
      {"userId":"12","displayName":"Ravi","acceptStatus":0},
      {"userId":"13","displayName":"Moe","acceptStatus":0}]})");
  EXPECT_EQ(Maker().currentState, MMState::ACCEPTREQUEST);
  // Ravi's invitation moves the state to ACCEPTREQUEST, and Moe's, later in the same reply, is not
  // even listed. The player can so not be promised to two opponents.
  EXPECT_THAT(Maker().receivedDetails, SizeIs(1));
  ASSERT_TRUE(game.Until([] { return Maker().currentState == MMState::STARTGAME; }, 5));
  EXPECT_THAT(services.Requests("/RespondToJoinRequest"),
              ElementsAre("GET /matchmaking/RespondToJoinRequest?userId=7&&clientUserId=12&&acceptStatus=1"));
  EXPECT_EQ(Maker().opponentdetails->displayName, "Ravi");
}

// Code 1 means the other player is taken and code 2 that the request failed. Code 3 and a reply
// that cannot be read leave the state at ACCEPTREQUEST.
TEST_F(MatchMakerTest, AnAcceptanceReplyMovesByItsFailCode) {
  struct Case {
    const char* reply;
    MMState state;
  };
  const Case cases[] = {
      {R"({"success":true})", MMState::STARTGAME},
      {R"({"success":false,"failCode":1})", MMState::USEROCCUPIED},
      {R"({"success":false,"failCode":2})", MMState::REQUESTFAILED},
      {R"({"success":false,"failCode":3})", MMState::ACCEPTREQUEST},
      {"<html>not json</html>", MMState::ACCEPTREQUEST},
  };
  Register("7");
  for (const Case& example : cases) {
    SCOPED_TRACE(example.reply);
    // The cases share one match maker, so every round goes back to polling first; otherwise the
    // end state of one case would be the start of the next.
    Maker().Reset();
    Maker().SetCurrentState(MMState::MMPING);
    Maker().OnPollReply(true, R"({"sent":[],"received":[{"userId":"12","displayName":"Ravi","acceptStatus":0}]})");
    Maker().RespondToRequest(12, true);
    Maker().OnAnswerReply(true, true, example.reply);
    EXPECT_EQ(Maker().currentState, example.state);
  }
  EXPECT_EQ(Maker().invitesList.at("12"), "Ravi has sent an invitaion");
  // The same invitation was seen in five rounds and is still listed once.
  EXPECT_THAT(Maker().previousInvitaionsList, ElementsAre("12"));
}

TEST_F(MatchMakerTest, ListsKeepOneRowPerUserAndShowUnregisteredFriendsOffline) {
  Register("7");
  // Ina's social id s11 occurs in the reply below and Kai's s90 does not, so Kai becomes the
  // offline row.
  Maker().socialids = {{.id = "s11", .name = "Ina", .profilePicUrl = ""},
                       {.id = "s90", .name = "Kai", .profilePicUrl = ""}};
  // Called without a callback, which the match maker has to accept. It also makes this a friends
  // search before the reply is handed in.
  Maker().GetFriendsList({});
  // Three entries give one row: the second repeats id 11 and the third has no id. Kai is then
  // added with the id "-1", which makes two.
  Maker().OnListReply(true, true, R"([{"userId":11,"displayName":"Ina","imageString":"","socialId":"s11"},
                                      {"userId":11,"displayName":"Ina","imageString":"","socialId":"s11"},
                                      {"displayName":"no id"}])");
  ASSERT_THAT(Maker().usersList, SizeIs(2));
  EXPECT_EQ(Maker().usersList[0].serverId, "11");
  EXPECT_EQ(Maker().usersList[0].userState, UserState::ONLINE);
  EXPECT_EQ(Maker().usersList[1].serverId, "-1");
  EXPECT_EQ(Maker().usersList[1].displayName, "Kai");
  EXPECT_EQ(Maker().usersList[1].userState, UserState::OFFLINE);
}

TEST(UserEntryTest, APortThatIsNoNumberIs8080AndAnEntryWithoutAnIdIsSkipped) {
  struct Case {
    const char* entry;
    int port;
  };
  // A missing port and one in words both fall back to 8080, and the entry itself is kept.
  for (const Case& example : {Case{R"({"userId":"3","portNum":"9000"})", 9000}, Case{R"({"userId":"3"})", 8080},
                              Case{R"({"userId":"3","portNum":"eighty"})", 8080}}) {
    const auto user = ReadUserEntry(Json::Parse(example.entry), UserState::WAITING);
    ASSERT_TRUE(user) << example.entry;
    EXPECT_EQ(user->portNumber, example.port) << example.entry;
  }
  // The last two texts are valid JSON but not objects; they have to give no user instead of
  // failing.
  for (const char* entry : {R"({"displayName":"x"})", R"({"userId":""})", "[]", "7"})
    EXPECT_FALSE(ReadUserEntry(Json::Parse(entry), UserState::WAITING)) << entry;
}

TEST(PictureTextTest, APictureTravelsWholeAndBadTextsGiveNone) {
  Bitmap picture(32, 32);
  // Red grows with x and green with y, so no two pixels are alike and a swapped axis or a flipped
  // row would show. Pixel (31, 0) is full red without green; with the axes swapped it would be the
  // reverse.
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) picture.Set(x, y, Color(x / 31.0f, y / 31.0f, 0.5f, 1));
  const std::string text = picture_text::Encode(picture);
  EXPECT_THAT(text, testing::StartsWith("4#"));
  const std::optional<Bitmap> back = picture_text::Decode(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Size(), IVec2(32, 32));
  EXPECT_EQ(back->Get(31, 0), picture.Get(31, 0));
  EXPECT_EQ(back->Get(5, 30), picture.Get(5, 30));
  // A picture that is not square is also brought to 32 by 32, so its proportions are not kept.
  EXPECT_EQ(picture_text::Decode(picture_text::Encode(Bitmap(100, 60)))->Size(), IVec2(32, 32));

  // The prefix and the Base64 are both in order here, so what gets this text refused is its
  // content of just 100 bytes.
  const std::string tooShort = "4#" + picture_text::ToBase64(std::string(100, 'x'));
  // The others break one part at a time: the character before the #, the # itself, or the Base64
  // after it, where @ is not in the alphabet.
  for (const std::string& bad : {std::string(), "#" + text.substr(2), std::string("4"), "x" + text.substr(1),
                                 "9" + text.substr(1), std::string("4#@@@@"), tooShort})
    EXPECT_FALSE(picture_text::Decode(bad)) << bad.substr(0, 12);
}

TEST(PictureTextTest, Base64MatchesTheStandardWithPadding) {
  struct Case {
    const char* bytes;
    const char* text;
  };
  // Three bytes become four characters, and = fills up a short last group: one byte ends in two of
  // them, two bytes in one, three bytes in none.
  for (const Case& example :
       {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"}, Case{"foobar", "Zm9vYmFy"}}) {
    EXPECT_EQ(picture_text::ToBase64(example.bytes), example.text);
    EXPECT_EQ(picture_text::FromBase64(example.text), example.bytes);
  }
  // In order: a length that is no multiple of four, three padding signs, a letter after the
  // padding, and a character outside the alphabet. Each gives no result rather than the part that
  // could be read.
  for (const char* bad : {"Zg=", "Z===", "Zg=a", "Zm9v!A=="}) EXPECT_FALSE(picture_text::FromBase64(bad)) << bad;
}

}  // namespace
}  // namespace taviq
