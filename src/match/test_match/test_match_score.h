#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/enums.h"

namespace taviq {

inline constexpr int kTestMatchDays = 5;

/// One completed innings of a test match.
struct InningsData {
  Nation nation = Nation::None;
  int score = 0;
  int wickets = 0;
  std::string overs;

  bool operator==(const InningsData&) const = default;
};

/// From the user's side.
enum class WinningCondition { NONE, WON, LOST, DRAW };

/// Both sides' runs over the match; `a` is the user's side.
struct TestTotals {
  int a = 0;
  int b = 0;
};

/// Everything a test match carries from one innings to the next.
struct TestMatchScore {
  /// The totals of the completed innings.
  TestTotals Totals() const;
  /// `totals` includes the innings in progress. `NONE` while the match goes on.
  WinningCondition Result(TestTotals totals) const;
  /// Only the user's side enforces it, and only after batting first.
  bool CanEnforceFollowOn() const;
  /// "Australia needs 151", "India lead by 20"; empty before two innings are complete and when level.
  std::string LeadText(TestTotals totals, bool isUserSideBatting) const;
  /// " 250 180(d)" for one side's completed innings.
  std::string InningsText(bool isUser) const;

  std::string Serialize() const;
  /// Nothing unless the whole text is sound.
  static std::optional<TestMatchScore> Parse(std::string_view text);

  bool operator==(const TestMatchScore&) const = default;

  int oversLimitPerDay = 30;
  int totalOversBowledInThisMatch = 0;
  std::vector<InningsData> inningsScoreInfo;
  Nation teamA = Nation::None;
  Nation teamB = Nation::None;
  bool isUserBatting = true;  ///< In the innings in progress, or in the next one.
};

}  // namespace taviq
