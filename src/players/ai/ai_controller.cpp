#include "players/ai/ai_controller.h"

#include "data/player_data.h"
#include "delivery/game_mechanics.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene_object.h"
#include "framework/downloads/game_parameters.h"
#include "framework/game_manager.h"
#include "match/scene_data.h"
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

ShotTiming AIController::PickTiming() const { return battingSkill.TimingFor(Roll(), Mechanics().IsBallOnTheStumps()); }

SwipeDirection AIController::PickDirection() const {
  const std::vector<SwipeDirection> shots = Mechanics().GetCurrentPlayableShotList();
  // Never the last of a list: that is a shot for people only.
  if (!shots.empty()) return shots[random::Int(0, Count(shots) - 1)];
  return static_cast<SwipeDirection>(
      PickValue(PropertyType::P_BattingDirection, BallLength::NONE, BallDirection::NONE));
}

}  // namespace taviq
