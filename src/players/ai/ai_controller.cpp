/*
 * Makes the computer's choices for a player: where he pitches the ball as a bowler, and how he
 * plays it as a batsman. For bowling, PickMarker either draws a spot within the line and length
 * asked for or leaves both to AimMarker. Batting runs in three steps that share the public fields:
 * PickShotType sets caution, guard, aggression and shotType, PickDirection reads them and sets
 * stroke, and PickTiming reads stroke. Called out of that order, a step works with the values of
 * an earlier ball.
 */
#include "players/ai/ai_controller.h"

#include <algorithm>

#include "data/player_data.h"
#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "delivery/rules/release_point.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene_object.h"
#include "framework/downloads/game_parameters.h"
#include "framework/game_manager.h"
#include "match/scene_data.h"
#include "match/session_manager.h"
#include "players/ai/aiming.h"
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
  // Until the table is loaded, any difficulty but Easy gets the hard shares.
  if (!table || !table->isLoaded) return difficulty == GameDiffulty::Easy ? TimingShares{} : kHardTimingShares;
  const auto share = [&](GameParameters::Type name) { return table->GetParamterValue(difficulty, name, 0); };
  using enum GameParameters::Type;
  // Filled in by position, so the order here must match the fields of TimingShares.
  return {share(AIGood), share(AIPerfect), share(AILate)};
}

float Draw(ValueRange range) { return range.At(random::Float()); }

constexpr int kWickets = 10;

InningsSituation SituationNow() {
  const SessionManager* session = SessionManager::Instance();
  if (!session) return {};
  InningsSituation innings;
  // Held at 0, so that a count of more than ten fallen wickets cannot turn negative.
  innings.wicketsInHand = std::max(kWickets - session->GetBattingTeamWicketsFallenCount(), 0);
  // A Test match keeps the defaults for balls and target, since only the wickets are filled in by
  // then.
  if (IsMode(GameMode::TestMatch)) return innings;
  innings.inningsBalls = Game().numberOfOvers * kBallsPerOver;
  innings.ballsLeft = session->GetRemainingBalls();
  if (session->IsSecondSession()) innings.runsToWin = session->GetTargetScore() - session->GetCurrentBattingTeamScore();
  return innings;
}

// `chance` is a share of 1: 0.25 succeeds on rolls below 25.
bool IsChance(float chance) { return static_cast<float>(Roll()) < chance * 100; }

}  // namespace

void AIController::OnCreate() { fielderSpeed = Game().projectSettings.runningSpeed; }

void AIController::BuildBattingSkill(float rating) { battingSkill.BuildStats(rating, SharesInForce()); }

float AIController::PickValue(PropertyType type, BallLength length, BallDirection line) const {
  using enum PropertyType;
  // The two markers are worked out from the pitch, so limits set for them through SetValues have
  // no effect here.
  if (type == P_Marker_X) return PickXAxisValue(line);
  if (type == P_Marker_Z) return PickZAxisValue(length);
  const ValueRange range = limits[static_cast<size_t>(type)];
  if (type != P_Direction && type != P_BattingDirection) return Draw(range);
  // The maximum is left out: the default limits of 1 and 8 for P_BattingDirection give 1 to 7.
  return random::Int(static_cast<int>(range.min), static_cast<int>(range.max));
}

Vec3 AIController::PickMarker(BallLength length, BallDirection line) const {
  // Only when both are NONE does he aim for himself, with a miss added; one NONE still goes to the
  // draws below.
  if (length == BallLength::NONE && line == BallDirection::NONE) return AimMarker();
  return {PickXAxisValue(line), 0, PickZAxisValue(length)};
}

Vec3 AIController::AimMarker() const {
  // Metres by which the best bowler misses what he aims at, and what the worst adds to it.
  constexpr ValueRange kMissAcross{0.03f, 0.15f}, kMissAlong{0.1f, 0.4f};
  // Metres either side by which he may pitch it wider than a finger may drag the marker, to allow for the turn.
  constexpr float kWiderThanAFinger = 0.6f;
  const GameMechanics& mechanics = Mechanics();
  const MyPlayer& bowler = *Players().bowler;
  const MyPlayer& striker = *Players().batsman;
  AimingView view;
  for (int cell = 0; cell < kGridCells; ++cell)
    if (mechanics.gridPosList[cell]) view.cells[cell] = mechanics.gridPosList[cell]->Position();
  if (mechanics.ballPostionsTransform)
    view.gridToGuard = mechanics.ballPostionsTransform->Position().x - striker.Object().Position().x;
  view.stumpsX = Ground().battingStumpsPos.x;
  view.isLeftHanded = striker.IsLeftHanded();
  const Vec3 full = Ground().GetTransform("FullLength")->Position();
  const Vec3 short_ = Ground().GetTransform("ShortLength")->Position();
  // Ordered with min and max because either transform may have the smaller x. The z range below is
  // not, so ShortLength must have the smaller z for the clamp at the end to hold.
  view.markerX = {std::min(full.x, short_.x) - kWiderThanAFinger, std::max(full.x, short_.x) + kWiderThanAFinger};
  view.markerZ = {short_.z, full.z};
  view.release = ReleasePoint(bowler.bowlerCurrentSide == PlayerSide::Left);
  view.pace = Ball().ballSpeed.At(mechanics.bowlingMeterVal);
  view.swing = mechanics.swing;
  view.friction = Game().projectSettings.ballFriction;

  const BowlerClass kind = ClassOf(bowler.GetBowlingStyle());
  constexpr int kBallsOfTheDeath = 4 * kBallsPerOver;
  const SessionManager* session = SessionManager::Instance();
  // DrawAim ignores this in a Test match.
  const bool isAtTheDeath = session && session->GetRemainingBalls() <= kBallsOfTheDeath;
  const DeliveryAim aim = DrawAim(kind, IsMode(GameMode::TestMatch), isAtTheDeath, Roll(), Roll());
  const Vec3 marker = MarkerFor(aim, view, random::Float(), random::Float());
  // 0 for a rating of 100 and 1 for a rating of 0; a rating of 75 gives 0.25.
  const float lack = 1 - std::clamp(bowlingSkill.rating, 0.0f, 100.0f) / 100;
  // Averaging two draws makes small misses likelier than large ones, and none exceeds `metres`.
  const auto miss = [](float metres) { return metres * (random::Float(-1, 1) + random::Float(-1, 1)) / 2; };
  // The marker is already within bounds, but the miss can carry it out again, so it is clamped
  // once more.
  const Vec3 spot{std::clamp(marker.x + miss(kMissAcross.At(lack)), view.markerX.min, view.markerX.max), 0,
                  std::clamp(marker.z + miss(kMissAlong.At(lack)), view.markerZ.min, view.markerZ.max)};
  // Also left with the mechanics, so this const method does change shared state.
  Mechanics().computersMarker = spot;
  return spot;
}

