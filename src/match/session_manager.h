#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "match/records/over_watch.h"
#include "match/records/team_session.h"

namespace taviq {

class BallData;
struct BallCompleted;
struct MatchCompletedEvent;
struct OverCompletedEvent;

/// Keeps the score of a stadium scene: two innings, or one of a test match. The one place to ask who is on strike,
/// who bowls and how the match stands. Before the toss there is neither a batting nor a bowling side: ids and counts
/// then read -1, nations `None`, texts and lists empty.
class SessionManager : public Component {
 public:
  /// After the event bus, so that an innings ends in the frame in which its last ball is booked.
  static constexpr int kUpdateOrder = -20;

  static SessionManager* Instance();

  int ActiveBatsmanID() const;
  int RunnerBatsmanID() const;
  int ActiveBowlerID() const;
  Nation GetCurrentBattingTeam() const;
  Nation GetCurrentBowlingTeam() const;
  bool IsUserSideBatting() const;
  TeamSession* BattingSide() const { return battingSide; }
  TeamSession* BowlingSide() const { return bowlingSide; }
  /// The user's side, then the other, from the start of the match and before the toss has decided who bats.
  const std::vector<TeamSession>& Sides() const { return sessions; }

  int GetCurrentBattingTeamScore() const;
  int GetBattingTeamWicketsFallenCount() const;
  /// "45/2"
  std::string GetScoreInfo() const;
  /// Overs bowled so far: "3" or "3.4".
  std::string GetTotalOversBowled() const;
  std::string GetNumberOfOvers() const { return GetTotalOversBowled(); }
  /// Legal balls of this innings.
  int GetNumberOfBallsBowled() const;
  /// In the innings or, in a test, in the match.
  int GetRemainingBalls() const;
  /// -1 until the first innings has ended.
  int GetTargetScore() const;
  /// A `Nation` name or "DRAW"; empty until an innings has ended.
  std::string GetWinningTeamName() const;

  bool IsSecondSession() const { return sessionCount > 0; }
  bool IsBattingSessionDone() const;
  bool IsBowlingSessionDone() const;
  bool IsPlayerBattibgSessionDone(int playerID) const;
  bool IsOverCompleted();

  PlayerSession* GetPlayerSession(int playerID) const;
  std::vector<std::string> GetTeamInfo(SessionType type) const;
  std::vector<int> GetTeamPlayersList(SessionType type) const;
  std::vector<int> GetAllTeamPlayers(SessionType type) const { return GetTeamPlayersList(type); }
  std::vector<int> GetAvailablePlayers(SessionType type) const;

  void SetBattingTeam(Nation nation);
  /// The same, but unambiguous when both sides have one name.
  void StartInnings(bool isUserSideBatting);
  void SetActiveBatsmanIDs(int batsmanID, int runnerID);
  void SetActiveBowlerID(int bowlerID);
  void SwapBatsmen();
  void SetMatchStats(int teamScore, int oversBowled, int wicketsFallen);
  void StartSecondSession();
  void ForceEndSession();
  void ResetAllTeamPlayerSessions();
  /// Plays out the rest of the innings with made-up deliveries; in a test, two days of it at most.
  void CompleteCurrentSession(bool byWatchingVideo);

  void RefreshHUD();
  void ResetCurrentOverData();

  /// Stores the innings in progress, and returns the stored text.
  std::string SerializeData() const;
  /// Forgets the stored innings. A contest task leaves the player's own test match alone.
  static void ClearLastSession();

  /// The next challenge's scene opens with its briefing.
  static inline bool showNextChallenge = false;

  std::vector<std::string> currentOverInfo;  ///< "0", "2lb", "1Wd", "W"...
  bool isCurrentBallWicket = false;
  bool isInitialSession = false;
  bool isSessionEnded = false;  ///< An innings is over and the next has not begun.
  bool isAutoSessionInProgress = false;
  bool isInningsDeclared = false;
  bool isSessionCompletedByWatchingVideo = false;
  bool isLastSavedSession = false;  ///< This scene continues a stored innings.
  bool isUserBattingInLastSession = false;

 protected:
  int UpdateOrder() const override { return kUpdateOrder; }
  void OnCreate() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  TeamSession* Side(SessionType type) const;
  bool InitSavedSessions(std::string_view text);
  void OnBallCompleted(const BallCompleted& event);
  void OnOverCompleted(const OverCompletedEvent& event);
  void ForgetOver();
  void CelebrateHatTrick();
  void EndFirstInnings();
  void EndMatch();
  void CreditWin();
  Routine CompleteSession();

  std::vector<TeamSession> sessions;  ///< The user's side, then the other.
  TeamSession* battingSide = nullptr;
  TeamSession* bowlingSide = nullptr;
  OverWatch overWatch;
  int sessionCount = 0;  ///< Innings that have ended.
  int sessonCompletedScore = 0;
};

}  // namespace taviq
