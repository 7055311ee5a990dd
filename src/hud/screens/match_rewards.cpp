/*
 * Judges a finished match and turns a win into coins and progress. `MatchVerdict` picks its source
 * by mode, and `SettleMatch` takes the verdict together with the kind of completion and sends a
 * win to the handler of its mode. That handler moves the progress on and returns the reward. Coins
 * in `toClaim` are only reported to the caller, while those in `paid` have already gone to the
 * store.
 */
#include "hud/screens/match_rewards.h"

#include <algorithm>

#include "data/data_text.h"
#include "data/store_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "hud/rules/prices.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/custom_challenge_save_system.h"
#include "modes/current_challenge.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

constexpr int kTestMatchCoins = 200;
constexpr int kOnlineMatchCoins = 100;
constexpr int kSeriesCoins = 100;

Verdict VerdictOf(bool won, bool lost) {
  if (won) return Verdict::Won;
  return lost ? Verdict::Lost : Verdict::Tied;
}

// Serves both challenge types, as each has a `challengeStatus`. A missing challenge counts as
// failed and so as lost; a status that is neither completed nor failed comes out as a tie.
template <class AnyChallenge>
Verdict VerdictOf(const AnyChallenge* challenge) {
  const ChallengeStatus status = challenge ? challenge->challengeStatus : ChallengeStatus::Failed;
  return VerdictOf(status == ChallengeStatus::Completed, status == ChallengeStatus::Failed);
}

// Text that is not a number is only logged. The result is still whatever `ParseAmount` makes of
// it, so the settlement goes on.
int CoinsIn(const std::string& item) {
  if (!ParseInt(item)) log::Warn("The reward '{}' is not a number of coins", item);
  return ParseAmount(item);
}

MatchReward Claim(int coins) { return {coins, 0, ""}; }

// The sum is returned as `paid`, not `toClaim`, so that a caller who grants the claim does not add
// it a second time.
MatchReward PayNow(int coins) {
  StoreManager::Instance()->AddCoins(coins);
  return {0, coins, ""};
}

/// The coins that the record names, or `usual` if it names no reward. Other kinds of reward are not granted here.
MatchReward ClaimOfRecord(const Challenge& challenge, int usual) {
  // An empty type is handled before parsing, so a record without a reward takes the usual sum and
  // logs no warning.
  if (challenge.rewardType.empty()) return Claim(usual);
  const GameEndRewardType kind = ParseRewardType(challenge.rewardType);
  if (kind == GameEndRewardType::None) log::Warn("GameComplete - Unknown Reward Type found, {}", challenge.rewardType);
  return Claim(kind == GameEndRewardType::Coins ? CoinsIn(challenge.rewardItem) : 0);
}

// Reads `rewardItem` alone, whatever the `rewardType` says, and leaves nothing to claim.
MatchReward RecordAndPay(const Challenge& challenge, CustomChallengeSaveSystem::Mode list) {
  CustomChallengeSaveSystem::Instance()->SaveDominatorMode(std::nullopt, challenge.challengeID, list);
  return PayNow(CoinsIn(challenge.rewardItem));
}

int StageCoins(TournamentStage stage) {
  switch (stage) {
    case TournamentStage::Leauges:
      return Consts::kTournametLeagueReward;
    case TournamentStage::Quarters:
      return Consts::kTournametQuatersReward;
    case TournamentStage::SemiFinals:
      return Consts::kTournametSemiReward;
    case TournamentStage::Finals:
      return Consts::kTournametFinalReward;
    case TournamentStage::None:
      break;
  }
  // Reached for `None` only. It repeats the sum that `SettleMatch` last stored in `rewardCoins`,
  // or what was set there otherwise.
  return GameMechanics::Instance()->rewardCoins;
}

MatchReward WinChapter(const Challenge& chapter) {
  StoryModeManager& story = *StoryModeManager::Instance();
  // Read before the index moves, since the usual reward belongs to the chapter just won. With 10
  // chapters, index 9 moves to 10, one past the last, and goes no further.
  const int index = story.StoryModeCurrentIndex();
  story.SetStoryModeCurrentIndex(std::min(index + 1, Count(story.storyModeChallenges)));
  return ClaimOfRecord(chapter, StoryReward(index));
}

MatchReward WinSeriesChallenge(const Challenge& challenge) {
  // This series records its wins by challenge in a saved list, so the series index below is left
  // as it is.
  if (IsPremierLeagueChallenge()) return RecordAndPay(challenge, CustomChallengeSaveSystem::Mode::Zorl);
  SeriesModeManager& series = *SeriesModeManager::Instance();
  series.SetSeriesModeCurrentIndex(std::min(series.SeriesModeCurrentIndex() + 1, series.TotalSeriesChallanges()));
  return ClaimOfRecord(challenge, kSeriesCoins);
}

