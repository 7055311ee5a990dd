#include "players/ai/ai_controller.h"

#include "data/player_data.h"
#include "delivery/game_mechanics.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene_object.h"
#include "framework/downloads/game_parameters.h"
#include "framework/game_manager.h"
#include "match/scene_data.h"
#include "match/session_manager.h"
#include "players/ai/tactics.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;

namespace {

TimingShares SharesInForce() {
  const GameDiffulty difficulty = Game().GameDifficulty();
  const GameParameters* table = GameParameters::Instance();
  if (!table || !table->isLoaded) return difficulty == GameDiffulty::Easy ? TimingShares{} : kHardTimingShares;
  const auto share = [&](GameParameters::Type name) { return table->GetParamterValue(difficulty, name, 0); };
  using enum GameParameters::Type;
  return {share(AIGood), share(AIPerfect), share(AILate)};
}

float Draw(ValueRange range) { return range.At(random::Float()); }

constexpr int kWickets = 10;

InningsSituation SituationNow() {
  const SessionManager* session = SessionManager::Instance();
  if (!session) return {};
  InningsSituation innings;
  innings.wicketsInHand = std::max(kWickets - session->GetBattingTeamWicketsFallenCount(), 0);
  if (IsMode(GameMode::TestMatch)) return innings;
  innings.inningsBalls = Game().numberOfOvers * kBallsPerOver;
  innings.ballsLeft = session->GetRemainingBalls();
  if (session->IsSecondSession()) innings.runsToWin = session->GetTargetScore() - session->GetCurrentBattingTeamScore();
  return innings;
}

bool IsChance(float chance) { return static_cast<float>(Roll()) < chance * 100; }

}  // namespace

void AIController::OnCreate() { fielderSpeed = Game().projectSettings.runningSpeed; }

void AIController::BuildBattingSkill(float rating) { battingSkill.BuildStats(rating, SharesInForce()); }

float AIController::PickValue(PropertyType type, BallLength length, BallDirection line) const {
  using enum PropertyType;
  if (type == P_Marker_X) return PickXAxisValue(line);
  if (type == P_Marker_Z) return PickZAxisValue(length);
  const ValueRange range = limits[static_cast<size_t>(type)];
  if (type != P_Direction && type != P_BattingDirection) return Draw(range);
  return random::Int(static_cast<int>(range.min), static_cast<int>(range.max));
}

Vec3 AIController::PickMarker(BallLength length, BallDirection line) const {
  return {PickXAxisValue(line), 0, PickZAxisValue(length)};
}

float AIController::PickXAxisValue(BallDirection line) const {
  const MyPlayer& bowler = *Players().bowler;
  const BattingStyle hand = Players().batsman->IsLeftHanded() ? BattingStyle::LeftHand : BattingStyle::RightHand;
  return Ground().battingStumpsPos.x + Draw(LineRange(line, bowler.GetBowlingStyle(), bowler.bowlerCurrentSide, hand));
}

float AIController::PickZAxisValue(BallLength length) const {
  const ValueRange limits{Ground().GetTransform("ShortLength")->Position().z,
                          Ground().GetTransform("FullLength")->Position().z};
  return Draw(LengthRange(LengthFor(Players().bowler->GetBowlingStyle(), length, Roll()), limits));
}

ShotType AIController::PickShotType(bool isFreeHit) {
  aggression = Aggression(SituationNow());
  shotType = isFreeHit || IsChance(OddsFor(aggression).loft) ? ShotType::LOFT : ShotType::GROUNDED;
  return shotType;
}

ShotTiming AIController::PickTiming() const {
  return battingSkill.TimingFor(Roll(), Mechanics().IsBallOnTheStumps(), MissShare(stroke, aggression));
}

SwipeDirection AIController::PickDirection() {
  using enum SwipeDirection;
  std::vector<SwipeDirection> shots = Mechanics().GetCurrentPlayableShotList();
  // Never the last of a list: that is a shot for people only.
  if (shots.size() > 1) shots.pop_back();
  // Out of his reach he leaves the ball, and never goes down the pitch to it.
  stroke = StrokeKind::Block;
  if (shots.empty()) return Up;

  const StrokeOdds odds = OddsFor(aggression);
  if (shotType != ShotType::LOFT && !Mechanics().IsBallOnTheStumps() && IsChance(odds.looseBall)) {
    shotType = Mechanics().selectedShotType = ShotType::LOFT;
  }
  const bool isLofted = shotType == ShotType::LOFT;
  const bool mayBlock = std::ranges::find(shots, Up) != shots.end();
  if (!isLofted && mayBlock && IsChance(odds.block / (1 - odds.loft))) return Up;
  // He goes down the pitch to a spinner only to hit him over the top.
  const bool mayAdvance = isLofted || !Players().bowler || !Players().bowler->IsSpinner();
  std::erase_if(shots, [&](SwipeDirection shot) { return shot == Up || (shot == Down && !mayAdvance); });
  if (shots.empty()) return Up;
  stroke = isLofted ? StrokeKind::Loft : StrokeKind::Ground;
  return shots[random::Int(0, Count(shots))];
}

}  // namespace taviq
