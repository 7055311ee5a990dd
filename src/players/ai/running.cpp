#include "players/ai/running.h"

#include <algorithm>

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "delivery/rules/flight.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "match/session_manager.h"
#include "players/ai/batting_intent.h"
#include "players/ai/skills.h"
#include "players/fielding/interception.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;
using BallState = BallMovement::BallState;

namespace {

/// Seconds that a batsman allows from the take to the throw's leaving the hand, while the ball is still to be taken.
constexpr float kGatherToRelease = 0.4f;
/// Seconds from the take to the throw's leaving his hand, as the throwing clip has it. Once the ball is in the hand, a
/// batsman cannot tell how far into the action the man is, and reckons on half of it still to come.
constexpr float kTakeToRelease = 0.7f;
/// Metres behind the stumps at which the keeper or the bowler waits for a throw.
constexpr float kWaitsBehindTheStumps = 1;
/// Metres from his crease at which a batsman counts as home.
constexpr float kHomeFrom = 1.5f;

float MetresToNearerWicket(Vec3 from) {
  const SceneData& ground = Ground();
  return std::min(FlatDistance(from, ground.battingStumpsPos), FlatDistance(from, ground.bowlingStumpsPos));
}

/// Seconds of the chase after the take: the release and the throw to the nearer wicket, which may hit it direct.
float SecondsToReturn(Vec3 from) {
  const ScoreManager& rings = *ScoreManager::Instance();
  const float metres = MetresToNearerWicket(from);
  return kGatherToRelease + metres / flight::ThrowSpeed(metres, rings.doubleRadius, rings.trippleRadius);
}

/// Seconds that a throw from `from` flies to the man waiting at the nearer wicket, at the speed of a throw that long.
float SecondsOfThrow(Vec3 from) {
  const ScoreManager& rings = *ScoreManager::Instance();
  const float metres = MetresToNearerWicket(from) + kWaitsBehindTheStumps;
  return metres / flight::ThrowSpeed(metres, rings.doubleRadius, rings.trippleRadius);
}

/// Seconds that a throw in the air still has to fly: its pace along the ground is that of its release.
float SecondsOfThrowLeft(const BallMovement& ball) {
  const float pace = Length(WithY(ball.velocityVector, 0));
  return pace > 0 ? MetresToNearerWicket(ball.Object().Position()) / pace : 0;
}

bool HasInHand(const MyPlayer& fielder) {
  const PlayerAction action = fielder.CurrentPlayerAction();
  return action == PlayerAction::PA_FieldingCatch || action == PlayerAction::PA_FieldingThrow;
}

/// Roughly normal, with this standard deviation.
float Misjudgement(float deviation) {
  return deviation * (random::Float(-1, 1) + random::Float(-1, 1) + random::Float(-1, 1));
}

}  // namespace

bool IsRunOn(const ChaseView& chase, float misjudgement) {
  // Seconds to spare for the first run, and more for each after it while the ball is loose: once it is fielded, only
  // the throw is left to misread.
  constexpr float kSpareForFirst = 0.25f, kSpareForMore = 0.15f;
  // Metres: a fielder nearer the ball than this will have it before a second run is half done. A third is called as
  // the batsmen turn for it, by when the fielder has the ball or nearly: only the time of his throw tells.
  constexpr float kFarFromBall = 8;
  if (chase.run > 1 && !chase.isBallDeep) return false;
  if (chase.run == 2 && chase.fielderMetresFromBall < kFarFromBall) return false;
  const float spare = kSpareForFirst + (chase.isFielded ? 0 : kSpareForMore * static_cast<float>(chase.run - 1));
  return chase.secondsUntilBreak + misjudgement - chase.secondsToMakeGround > spare;
}

