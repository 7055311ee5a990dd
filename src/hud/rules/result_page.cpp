/*
 * Turns the way a match ended into the title, information line and named elements of the result
 * screen. DescribeResult picks a builder by match type and verdict, and the small builders above
 * it end in Page, which adds the information line, or in a page that carries an offer instead. A
 * won page often shows just the claim button; ButtonsAfterClaim then names the buttons that
 * follow. The last two functions decide by type alone whether an advert or sharing goes with the
 * result.
 */
#include "hud/rules/result_page.h"

#include <fmt/format.h>

#include "framework/locale.h"

namespace taviq {
namespace {

using Names = std::vector<std::string_view>;

// Pages hold views of these names and not copies, so an element's name must be a literal or other
// text that outlives the page.
constexpr std::string_view kInfo = "InfoTextBG";
constexpr std::string_view kClaim = "ClaimReward";
constexpr const char* kPremierLeagueWon = "YOU HAVE WON A PREMIER LEAGUE CHALLENGE!";

/// A title over an information line.
ResultPage Page(std::string title, std::string info, Names elements) {
  elements.push_back(kInfo);
  return {std::move(title), std::move(info), std::move(elements)};
}

/// The offer of a bat takes the place of the information line, which moves up into the title.
ResultPage Loss(const MatchEnding& ending, std::string title, std::string info, Names buttons) {
  // Page is bypassed here so that the information element stays hidden. The original title is
  // dropped: a lost match is then headed by the sentence that would have stood below.
  if (ending.canOfferBat) return {std::move(info), "", std::move(buttons), true};
  return Page(std::move(title), std::move(info), std::move(buttons));
}

ResultPage Draw(Names buttons) { return Page(Locale::kMatchDraw, Locale::kItSATie, std::move(buttons)); }
// By default a success shows the claim button alone, and the way on appears after the claim.
ResultPage Success(std::string info, Names shown = {kClaim}) {
  return Page(Locale::kSuccess, std::move(info), std::move(shown));
}
// Failure ignores canOfferBat, so it serves the endings that never make the offer; FailureOrOffer
// serves the others.
ResultPage Failure(std::string info) { return Page(Locale::kFailed, std::move(info), {"Menu", "Retry"}); }
ResultPage FailureOrOffer(const MatchEnding& ending, std::string info) {
  return Loss(ending, Locale::kFailed, std::move(info), {"Menu", "Retry"});
}

// A tie and a loss share the same buttons, and only a loss can turn into an offer.
ResultPage Match(const MatchEnding& ending, Names afterWin, Names wayOn) {
  if (ending.verdict == Verdict::Won) return Page(Locale::kYouWon, Locale::kYouHaveWonTheMatch, std::move(afterWin));
  if (ending.verdict == Verdict::Tied) return Draw(std::move(wayOn));
  return Loss(ending, Locale::kYouLost, Locale::kYouHaveLostTheMatch, std::move(wayOn));
}

ResultPage Final(Verdict verdict) {
  if (verdict == Verdict::Won) return Page(Locale::kTournWon, Locale::kYouWonTourn, {"WorldCupImg", kClaim});
  if (verdict == Verdict::Tied) return Page(Locale::kTie, Locale::kYouNeedToReplayMatch, {"Menu", "ReMatch"});
  // A lost final carries the offer whatever canOfferBat says, and so has no information line.
  return {Locale::kYouLostTourn, "", {"Menu"}, true};
}

ResultPage OnlineMatch(const MatchEnding& ending) {
  // The pattern comes from the locale and is not checked at compile time, hence the runtime
  // wrapper. A malformed pattern would throw here.
  const auto against = [&](const char* text) { return fmt::format(fmt::runtime(text), ending.opponent); };
  if (ending.verdict == Verdict::Won) {
    return Page(Locale::kYouWon, against(Locale::kYouWonAgainst), {kClaim, "WorldCupImg"});
  }
  if (ending.verdict == Verdict::Tied) return Draw({"Menu"});
  return Loss(ending, Locale::kYouLost, against(Locale::kYouLostAgainst), {"Menu"});
}

ResultPage TimedMode(const MatchEnding& ending) {
  // Without a dominator challenge the verdict plays no part: the page has no title and just
  // compares the scores.
  if (!ending.isDominator) {
    return Page("",
                fmt::format("{} : <color=red>{}</color> \n {} : <color=red>{}</color>", Locale::kHighScore,
                            ending.bestScore, Locale::kCurrentScore, ending.score),
                ending.isInContest
                    ? std::vector<std::string_view>{"TelvaneCoins", "SpecialButtons", "Menu", "Retry", "HighScores"}
                    : std::vector<std::string_view>{"TelvaneCoins", "SpecialButtons", "Menu", "Retry"});
  }
  if (ending.verdict == Verdict::Won) {
    return Page("Dominator Challenge Complete",
                fmt::format("Congratulation you have rewarded with {} coins", ending.dominatorCoins), {"Menu"});
  }
  // A tied challenge ends here too, as only Won counts as complete.
  return Page("Dominator Challenge Lost", "You lost the challenge, Better luck next time", {"Menu", "Retry"});
}

ResultPage SeriesWin(const MatchEnding& ending, const char* info) {
  // The premier league is paid without a claim, so its page leads straight to the menu and the
  // given text is not used.
  return ending.isPremierLeague ? Success(kPremierLeagueWon, {"Menu"}) : Success(info);
}

ResultPage SeriesLoss(const MatchEnding& ending) {
  return FailureOrOffer(ending, ending.isPremierLeague ? "YOU HAVE LOST A PREMIER LEAGUE CHALLENGE!"
                                                       : "YOU HAVE LOST A SERIES MODE CHALLENGE!");
}

ResultPage SuperSixesWin() {
  return Success("YOU HAVE WON THE SUPER SIXES MODE CHALLENGE!",
                 {kClaim, "CoinsHolder", "RewardTextBG", "SuperSixesChallengeBG"});
}

}  // namespace

std::optional<ResultPage> DescribeResult(const MatchEnding& ending) {
  using enum GameCompleteType;
  // Where a case tests this flag, a tie is treated as a loss. Match, Final and OnlineMatch look at
  // the verdict themselves because they have a page for ties.
  const bool won = ending.verdict == Verdict::Won;
  switch (ending.type) {
    case ExhibitionMatchComplete:
    case TestMatchComplete:
      // The first list is for a win and the second for a tie or a loss. After a win, "Menu" and
      // "Retry" come from ButtonsAfterClaim.
      return Match(ending, {"Flag", kClaim}, {"Menu", "Retry"});
    case TournamentMatchComplete:
      return Match(ending, {"Flag", kClaim, "SpecialButtons"}, {"Menu", "Next"});
    case TournamentKnockOut:
      // A knock-out has one page, whatever the verdict.
      return Page(Locale::kKo, Locale::kTournKO, {"Menu"});
    case TournamentComplete:
      return Final(ending.verdict);
    case TimerModeComplete:
      return TimedMode(ending);
    case MultiplayerModeCompleted:
      return OnlineMatch(ending);
    case StoryModeChallengeCompleted:
      return won ? Success(Locale::kStoryWon) : FailureOrOffer(ending, Locale::kStoryLost);
    case StoryModeCompleted:
      return won ? Success(Locale::kStoryComplete) : Failure(Locale::kLostChallenge);
    case SeriesModeChallengeCompleted:
      return won ? SeriesWin(ending, Locale::kYouWonSeries) : SeriesLoss(ending);
    case SeriesModeCompleted:
      return won ? SeriesWin(ending, Locale::kSeriesComplete) : Failure(Locale::kLostChallenge);
    case ChallengeCompleted:
      if (ending.isFriendChallenge)
        return won ? Success(Locale::kChallengeComplete, {"Menu"}) : FailureOrOffer(ending, Locale::kLostChallenge);
      return won ? Success(Locale::kChallengeComplete, {"Stars", kClaim})
                 : FailureOrOffer(ending, Locale::kLostChallenge);
    case DailyChallengeCompleted:
      return won ? Success(Locale::kDailyObjComplete) : FailureOrOffer(ending, Locale::kDailyObjLost);
    case SuperSixesChallengeCompleted:
      return won ? SuperSixesWin() : Failure("YOU HAVE LOST THE SUPER SIXES MODE CHALLENGE!");
    case SuperSixesCompleted:
      return won ? SuperSixesWin() : Failure(Locale::kLostChallenge);
    case None:
      break;
  }
  // Reached for None, and for any type without a case of its own.
  return std::nullopt;
}

std::vector<std::string_view> ButtonsAfterClaim(GameCompleteType type) {
  using enum GameCompleteType;
  switch (type) {
    case ExhibitionMatchComplete:
    case TestMatchComplete:
      return {"Menu", "Retry"};
    case TournamentMatchComplete:
    case StoryModeChallengeCompleted:
    case SeriesModeChallengeCompleted:
    case SuperSixesChallengeCompleted:
      return {"Menu", "Next"};
    case ChallengeCompleted:
      return {"Menu", "Retry", "Next"};
    case None:
    case TournamentKnockOut:
    case TimerModeComplete:
      // These endings show no claim button in DescribeResult, so nothing follows a claim.
      return {};
    default:
      // Covers the finished tournament, story, series and super sixes, as well as online matches
      // and daily challenges. A type added later gets the menu button without any warning.
      return {"Menu"};
  }
}

bool EndsWithAdvert(GameCompleteType type) {
  using enum GameCompleteType;
  // Names the exceptions, so a type added later ends with an advert unless it is listed here.
  return type != None && type != MultiplayerModeCompleted && type != SeriesModeCompleted;
}

bool CanBeShared(GameCompleteType type) {
  using enum GameCompleteType;
  // None is not among the exceptions, so the answer has meaning only once a match has ended.
  return type != TournamentKnockOut && type != TimerModeComplete && type != ChallengeCompleted;
}

}  // namespace taviq
