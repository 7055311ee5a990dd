/*
 * Keeps the record of one ball in four optional parts, for bowling, batting, score and wicket, and
 * writes it as text with "@" between the parts and "_" between their fields. SetBallData has to
 * come before SetWicketsInfo, which takes the bowler from it. All four parts must be set before
 * the record can be serialized.
 */
#include "delivery/ball_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "data/data_manager.h"
#include "framework/locale.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

std::string NameOf(int playerID) { return DataManager::Instance()->GetPlayerName(playerID); }

// Gives -1 without a keeper. The description is built when the wicket is recorded, so it names
// whoever keeps at that moment.
int KeeperOnField() {
  const PlayerManagement* players = PlayerManagement::Instance();
  return players && players->keeper ? players->keeper->playerId : -1;
}

}  // namespace

// The "d" format writes the flag as a digit: bowler 12 with a keeper's catch gives "12_1".
std::string BallData::BowlingData::Serialize() const { return fmt::format("{}_{:d}", bowerID, isKeeperCaught); }

std::string BallData::BattingData::Serialize() const { return std::to_string(batsmanID); }

std::string BallData::ScoringData::Serialize() const {
  return fmt::format("{}_{}_{}", playerScored, extrasScored, ToInt(byesType));
}

std::string BallData::WicketData::Serialize() const {
  return fmt::format("{}_{}_{}", ToInt(wicketType), batsmanID, caughtByID);
}

std::string BallData::WicketData::GetDescription() const {
  switch (wicketType) {
    case WicketType::Bowled:
      return "b " + NameOf(bowlerID);
    case WicketType::LBW:
      return "lbw b " + NameOf(bowlerID);
    case WicketType::Caught:
      // An unknown catcher leaves the description empty rather than looking up a name for -1.
      if (caughtByID == -1) return {};
      if (caughtByID == bowlerID) return "c b " + NameOf(bowlerID);
      return fmt::format("c {} b {}", NameOf(caughtByID), NameOf(bowlerID));
    case WicketType::Runout:
      return fmt::format("{} {}", Locale::kRun, Locale::kOut);
    case WicketType::Stumped:
      return fmt::format("st {} b {}", NameOf(KeeperOnField()), NameOf(bowlerID));
    default:
      return {};
  }
}

void BallData::SetBallData(int bowlerID, BallType type, bool isKeeperCaught) {
  ballType = type;
  bowlingInfo = BowlingData{bowlerID, isKeeperCaught};
}

void BallData::SetBattingData(int batsmanID) { battingInfo = BattingData{batsmanID}; }

void BallData::SetScoreInfo(int playerRuns, int extras, ByesType byesType) {
  scoreInfo = ScoringData{playerRuns, extras, byesType};
}

void BallData::SetWicketsInfo(WicketType type, int batsmanID, int caughtByID) {
  wicketInfo = WicketData{bowlingInfo ? bowlingInfo->bowerID : -1, batsmanID, caughtByID, type, {}};
  // Filled in second, as the text is built from the fields stored just above.
  wicketInfo->description = wicketInfo->GetDescription();
}

void BallData::Reset() {
  bowlingInfo.reset();
  battingInfo.reset();
  scoreInfo.reset();
  wicketInfo.reset();
}

int BallData::RunsTaken() const {
  // Any type but Valid takes one off the total: 3 from a wide means 2 runs taken, and a total of 0
  // stays 0.
  const int penalty = ballType == BallType::Valid ? 0 : 1;
  return scoreInfo ? std::max(scoreInfo->TotalScore() - penalty, 0) : 0;
}

std::string BallData::SerializedString() const {
  // A partly filled record gives an empty string, not one with gaps.
  if (!bowlingInfo || !battingInfo || !scoreInfo || !wicketInfo) return {};
  return fmt::format("{}@{}@{}@{}@{}", ToInt(ballType), bowlingInfo->Serialize(), battingInfo->Serialize(),
                     scoreInfo->Serialize(), wicketInfo->Serialize());
}

}  // namespace taviq