float AIController::PickXAxisValue(BallDirection line) const {
  const MyPlayer& bowler = *Players().bowler;
  const BattingStyle hand = Players().batsman->IsLeftHanded() ? BattingStyle::LeftHand : BattingStyle::RightHand;
  return Ground().battingStumpsPos.x + Draw(LineRange(line, bowler.GetBowlingStyle(), bowler.bowlerCurrentSide, hand));
}

float AIController::PickZAxisValue(BallLength length) const {
  // Hides the member of the same name: the range comes from the ground.
  const ValueRange limits{Ground().GetTransform("ShortLength")->Position().z,
                          Ground().GetTransform("FullLength")->Position().z};
  return Draw(LengthRange(LengthFor(Players().bowler->GetBowlingStyle(), length, Roll()), limits));
}

ShotType AIController::PickShotType(bool isFreeHit) {
  const InningsSituation innings = SituationNow();
  caution = Caution(innings);
  // Each step needs the one before: guard is built from caution, and aggression is then held back
  // by guard.
  guard = TailGuard(battingSkill.rating, caution);
  aggression = GuardedAggression(Aggression(innings), guard);
  shotType = isFreeHit || IsChance(OddsFor(aggression).loft) ? ShotType::LOFT : ShotType::GROUNDED;
  return shotType;
}

ShotTiming AIController::PickTiming() const {
  const bool isAtTheStumps = Mechanics().IsBallOnTheStumps();
  // The share of misses depends on the stroke, so PickDirection has to have run for this ball.
  const ShotTiming timing = battingSkill.TimingFor(Roll(), isAtTheStumps, MissShare(stroke, aggression, guard));
  // A slog only a shade late at a straight ball is through him now and then as well, if less often than a late one.
  constexpr float kShadeLateShare = 0.25f;
  bool isBeatenLate = false;
  if (isAtTheStumps && timing == ShotTiming::LATE) {
    isBeatenLate = IsChance(LateMissShare(stroke, aggression));
  } else if (isAtTheStumps && timing == ShotTiming::LATE_BUT_GOOD && stroke == StrokeKind::Loft) {
    // With a LateMissShare of 0.4, a slog that is LATE_BUT_GOOD misses one time in ten.
    isBeatenLate = IsChance(kShadeLateShare * LateMissShare(stroke, aggression));
  }
  return isBeatenLate ? ShotTiming::MISS : timing;
}

SwipeDirection AIController::PickDirection() {
  using enum SwipeDirection;
  // A copy of its own, so the removals below leave the mechanics' list alone.
  std::vector<SwipeDirection> shots = Mechanics().GetCurrentPlayableShotList();
  // Never the last of a list: that is a shot for people only.
  if (shots.size() > 1) shots.pop_back();
  // Out of his reach he leaves the ball, and never goes down the pitch to it.
  stroke = StrokeKind::Block;
  if (shots.empty()) return Up;

  const StrokeOdds odds = OddsFor(aggression);
  // A ball off the stumps gives a grounded shot a second chance to become a loft. The mechanics
  // hold the shot type too, so both are changed together.
  if (shotType != ShotType::LOFT && !Mechanics().IsBallOnTheStumps() && IsChance(odds.looseBall)) {
    shotType = Mechanics().selectedShotType = ShotType::LOFT;
  }
  const bool isLofted = shotType == ShotType::LOFT;
  const bool mayBlock = std::ranges::find(shots, Up) != shots.end();
  // Only grounded shots get here, so the share is scaled up to make up for the lofted ones: with
  // loft 0.2 and block 0.4 he blocks half of the remaining 0.8, which is 0.4 of all.
  if (!isLofted && mayBlock && IsChance(odds.block / (1 - odds.loft))) return Up;
  // Holding back for his wicket, he defends the straight ball; a tail-ender the more.
  if (!isLofted && mayBlock && Mechanics().IsBallOnTheStumps() && IsChance(StraightBlockChance(caution, guard))) {
    return Up;
  }
  // He goes down the pitch to a spinner only to hit him over the top.
  const bool mayAdvance = isLofted || !Players().bowler || !Players().bowler->IsSpinner();
  // Blocking has been decided above, so Up must not come up again in the even draw below.
  std::erase_if(shots, [&](SwipeDirection shot) { return shot == Up || (shot == Down && !mayAdvance); });
  if (shots.empty()) return Up;
  // Set only now, so that each return of Up above leaves the stroke as Block for PickTiming.
  stroke = isLofted ? StrokeKind::Loft : StrokeKind::Ground;
  return shots[random::Int(0, Count(shots))];
}

}  // namespace taviq
