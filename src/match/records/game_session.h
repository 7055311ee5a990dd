#pragma once

#include <string>

#include "framework/enums.h"

namespace taviq {

class FieldReader;
class FieldWriter;

inline constexpr int kBallsPerOver = 6;
inline constexpr int kPlayersPerSide = 11;
inline constexpr int kWicketsPerInnings = 10;
inline constexpr int kLongestOneDayOvers = 50;
inline constexpr int kRunsPerMilestone = 50;

/// The batting and bowling counters that a side and a player have in common.
class GameSession {
 public:
  virtual ~GameSession() = default;

  /// Counts a six from 6 runs and a four from 4; a negative amount is a penalty.
  void AddRunsScored(int runs);
  /// True once for each fifty passed.
  bool IsNextTargetReached();

  /// Charges one delivery's runs; a delivery without any is a dot. Comes before `AddLegalBall`, which judges maidens.
  void AddRunsGiven(int offTheBat, int extras);
  void AddLegalBall();
  /// Legal balls bowled in all.
  int NoOfBallsBowled() const { return oversBowled * kBallsPerOver + noOfBallsBowled; }
  int NumOfBallsBowledInThisOver() const { return noOfBallsBowled; }
  /// True once for each completed over.
  bool IsOverCompleted();
  /// "3" or "3.4".
  std::string GetOversBowled() const;

  virtual void SetSessionAvailable(SessionType type);
  void StartSession(SessionType type);
  virtual void EndSession(SessionType type, bool raiseEvent);
  SessionStatus Status(SessionType type) const;
  bool IsSessionEnded(SessionType type) const { return Status(type) == SessionStatus::InActive; }

  std::string name;
  SessionType activeSession = SessionType::None;

  int runsScored = 0;
  int nextTarget = kRunsPerMilestone;
  int noOfFours = 0;
  int noOfSixes = 0;
  int ballsFaced = 0;  ///< Wides and no-balls included.

  int noOfBallsBowled = 0;  ///< Legal balls of the over in progress.
  int oversBowled = 0;
  int maindenOvers = 0;
  int runsGiven = 0;
  int foursGiven = 0;
  int sixesGiven = 0;
  int wicketsTaken = 0;
  int wides = 0;
  int noBalls = 0;
  int zeros = 0;

 protected:
  /// The run of fields that the saved texts of a side and of a player share.
  void WriteCounters(FieldWriter& out) const;
  void ReadCounters(FieldReader& in);
  /// `text` without the characters that separate the fields of a saved match.
  static std::string WithoutSeparators(std::string text);

  SessionStatus battingStatus = SessionStatus::InActive;
  SessionStatus bowlingStatus = SessionStatus::InActive;
  int prevOvers = 0;

 private:
  bool SetStatus(SessionType type, SessionStatus status);

  bool isMaidenOver = true;
};

}  // namespace taviq
