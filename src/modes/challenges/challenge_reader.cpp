/*
 * Turns JSON records into challenges. ReadChallengeList() hands every record to ReadChallenge(),
 * which reads the shared keys, then those of a classic or a match-based challenge, then the extras
 * of its kind, and names it at the end. The packed strings are read strictly: a bad one drops the
 * whole record with a warning. Plain numbers are read leniently and fall back to 0. The order
 * matters, because ReadMatchKeys() adds the situation to an overs limit that ReadChallenge() must
 * have set before.
 */
#include "modes/challenges/challenge_reader.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "data/data_text.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace taviq {
namespace {

/// Fills a record from items of the form "code-value", joined by ','. An item with an unknown code is ignored.
template <class Record>
std::optional<Record> ReadItems(std::string_view text,
                                std::initializer_list<std::pair<std::string_view, int Record::*>> codes) {
  // Fields whose code does not occur keep the default of -1. For star conditions, "SX-3,OL-5"
  // gives 3 sixes and 5 overs and asks for nothing else; an empty text asks for nothing at all.
  Record record;
  for (const std::string& item : Split(text, ',')) {
    // The whole item is matched, value included, so the order of the table decides when two codes
    // fit.
    int Record::*field = FirstMatch(item, codes);
    if (!field) continue;
    const std::vector<std::string> parts = Split(item, '-');
    const std::optional<int> value = parts.size() > 1 ? ParseInt(parts[1]) : std::nullopt;
    // A known code with a missing, unreadable or too large value fails the whole text, not just
    // its item: "S-40000" is refused because 40000 is above the 16-bit limit of 32767.
    if (!value || !std::in_range<int16_t>(*value)) return std::nullopt;
    record.*field = *value;
  }
  return record;
}

std::optional<std::vector<int>> ReadBattingOrder(const std::string& text) {
  std::vector<int> ids = ParseIds(text);
  // The counts must agree, so an id that does not parse refuses the order instead of moving the
  // later players up one place. An empty text is a valid, empty order.
  return text.empty() || ids.size() == Split(text, '_').size() ? std::optional(std::move(ids)) : std::nullopt;
}

bool ReadClassicKeys(const Json& record, Challenge& challenge) {
  const std::optional<ChallengeConditions> two = ReadStarConditions(record["2S"].String());
  const std::optional<ChallengeConditions> three = ReadStarConditions(record["3S"].String());
  if (!two || !three) return false;

  challenge.description = record["Desc"].String();
  ChallengeConditions& primary = challenge.primaryConditions;
  primary.targetScore = ReadWholeNumber(record["S"]);
  primary.dotBalls = ReadWholeNumber(record["D"]);
  primary.coinReward = ReadWholeNumber(record["CoinsPerStar"]);
  primary.description = record["1SDesc"].String();
  challenge.twoStarConditions = *two;
  challenge.twoStarConditions.description = record["2SDesc"].String();
  challenge.threeStarConditions = *three;
  challenge.threeStarConditions.description = record["3SDesc"].String();
  return true;
}

/// The keys of every challenge that is set in a match between two named sides.
bool ReadMatchKeys(const Json& record, Challenge& challenge) {
  const std::string situation = record["M_DATA"].String();
  const std::optional<std::vector<int>> order = ReadBattingOrder(record["BattingOrder"].String());
  // Without a situation the match starts from zeros, and the additions below then change nothing.
  challenge.matchData = situation.empty() ? challenge.Situation() : ReadMatchData(situation);
  // Must come before the lines below, which dereference both optionals.
  if (!challenge.matchData || !order) return false;

  challenge.playerOrderList = *order;
  challenge.playerNation = ReadStoryModeNation(record["Team1"].String());
  challenge.opponentNation = ReadStoryModeNation(record["Team2"].String());
  challenge.story = record["Story"].String();
  challenge.storyHindi = record["Story_Hindi"].String();
  challenge.storyGameplay = record["Gameplay"].String();
  challenge.storyGameplayHindi = record["Gameplay_Hindi"].String();

  // The record counts runs and overs from the situation on; the tracker counts the whole innings.
  ChallengeConditions& primary = challenge.primaryConditions;
  primary.playerScore = ReadWholeNumber(record["PS"]);
  primary.targetScore = ReadWholeNumber(record["TS"]);
  // With 150 runs on the board, 60 more to make becomes a target of 210, which compares directly
  // with the tracker's runsScored. A negative target means no condition and must not be raised
  // into one.
  if (primary.targetScore > 0) primary.targetScore += challenge.matchData->teamScore;
  // After 10 overs, a limit of 5 becomes 15. A dominator challenge keeps its value, since that is
  // a time in seconds.
  if (!challenge.IsDominatorTaskMode()) primary.oversLimit += challenge.matchData->oversBowled;
  return true;
}

void ReadTitle(const Json& record, Challenge& challenge) {
  challenge.storyTitle = record["Title"].String();
  challenge.storyTitleHindi = record["Title_Hindi"].String();
}

void ReadReward(const Json& record, Challenge& challenge) {
  // A story record without a reward type keeps all four reward fields empty, even if it has the
  // other keys.
  if (!record.Has("RewardType") && challenge.IsStoryChallenge()) return;
  challenge.rewardType = record["RewardType"].String();
  challenge.rewardItem = record["RewardItem"].String();
  challenge.rewardDisplayName = record["RewardDisplayName"].String();
  challenge.rewardDesc = record["RewardDesc"].String();
}

void ReadDailyKeys(const Json& record, Challenge& challenge) {
  challenge.description = record["Desc"].String();
  challenge.storyTitle = record["Series"].String();
  challenge.challengeDate = record["Date"].String();
  // Only "no", in upper or lower case, unlocks the task; a record without the key is locked.
  challenge.locked = ToLower(record["LOCKED"].String()) != "no";
}

}  // namespace

