#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "data/data_manager.h"
#include "data/player_stats.h"
#include "data/save_manager.h"
#include "drive/driver.h"
#include "engine/core/time.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "loopback_client.h"
#include "multiplayer/chat_messenger.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "multiplayer/rules/link_pacing.h"
#include "multiplayer/rules/team_sheet.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum NetEvent;

/// One side of a match whose opponent is the test: it reads what the side sends, and says what arrives.
class ProtocolTest : public testing::Test {
 protected:
  ProtocolTest() {
    game.Until([] { return GameManager::IsInstatiated(); });
    network.Object().Add<LoopbackClient>();
    link = network.Object().Get<LoopbackClient>();
    EXPECT_TRUE(network.CreateSocket("12", {}));
  }

  void Start() {
    ASSERT_TRUE(network.StartClient("7"));
    game.Step();
  }
  /// Puts the side in `state` at ball `ball`, as the match would have brought it there.
  void StartAt(NetEvent state, int ball = 0, bool isBatting = false) {
    Start();
    network.PrepareTurn();
    network.curentEvent = state;
    network.currentBallIndex = ball;
    network.isBatting = isBatting;
  }
  /// The frame arrives, and is delivered in the next frame.
  void Receive(const std::string& frame) {
    link->addMessageToQueue(frame);
    game.Step();
  }
  /// What the side has sent since the last look.
  std::vector<std::string> Sent() { return std::exchange(link->sent, {}); }
  /// Lets one poll go by.
  std::vector<std::string> Poll() {
    Sent();
    game.Wait(NetworkEventManager::PING_DURATION + 0.05f);
    return Sent();
  }

  Driver game{{.offline = true}};
  NetworkEventManager& network = *NetworkEventManager::Instance();
  LoopbackClient* link = nullptr;
};

TEST_F(ProtocolTest, AsksForTheOpponentUntilItKnowsHimAndLearnsHisFigures) {
  PlayerStats& career = *PlayerStats::Instance();
  career.totalNoOfWins = 4;
  career.totalNoOfRuns = 950;
  network.randomStadium = Scenes::InGameStadium_Pune;
  Start();
  EXPECT_THAT(Poll(), ElementsAre("ASKGUID#15_4_0_0_0_950#0"));

  Receive("ASKGUID#3_150_1200_915_620_7650#0");
  EXPECT_THAT(Sent(), ElementsAre("GUID#12#0"));
  EXPECT_EQ(network.randomStadium, Scenes::InGameStadiumA_DAY);
  EXPECT_THAT(network.opponentStats, ElementsAre(150, 1200, 915, 620, 7650));
  Receive("ASKGUID#1_151_x_-3#0");
  EXPECT_EQ(network.randomStadium, Scenes::InGameStadiumA_DAY) << "the loading scene is no ground";
  EXPECT_THAT(network.opponentStats, ElementsAre(151, 1200, 915, 620, 7650));

  Receive("GUID#opp-id#0");
  EXPECT_EQ(network.curentEvent, GUID);
  EXPECT_EQ(link->RemoteUniqueId(), "opp-id");
  EXPECT_THAT(Poll(), ElementsAre("ASKPLAYERS#0#0"));
}

TEST_F(ProtocolTest, TakesTheOpponentsSheetOnlyWithElevenKnownPlayers) {
  StartAt(GUID);
  Receive("PLAYERS#Side_1_2_3_4_5_6_7_8_9_10#0");
  EXPECT_EQ(network.curentEvent, GUID);
  EXPECT_THAT(network.otherPlayers, IsEmpty());
  Receive("PLAYERS#Side_1_2_3_4_5_6_7_8_9_10_99999#0");
  EXPECT_EQ(network.curentEvent, GUID);

  Receive("PLAYERS#Gold~7_1_2_3_4_5_6_7_8_9_10_11#0");
  EXPECT_EQ(network.curentEvent, PLAYERS);
  EXPECT_EQ(network.otherTeamName, "Gold_7");
  EXPECT_EQ(network.otherPlayers.size(), 11);
  network.curentEvent = GUID;
  EXPECT_THAT(Poll(), ElementsAre("DPK#2#0")) << "a full sheet is not asked for again";

  SaveManager::SetString(Prefs::kCustomTeamName, "My_Side #1");
  StartAt(GUID);
  Receive("ASKPLAYERS#0#0");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0], testing::StartsWith("PLAYERS#My~Side `1_"));
}

