/*
 * Works out the standing of a five-day match from its list of completed innings, and turns that
 * state into text and back. Result, follow-on and lead depend on the number, order and nation of
 * the entries, so these must be added in the order played. Callers pass the totals in, because the
 * runs of an innings in progress are not in the list. Serialize and Parse have to agree on field
 * order and on the separators: a comma between fields, `#` between innings and `@` inside one.
 */
#include "match/test_match/test_match_score.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/core/text.h"
#include "match/records/fields.h"
#include "match/records/game_session.h"

namespace taviq {
namespace {

// Bounds the stored value, which also keeps the overs of a whole match at 5000 or fewer.
constexpr int kMostOversPerDay = 1000;

/// Runs by which the side batting first must be ahead, and then some, to make the other bat again.
int FollowOnLead(int oversPerDay) {
  switch (oversPerDay) {
    case 3:
      return 20;
    case 10:
      return 60;
    case 20:
      return 120;
    case 30:
      return 160;
    default:
      return 200;
  }
}

std::optional<InningsData> ParseInnings(std::string_view text) {
  // Follows the order Serialize writes, with `overs` ahead of `score` and `wickets`, which is not
  // the order of the struct's members.
  FieldReader in(text, '@');
  const std::optional<Nation> nation = ParseEnum<Nation>(in.Text());
  InningsData innings;
  innings.overs = in.Text();
  innings.score = in.Count();
  innings.wickets = in.Int(0, kWicketsPerInnings);
  if (!nation || !in.IsGood()) return std::nullopt;
  innings.nation = *nation;
  return innings;
}

}  // namespace

TestTotals TestMatchScore::Totals() const {
  TestTotals totals;
  for (const InningsData& innings : inningsScoreInfo) {
    if (innings.nation == teamA) {
      totals.a += innings.score;
    } else if (innings.nation == teamB) {
      totals.b += innings.score;
    }
  }
  return totals;
}

WinningCondition TestMatchScore::Result(TestTotals totals) const {
  using enum WinningCondition;
  const bool isTimeUp = totalOversBowledInThisMatch >= oversLimitPerDay * kTestMatchDays;
  if (inningsScoreInfo.size() >= 4) {
    if (totals.a == totals.b) return DRAW;
    const InningsData& last = inningsScoreInfo[3];
    const Nation behind = totals.a > totals.b ? teamB : teamA;
    // A side that is behind but still has wickets when time runs out saves the match. If it is all
    // out, it has lost.
    if (isTimeUp && last.nation == behind && last.wickets < kWicketsPerInnings) return DRAW;
    return totals.a > totals.b ? WON : LOST;
  }
  // Covers both an innings defeat and a successful chase. If `teamB` follows on and makes 150 and
  // 200 against 400, it has batted twice and trails 350 to 400: WON. If `teamA` has made 400 in
  // two innings, the match is LOST as soon as the live total of `teamB` reaches 401. Level totals
  // decide nothing yet.
  if (inningsScoreInfo.size() == 3) {
    const auto hasBattedTwice = [&](Nation side) {
      return std::ranges::count(inningsScoreInfo, side, &InningsData::nation) == 2;
    };
    if (hasBattedTwice(teamA) && totals.a < totals.b) return LOST;
    if (hasBattedTwice(teamB) && totals.b < totals.a) return WON;
  }
  return isTimeUp ? DRAW : NONE;
}

bool TestMatchScore::CanEnforceFollowOn() const {
  // The lead must exceed the limit: with 20 overs a day, 300 against 180 is exactly 120 and not
  // enough, while 300 against 179 is.
  return inningsScoreInfo.size() == 2 && inningsScoreInfo[0].nation == teamA &&
         inningsScoreInfo[0].score - inningsScoreInfo[1].score > FollowOnLead(oversLimitPerDay);
}

std::string TestMatchScore::LeadText(TestTotals totals, bool isUserSideBatting) const {
  if (inningsScoreInfo.size() < 2) return {};
  const std::string side = EnumName(isUserSideBatting ? teamA : teamB);
  const int lead = isUserSideBatting ? totals.a - totals.b : totals.b - totals.a;
  // The side batting fourth must pass the other, not just draw level: 150 behind, it needs 151.
  if (inningsScoreInfo.size() == 3) return fmt::format("{} needs {}", side, std::abs(lead) + 1);
  if (lead == 0) return {};
  return fmt::format("{} {} by {}", side, lead > 0 ? "lead" : "trail", std::abs(lead));
}

std::string TestMatchScore::InningsText(bool isUser) const {
  std::string text;
  for (const InningsData& innings : inningsScoreInfo) {
    if ((innings.nation == teamA) != isUser) continue;
    // Any innings that ended with wickets in hand is marked as declared.
    text += fmt::format(" {}{}", innings.score, innings.wickets < kWicketsPerInnings ? "(d)" : "");
  }
  return text;
}

std::string TestMatchScore::Serialize() const {
  FieldWriter list('#');
  for (const InningsData& innings : inningsScoreInfo) {
    list.Add(fmt::format("{}@{}@{}@{}", EnumName(innings.nation), innings.overs, innings.score, innings.wickets));
  }
  return fmt::format("{},{},{},{},{},{:d}", oversLimitPerDay, totalOversBowledInThisMatch, list.Text(), EnumName(teamA),
                     EnumName(teamB), isUserBatting);
}

std::optional<TestMatchScore> TestMatchScore::Parse(std::string_view text) {
  FieldReader in(text, ',');
  TestMatchScore score;
  score.oversLimitPerDay = in.Int(1, kMostOversPerDay);
  // The upper limit depends on the field read just before: 30 overs a day allow 0 to 150 here.
  score.totalOversBowledInThisMatch = in.Int(0, score.oversLimitPerDay * kTestMatchDays);
  for (const std::string& entry : SplitNonEmpty(in.Text(), '#')) {
    const std::optional<InningsData> innings = ParseInnings(entry);
    if (!innings) return std::nullopt;
    score.inningsScoreInfo.push_back(*innings);
  }
  const std::optional<Nation> teamA = ParseEnum<Nation>(in.Text());
  const std::optional<Nation> teamB = ParseEnum<Nation>(in.Text());
  score.isUserBatting = in.Flag();
  if (!teamA || !teamB || !in.IsGood()) return std::nullopt;
  score.teamA = *teamA;
  score.teamB = *teamB;
  return score;
}

}  // namespace taviq
