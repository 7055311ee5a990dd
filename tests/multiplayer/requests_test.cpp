/*
 * Checks how a challenge between friends is written, read back, judged and sent. The first tests
 * work on text alone: a challenge document is built, wrapped in a request and parsed, or a reply
 * holding several requests is filtered. The tests on the online fixture go through the game's own
 * dialogs to a fake server, then inspect the form that arrived there. `Judged` joins the two
 * halves by feeding a sent form back through the parser, as the receiving friend's game would.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "match/records/game_session.h"
#include "modes/challenges/challenge.h"
#include "multiplayer/multiplayer_manager.h"
#include "multiplayer/multiplayer_request.h"
#include "multiplayer/online_fixture.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(MultiplayerRequestTest, TheChallengeDocumentIsTextsInItsOrderWithNoSpaces) {
  // The whole text is compared, because parsing it first would hide a change of field order, an
  // added space, or a number written bare: 47 has to leave as "47".
  EXPECT_EQ(MultiplayerRequest::ConvertToJSON("ScoreRuns", 47, 2, 0, 0, 0, 0),
            R"({"challenge_type":"ScoreRuns","challenge_score":"47","overs_limit":"2","fours":"0","sixes":"0",)"
            R"("boundaries":"0","wickets":"0"})");
}

TEST(MultiplayerRequestTest, ARequestReadsItsSenderAndChallengeOrIsNone) {
  const std::string data = MultiplayerRequest::ConvertToJSON("ConcedeScore", 30, 2, 1, 2, 3, 4);
  // `data` is a text that itself holds JSON, so `dump()` quotes it and escapes its inner quotes;
  // pasted in raw it would be a nested object. Doubled braces are literal ones to `fmt`.
  const Json request = Json::Parse(
      fmt::format(R"({{"id":"81_5","from":{{"id":"12","name":"Ravi"}},"message":"Give no more than 30","data":{}}})",
                  nlohmann::json(data).dump()));
  const std::optional<MultiplayerRequest> record = MultiplayerRequest::Parse(request);
  ASSERT_TRUE(record);
  EXPECT_EQ(record->requestAndUserID, "81_5");
  // The part before the underscore: "81_5" gives "81".
  EXPECT_EQ(record->requestID, "81");
  EXPECT_EQ(record->fromID, "12");
  EXPECT_EQ(record->fromName, "Ravi");
  EXPECT_EQ(record->challenge.description, "Give no more than 30");
  // A bowling challenge travels as "ConcedeScore", and is judged as a limit of runs.
  EXPECT_EQ(record->challenge.challengeType, ChallengeType::RestrictScore);
  // The counts went out as texts and must come back as numbers, each in its own field.
  const ChallengeConditions& goal = record->challenge.primaryConditions;
  EXPECT_EQ(std::vector({goal.targetScore, goal.oversLimit, goal.fours, goal.sixes, goal.boundaries, goal.wickets}),
            std::vector({30, 2, 1, 2, 3, 4}));

  // In turn: empty data, no data at all, a document without its challenge type, and text that is
  // not JSON.
  for (const char* bad : {R"({"id":"1","data":""})", R"({"id":"1"})", R"({"id":"1","data":"{\"overs_limit\":\"2\"}"})",
                          R"({"id":"1","data":"not json"})"})
    EXPECT_FALSE(MultiplayerRequest::Parse(Json::Parse(bad))) << bad;
  // The challenge type alone is enough, with sender, message and counts left out. An id without an
  // underscore is taken whole.
  EXPECT_EQ(
      MultiplayerRequest::Parse(Json::Parse(R"({"id":"77","data":"{\"challenge_type\":\"ScoreRuns\"}"})"))->requestID,
      "77");
}

TEST(MultiplayerRequestTest, OnlyRequestsOfThisVeryGameWithAChallengeAreListed) {
  const std::string challenge =
      nlohmann::json(MultiplayerRequest::ConvertToJSON("ScoreRuns", 20, 1, 0, 0, 0, 0)).dump();
  // Request 2 differs only by a suffix on the application's id, so a match on the prefix would let
  // it in; request 3 is this game's but carries no challenge.
  const std::string reply = fmt::format(R"({{"data":[
      {{"id":"1","application":{{"id":"taviq-cricket"}},"from":{{"id":"3","name":"A"}},"data":{0}}},
      {{"id":"2","application":{{"id":"taviq-cricket-fake"}},"from":{{"id":"4","name":"B"}},"data":{0}}},
      {{"id":"3","application":{{"id":"taviq-cricket"}},"from":{{"id":"5","name":"C"}},"data":""}},
      {{"id":"4","application":{{"id":"taviq-cricket"}},"from":{{"id":"6","name":"D"}},"data":{0}}}]}})",
                                        challenge);
  const std::vector<MultiplayerRequest> requests = MultiplayerManager::ReadRequests(reply, "taviq-cricket");
  ASSERT_THAT(requests, SizeIs(2));
  EXPECT_EQ(requests[0].fromName, "A");
  EXPECT_EQ(requests[1].fromName, "D");
}

class ChallengeRequestsTest : public OnlineTest {};

/// The challenge that a friend reads from what `ChallengeFriend` sent, with `runs` made in its over.
std::optional<ChallengeStatus> Judged(const httplib::Params& form, int runs) {
  // The form's message and data are plain texts, so each is quoted again before it goes into the
  // request.
  const Json request = Json::Parse(fmt::format(R"({{"id":"1","from":{{"id":"3","name":"A"}},"message":{},"data":{}}})",
                                               nlohmann::json(form.find("message")->second).dump(),
                                               nlohmann::json(form.find("data")->second).dump()));
  std::optional<MultiplayerRequest> record = MultiplayerRequest::Parse(request);
  if (!record) return std::nullopt;
  record->challenge.challengeProgressTracker.runsScored = runs;
  record->challenge.challengeProgressTracker.noOfWickets = kWicketsPerInnings;  // the innings is over
  return record->challenge.GetMultiplayerChallegeStatus();
}

// The sender's innings-over screen shows "Target : 19" after 18 runs: the friend is set 19 to score, and 18 is not
// enough; bowling, he may give away the 18 but not the 19.
TEST_F(ChallengeRequestsTest, TheFriendPlaysForTheTargetThatTheSenderWasShown) {
  // Replaces the fixture's empty friend list, and does so before signing in, so that the list
  // holds Kim whenever it is fetched.
  services.Answer("/graph/me/friends", R"({"data":[{"id":"9","name":"Kim"}]})");
  services.Answer("/graph/apprequests", R"({"request":"55","to":["9"]})");
  SignIn();
  struct Case {
    MultiplayerChallengeType type;
    const char* message;
    ChallengeStatus at18, at19;
  };
  const Case cases[] = {
      {MultiplayerChallengeType::Batting, "Score 19 in 1 over(s).", ChallengeStatus::Failed,
       ChallengeStatus::Completed},
      {MultiplayerChallengeType::Bowling, "Give no more than 18 in 1 over(s).", ChallengeStatus::Completed,
       ChallengeStatus::Failed},
  };
  for (const Case& c : cases) {
    // Without this the second case's wait would be met at once by the first case's request.
    services.Forget();
    MultiplayerManager::Instance()->ChallengeFriend(c.type, 18, 1);
    ASSERT_TRUE(game.UntilText("Kim", 5)) << game.Failure();
    // A friend's row is pressed by his id, not by the name shown.
    ASSERT_TRUE(game.Press("9")) << game.Failure();
    ASSERT_TRUE(game.Press("RequestSend")) << game.Failure();
    ASSERT_TRUE(game.Until([this] { return !services.Requests("/graph/apprequests").empty(); }, 5));
    const auto form = services.LastFields("/graph/apprequests");
    EXPECT_EQ(form.find("message")->second, c.message);
    EXPECT_EQ(Judged(form, 18), c.at18) << c.message;
    EXPECT_EQ(Judged(form, 19), c.at19) << c.message;
  }
}

TEST_F(ChallengeRequestsTest, AChallengeGoesToThePickedFriendAndARequestIdIsOneSegment) {
  // With two friends listed, "9" in the form's `to` shows that the pick counted, not the first
  // place in the list.
  services.Answer("/graph/me/friends", R"({"data":[{"id":"8","name":"Ravi"},{"id":"9","name":"Kim"}]})");
  services.Answer("/graph/apprequests", R"({"request":"55","to":["9"]})");
  services.Answer("/graph/55_9/../me", R"({"success":true})");
  SignIn();
  MultiplayerManager::Instance()->ChallengeFriend(MultiplayerChallengeType::Bowling, 31, 2);
  ASSERT_TRUE(game.UntilText("Kim", 5)) << game.Failure();
  ASSERT_TRUE(game.Press("9")) << game.Failure();
  ASSERT_TRUE(game.Press("RequestSend")) << game.Failure();
  ASSERT_TRUE(game.Until([this] { return !services.Requests("/graph/apprequests").empty(); }, 5));
  const auto form = services.LastFields("/graph/apprequests");
  EXPECT_EQ(form.find("to")->second, "9");
  EXPECT_EQ(form.find("title")->second, "Challenge a friend!");
  EXPECT_EQ(form.find("message")->second, "Give no more than 31 in 2 over(s).");
  EXPECT_EQ(Json::Parse(form.find("data")->second)["challenge_type"].String(), "ConcedeScore");

  services.Forget();
  // The id arrives wrapped in quotes, which must not reach the path. Its slashes must go out as
  // %2F: left bare, "55_9/../me" would be three segments that resolve to /graph/me, another
  // resource.
  SocialManager::Instance()->DeleteRequest("\"55_9/../me\"");
  ASSERT_TRUE(game.Until([this] { return !services.Requests("DELETE").empty(); }, 5));
  EXPECT_THAT(services.Requests("DELETE"), ElementsAre("DELETE /graph/55_9%2F..%2Fme?access_token=secret-token"));
}

}  // namespace
}  // namespace taviq
