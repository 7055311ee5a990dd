/*
 * Checks the multiplayer rules as plain functions and values, with no game, server or clock: times
 * are passed in as seconds and the random generator is seeded. One group pins the text that
 * travels, where '#' parts a frame into name, data and index and '_' parts the data into fields,
 * including what a reader does with damaged input. Another pins what two devices must work out
 * alike without a referee: who hosts, who changes his eleven, when to ask again and how long to
 * wait. The rest covers the computer opponent's figures and team.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/random.h"
#include "multiplayer/rules/ball_records.h"
#include "multiplayer/rules/bot_rules.h"
#include "multiplayer/rules/chat_line.h"
#include "multiplayer/rules/link_pacing.h"
#include "multiplayer/rules/match_frames.h"
#include "multiplayer/rules/team_sheet.h"

namespace taviq {
namespace {

TEST(MatchFrames, TakeOnlyThreePartsWithADecimalIndex) {
  struct Case {
    const char* text;
    std::optional<MatchFrame> frame;
  };
  // An empty middle part is legal, but the number of '#' is not negotiable: one or three of them
  // refuse the frame. The underscores of the ASKGUID data stay untouched, since splitting those is
  // the business of whoever reads the data.
  const Case cases[] = {
      {"TURNCOMPLETED#1#5", MatchFrame{"TURNCOMPLETED", "1", 5}},
      {"ASKGUID#3_150_1200_915_620_7650#0", MatchFrame{"ASKGUID", "3_150_1200_915_620_7650", 0}},
      {"DPK##12", MatchFrame{"DPK", "", 12}},
      {"ASKTURN#0", std::nullopt},
      {"ASKTURN#0#1#2", std::nullopt},
      {"ASKTURN#0#x", std::nullopt},
      {"ASKTURN#0#1.5", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseMatchFrame(c.text), c.frame) << c.text;
  // The first argument already holds name and data; only "#" and the index are added.
  EXPECT_EQ(MatchFrameText("ASKTURN#0", 4), "ASKTURN#0#4");
}

constexpr float kFrameSeconds = 0.05f;

/// The times at which an ask that nobody answers is sent, when it is tried every frame for `seconds`.
std::vector<float> CopiesOfAnUnansweredAsk(LinkPacing& pacing, float seconds) {
  std::vector<float> sent;
  // Each time is computed from the frame number rather than summed, so rounding errors do not pile
  // up over the run.
  for (int frame = 0; static_cast<float>(frame) * kFrameSeconds <= seconds; ++frame) {
    const float now = static_cast<float>(frame) * kFrameSeconds;
    if (pacing.MayAsk("ASKBATATRRIBS", now)) sent.push_back(now);
  }
  return sent;
}

// On a stalled link every copy of an ask is one more answer for the link to carry later: the copies thin out, by
// doubling waits, to one every 2.4 s, and an answer, or news that the other side has moved on, makes the ask due again.
TEST(LinkPacing, AnAskGoesAgainOnlyWhenAnsweredOrItsPatienceRunsOut) {
  LinkPacing pacing;
  const std::vector<float> copies = CopiesOfAnUnansweredAsk(pacing, 9);
  // With the gaps below, copies leave at about 0, 0.3, 0.9, 2.1, 4.5 and 6.9 s; the next would be
  // due at 9.3 s, just after the run ends.
  ASSERT_EQ(copies.size(), 6);
  const float gaps[] = {0.3f, 0.6f, 1.2f, 2.4f, 2.4f};
  // An ask can only leave on a frame, so a gap may be off by one frame of 0.05 s; the tolerance is
  // slightly more than that.
  for (size_t i = 1; i < copies.size(); ++i)
    EXPECT_NEAR(copies[i] - copies[i - 1], gaps[i - 1], kFrameSeconds * 1.1f) << "before copy " << i;

  struct Case {
    const char* what;
    const char* heard;
    std::optional<int> state;
    bool isCurrent;
    bool isDue;
  };
  const Case cases[] = {
      {"its answer", "BATTINGATTRIB", std::nullopt, true, true},
      {"its answer about another ball", "BATTINGATTRIB", std::nullopt, false, false},
      {"the answer of another ask", "BOWLINGATTRIB", std::nullopt, true, false},
      {"the same ask from the other side", "ASKBATATRRIBS", std::nullopt, true, true},
      {"another ask from the other side", "ASKBOWLATTRIB", std::nullopt, true, false},
      {"a report of a new state", "DPK", 19, true, true},
      {"a report of the state last reported", "DPK", 16, true, false},
  };
  for (const Case& c : cases) {
    LinkPacing asking;
    // Makes 16 the state last heard from the other side, so that in the table a report of 19 is
    // news and a report of 16 is not.
    asking.Heard("DPK", 16, true);
    ASSERT_TRUE(asking.MayAsk("ASKBATATRRIBS", 0));
    // At 0.1 s the first wait of 0.3 s is still running, so if the ask is due at the same moment
    // below, only what was heard in between can have made it so.
    ASSERT_FALSE(asking.MayAsk("ASKBATATRRIBS", 0.1f));
    asking.Heard(c.heard, c.state, c.isCurrent);
    EXPECT_EQ(asking.MayAsk("ASKBATATRRIBS", 0.1f), c.isDue) << "after " << c.what;
  }
  // The long-unanswered ask must wait until about 9.3 s; a different one is free at 9 s.
  EXPECT_TRUE(pacing.MayAsk("ASKBATDATA", 9)) << "each ask has copies of its own";
}

TEST(LinkPacing, ReportsANewStateAtOnceAndTheSameOnlyAfterASecondOfSilence) {
  LinkPacing pacing;
  EXPECT_TRUE(pacing.MayReport(13, 0));
  pacing.Sent(0);
  EXPECT_FALSE(pacing.MayReport(13, 0.3f));
  EXPECT_TRUE(pacing.MayReport(15, 0.3f)) << "a new state";
  pacing.Sent(0.3f);
  // Silence is counted from the last thing sent, whatever it was. At 1.5 s the report of 15 is 1.2
  // s old but the line has been quiet for only 0.5 s, so it is refused; at 2.0 s a full second has
  // passed, and exactly one second is enough.
  pacing.Sent(1.0f);  // an answer went meanwhile
  EXPECT_FALSE(pacing.MayReport(15, 1.5f));
  EXPECT_TRUE(pacing.MayReport(15, 2.0f));
}

TEST(LinkPacing, AnAnswerJustGivenIsNotRepeatedButAChangedOneGoes) {
  LinkPacing pacing;
  // An answer is held back only if the same ask got the same text less than a second ago. A change
  // in either the ask or the text lets it go at once.
  EXPECT_TRUE(pacing.MayAnswer("ASKBATATRRIBS", "BATTINGATTRIB#0_1#7", 0));
  EXPECT_FALSE(pacing.MayAnswer("ASKBATATRRIBS", "BATTINGATTRIB#0_1#7", 0.9f));
  EXPECT_TRUE(pacing.MayAnswer("ASKBATDATA", "BATTINGATTRIB#0_1#7", 0.9f)) << "another ask";
  EXPECT_TRUE(pacing.MayAnswer("ASKBATATRRIBS", "BATTINGATTRIB#1_1#7", 0.9f)) << "the record has moved on";
  EXPECT_TRUE(pacing.MayAnswer("ASKBATATRRIBS", "BATTINGATTRIB#1_1#7", 2)) << "a second later";
  // The same answer went out at 2 s, so without Clear the one at 2.1 s would be held back as a
  // repeat.
  pacing.Clear();
  EXPECT_TRUE(pacing.MayAnswer("ASKBATATRRIBS", "BATTINGATTRIB#1_1#7", 2.1f)) << "a new match";
  EXPECT_EQ(ReplyOf("ASKTURN"), "TURNCOMPLETED");
  EXPECT_EQ(ReplyOf("ASKREADY"), std::nullopt) << "an ask that only tells";
}

TEST(MatchFrames, EscapeAFreeTextIntoOneFieldAndBack) {
  // Both separators are replaced, because a '#' left in a name or chat line would split the frame
  // and a '_' would split the data into one field too many.
  EXPECT_EQ(EscapeField("a_b#c"), "a~b`c");
  EXPECT_EQ(RestoreField(EscapeField("Team_7 #1")), "Team_7 #1");
  // What was typed as a stand-in comes back as what it stands for.
  EXPECT_EQ(RestoreField(EscapeField("x~y`z")), "x_y#z");
}

TEST(MatchFrames, SilenceLimitsAndTheWarningFollowTheState) {
  using enum NetEvent;
  const std::pair<NetEvent, float> limits[] = {{STARTED, 20},       {LOADING, 25},      {SCENELOADED, 25},
                                               {WAITTOSS, 25},      {GUID, 10},         {TOSS, 10},
                                               {WAIT_FOR_TURN, 10}, {BATTING_DATA, 10}, {GAMEOVER, 10}};
  for (const auto& [state, seconds] : limits) EXPECT_EQ(SilenceLimitSeconds(state), seconds) << EnumName(state);
  // Goes through the whole enum, so a state added later is checked too. Both ends of the range, 15
  // and 25, count as in play.
  for (const NetEvent state : EnumValues<NetEvent>())
    EXPECT_EQ(IsBallInPlay(state), ToInt(state) >= 15 && ToInt(state) <= 25) << EnumName(state);
  // States travel as decimal numbers: one that no state has, or a word, reads as nothing.
  EXPECT_EQ(ReadNetEvent("13"), WAIT_FOR_TURN);
  EXPECT_EQ(ReadNetEvent("32"), std::nullopt);
  EXPECT_EQ(ReadNetEvent("TAPTOCONTINUE"), std::nullopt);
}

TEST(MatchFrames, TheHostIsTheFirstReadyAndCrossingClaimsGoToTheLowerId) {
  // Roles are 1 for the host, 0 for the guest and -1 for not settled; claim is the role the other
  // side says it has, and expected is the role this side ends up with.
  struct Case {
    int own, claim;
    bool isReady;
    int ownId, otherId;
    int expected;
  };
  const Case cases[] = {
      {-1, -1, false, 4, 9, 0},  // the other was ready first
      {-1, 0, true, 4, 9, 1},    // the other has taken the guest's role
      {-1, 1, true, 9, 4, 0},    // and the host's
      {1, 0, true, 4, 9, 1},     // settled: the other agrees
      {0, 1, true, 4, 9, 0},     //
      {-1, -1, true, 4, 9, 1},   // both ready at once: the lower id hosts...
      {-1, -1, true, 9, 4, 0},   // ...on both sides
      {1, 1, true, 9, 4, 0},     // both kept the host's role from earlier matches
      {1, 1, true, 4, 9, 1},     //
      {0, 0, true, 4, 9, 1},     // both kept the guest's
      {0, 0, true, 9, 4, 0},     //
      {0, 0, true, 4, -100, 1},  // the computer opponent always claims the guest's role
      {-1, -1, true, 4, -1, 1},  // ids unknown: the first ready hosts
      {-1, 7, true, 4, 9, 1},    // a claim out of range is no claim
      {-1, -1, true, 4, 4, 1},   // the same id is no help
  };
  // Claims that differ stand as they are; equal ones are decided by the ids. A negative id is not
  // a low one: against -100 or -1 this side hosts.
  for (const Case& c : cases) {
    EXPECT_EQ(SettleServer(c.own, c.claim, c.isReady, c.ownId, c.otherId), c.expected)
        << c.own << " " << c.claim << " " << c.isReady << " " << c.ownId << " " << c.otherId;
  }
  // Whoever hears first, the two sides of a crossing end in different roles.
  for (const int a : {-1, 0, 1}) {
    for (const int b : {-1, 0, 1}) {
      // The first side decides on the other's old claim, the second on the first's new one, and
      // then the first hears back and must not change. With both at 1, side 4 keeps 1, side 9
      // gives way to 0, and side 4, hearing 0, stays at 1.
      const int first = SettleServer(a, b, true, 4, 9);
      const int second = SettleServer(b, first, true, 9, 4);
      EXPECT_NE(first, second) << a << " " << b;
      EXPECT_EQ(SettleServer(first, second, true, 4, 9), first) << a << " " << b;
    }
  }
}

// A player may sit at the toss for ever while his device keeps answering: the other side's wait is bounded only where
// the choice is the other player's alone.
TEST(MatchFrames, ASideWaitsOnTheTossOnlyForAChoiceThatIsTheOtherPlayers) {
  using enum NetEvent;
  struct Case {
    NetEvent own, other;
    bool hasWonToss, isWaiting;
  };
  const Case cases[] = {
      {WAITTOSS, TOSS, false, true},               // the host may call, and does not
      {WAITTOSS, LOADING, false, false},           // the host is still loading: loading never times out
      {WAITTOSS, SCENELOADED, false, false},       //
      {TOSS, WAITTOSS, false, false},              // the host's own call
      {BATBALLWAIT, BATBALLWAIT, false, true},     // the winner has yet to choose
      {BATBALLWAIT, BATBALLWAIT, true, false},     // this side won: the choice is its own
      {BATBALLWAIT, TOSSSELCTED, false, false},    // the other side's coin is still in the air
      {TOSSSELCTED, TOSSSELCTED, false, false},    //
      {WAIT_FOR_TURN, BATBALLWAIT, false, false},  // past the toss
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsWaitingOnTossChoice(c.own, c.other, c.hasWonToss), c.isWaiting)
        << EnumName(c.own) << " " << EnumName(c.other) << " " << c.hasWonToss;
  // The wait for the other's choice lasts as long as the silence limit of WAITTOSS, 25 s by the
  // table of limits above.
  EXPECT_EQ(TossChoiceSeconds(), SilenceLimitSeconds(WAITTOSS));
}

// The bowling side's answer names its bowler after the answer itself, which is all that a peer without it reads.
TEST(MatchFrames, TheTurnAnswerCarriesTheBowlerAfterTheAnswer) {
  EXPECT_EQ(TurnCompletedData(57), "1_57");
  EXPECT_EQ(ReadTurnBowler(TurnCompletedData(57)), 57);
  // Only a readable id that is not negative counts as a bowler; a bare "1" is still a valid
  // answer, just one that names nobody.
  for (const char* bare : {"1", "", "1_", "1_x", "1_-3"}) EXPECT_EQ(ReadTurnBowler(bare), std::nullopt) << bare;
  // The bowler is joined with '_', so "TURNCOMPLETED#1_57#4" still has three parts and parses like
  // the old form.
  const std::optional<MatchFrame> frame = ParseMatchFrame(MatchFrameText("TURNCOMPLETED#" + TurnCompletedData(57), 4));
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->name, "TURNCOMPLETED");
  EXPECT_EQ(frame->index, 4);
}

TEST(TeamSheets, TheSideThatGivesWayFieldsOthersOfTheSameRoleAndBothSidesAgree) {
  // Roles by tens: 1x batsmen, 2x bowlers, 3x keepers.
  const auto roleOf = [](int id) { return id / 10; };
  const std::vector<int> pool = {10, 11, 12, 13, 14, 15, 20, 21, 22, 23, 24, 25, 30, 31};
  // Leaves 15, 25 and 31 of the pool free, one for each role.
  const std::vector<int> mine = {10, 11, 12, 13, 30, 20, 21, 22, 23, 24, 14};
  EXPECT_EQ(SeparateEleven(mine, {15, 25, 31}, pool, roleOf), mine) << "nobody in common";
  // Men 12, 21 and 30 are in both teams and become 15, 25 and 31. The ids 40 and 41 are not in
  // this team, so they change nothing.
  EXPECT_EQ(SeparateEleven(mine, {12, 40, 21, 41, 30}, pool, roleOf),
            (std::vector<int>{10, 11, 15, 13, 31, 20, 25, 22, 23, 24, 14}))
      << "each shared man gives way to the first free one of his role, in his place";
  // Places are served in order. Batsman 10 takes 15, the last free batsman; 11 then takes bowler
  // 25 and 12 takes keeper 31, which leaves nobody for the rest, not even for keeper 30, whose own
  // substitute is gone.
  EXPECT_EQ(SeparateEleven(mine, mine, pool, roleOf), (std::vector<int>{15, 25, 31, 13, 30, 20, 21, 22, 23, 24, 14}))
      << "with no one of his role left any free man comes, and with no one at all he stays";
  // The higher id gives way, except that a side which does not know its own id (-1) also does, and
  // nobody does so for the computer's -100.
  EXPECT_TRUE(YieldsEleven(9, 4));
  EXPECT_FALSE(YieldsEleven(4, 9));
  EXPECT_FALSE(YieldsEleven(4, -100)) << "the computer opponent gives way";
  EXPECT_TRUE(YieldsEleven(-1, 4));
  EXPECT_NE(YieldsEleven(4, 9), YieldsEleven(9, 4)) << "exactly one side gives way";
}

TEST(BallRecords, FreshRecordsTravelInTheirFixedForm) {
  // Unset fields travel as -1 or zero rather than being left out, so the number of fields stays
  // fixed: seven for bowling, 23 for batting, where the last one rests at 1000.
  EXPECT_EQ(BowlingAttributes{}.ToText(), "0.00_0.00_0.00_-1.00_-1.00_-1_-1");
  EXPECT_EQ(BattingAttributes{}.ToText(),
            "0_-1_-1_0_-1_-1_-1_-1_0_0.00_0.00_0.00_0.00_0.00_0.00_0.00_0.00_-1_0.00_0.00_0.00_-1_1000");
  const BowlingAttributes bowled{
      .markerPos = {0.125f, 0, -17.456f}, .swing = 0.5f, .speed = 0.7f, .isLeft = 0, .preset = 3};
  // A half is rounded away from zero: 0.125 is exact in binary and must give 0.13, not the 0.12 of
  // rounding to even.
  EXPECT_EQ(bowled.ToText(), "0.13_0.00_-17.46_0.50_0.70_0_3");
  EXPECT_EQ((RunParams{.isRun = true, .timer = 0.531f}.ToText()), "1_0.53");
}

TEST(BallRecords, ReadBackWhatWasWrittenWithAPointOnEveryDevice) {
  BattingAttributes played{.isReady = true,
                           .timing = 3,
                           .swipe = 5,
                           .connectionWithBat = true,
                           .subPart = 2,
                           .ballLengthType = -2,
                           .ballDirection = 3,
                           .randomFactor = 1,
                           .isloft = true,
                           .position = {1.5f, 0.75f, -2.25f},
                           .velocity = {-12.5f, 8, 30.25f},
                           .angle = 35.5f,
                           .batSpeed = 1.25f,
                           .startBowling = 1,
                           .ballPosition = {0.5f, 2.25f, 18},
                           .isBallReleased = 1,
                           .batsmanPosition = -0.375f};
  BattingAttributes read;
  read.Read(played.ToText());
  // Comparing the texts covers every field that travels in one go.
  EXPECT_EQ(read.ToText(), played.ToText());
  // The value has three decimals and comes back exact, so this field is not cut to two places as
  // the bowler's marker is.
  EXPECT_EQ(read.batsmanPosition, -0.375f);

  BowlingAttributes bowled;
  bowled.Read("1.25_0.00_-3.50_0.25_0.60_1_4");
  EXPECT_EQ(bowled.markerPos, Vec3(1.25f, 0, -3.5f));
  EXPECT_EQ(bowled.isLeft, 1);
  EXPECT_EQ(bowled.preset, 4);
}

TEST(BallRecords, SkipFieldsThatAreUnreadableOrOutOfRangeAndRecordsOfTheWrongLength) {
  const std::string fresh = BattingAttributes{}.ToText();
  BattingAttributes batting;
  // A bad field costs only itself: it keeps its default while its neighbours are read. So timing 9
  // stays at -1 and the position 5000 stays at 1000, yet the ready flag in front and the start of
  // the bowling behind them get through.
  batting.Read("1_9_-5_1_7_3_-3_4_1_nan_1e30_2,50_0_0_0_0_0_1_0_0_0_1_5000");
  EXPECT_TRUE(batting.isReady);
  EXPECT_EQ(batting.timing, -1) << "no timing class 9";
  EXPECT_EQ(batting.swipe, -1) << "no swipe direction -5";
  EXPECT_EQ(batting.subPart, -1);
  EXPECT_EQ(batting.ballLengthType, -1);
  EXPECT_EQ(batting.ballDirection, -1);
  EXPECT_EQ(batting.randomFactor, -1);
  EXPECT_EQ(batting.position, Vec3(0)) << "not finite, too far, a comma for a point";
  EXPECT_EQ(batting.startBowling, 1);
  EXPECT_EQ(batting.batsmanPosition, 1000);

  BattingAttributes short22;
  // Has 22 fields, without the batsman's position: still accepted, and the position stays at its
  // default of 1000.
  short22.Read("1_2_3_1_0_1_1_0_0_0.00_0.00_0.00_0.00_0.00_0.00_0.00_0.00_1_0.00_0.00_0.00_1");
  EXPECT_TRUE(short22.isReady);
  EXPECT_EQ(short22.batsmanPosition, 1000);
  BattingAttributes short21;
  // With 21 fields the whole record is ignored, even the ready flag at its start.
  short21.Read("1_2_3_1_0_1_1_0_0_0.00_0.00_0.00_0.00_0.00_0.00_0.00_0.00_1_0.00_0.00_0.00");
  EXPECT_EQ(short21.ToText(), fresh);

  BowlingAttributes bowling;
  bowling.Read("1.00_0.00_1.00_0.50_0.50_0_2_9");
  EXPECT_EQ(bowling.ToText(), BowlingAttributes{}.ToText()) << "eight fields";
  // The right count of seven, so it is read field by field: x, the swing of 2.00, the side 3 and
  // the preset 12 are skipped, while the speed of -0.5 is within range and is kept.
  bowling.Read("1.00_0.00_x_2.00_-0.5_3_12");
  EXPECT_EQ(bowling.ToText(), "1.00_0.00_0.00_-1.00_-0.50_-1_-1");

  // An unreadable timer leaves 0 in a valid record, whereas a third field refuses the record.
  EXPECT_EQ(RunParams::Read("0_x")->timer, 0);
  EXPECT_FALSE(RunParams::Read("1_0.5_2"));
}

TEST(TeamSheets, KeepTheNameWholeAndAdvanceOnlyWithElevenKnownPlayers) {
  // The reader takes its knowledge of players from this predicate, so the test needs no player
  // data.
  const auto isKnown = [](int id) { return id >= 1 && id <= 200; };
  const std::vector<int> eleven = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
  for (const char* name : {"Team_7", "Gold # Blue", "Plain"}) {
    const TeamSheet sent{name, eleven};
    const std::optional<TeamSheet> read = TeamSheet::Read(sent.ToText(), isKnown);
    ASSERT_TRUE(read) << name;
    EXPECT_EQ(read->teamName, name);
    EXPECT_EQ(read->players, eleven);
    // The sheet must fit into the data part of a frame, so not even a '#' in the team's name may
    // reach the text.
    EXPECT_EQ(std::ranges::count(sent.ToText(), '#'), 0);
  }
  // In contrast to the ball records, one bad field refuses the whole sheet: a team is complete or
  // it is nothing.
  EXPECT_FALSE(TeamSheet::Read("Side_1_2_3_4_5_6_7_8_9_10", isKnown)) << "ten players";
  EXPECT_FALSE(TeamSheet::Read("Side_1_2_3_4_5_6_7_8_9_10_999", isKnown)) << "an unknown id";
  EXPECT_FALSE(TeamSheet::Read("Side_1_2_3_4_5_6_7_8_9_10_x", isKnown)) << "an unreadable id";
  EXPECT_FALSE(TeamSheet::Read("Side_1_2_3_4_5_6_7_8_9_10_11_12", isKnown)) << "twelve";
}

TEST(ChatLines, TravelAsFourFieldsWhateverTheText) {
  const PrivateMessage line{.id = 0, .user = 7, .message = "a_b#c", .timeStamp = 1.5f};
  EXPECT_EQ(line.ToText(), "0_7_a~b`c_1.50");
  const std::optional<PrivateMessage> read = PrivateMessage::Read(line.ToText());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->message, "a_b#c");
  EXPECT_EQ(read->user, 7);
  EXPECT_EQ(read->timeStamp, 1.5f);
  // Unreadable numbers do not cost the line its text; the id falls back to 0.
  EXPECT_EQ(PrivateMessage::Read("x_y_hi_z")->id, 0);
  EXPECT_FALSE(PrivateMessage::Read("1_7_hi"));
  // A bare '_' in the text makes five fields, and the line is refused; the writer avoids this by
  // escaping the message.
  EXPECT_FALSE(PrivateMessage::Read("1_7_h_i_2.00"));
}

TEST(BotRules, CareerFiguresFollowTheWins) {
  random::Seed(3);
  std::set<int> wins;
  for (int draw = 0; draw < 2000; ++draw) {
    // The other figures are a multiple of the wins plus a small spread. For 150 wins that means
    // 1200 to 1209 fours, 915 to 922 wickets, 620 to 639 sixes and 7650 to 7659 runs.
    const BotStats s = GenerateRandomStats();
    const int w = s.wins;
    wins.insert(w);
    ASSERT_TRUE(w >= 150 && w <= 199);
    ASSERT_TRUE(s.fours >= 8 * w && s.fours <= 8 * w + 9);
    ASSERT_TRUE(s.wickets >= 6 * w + 15 && s.wickets <= 6 * w + 22);
    ASSERT_TRUE(s.sixes >= 4 * w + 20 && s.sixes <= 4 * w + 39);
    ASSERT_TRUE(s.runs >= 51 * w && s.runs <= 51 * w + 9);
  }
  // From 150 to 199 there are 50 values, each drawn about 40 times in 2000, so a missing one
  // points to a wrong range and not to bad luck.
  EXPECT_EQ(wins.size(), 50) << "every number of wins comes up";
}

TEST(BotRules, ElevenDifferentPlayersInOrderEvenWhenAListRunsShort) {
  using enum PlayerType;
  std::vector<BotCandidate> full;
  int id = 0;
  // Ids are handed out in this order: batsmen 1 to 8, the two-star ones first, bowlers 9 to 16,
  // all-rounders 17 to 20, keepers 21 and 22.
  for (const auto& [type, stars, count] : {std::tuple{BatsMan, 2, 4},
                                           {BatsMan, 1, 4},
                                           {Bowler, 2, 4},
                                           {Bowler, 0, 4},
                                           {AllRounder, 1, 4},
                                           {WicketKeeper, 1, 2}}) {
    for (int i = 0; i < count; ++i) full.push_back({++id, type, stars});
  }
  // Works because ids start at 1 and follow the order of the list, so player n sits at index n -
  // 1.
  const auto typeOf = [&](int player) { return full[static_cast<size_t>(player - 1)].type; };
  for (uint64_t seed = 1; seed <= 50; ++seed) {
    random::Seed(seed);
    const std::vector<int> eleven = PickBotEleven(full);
    ASSERT_EQ(eleven.size(), 11);
    EXPECT_EQ(std::set(eleven.begin(), eleven.end()).size(), 11);
    // The order is part of the rule, being the batting order: two batsmen open and the last two
    // places go to batsmen again.
    const std::vector<PlayerType> expected = {BatsMan, BatsMan, WicketKeeper, AllRounder, AllRounder, Bowler,
                                              Bowler,  Bowler,  Bowler,       BatsMan,    BatsMan};
    std::vector<PlayerType> types;
    for (const int player : eleven) types.push_back(typeOf(player));
    EXPECT_EQ(types, expected);
    // One from each half of the top batsmen: ids 1-2, then 3-4.
    EXPECT_LE(eleven[0], 2);
    EXPECT_GE(eleven[1], 3);
  }

  // One of each kind, and no keeper: the rest comes from whoever is left.
  std::vector<BotCandidate> thin;
  // Gives 15 players with ids 1 to 15, enough for eleven although the keeper's place cannot be
  // filled by a keeper.
  for (const auto& [type, stars] : {std::pair{BatsMan, 2}, {BatsMan, 1}, {Bowler, 2}, {Bowler, 1}, {AllRounder, 1}})
    for (int i = 0; i < 3; ++i) thin.push_back({static_cast<int>(thin.size()) + 1, type, stars});
  thin.push_back({99, None, 2});
  random::Seed(9);
  const std::vector<int> eleven = PickBotEleven(thin);
  EXPECT_EQ(eleven.size(), 11);
  EXPECT_EQ(std::set(eleven.begin(), eleven.end()).size(), 11);
  EXPECT_EQ(std::ranges::count(eleven, 99), 0) << "a player of no known type is never picked";

  // With fewer than eleven candidates the team is simply short: nobody is picked twice to fill it.
  EXPECT_EQ(PickBotEleven({{1, BatsMan, 2}, {2, Bowler, 2}}).size(), 2);
}

}  // namespace
}  // namespace taviq
