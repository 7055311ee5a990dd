/*
 * Runs the friend-challenge screens of the client against an in-process echo zone on loopback and
 * checks both ends: what the screens show and what the zone was asked. A test first puts canned
 * replies into the zone, then opens a screen or presses a button, and lets frames pass until the
 * reply has had its effect. The fixture logs in and fills the inbox list; the tests then steer the
 * shared challenge holder and contest manager directly, so no match has to be played. Coins are
 * compared with a balance read at the start of the check, never with a fixed sum. A command
 * without a canned reply gets its own parameters back, which carry no success flag and so do not
 * count as a yes.
 */
#include "contests/screens/friend_challenges.h"

#include <gmock/gmock.h>

#include <optional>

#include "content/scenes/common_objects.h"
#include "content/screens/contest/contest_screens.h"
#include "contests/invite_friends_manager.h"
#include "contests/network_manager.h"
#include "contests/ombrel_social.h"
#include "data/store_manager.h"
#include "drive/driver.h"
#include "echo_zone.h"
#include "engine/core/application.h"
#include "engine/input/clipboard.h"
#include "engine/net/game_link.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_screen_manager.h"
#include "modes/series/series_mode_manager.h"
#include "multiplayer/fake_services.h"

namespace taviq {
namespace {

using Manager = ZorlContestManager;
using Status = FriendChallengeStatus;

// One row of the challenge list, against opponent 9 for a bet of 300. A winner of 0 stands for a
// challenge nobody has won. Without a claimed argument the key is left out altogether, which is a
// different case from false: it plays a server that says nothing of claims.
net::Object Challenge(int32_t id, const char* status, int32_t winner, std::optional<bool> claimed = std::nullopt) {
  net::Object row;
  if (claimed) row.PutBool("claimed", *claimed);
  // The first pair spells out its type because the element type of the list is deduced from it;
  // the bare braces after it could not be deduced alone.
  for (const auto& [key, value] : {std::pair<const char*, int32_t>{"challengeId", id},
                                   {"opponentId", 9},
                                   {"bet", 300},
                                   {"target", 40},
                                   {"overs", 3},
                                   {"winnerId", winner}})
    row.PutInt(key, value);
  row.PutText("opponentName", "Ben");
  row.PutText("status", status);
  row.PutText("teamA", "India");
  row.PutText("teamB", "Australia");
  return row;
}

// The least a yes or no reply needs; callers add further keys, such as the challenge id, where a
// test wants them.
net::Object Success(bool success) {
  net::Object reply;
  reply.PutBool("success", success);
  return reply;
}

/// The friend-challenge screen and its result screen over a zone whose answers the test writes, as user 7.
class FriendChallengesTest : public testing::Test {
 protected:
  // Static because it runs in the initializer of game, while the fixture is still being built.
  // Both layouts start hidden, so nothing shows until a test opens a screen, and the registered
  // function builds the stage anew when a test loads it again.
  static GameOptions OnAStage() {
    scenes::Register("FriendStage", [] {
      SceneObject& screens = content::AddCommonObjects();
      content::ChallengeFriendsLayout().Hidden().Build(screens);
      content::ChallengeFriendGameOverLayout().Hidden().Build(screens);
    });
    return {.engine = {}, .edition = {}, .server = {}, .offline = false, .firstScene = "FriendStage"};
  }

  // The body runs after the members exist, so the zone's server, started with port 0, can already
  // tell which port it got. The options are set before SetUp starts waiting for the connection.
  FriendChallengesTest() {
    application::SetOption(net::kGameServerHostOption, "127.0.0.1");
    application::SetOption(net::kGameServerPortOption, std::to_string(echo.server->Port()));
  }

  // Connect, log in, then fill the zone: each step waits for the one before, and a fatal failure
  // here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(game.Until([] { return NetworkManager::Instance()->IsConnected(); })) << game.Failure();
    std::optional<bool> result;
    contest.Login([&](bool success, const Manager::UserData&) { result = success; });
    ASSERT_TRUE(game.Until([&] { return result.has_value(); })) << game.Failure();
    ASSERT_TRUE(*result);
    // The zone numbers its users from 1, so the id is overwritten after the login. With 7 in
    // place, a row whose winnerId is 7 was won by this player and one with 9 was lost to the
    // opponent.
    contest.userId = 7;
    contest.userData.userId = 7;
    net::Object list;
    // Won and not claimed; lost; refused, with the claim paid already (after a restart, say); refused, from a server
    // that says nothing of claims.
    list.PutObjectArray("challengeSent", {Challenge(11, "COMPLETED", 7, false), Challenge(12, "COMPLETED", 9),
                                          Challenge(13, "REJECTED", 0, true), Challenge(14, "REJECTED", 0)});
    list.PutObjectArray("challengeReceived", {Challenge(21, "SENT", 0)});
    echo.zone->Put("GetChallengeList", list);
  }