std::optional<ChaseView> ViewChase(int run, float metres) {
  const PlayerManagement* players = PlayerManagement::Instance();
  const MyPlayer* fielder = players ? players->selectedPlayer.Get() : nullptr;
  if (!fielder || !ScoreManager::Instance() || !SceneData::Instance()) return std::nullopt;
  if (Mechanics().wicketType != WicketType::None) return std::nullopt;
  const BallMovement& ball = Ball();
  const ScoreManager& rings = *ScoreManager::Instance();
  const float ring = IsPendro() ? rings.doubleRadius : rings.singleRadius;
  const Vec3 gathered = fielder->fieldingTargetPos;
  ChaseView chase{
      .run = run,
      .secondsToMakeGround = std::max(0.0f, metres - kHomeFrom) / Game().projectSettings.batsmanRunningSpeed,
      .isBallDeep = FlatDistance(gathered, ScoreManager::kScoringCenter) > ring};
  switch (ball.curBallState) {
    case BallState::BAT_HIT:
    case BallState::KEEPER_MISSED:
    case BallState::DEFLECTED:
      chase.secondsUntilBreak = std::max(0.0f, fielder->timeLeft - ball.totalTimeElapsed) + SecondsToReturn(gathered);
      chase.fielderMetresFromBall = FlatDistance(fielder->Object().Position(), ball.Object().Position());
      return chase;
    case BallState::FIELDER_HANDS:
      // Held by anyone else, it is the keeper's or the bowler's at the stumps.
      if (!HasInHand(*fielder)) return std::nullopt;
      chase.secondsUntilBreak = kTakeToRelease / 2 + SecondsOfThrow(ball.Object().Position());
      chase.isFielded = true;
      return chase;
    case BallState::FIELDER_TO_TARGET:
    case BallState::DIRECT_TROW:
      chase.secondsUntilBreak = SecondsOfThrowLeft(ball);
      chase.isFielded = true;
      return chase;
    default:
      return std::nullopt;
  }
}

bool IsSingleRefused(float strikerGuard, float partnerGuard, bool isLastBallOfTheOver) {
  const float facesAfterTheSingle = isLastBallOfTheOver ? strikerGuard : partnerGuard;
  const float facesWithout = isLastBallOfTheOver ? partnerGuard : strikerGuard;
  return facesAfterTheSingle - facesWithout > kFarmingGuard;
}

namespace {

/// Whether the striker and his partner would rather not change ends on this ball.
bool IsKeepingTheStrike(const MyPlayer& striker) {
  const MyPlayer* partner = Players().runner;
  const SessionManager* session = SessionManager::Instance();
  if (!partner || !session) return false;
  const float caution = striker.BattingCaution();
  // The ball in play is counted once it is dead.
  const bool isLastBall = session->GetNumberOfBallsBowled() % kBallsPerOver == kBallsPerOver - 1;
  return IsSingleRefused(TailGuard(striker.BattingSkill(), caution), TailGuard(partner->BattingSkill(), caution),
                         isLastBall);
}

}  // namespace

bool IsComputerRunOn(int run, float metres, bool isAfterBlock) {
  // Seconds of misjudgement: the best batsman's, and what the worst adds to it.
  constexpr float kBestJudge = 0.15f, kWorstJudgeAdds = 0.45f, kBestRating = 100;
  // Seconds that he thinks he has beyond what he has, when he risks all; and that a test batsman, with time to bat,
  // wants in hand for the first run, as he takes only the safe single.
  constexpr float kMostEagerness = 0.4f, kFirstRunCare = 0.15f;
  const std::optional<ChaseView> chase = ViewChase(run, metres);
  if (!chase) return false;
  const MyPlayer* striker = Players().batsman;
  const float rating = striker ? striker->BattingSkill() : kDefaultRating;
  // A block is run on only when the call is plain, so he misjudges it half as much.
  const float scale = isAfterBlock ? 0.5f : 1.0f;
  const float aggression = striker ? striker->BattingAggression() : 0;
  // Only a ball going deep is worth two, and leaves the strike as it was.
  if (run == 1 && striker && !chase->isBallDeep && IsKeepingTheStrike(*striker)) return false;
  const bool isSafeSingleOnly = run == 1 && IsMode(GameMode::TestMatch);
  const float eagerness = kMostEagerness * aggression - (isSafeSingleOnly ? kFirstRunCare : 0);
  return IsRunOn(*chase,
                 scale * Misjudgement(kBestJudge + kWorstJudgeAdds * (kBestRating - rating) / kBestRating) + eagerness);
}

}  // namespace taviq