// Needs a current challenge. A won verdict in this mode implies one, because `MatchVerdict` counts
// a missing challenge as lost.
MatchReward WinSuperSixes() {
  SuperSixesModeManager& sixes = *SuperSixesModeManager::Instance();
  const SuperSixesChallenge& challenge = *sixes.currentChallenge;
  MatchReward reward;
  if (!challenge.rewardType.empty()) {
    reward.toClaim = CoinsIn(challenge.rewardItem);
    reward.details = "CHALLENGE REWARD : " + challenge.rewardItem;
  }
  // The bonus comes on top: a reward of 300 and a bonus of 100 give 400 to claim, with one line of
  // details for each.
  if (sixes.IsBonusAvalilable() && !challenge.bonusType.empty()) {
    reward.toClaim += CoinsIn(challenge.bonusItem);
    reward.details += "\nCHALLENGE BONUS : " + challenge.bonusItem;
  }
  // The index moves last, after the bonus has been asked for and the texts have been read.
  sixes.SetCurrentChallengeindex(std::min(sixes.CurrentChallengeindex() + 1, Count(sixes.superSixesChallenges)));
  return reward;
}

MatchReward WinChallenge(const Challenge& challenge) {
  switch (CurrentMode()) {
    case GameMode::Story:
      return WinChapter(challenge);
    case GameMode::Series:
      return WinSeriesChallenge(challenge);
    case GameMode::Dominator:
      return RecordAndPay(challenge, CustomChallengeSaveSystem::Mode::Dominator);
    case GameMode::DailyChallenge:
      DailyTaskManager::Instance()->OnFinishChallenge();
      return Claim(DailyTaskManager::kRewardsPerTask);
    default:
      return Claim(challenge.GetAchievedReward());
  }
}

}  // namespace

Verdict MatchVerdict() {
  const GameManager& game = *GameManager::Instance();
  switch (game.gameMode) {
    case GameMode::Challenge:
    case GameMode::MultiPlayerChallenge:
    case GameMode::Story:
    case GameMode::Series:
    case GameMode::DailyChallenge:
    case GameMode::Dominator:
      // In these modes the status of the challenge decides, no matter which side scored more.
      return VerdictOf(CurrentChallenge());
    case GameMode::HitSixer:
      return VerdictOf(SuperSixesModeManager::Instance()->currentChallenge);
    case GameMode::TestMatch: {
      const WinningCondition result = TestMatchData::Instance()->result;
      // Any result other than these two, such as a draw, counts as a tie.
      return VerdictOf(result == WinningCondition::WON, result == WinningCondition::LOST);
    }
    case GameMode::Tournament:
      // Once the result is booked, the opponent in the game manager is the next one.
      if (const auto& result = InGameManager::Instance()->worldCupMatchResult; result && !result->IsTie())
        return result->winnerTeam.team == game.teamA ? Verdict::Won : Verdict::Lost;
      // A tie, or a result that is not there yet, is judged by the winner's name as in the other
      // modes.
      [[fallthrough]];
    default: {
      const std::string winner = SessionManager::Instance()->GetWinningTeamName();
      // The name is compared with the enum names of both teams; one that matches neither makes a
      // tie.
      return VerdictOf(winner == EnumName(game.teamA), winner == EnumName(game.teamB));
    }
  }
}

bool IsPremierLeagueChallenge() {
  return IsMode(GameMode::Series) &&
         SeriesModeManager::Instance()->currentSeries.seriesName == SeriesName::ZorlChallenge;
}

int UserInningsTotal() {
  const SessionManager& session = *SessionManager::Instance();
  // The sessions are stored by who bats now, so the player's runs are on the bowling side once the
  // other team is in.
  const TeamSession* side = session.IsUserSideBatting() ? session.BattingSide() : session.BowlingSide();
  return side ? side->runsScored : 0;
}

MatchReward SettleMatch(GameCompleteType type, Verdict verdict) {
  using enum GameCompleteType;
  const GameManager& game = *GameManager::Instance();
  // Timed play pays for what was earned, won or lost, so this comes before the verdict is tested.
  // The exchange empties the counter, and a second call would pay 0. Dominator ends with the same
  // type but has to be won, so it goes on to the switch.
  if (type == TimerModeComplete && game.gameMode != GameMode::Dominator) {
    return PayNow(std::exchange(InGameManager::Instance()->timerModeCoinsEarned, 0));
  }
  if (verdict != Verdict::Won) return {};

  switch (type) {
    case ExhibitionMatchComplete:
      return Claim(
          ExhibitionReward(game.projectSettings, game.numberOfOvers, GameMechanics::Instance()->isSkipInnings));
    case TestMatchComplete:
      return Claim(kTestMatchCoins);
    case MultiplayerModeCompleted:
      return Claim(kOnlineMatchCoins);
    case TournamentMatchComplete:
    case TournamentComplete:
      // The sum is also kept in `rewardCoins`, where `StageCoins` finds it again when there is no
      // stage.
      return Claim(GameMechanics::Instance()->rewardCoins = StageCoins(WorldCup::Instance()->currentState));
    case SuperSixesChallengeCompleted:
    case SuperSixesCompleted:
      return WinSuperSixes();
    case None:
    case TournamentKnockOut:
      return {};
    default:
      // The remaining types are settled by mode through the current challenge; without one the
      // reward is empty.
      return CurrentChallenge() ? WinChallenge(*CurrentChallenge()) : MatchReward{};
  }
}

}  // namespace taviq
