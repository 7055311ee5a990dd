/*
 * Works out run rates and a projection from an innings' score, balls and target, and words them
 * for display. FactsOfInnings lists which facts suit the innings, and DescribeFact turns one of
 * them into text.
 */
#include "hud/rules/match_facts.h"

#include <fmt/format.h>

#include <array>

#include "match/records/game_session.h"

namespace taviq {
namespace {

// The cast comes before the division, so part overs count: at six balls an over, 9 balls are 1.5.
float InOvers(int balls) { return static_cast<float>(balls) / kBallsPerOver; }

}  // namespace

int InningsPosition::BallsLeft() const { return overs * kBallsPerOver - balls; }
float InningsPosition::CurrentRunRate() const { return static_cast<float>(score) / InOvers(balls); }
float InningsPosition::RequiredRunRate() const { return static_cast<float>(target - score) / InOvers(BallsLeft()); }
int InningsPosition::ProjectedScore() const {
  // The runs to come are cut to a whole number. With 50 runs from 36 balls of 20 overs, 8.33 times
  // 14 gives 116, so 166 is projected.
  return score + static_cast<int>(CurrentRunRate() * InOvers(BallsLeft()));
}

std::span<const MatchFact> FactsOfInnings(bool isChase) {
  using enum MatchFact;
  // Static storage keeps the returned span valid after the call.
  static constexpr std::array kFirstInnings{CurrentRunRate, ProjectedScore};
  static constexpr std::array kChase{CurrentRunRate, RequiredRunRate, RunsAndBallsInfo, CurrAndReqRunRate};
  if (isChase) return kChase;
  return kFirstInnings;
}

std::string DescribeFact(MatchFact fact, const InningsPosition& innings) {
  switch (fact) {
    case MatchFact::CurrentRunRate:
      // The width of five includes the point and pads with zeros, so 8.5 reads "08.50".
      return fmt::format("Current Runrate : {:05.2f}", innings.CurrentRunRate());
    case MatchFact::RequiredRunRate:
      return fmt::format("Required Runrate : {:05.2f}", innings.RequiredRunRate());
    case MatchFact::RunsAndBallsInfo:
      return fmt::format("{} required {} in {} balls.", innings.battingSide, innings.target - innings.score,
                         innings.BallsLeft());
    case MatchFact::CurrAndReqRunRate:
      return DescribeFact(MatchFact::CurrentRunRate, innings) + "\n" +
             DescribeFact(MatchFact::RequiredRunRate, innings);
    case MatchFact::ProjectedScore:
      return fmt::format("Projected Score : {}", innings.ProjectedScore());
    case MatchFact::None:
      break;
  }
  return {};
}

}  // namespace taviq
