#pragma once

#include <optional>
#include <string>

#include "framework/enums.h"

namespace taviq {

/// What one delivery produced. A part is empty until its setter has run.
class BallData {
 public:
  struct BowlingData {
    int bowerID = -1;
    bool isKeeperCaught = false;

    std::string Serialize() const;
  };

  struct BattingData {
    int batsmanID = -1;

    std::string Serialize() const;
  };

  struct ScoringData {
    int playerScored = 0;
    int extrasScored = 0;
    ByesType byesType = ByesType::None;

    int TotalScore() const { return playerScored + extrasScored; }
    std::string Serialize() const;
  };

  struct WicketData {
    int bowlerID = -1;
    int batsmanID = -1;  ///< The batsman who is out, who need not be the striker.
    int caughtByID = -1;
    WicketType wicketType = WicketType::None;
    std::string description;

    /// The scorecard's dismissal text for the current fields; empty without a wicket.
    std::string GetDescription() const;
    /// Takes the wicket back (a revive) and leaves `description` as it was.
    void ResetWicketType() { wicketType = WicketType::None; }
    std::string Serialize() const;
  };

  void SetBallData(int bowlerID, BallType type, bool isKeeperCaught);
  void SetBattingData(int batsmanID);
  void SetScoreInfo(int playerRuns, int extras, ByesType byesType);
  /// Copies the bowler from the bowling part; without one the bowler is -1.
  void SetWicketsInfo(WicketType type, int batsmanID, int caughtByID);
  void Reset();

  /// Runs hit or run, whoever is credited with them: everything but the penalty of a wide or no-ball. An odd number
  /// changes the strike.
  int RunsTaken() const;

  /// The one-line form that the online opponent reads, such as "0@12_0@7@4_0_0@0_7_12"; empty while a part is missing.
  std::string SerializedString() const;

  std::optional<BowlingData> bowlingInfo;
  std::optional<BattingData> battingInfo;
  std::optional<ScoringData> scoreInfo;
  std::optional<WicketData> wicketInfo;
  BallType ballType = BallType::Valid;
};

}  // namespace taviq