  // Names of the active rows in list order, such as Challenge21 or Request41. The stage with its
  // inbox must be loaded, since the lookups are not checked for null.
  std::vector<std::string> Rows() const {
    std::vector<std::string> names;
    for (const SceneObject* row : scenes::FindFirst<ChallengeInbox>()->Object().Find("InboxContent")->Children())
      if (row->ActiveSelf()) names.push_back(row->name);
    return names;
  }
  // False for a missing row as well as for a hidden or missing part, so a negative check says
  // something only after Rows has confirmed that the row is there. It reads the part's own active
  // flag, not those of its parents.
  static bool Shown(std::string_view row, std::string_view part) {
    const SceneObject* found = scenes::FindFirst<ChallengeInbox>()->Object().Find(row);
    return found && found->Find(part) && found->Find(part)->ActiveSelf();
  }
  int Coins() const { return StoreManager::Instance()->GetCoins(); }

  // The order of these members matters. The server must be up before the driver and the
  // constructor body use it, and the two singletons are fetched once the game exists. Destruction
  // runs backwards, so the game goes while its server still answers.
  EchoServer echo{NetworkManager::kZoneName};
  Driver game{OnAStage()};
  Manager& contest = *Manager::Instance();
  ChallengeFriendsManager& holder = *ChallengeFriendsManager::Instance();
};

// The received tab comes first, then a tab switch that outruns its reply, then the sent tab with
// its four rows and two claims, and at last a rebuilt list.
TEST_F(FriendChallengesTest, ARowShowsWhatItsStatusAllowsAndAClaimCreditsTheBetOnceOnTheServersYes) {
  OpenScreen(UIScreenID::ChallengeFriends);
  ASSERT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Challenge21"}; })) << game.Failure();
  EXPECT_TRUE(Shown("Challenge21", "Accept") && Shown("Challenge21", "Reject"));
  EXPECT_FALSE(Shown("Challenge21", "Claim"));
  // Beside both answers, the bet, the target and the overs keep the room to be read at their size.
  game.Wait(0.2f);
  const SceneObject* figures =
      scenes::FindFirst<ChallengeInbox>()->Object().Find("Challenge21")->Find("ChallengeTexts");
  ASSERT_NE(figures, nullptr);
  for (const ui::Text* label : figures->GetAllInChildren<ui::Text>()) {
    const ui::Rect* room = label->Object().Get<ui::Rect>();
    ASSERT_NE(room, nullptr);
    // One unit of slack absorbs rounding between the laid-out width and the text's natural width.
    EXPECT_GE(room->Width() + 1, label->NaturalSize().x) << "'" << label->GetText() << "' is squeezed";
  }

  // The sent tab's reply comes after the player has gone back to the received tab: it builds nothing.
  ChallengeInbox& inbox = *scenes::FindFirst<ChallengeInbox>();
  // Both calls happen with no frame between them, so the sent list cannot have been shown before
  // the player is back. The half second that follows lets both replies arrive, and the exact match
  // also rules out a doubled row.
  inbox.ShowSentInbox();
  inbox.ShowReceivedInbox();
  game.Wait(0.5f);
  EXPECT_THAT(Rows(), testing::ElementsAre("Challenge21"));

  ASSERT_TRUE(game.Press("Sent")) << game.Failure();
  ASSERT_TRUE(game.Until([&] {
    return Rows() == std::vector<std::string>{"Challenge11", "Challenge12", "Challenge13", "Challenge14"};
  })) << game.Failure();
  // The four rows cover the cases of the button: 11 was won and is unclaimed, 12 was lost, 13 was
  // refused and is marked as claimed, 14 was refused with no word on claims. Claim is offered for
  // 11 and 14.
  EXPECT_TRUE(Shown("Challenge11", "Claim")) << "won: both stakes come with a claim";
  EXPECT_TRUE(Shown("Challenge12", "Resend")) << "lost: a new challenge may follow";
  EXPECT_FALSE(Shown("Challenge12", "Claim"));
  EXPECT_FALSE(Shown("Challenge13", "Claim")) << "claimed already, as the server says";
  EXPECT_TRUE(Shown("Challenge14", "Claim"));
  EXPECT_TRUE(game.Shows("Lost"));

  // Two presses on a granted claim credit the winner both stakes once.
  const int before = Coins();
  auto& row = *inbox.Object().Find("Challenge11")->Get<ChallengeInboxItem>();
  net::Object granted = Success(true);
  granted.PutInt("challengeId", 11);
  echo.zone->Put("ClaimChallengeReward", granted);
  // The second press comes before any frame passes, while the first request is still unanswered.
  // It must neither send a request nor add to the credit.
  row.OnClaimButtonClicked();
  row.OnClaimButtonClicked();
  ASSERT_TRUE(game.Until([&] { return !Shown("Challenge11", "Claim"); }));
  game.Wait(0.5f);
  // The winner gets his own 300 back and the opponent's 300, so 600 in all. The wait before this
  // gives a second credit time to show up.
  EXPECT_EQ(Coins(), before + 2 * 300);
  EXPECT_EQ(echo.zone->Asked("ClaimChallengeReward"), 1);

  // A claim that the server refuses (paid already, from another device) credits nothing, and its button goes.
  auto& refused = *inbox.Object().Find("Challenge14")->Get<ChallengeInboxItem>();
  echo.zone->Put("ClaimChallengeReward", Success(false));
  refused.OnClaimButtonClicked();
  // A refusal leaves the coins as they are, so the balance cannot tell when the reply has been
  // handled; the row's own flag can.
  ASSERT_TRUE(game.Until([&] { return !refused.isClaiming; }));
  EXPECT_EQ(Coins(), before + 2 * 300);
  EXPECT_FALSE(Shown("Challenge14", "Claim"));

  // Rebuilt, the list offers no second claim.
  ASSERT_TRUE(game.Press("Received")) << game.Failure();
  ASSERT_TRUE(game.Press("Sent")) << game.Failure();
  // Four rows mark the sent tab, as the received one has a single row. The zone's list is
  // unchanged and still has 11 as unclaimed and 14 without the key, so the missing buttons come
  // from what the client itself remembers.
  ASSERT_TRUE(game.Until([&] { return Rows().size() == 4; }));
  EXPECT_FALSE(Shown("Challenge11", "Claim"));
  EXPECT_FALSE(Shown("Challenge14", "Claim"));
}

TEST_F(FriendChallengesTest, TheChallengerReadsSentOnlyWhenItWasAndARefusedChallengeReturnsTheBet) {
  // Stands in for a match just finished by the challenger. The reply must be in place before the
  // screen opens, because opening it sends the challenge.
  const auto finish = [&](bool accepted) {
    holder.opponentId = 9;
    // The final true makes this player the challenger, so the screen sends the challenge, with 44
    // as the score to beat. With false, as in the tests of the opponent's side, it reports a
    // winner instead.
    holder.currentChallenge = {0, 9, "Ben", 300, 44, 3, Status::Sending, Nation::India, Nation::Australia, true};
    echo.zone->Put("SendChallenge", Success(accepted));
    OpenScreen(UIScreenID::ChallengeFriendGameOver);
  };
  const int before = Coins();
  finish(false);
  ASSERT_TRUE(game.UntilText("The challenge could not be sent")) << game.Failure();
  EXPECT_FALSE(game.Shows("Challenge Successfully sent"));
  // The test never presses Play and so never pays the 300; the refund therefore shows as a gain
  // over the first balance.
  EXPECT_EQ(Coins(), before + 300) << "the stake paid on Play comes back";

  // Going to another screen in between lets the result screen open afresh for the second outcome.
  OpenScreen(UIScreenID::ChallengeFriends);
  game.Wait(0.5f);
  finish(true);
  ASSERT_TRUE(game.UntilText("Challenge Successfully sent")) << game.Failure();
  // Still the 300 from the refused round: a challenge that was sent returns nothing.
  EXPECT_EQ(Coins(), before + 300);
  const net::Object sent = echo.zone->Last("SendChallenge");
  EXPECT_EQ(sent.GetInt("opponentId").value_or(0), 9);
  EXPECT_EQ(sent.GetInt("score").value_or(0), 44);
  EXPECT_EQ(sent.GetInt("bet").value_or(0), 300);
  EXPECT_EQ(echo.zone->Asked("SetChallengeWinner"), 0) << "the challenger never settles";
}

TEST_F(FriendChallengesTest, AnOpponentWhoReachesTheTargetWinsTwiceTheBet) {
  taviq::Challenge played(ChallengeKind::Series);
  played.challengeStatus = ChallengeStatus::Completed;
  // The series manager keeps a plain pointer to this local, so it has to be cleared before the
  // local goes out of scope.
  SeriesModeManager::Instance()->currentSeriesChallenges = &played;
  holder.currentChallenge = {21, 9, "Ben", 300, 40, 3, Status::Pending, Nation::India, Nation::Australia, false};
  const int before = Coins();
  OpenScreen(UIScreenID::ChallengeFriendGameOver);
  ASSERT_TRUE(game.UntilText("You Won the Challenge")) << game.Failure();
  EXPECT_TRUE(game.Shows("Bet Won 300"));
  // No stake was taken here because the match was not accepted through the inbox, so the whole
  // payout of 2 * 300 shows. The label names the opponent's 300 alone, which is the gain.
  EXPECT_EQ(Coins(), before + 600);
  ASSERT_TRUE(game.Until([&] { return echo.zone->Asked("SetChallengeWinner") == 1; }));
  EXPECT_EQ(echo.zone->Last("SetChallengeWinner").GetInt("challengeId").value_or(0), 21);
  EXPECT_TRUE(echo.zone->Last("SetChallengeWinner").GetBool("hasWon").value_or(false));
  SeriesModeManager::Instance()->currentSeriesChallenges = nullptr;
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

// A player as the friend and request lists carry him. The empty imageUrl means he has no picture
// of his own; a test that needs one overwrites it.
net::Object Player(int32_t id, const char* name) {
  net::Object row;
  row.PutInt("userId", id);
  row.PutText("displayName", name);
  row.PutText("imageUrl", "");
  return row;
}

// A reply holding one array under the given key. Where a command answers with two lists, the
// caller adds the second to the result.
net::Object Players(const char* key, std::vector<net::Object> rows) {
  net::Object list;
  list.PutObjectArray(key, std::move(rows));
  return list;
}

TEST_F(FriendChallengesTest, TheConfirmationsFriendRequestNamesTheChosenPlayerAndTheListsComeAgain) {
  echo.zone->Put("GetRandomPlayerList", Players("playerList", {Player(31, "Ann"), Player(32, "Cyd")}));
  echo.zone->Put("GetFriendList", Players("friendList", {}));
  echo.zone->Put("SendFriendRequest", Success(true));
  OpenScreen(UIScreenID::ChallengeFriends);
  ASSERT_TRUE(game.Press("CreateChallenge") && game.Press("Friends")) << game.Failure();
  ASSERT_TRUE(game.UntilText("You have no friends to send a challenge.")) << game.Failure();
  ASSERT_TRUE(game.Press("Global") && game.UntilText("Cyd")) << game.Failure();
  // The number of fetches so far is not fixed, so it is noted here and the later check asks for
  // more than that, not for an exact count.
  const int fetched = echo.zone->Asked("GetFriendList");
  // From now on Cyd has accepted: a friend who answers at once.
  echo.zone->Put("GetFriendList", Players("friendList", {Player(32, "Cyd")}));
  // The second row: the request must name that player, not the first or none.
  auto* cyd = scenes::FindFirst<ChallengeFriendUIScreen>()->Object().Find("Player32");
  ASSERT_NE(cyd, nullptr);
  // Clicking the row only chooses the player. The request goes out with the press on the
  // confirmation that follows, which must still know the choice.
  cyd->GetInChildren<ui::Button>()->OnClick();
  ASSERT_TRUE(game.Press("SendFriendRequest")) << game.Failure();
  ASSERT_TRUE(game.Until([&] { return echo.zone->Asked("SendFriendRequest") == 1; })) << game.Failure();
  EXPECT_EQ(echo.zone->Last("SendFriendRequest").GetInt("friendId").value_or(0), 32);
  // The player is named by id alone; an email key must not be present, not even an empty one.
  EXPECT_FALSE(echo.zone->Last("SendFriendRequest").Has("friendEmail"));
  // The friend shows among the friends without leaving the panel.
  ASSERT_TRUE(game.Until([&] { return echo.zone->Asked("GetFriendList") > fetched; })) << game.Failure();
  ASSERT_TRUE(game.Press("Friends")) << game.Failure();
  EXPECT_TRUE(game.UntilText("Cyd")) << game.Failure();
  EXPECT_TRUE(game.Until([&] { return !game.Shows("You have no friends to send a challenge."); })) << game.Failure();
}

// The refused round runs first, so that a task ticked off too early would be seen while the list
// should still be empty.
TEST_F(FriendChallengesTest, AChallengeTaskIsDoneWhenItsChallengeIsSentAndNotBefore) {
  const Manager::ContestTaskData task{
      .type = ContestTaskType::ChallengeFriend, .taskId = 4, .reward = 30, .challenge = {}};
  // The second task is of another kind and has to stay open: after the accepted round
  // completedTasks holds 4 and not 5.
  contest.totalTasks = {task, {.type = ContestTaskType::SendGift, .taskId = 5, .reward = 30, .challenge = {}}};
  for (const bool accepted : {false, true}) {
    SCOPED_TRACE(accepted ? "sent" : "refused");
    contest.currentTask = task;
    contest.isPlayingContestTask = true;
    holder.opponentId = 9;
    holder.currentChallenge = {0, 9, "Ben", 300, 44, 3, Status::Sending, Nation::India, Nation::Australia, true};
    echo.zone->Put("SendChallenge", Success(accepted));
    OpenScreen(UIScreenID::ChallengeFriendGameOver);
    ASSERT_TRUE(game.UntilText(accepted ? "Challenge Successfully sent" : "could not be sent")) << game.Failure();
    EXPECT_EQ(contest.completedTasks, accepted ? std::vector<int>{4} : std::vector<int>{});
    // The zone's count runs on across both rounds, so it is 0 after the refusal and 1 after the
    // success.
    EXPECT_EQ(echo.zone->Asked("AddCompletedTask"), accepted ? 1 : 0);
    OpenScreen(UIScreenID::ChallengeFriends);
    game.Wait(0.5f);
  }
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

// The notice is checked to be absent before the press, so that its later appearance is due to the
// copying.
TEST_F(FriendChallengesTest, TheInviteTabCopiesTheInvitationWithTheStoreLinkAndSaysSo) {
  OpenScreen(UIScreenID::ChallengeFriends);
  ASSERT_TRUE(game.Press("CreateChallenge") && game.Press("Invite")) << game.Failure();
  EXPECT_FALSE(game.Shows(InviteFriendsManager::kCopiedText));
  ASSERT_TRUE(game.Press("CopyInvite")) << game.Failure();
  EXPECT_TRUE(game.UntilText("Invitation copied to the clipboard")) << game.Failure();
  const std::string copied = clipboard::Text();
  EXPECT_EQ(copied, " This game is so Fun!!! Come play with me \n" + OmbrelSocial::Instance()->storeLink +
                        "\nLet's play this amazing cricket game together.");
  // The expected text above takes the link from the same place as the code does and would match
  // even if that were empty. This check makes sure there is a link in it.
  EXPECT_THAT(copied, testing::HasSubstr("https://"));
  EXPECT_EQ(echo.zone->Asked("SendFriendRequest"), 0) << "copying an invitation asks nobody to be a friend";
}

}  // namespace
}  // namespace taviq

namespace taviq {
namespace {

TEST_F(FriendChallengesTest, ATabSwitchTakesTheOldRowsAwayAtOnceSoThatAcceptNeverMeetsARowOfTheOtherTab) {
  // The reply has two arrays, so it is put together in a lambda called on the spot. The sent one
  // is empty and the received one brings Request41.
  echo.zone->Put("GetPendingFriendRequest", [] {
    net::Object requests = Players("sentRequests", {});
    requests.PutObjectArray("receivedRequests", {Player(41, "Dev")});
    return requests;
  }());
  OpenScreen(UIScreenID::ChallengeFriends);
  ASSERT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Challenge21"}; })) << game.Failure();
  ChallengeInbox& inbox = *scenes::FindFirst<ChallengeInbox>();
  // Each switch is looked at before any frame passes, as on a link whose reply is still on its way.
  inbox.ShowFriendInbox();
  EXPECT_THAT(Rows(), testing::IsEmpty());
  // Challenge rows and friend requests both have a button called Accept. A row left over from the
  // old tab would let a press meant for one kind answer the other.
  EXPECT_FALSE(game.CanPress("Accept"));
  ASSERT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Request41"}; })) << game.Failure();
  inbox.ShowReceivedInbox();
  EXPECT_THAT(Rows(), testing::IsEmpty());
  EXPECT_FALSE(game.CanPress("Accept")) << "the friend request's ACCEPT is gone with its row";
  ASSERT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Challenge21"}; })) << game.Failure();
  EXPECT_TRUE(Shown("Challenge21", "Accept"));
}

// Each player in the lists and requests shows his own picture, as the gifts and the lobby do: the challenge rows, the
// friend requests and the friends to challenge; and one who has none, a drawn head.
TEST_F(FriendChallengesTest, EveryRowShowsThePlayersOwnPicture) {
  FakeServices pictures;
  // A file that cannot be read becomes an empty string, which the assertion below turns into a
  // clear failure instead of a picture that never comes.
  const std::string png = files::ReadAbsolute(resources::Folders().front() +
                                              "/server/taviq/VersionControl/Testing/versionControl_Image.png")
                              .value_or("");
  ASSERT_FALSE(png.empty());
  pictures.Answer("/picture", png);
  const std::string url = pictures.Url() + "/picture";
  net::Object received = Challenge(21, "SENT", 0);
  received.PutText("imageUrl", url);
  net::Object list;
  list.PutObjectArray("challengeSent", {});
  list.PutObjectArray("challengeReceived", {received});
  echo.zone->Put("GetChallengeList", list);
  // Dev and Cyd get the served picture; Eve keeps her empty address and covers the case of the
  // drawn head.
  net::Object dev = Player(41, "Dev"), cyd = Player(32, "Cyd"), eve = Player(43, "Eve");
  dev.PutText("imageUrl", url);
  cyd.PutText("imageUrl", url);
  net::Object requests = Players("sentRequests", {});
  requests.PutObjectArray("receivedRequests", {dev, eve});
  echo.zone->Put("GetPendingFriendRequest", requests);
  echo.zone->Put("GetFriendList", Players("friendList", {cyd}));
  echo.zone->Put("GetRandomPlayerList", Players("playerList", {}));

  // Gives the address of the texture a row shows, or null if the row, its holder, the image or the
  // texture is missing. Inactive images count too. The address is only compared, never read
  // through.
  const auto pictureOf = [](std::string_view row) -> const Texture* {
    const SceneObject* found = scenes::FindFirst<ChallengeFriendUIScreen>()->Object().Find(row);
    const SceneObject* holder = found ? found->Find("playerImage") : nullptr;
    const auto* image = holder ? holder->GetInChildren<ui::Image>(Inactive::Include) : nullptr;
    return image ? image->texture.get() : nullptr;
  };
  OpenScreen(UIScreenID::ChallengeFriends);
  ASSERT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Challenge21"}; })) << game.Failure();
  // Taken as soon as the row appears, this is the placeholder that the later textures are compared
  // with.
  const Texture* silhouette = pictureOf("Challenge21");
  ASSERT_NE(silhouette, nullptr);
  EXPECT_TRUE(game.Until([&] { return pictureOf("Challenge21") != silhouette; })) << "the challenger's picture";
  scenes::FindFirst<ChallengeInbox>()->ShowFriendInbox();
  ASSERT_TRUE(game.Until([&] {
    return Rows() == std::vector<std::string>{"Request41", "Request43"};
  })) << game.Failure();
  // The null test is needed beside the comparison, because a missing picture also differs from the
  // silhouette.
  EXPECT_TRUE(game.Until([&] { return pictureOf("Request41") && pictureOf("Request41") != silhouette; }))
      << "the picture of who asks to be a friend";
  EXPECT_TRUE(pictureOf("Request43") && pictureOf("Request43") != silhouette)
      << "one with no picture of his own, as the server's players, has a drawn head";
  ASSERT_TRUE(game.Press("CreateChallenge") && game.Press("Friends")) << game.Failure();
  ASSERT_TRUE(game.UntilText("Cyd")) << game.Failure();
  EXPECT_TRUE(game.Until([&] { return pictureOf("Player32") && pictureOf("Player32") != silhouette; }))
      << "the picture of a friend to challenge";
  // One request each for the challenger, Dev and Cyd, although the address is the same; Eve, who
  // has none, causes no request.
  EXPECT_EQ(pictures.Requests("/picture").size(), 3u);
}

// The stake and the payout are kept with the coins: a match taken up again after the game was killed, or a result
// screen shown again before the server heard, neither stakes nor pays a second time, and the server hears the verdict
// until it has it.
TEST_F(FriendChallengesTest, ABetIsStakedAndPaidOutOnceHoweverOftenTheGameIsKilled) {
  // As after a restart: the stage again, with what the preference store holds.
  const auto BackOnTheStage = [&] {
    // When the stage is loaded from itself its name matches already, so the wait first gives the
    // load time to happen before the condition is trusted.
    scenes::Load("FriendStage");
    game.Wait(0.5f);
    ASSERT_TRUE(game.Until([&] { return game.Dump().scene == "FriendStage" && UIScreenManager::Instance(); }))
        << game.Failure();
  };
  // Returns a value, so it cannot use the fatal assertions, which need a void function. It reports
  // with EXPECT, and callers check the pointer themselves.
  const auto inbox = [&] {
    BackOnTheStage();
    OpenScreen(UIScreenID::ChallengeFriends);
    EXPECT_TRUE(game.Until([&] { return Rows() == std::vector<std::string>{"Challenge21"}; })) << game.Failure();
    return scenes::FindFirst<ChallengeInbox>()->Object().Find("Challenge21")->Get<ChallengeInboxItem>();
  };
  const int before = Coins();
  for (int attempt = 0; attempt < 2; ++attempt) {
    SCOPED_TRACE(attempt);
    ChallengeInboxItem* row = inbox();
    ASSERT_NE(row, nullptr);
    row->OnAcceptButtonClicked();  // the match starts, and is killed before its end
    // 300 below the start after the first accept and after the second as well: taking the same
    // match up again must not stake again.
    EXPECT_EQ(Coins(), before - 300);
    ASSERT_TRUE(game.Until([&] { return game.Dump().scene != "FriendStage"; })) << game.Failure();
  }

  taviq::Challenge played(ChallengeKind::Series);
  played.challengeStatus = ChallengeStatus::Completed;
  SeriesModeManager::Instance()->currentSeriesChallenges = &played;
  // No reply is set for SetChallengeWinner yet, so the zone echoes the request without a success
  // flag. The verdict stays unconfirmed, and the second showing sends it again, while the payout
  // is made once.
  for (int showing = 1; showing <= 2; ++showing) {
    SCOPED_TRACE(showing);
    holder.currentChallenge = {21, 9, "Ben", 300, 40, 3, Status::Pending, Nation::India, Nation::Australia, false};
    BackOnTheStage();
    OpenScreen(UIScreenID::ChallengeFriendGameOver);
    ASSERT_TRUE(game.UntilText("You Won the Challenge")) << game.Failure();
    ASSERT_TRUE(game.Until([&] { return echo.zone->Asked("SetChallengeWinner") == showing; })) << game.Failure();
    // From a start of 1000 this would be 1000 - 300 + 600 = 1300, after the first showing and
    // unchanged after the second.
    EXPECT_EQ(Coins(), before - 300 + 600);
  }
  SeriesModeManager::Instance()->currentSeriesChallenges = nullptr;

  // The server still lists it as sent: the inbox offers it no more, and tells the server again until it answers yes.
  ChallengeInboxItem* row = inbox();
  ASSERT_NE(row, nullptr);
  EXPECT_FALSE(Shown("Challenge21", "Accept"));
  // The third report comes from the inbox, after two from the result screen. It still gets no yes,
  // so one more is due when the inbox is opened again below, this time with a success reply in
  // place.
  ASSERT_TRUE(game.Until([&] { return echo.zone->Asked("SetChallengeWinner") == 3; })) << game.Failure();
  EXPECT_TRUE(echo.zone->Last("SetChallengeWinner").GetBool("hasWon").value_or(false));
  echo.zone->Put("SetChallengeWinner", Success(true));
  ASSERT_NE(inbox(), nullptr);
  ASSERT_TRUE(game.Until([&] { return echo.zone->Asked("SetChallengeWinner") == 4; })) << game.Failure();
  game.Wait(0.5f);
  EXPECT_EQ(Coins(), before - 300 + 600);
}

}  // namespace
}  // namespace taviq
