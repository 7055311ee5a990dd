#pragma once

#include <string>

#include "engine/core/ref.h"
#include "match/test_match/test_match_score.h"

namespace taviq {

struct MatchCompletedEvent;
struct OverCompletedEvent;
struct TeamSessionComplete;
struct TestMatchBallEvent;

TAVIQ_ENUM(DayType, Day1, Day2, Day3, Day4, Day5);

/// Runs a five-day match. Every innings is played in a stadium scene of its own, so this outlives the scenes, and
/// keeps the match in the preference store between runs. A contest task's match is kept in memory only.
class TestMatchData : public TestMatchScore, public Tracked {
 public:
  static constexpr const char* kPrefsKey = "Vp9rH@v@";

  static TestMatchData* Instance();

  void StartTestMatch(int oversPerDay);
  void ContinueLastTestMatch();
  void StopTestMatch();

  /// A sound match is stored (or, in a contest task, under way).
  bool IsPreviousMatchAvailable() const;
  /// Takes over the stored match, with its teams and overs. False, with nothing changed, when there is no sound one.
  bool LoadMatch();
  void SaveMatch(bool isUserSideBatting);
  void ClearSavedData();

  int OversLeftForThisDay() const { return oversLimitPerDay - totalOversBowledInThisMatch % oversLimitPerDay; }
  void ResetOversCompleted() { totalOversBowledInThisMatch = 0; }
  void CalculateDay();

  void AddInningsInfo(Nation nation, int score, int wickets, std::string overs);
  /// The side that has just batted bats again.
  void SetFollowOn();
  /// By the totals as last calculated.
  bool IsUserEligibleForDeclare() const { return scoresB < scoresA; }
  bool IsLastInnings() const { return inningsScoreInfo.size() > 2; }
  int GetTargetScore() const;

  /// Brings `scoresA` and `scoresB` up to date, with the innings in progress.
  void CalculateScores();
  /// Sets and returns `result`. The innings in progress counts for the user's side if `isUserCheck`.
  WinningCondition IsMatchCompleted(bool isUserCheck);
  /// When the match is decided: records the innings, announces the result (both once) and answers true.
  bool PreCheckForMatchComplete(bool isUserCheck);

  std::string GetLeadText() const;
  /// "IND: 250 180(d)"; empty until that side has completed an innings.
  std::string PrepareScoreText(bool isUser) const;
  void PlayTestMatchCommentry(DayType ofDay, bool isStart) const;

  int scoresA = 0;
  int scoresB = 0;
  DayType day = DayType::Day1;
  bool isFollowON = false;
  bool isTestMatchStarted = false;
  WinningCondition result = WinningCondition::NONE;

 private:
  void BeginScene();
  void RegisterListners();
  void RemoveListners();
  void OnBallComplete(const TestMatchBallEvent& event);
  void OnOverCompleted(const OverCompletedEvent& event);
  void OnTeamSessionComplete(const TeamSessionComplete& event);
  void OnMatchComplete(const MatchCompletedEvent& event);
  void SumScores(bool liveRunsAreUsers);
  void RecordInningsInProgress();
  void AnnounceResult() const;

  bool isContestMatch = false;
  bool isInningsRecorded = false;
  bool isDecided = false;
};

}  // namespace taviq