/// Two players who never named their teams would both be "Custom": each plays under his own name instead.
TEST_F(ProtocolTest, ASideWhoseTeamKeepsItsDefaultNamePlaysUnderThePlayersOwn) {
  MatchMaker::Instance()->userDetails.displayName = "Ann";
  GameManager& game = *GameManager::Instance();
  game.gameMode = GameMode::MultiPlayer;
  StartAt(GUID);
  Receive("ASKPLAYERS#0#0");
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0], testing::StartsWith("PLAYERS#Ann_"));
  Receive("PLAYERS#Bea_1_2_3_4_5_6_7_8_9_10_11#0");
  EXPECT_EQ(game.GetTeamDisplayName(Nation::Custom), "Ann");
  EXPECT_EQ(game.GetTeamDisplayName(Nation::Taviq11), "Bea");

  SaveManager::SetString(Prefs::kCustomTeamName, "Ann Blues");
  StartAt(GUID);
  Receive("ASKPLAYERS#0#0");
  sent = Sent();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0], testing::StartsWith("PLAYERS#Ann Blues_")) << "a team that has a name keeps it";
  EXPECT_EQ(game.GetTeamDisplayName(Nation::Custom), "Ann Blues");
}

TEST_F(ProtocolTest, KeepsTheSetUpMovingForwardOnly) {
  network.SetEventState(WAIT_FOR_TURN);
  EXPECT_EQ(network.curentEvent, NONE) << "only a start follows NONE";
  network.SetEventState(STARTED);
  EXPECT_EQ(network.curentEvent, STARTED);
  network.curentEvent = WAIT_FOR_TURN;
  network.SetEventState(TOSS);
  EXPECT_EQ(network.curentEvent, WAIT_FOR_TURN);
  network.SetEventState(GAMECOMPLETE);
  EXPECT_EQ(network.curentEvent, GAMECOMPLETE);

  StartAt(WAIT_FOR_TURN);
  Receive("GAMECOMPLETED#1#0");
  EXPECT_EQ(network.curentEvent, GAMEOVER);
}

TEST_F(ProtocolTest, GivesUpAfterTheSilenceOfItsStateButNeverWhileLoading) {
  StartAt(LOADING);
  game.Wait(40);
  EXPECT_EQ(network.curentEvent, LOADING);

  StartAt(WAIT_FOR_TURN);
  game.Wait(9.8f);
  EXPECT_EQ(network.curentEvent, WAIT_FOR_TURN);
  game.Wait(0.3f);
  EXPECT_EQ(network.curentEvent, DISCONNECTED);
  EXPECT_FALSE(link->IsConnected()) << "the transport is closed";

  network.StopClient(true);
  link->Initialize({});
  StartAt(TAPTOCONTINUE, 0, true);
  game.Wait(3.2f);
  EXPECT_TRUE(network.IsPoorConnection());
  Receive("DPK#15#0");
  game.Wait(0.9f);
  EXPECT_TRUE(network.IsPoorConnection()) << "for a second after the next frame";
  game.Wait(0.2f);
  EXPECT_FALSE(network.IsPoorConnection());
}

// The host's device keeps reporting while its player sits at the call: silence never comes, and the other player once
// waited for ever. A wait on the other player's choice ends after as long as silence at the toss would take, and the
// other side hears at once that it is over.
TEST_F(ProtocolTest, AWaitOnTheOtherPlayersTossChoiceEndsAsASilenceAtTheTossWould) {
  struct Case {
    const char* what;
    NetEvent own;
    bool hasWonToss;
    const char* report;
    bool givesUp;
  };
  const Case cases[] = {
      {"the host never calls", WAITTOSS, false, "DPK#7#0", true},
      {"the winner never chooses", BATBALLWAIT, false, "DPK#12#0", true},
      {"this side's own choice", BATBALLWAIT, true, "DPK#12#0", false},
      {"the host still loads", WAITTOSS, false, "ASKLOADING#1#0", false},
  };
  for (const Case& c : cases) {
    network.StopClient(true);
    link->Initialize({});
    StartAt(c.own);
    network.isTossVariable = c.hasWonToss;
    for (int second = 0; second < 24; ++second) {
      Receive(c.report);
      game.Wait(1);
    }
    EXPECT_EQ(network.curentEvent, c.own) << c.what << ": not yet";
    Sent();
    for (int second = 0; second < 3; ++second) {
      Receive(c.report);
      game.Wait(1);
    }
    EXPECT_EQ(network.curentEvent == DISCONNECTED, c.givesUp) << c.what;
    if (c.givesUp) {
      EXPECT_THAT(Sent(), testing::Contains("DPK#14#0")) << c.what << ": the other side is told";
    }
  }
}