int ReadWholeNumber(const Json& value) {
  // Room for a date as an id, and for any goal or reward to be multiplied.
  constexpr int kLargest = 50'000'000;
  // Missing or unreadable text gives 0, not the -1 that means no condition. Values past the bound
  // are cut to it: 99,999,999 becomes 50,000,000, and six times that, 300,000,000, still fits an
  // int.
  return std::clamp(ParseInt(value.String()).value_or(0), -kLargest, kLargest);
}

ChallengeType ReadChallengeType(std::string_view text) {
  using enum ChallengeType;
  // Longer names stand before the names they contain: "ScoreRunsNoWicket" also contains
  // "ScoreRuns" and would be taken for it if the two changed places. Keep this order when adding a
  // type.
  return FirstMatch<ChallengeType>(text, {{"CompleteOversOrThreeStars", CompleteOversOrThreeStars},
                                          {"CompleteOvers", CompleteOvers},
                                          {"ScoreRunsNoBoundaries", ScoreRunsNoBoundaries},
                                          {"ScoreRunsNoWicket", ScoreRunsNoWicket},
                                          {"ScoreRuns", ScoreRuns},
                                          {"ScoreBoundaries", ScoreBoundaries},
                                          {"HoldToWicket", HoldToWicket},
                                          {"TakeWickets", TakeWickets},
                                          {"RestrictScore", RestrictScore},
                                          // A friend's bowling challenge travels under this name.
                                          {"ConcedeScore", RestrictScore},
                                          {"ScoreFoursAndSixes", ScoreFoursAndSixes},
                                          {"ScoreFours", ScoreFours},
                                          {"ScoreSixes", ScoreSixes},
                                          {"KeeperCatch", Keeping},
                                          {"PlayerScore", PlayerScore},
                                          {"PlayerWickets", PlayerWickets}});
}

StoryModeNations ReadStoryModeNation(std::string_view text) {
  using enum StoryModeNations;
  // Most sides go by their names; these do not.
  const auto spelt = FirstMatch<StoryModeNations>(text, {{"Zone Side", ZoneSide},
                                                         {"Delhi", DelhiLions},
                                                         {"Gujarat", GujaratTigers},
                                                         {"Kolkata", KolkataComets},
                                                         {"Bangalore", BangaloreBisons}});
  // A side's own enum name takes precedence over the spellings above, and the first in enum order
  // wins.
  for (const StoryModeNations side : EnumValues<StoryModeNations>())
    if (side != None && Contains(text, EnumName(side))) return side;
  return spelt;
}