// The other side gives up waiting on a choice at the toss that this side owed: the player here ran out of time. The
// same word at any other moment is only the other side's end.
TEST_F(ProtocolTest, AGiveUpOnAChoiceThatThisSideOwedTellsThePlayerHeRanOutOfTime) {
  struct Case {
    const char* what;
    NetEvent own;
    bool hasWonToss;
    bool ranOutOfTime;
  };
  const Case cases[] = {
      {"the host never called the coin", TOSS, false, true},
      {"the winner never chose", BATBALLWAIT, true, true},
      {"the loser waits on the winner", BATBALLWAIT, false, false},
      {"a ball is under way", TAPTOCONTINUE, true, false},
  };
  for (const Case& c : cases) {
    network.StopClient(true);
    link->Initialize({});
    StartAt(c.own);
    network.isTossVariable = c.hasWonToss;
    EXPECT_FALSE(network.hasRunOutOfTime) << c.what;
    Receive("DPK#14#0");
    EXPECT_EQ(network.opponentEvent, DISCONNECTED) << c.what;
    EXPECT_EQ(network.hasRunOutOfTime, c.ranOutOfTime) << c.what;
  }
}

// Where both elevens hold the same men (two players who kept the default team), the side with the higher id fields
// others in their places, and both devices work out the same two elevens.
TEST_F(ProtocolTest, TheTwoElevensShareNoPlayerAndTheHigherIdGivesWay) {
  const std::vector<int> custom = DataManager::Instance()->GetPlayerIDsInTeam(Nation::Custom, true);
  ASSERT_EQ(custom.size(), 11);
  const std::string sameEleven = TeamSheet{"Them", custom}.ToText();
  const auto roles = [](const std::vector<int>& eleven) {
    std::multiset<PlayerType> kinds;
    for (const int id : eleven) kinds.insert(DataManager::Instance()->GetPlayerData(id)->playerType);
    return kinds;
  };
  const auto shared = [](const std::vector<int>& a, const std::vector<int>& b) {
    return std::ranges::count_if(a, [&](int id) { return std::ranges::find(b, id) != b.end(); });
  };
  for (const bool isHigher : {false, true}) {
    StartAt(GUID);
    if (isHigher) link->roomServerId = LoopbackClient::kOpponentId + 1;
    Receive("PLAYERS#" + sameEleven + "#0");
    ASSERT_EQ(network.curentEvent, PLAYERS);
    ASSERT_EQ(network.myPlayers.size(), 11);
    ASSERT_EQ(network.otherPlayers.size(), 11);
    EXPECT_EQ(shared(network.myPlayers, network.otherPlayers), 0) << isHigher;
    EXPECT_EQ(isHigher ? network.otherPlayers : network.myPlayers, custom) << "the lower id keeps his eleven";
    EXPECT_EQ(roles(network.myPlayers), roles(network.otherPlayers)) << "each man gives way to one of his role";
  }
}

// The bowling side names its bowler after its answer to the barrier; a peer that sends the bare answer still opens it.
TEST_F(ProtocolTest, TheBarrierOpensOnTheAnswerWhateverFollowsIt) {
  for (const char* answer : {"TURNCOMPLETED#1#3", "TURNCOMPLETED#1_57#3"}) {
    StartAt(WAIT_FOR_TURN, 3, true);
    Receive(answer);
    EXPECT_EQ(network.curentEvent, TAPTOCONTINUE) << answer;
  }
}

// A six's length is drawn on each device; the two drew 119 m and 102 m for the same ball. The draw comes from what
// both hold alike: the ball's index and the shot as it travelled, which the batting side holds to more decimals.
TEST_F(ProtocolTest, BothSidesDrawTheSameForABallFromTheShotAsItTravelled) {
  StartAt(FIELDING, 9, true);
  network.OnBattingVelocity({0.123456f, 1.019f, -0.5051f}, {-21.34567f, 14.0049f, 30.9951f});
  const uint32_t batting = network.SharedBallSeed();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1);
  const std::optional<MatchFrame> frame = ParseMatchFrame(sent[0]);
  ASSERT_TRUE(frame);

  BattingAttributes received;
  received.Read(frame->data);
  network.battingAttribs = received;
  network.isBatting = false;
  EXPECT_EQ(network.SharedBallSeed(), batting);
  network.currentBallIndex = 10;
  EXPECT_NE(network.SharedBallSeed(), batting) << "another ball draws afresh";
}

TEST_F(ProtocolTest, DisconnectsWhenTheTransportGoesDownAndIgnoresFramesAfterwards) {
  StartAt(WAIT_FOR_TURN);
  link->isConnected = false;
  game.Step();
  EXPECT_EQ(network.curentEvent, DISCONNECTED);
  Receive("GAMECOMPLETED#1#0");
  EXPECT_EQ(network.curentEvent, DISCONNECTED);
}

TEST_F(ProtocolTest, AnswersTheTurnBarrierAtItsOwnBallAndTheBatsmanAnEarlierOne) {
  StartAt(WAIT_FOR_TURN, 5, true);
  Receive("ASKTURN#0#5");
  EXPECT_THAT(Sent(), ElementsAre("TURNCOMPLETED#1#5"));
  network.curentEvent = BATTING;
  Receive("ASKTURN#0#5");
  EXPECT_THAT(Sent(), IsEmpty()) << "in the middle of the ball";
  Receive("ASKTURN#0#4");
  EXPECT_THAT(Sent(), ElementsAre("TURNCOMPLETED#1#4"));
  network.isBatting = false;
  Receive("ASKTURN#0#4");
  EXPECT_THAT(Sent(), IsEmpty()) << "only the batting side is ever a ball ahead";

  network.curentEvent = WAIT_FOR_TURN;
  Receive("TURNCOMPLETED#1#6");
  EXPECT_EQ(network.curentEvent, WAIT_FOR_TURN) << "about a ball to come";
  Receive("TURNCOMPLETED#1#5");
  EXPECT_EQ(network.curentEvent, TAPTOCONTINUE);
}

// A side that passed the barrier before its own players were set up would set them up again in the middle of a ball
// that the other side has begun, and both would wait for ever.
TEST_F(ProtocolTest, TheTurnBarrierWaitsUntilThisSidesPlayersStandReady) {
  Start();
  network.SetBattingDecision(false);
  EXPECT_EQ(network.curentEvent, WAIT_FOR_TURN);
  EXPECT_THAT(Poll(), IsEmpty()) << "no ask before the players are set up";
  Receive("ASKTURN#0#0");
  Receive("TURNCOMPLETED#1#0");
  EXPECT_THAT(Sent(), IsEmpty());
  EXPECT_EQ(network.curentEvent, WAIT_FOR_TURN);

  network.PrepareTurn();
  EXPECT_THAT(Poll(), ElementsAre("ASKTURN#0#0"));
  Receive("ASKTURN#0#0");
  EXPECT_THAT(Sent(), ElementsAre("TURNCOMPLETED#1#0"));
  Receive("TURNCOMPLETED#1#0");
  EXPECT_EQ(network.curentEvent, TAPTOCONTINUE);

  network.OnSpeedSelected(0.5f);
  network.OnTurnCompletedEvent();
  EXPECT_EQ(network.curentEvent, WAIT_FOR_TURN);
  EXPECT_EQ(network.currentBallIndex, 1);
  Receive("ASKTURN#0#1");
  EXPECT_THAT(Sent(), IsEmpty()) << "the next ball waits for its own set-up";
}

// The bowling side passes the barrier on the batting side's answer, and its bowler may run in before its own answer
// has got through a held link: the batting side keeps asking, and must be answered until its batsman has played.
TEST_F(ProtocolTest, TheBowlingSideAnswersTheBarrierUntilTheBatsmanHasPlayed) {
  StartAt(WAIT_FOR_TURN, 12);
  Receive("TURNCOMPLETED#1#12");
  ASSERT_EQ(network.curentEvent, TAPTOCONTINUE);
  network.OnSpeedSelected(0.5f);
  ASSERT_EQ(network.curentEvent, BOWLING);
  Sent();
  Receive("ASKTURN#0#12");
  EXPECT_THAT(Sent(), ElementsAre("TURNCOMPLETED#1#12")) << "the bowler is on his way";
  Receive("ASKTURN#0#13");
  EXPECT_THAT(Sent(), IsEmpty()) << "about a ball to come";

  BattingAttributes shot;
  shot.swipe = 2;
  shot.timing = 1;
  Receive("BATTINGATTRIB#" + shot.ToText() + "#12");
  Sent();
  Receive("ASKTURN#0#12");
  EXPECT_THAT(Sent(), IsEmpty()) << "the batsman has played: the other side is past the barrier";
}