// TS and PS here are runs already scored, while the record's own keys of the same names are runs
// still to be made.
std::optional<MatchData> ReadMatchData(std::string_view text) {
  return ReadItems<MatchData>(text, {{"TS", &MatchData::teamScore},
                                     {"W", &MatchData::wicketsFallen},
                                     {"O", &MatchData::oversBowled},
                                     {"PS", &MatchData::taviqScore},
                                     {"RS", &MatchData::runnerScore},
                                     {"ML", &MatchData::mileStone}});
}

std::optional<ChallengeConditions> ReadStarConditions(std::string_view text) {
  // SX has to stay ahead of S, or "SX-3" would be read as a target of 3 runs.
  return ReadItems<ChallengeConditions>(text, {{"SX", &ChallengeConditions::sixes},
                                               {"OL", &ChallengeConditions::oversLimit},
                                               {"D", &ChallengeConditions::dotBalls},
                                               {"F", &ChallengeConditions::fours},
                                               {"S", &ChallengeConditions::targetScore},
                                               {"B", &ChallengeConditions::boundaries},
                                               {"W", &ChallengeConditions::wickets},
                                               {"KC", &ChallengeConditions::keeperCatches}});
}

std::optional<Challenge> ReadChallenge(const Json& record, ChallengeKind kind, bool isLeague) {
  if (!record.IsObject()) return std::nullopt;
  Challenge challenge(kind);
  challenge.challengeID = ReadWholeNumber(record["ID"]);
  challenge.challengeType = ReadChallengeType(record["ChallengeType"].String());
  ChallengeConditions& primary = challenge.primaryConditions;
  // These keys are shared by all kinds, but W changes its meaning: for a dominator challenge it
  // fills dotBalls and wickets stays at -1.
  primary.oversLimit = ReadWholeNumber(record["OL"]);
  primary.fours = ReadWholeNumber(record["F"]);
  primary.sixes = ReadWholeNumber(record["SX"]);
  primary.boundaries = ReadWholeNumber(record["B"]);
  primary.keeperCatches = ReadWholeNumber(record["KC"]);
  (kind == ChallengeKind::Dominator ? primary.dotBalls : primary.wickets) = ReadWholeNumber(record["W"]);

  // Just one of the two readers runs. A match-based challenge therefore keeps its two-star and
  // three-star conditions at -1, and a classic one has no matchData. On failure the half-filled
  // challenge is discarded.
  if (!(kind == ChallengeKind::Classic ? ReadClassicKeys : ReadMatchKeys)(record, challenge)) return std::nullopt;

  if (kind == ChallengeKind::Daily) ReadDailyKeys(record, challenge);
  if (kind != ChallengeKind::Daily && kind != ChallengeKind::Classic) ReadTitle(record, challenge);
  if (kind == ChallengeKind::Story || kind == ChallengeKind::Dominator || isLeague) ReadReward(record, challenge);
  if (isLeague) challenge.challengeDate = record["ChallengeDate"].String();

  // Init() works on the filled record, so it has to follow all the reading above. A dominator
  // challenge brings its own name and skips it.
  if (kind == ChallengeKind::Dominator)
    challenge.name = record["ChallengeName"].String();
  else
    challenge.Init();
  return challenge;
}

// An empty result covers both a document that is not an array and one in which no record reads;
// ChallengeManager takes it as the sign to fall back to another list.
std::vector<Challenge> ReadChallengeList(const Json& document, ChallengeKind kind, bool isLeague) {
  std::vector<Challenge> challenges;
  if (!document.IsArray()) return challenges;
  for (const Json& record : document.Items()) {
    if (std::optional<Challenge> challenge = ReadChallenge(record, kind, isLeague))
      challenges.push_back(std::move(*challenge));
    else
      log::Warn("Skipping a challenge that does not read: {}", record.Dump());
  }
  return challenges;
}

}  // namespace taviq