// Over a link that stalls or crawls, copies of an ask each cost an answer that the link must carry later, and the
// backlog of answers to asks of long ago grew until both sides gave the match up. Copies now thin out while nothing
// comes back, an answer given is not given again at once, and what arrives about a ball already played moves nothing.
TEST_F(ProtocolTest, OnAStalledLinkAsksThinOutAndWhatComesLateIsLeftAlone) {
  StartAt(BOWLING, 5);
  Sent();
  game.Wait(6);
  const std::vector<std::string> stalled = Sent();
  EXPECT_EQ(std::ranges::count(stalled, "ASKBATATRRIBS#0#5"), 5) << "0.3, 0.6, 1.2 and 2.4 s apart, not at every poll";
  EXPECT_EQ(stalled.size(), 5);
  BattingAttributes shot;
  shot.startBowling = 1;
  Receive("BATTINGATTRIB#" + shot.ToText() + "#5");
  EXPECT_THAT(Poll(), ElementsAre("ASKBATATRRIBS#0#5")) << "answered, it goes again at the next poll";

  // The batting side, a ball ahead, hears the held-back copies of the bowling side's asks about the last ball.
  StartAt(WAIT_FOR_TURN, 6, true);
  network.previousData.battingAtrribs = shot.ToText();
  const std::string answer = "BATTINGATTRIB#" + shot.ToText() + "#5";
  const auto answers = [&] { return std::ranges::count(Sent(), answer); };
  for (int copy = 0; copy < 10; ++copy) Receive("ASKBATATRRIBS#0#5");
  EXPECT_EQ(answers(), 1) << "one answer for ten copies";
  game.Wait(LinkPacing::kRepeatSeconds);
  Receive("ASKBATATRRIBS#0#5");
  EXPECT_EQ(answers(), 1) << "and again a second later";

  Receive("TURNCOMPLETED#1#5");
  EXPECT_EQ(network.curentEvent, WAIT_FOR_TURN) << "the answer to the last ball's barrier opens no other";
  network.isBatting = false;
  Receive("GORUN#1_0.53#5");
  EXPECT_FALSE(network.IsRunStarted()) << "the last ball's call for a run";
  Receive("GORUN#1_0.53#6");
  EXPECT_TRUE(network.IsRunStarted());
  Receive("TURNCOMPLETED#1#6");
  EXPECT_EQ(network.curentEvent, TAPTOCONTINUE);
}

TEST_F(ProtocolTest, FramesThatArriveTogetherAreHandledOnePerFrame) {
  StartAt(PLAYERREADY);
  link->addMessageToQueue("DPK#4#0");
  link->addMessageToQueue("DPK#5#0");
  game.Step();
  EXPECT_EQ(network.opponentEvent, PLAYERREADY);
  game.Step();
  EXPECT_EQ(network.opponentEvent, LOADING);
  Receive("DPK#TAPTOCONTINUE#0");
  EXPECT_EQ(network.opponentEvent, LOADING) << "a state by name is no state";
}

TEST_F(ProtocolTest, TheSecondToBeReadyIsTheGuestAndCrossingClaimsGoToTheLowerId) {
  StartAt(PLAYERS);
  Receive("ASKREADY#-1#0");
  EXPECT_TRUE(network.isOpponentReady);
  EXPECT_EQ(network.isServer, 0);

  // Both keep the host's role from an earlier match: the lower id hosts, here the player's (3 against 7).
  network.isServer = 1;
  StartAt(PLAYERS);
  network.SetUserReady();
  Receive("ASKREADY#1#0");
  EXPECT_EQ(network.isServer, 1);
  EXPECT_THAT(Poll(), ElementsAre("DPK#5#0"));
  EXPECT_EQ(network.curentEvent, LOADING);
}

TEST_F(ProtocolTest, ChatLinesAreTheOpponentsWhateverTheyClaim) {
  StartAt(WAIT_FOR_TURN);
  ChatMessenger& chat = *network.GetMessenger();
  network.SendPrivateMessage("a_b#c");
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1);
  EXPECT_THAT(sent[0], testing::MatchesRegex("PMSG#0_3_a~b`c_[0-9.]+#0"));
  Receive("PMSG#0_3_hi~there_0.00#0");
  ASSERT_EQ(chat.GetMessages().size(), 2);
  EXPECT_EQ(chat.GetMessages()[0].message, "hi_there");
  EXPECT_EQ(chat.GetMessages()[0].user, LoopbackClient::kOpponentId) << "not the player's own id";
  Receive("PMSG#0_3_hi#0");
  EXPECT_EQ(chat.GetMessages().size(), 2) << "a line without its four parts";

  Receive("ASKPSMG#0#0");
  EXPECT_THAT(Sent(), ElementsAre("PMSG#0_7_hi~there_0.00#0")) << "the first line numbered 0, whoever wrote it";

  network.StopClient(false);
  Start();
  EXPECT_THAT(chat.GetMessages(), IsEmpty());
  EXPECT_EQ(chat.MessageIndex, 0);
}

/// The same side against the computer opponent, whose answers come back through the transport's inbox.
class BotTest : public ProtocolTest {
 protected:
  BotTest() {
    maker.opponentdetails = bot.GetUser();
    EXPECT_TRUE(maker.IsBot());
  }
  void StartAt(NetEvent state) {
    ASSERT_TRUE(network.StartClient(BotClient::BOT_USER));
    game.Step();
    network.PrepareTurn();
    network.curentEvent = state;
  }

  MatchMaker& maker = *MatchMaker::Instance();
  BotClient& bot = *maker.botClient;
};

TEST_F(BotTest, IsAPersonWithASideOfElevenDifferentPlayers) {
  const std::string name = maker.opponentdetails->displayName;
  EXPECT_EQ(name, BotClient::namesList[static_cast<size_t>(BotClient::NameIndex)]);
  EXPECT_EQ(maker.opponentdetails->socialId, BotClient::BOT_USER + name);
  StartAt(GUID);
  game.Wait(1);
  EXPECT_EQ(network.curentEvent, PLAYERS);
  EXPECT_EQ(network.otherTeamName.substr(0, 4), name.substr(0, 3) + " ");
  EXPECT_EQ(std::set(network.otherPlayers.begin(), network.otherPlayers.end()).size(), 11);
  for (const int own : DataManager::Instance()->GetPlayerIDsInTeam(Nation::Custom, true))
    EXPECT_THAT(network.otherPlayers, testing::Not(testing::Contains(own))) << "none of the player's own eleven";
  EXPECT_THAT(Sent(), IsEmpty()) << "nothing leaves the device";
}

TEST_F(BotTest, IsReadyForTheNextBallThreeSecondsAfterItWasFirstAsked) {
  StartAt(WAIT_FOR_TURN);
  float seconds = 0;
  while (network.curentEvent == WAIT_FOR_TURN && seconds < 5) {
    game.Step();
    seconds += time::RealDelta();
  }
  EXPECT_EQ(network.curentEvent, TAPTOCONTINUE);
  EXPECT_NEAR(seconds, BotClient::kTurnSeconds + NetworkEventManager::PING_DURATION, 0.2f)
      << "the asks every 0.3 s in between do not put it off";
}

TEST_F(BotTest, ClaimsTheGuestsRoleAndBowlsNoNoBalls) {
  network.isServer = 0;
  StartAt(PLAYERREADY);
  network.SetUserReady();
  game.Wait(0.5f);
  EXPECT_EQ(network.isServer, 1) << "the player hosts";

  network.curentEvent = WAIT_FOR_TURN;
  bot.OnMessageReceived("ASKSESSION", "0", 0);
  game.Step();
  EXPECT_EQ(network.opponentEvent, WAIT_FOR_TURN) << "answered with the player's own state";
  for (int ball = 0; ball < 200; ++ball) {
    bot.OnMessageReceived("ASKBOWLATTRIB", "0", 0);
    ASSERT_LE(bot.bowlingAttributes.speed, 0.72f);
    ASSERT_GE(bot.bowlingAttributes.swing, 0);
  }
}

}  // namespace
}  // namespace taviq
