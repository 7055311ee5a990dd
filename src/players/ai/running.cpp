#include "players/ai/running.h"

#include <algorithm>

#include "delivery/ball/ball_movement.h"
#include "delivery/rules/flight.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "players/ai/skills.h"
#include "players/fielding/interception.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/surroundings.h"

namespace taviq {

using namespace surroundings;
using BallState = BallMovement::BallState;

namespace {

/// Seconds from the take to the throw's leaving his hand, as the throwing clips have it.
constexpr float kGatherToRelease = 0.4f;
/// Metres from his crease at which a batsman counts as home.
constexpr float kHomeFrom = 1.5f;

/// Seconds of the chase after the take: the release and the throw to the nearer wicket, which may hit it direct.
float SecondsToReturn(Vec3 from) {
  const SceneData& ground = Ground();
  const ScoreManager& rings = *ScoreManager::Instance();
  const float metres =
      std::min(FlatDistance(from, ground.battingStumpsPos), FlatDistance(from, ground.bowlingStumpsPos));
  return kGatherToRelease + metres / flight::ThrowSpeed(metres, rings.doubleRadius, rings.trippleRadius);
}

/// Roughly normal, with this standard deviation.
float Misjudgement(float deviation) {
  return deviation * (random::Float(-1, 1) + random::Float(-1, 1) + random::Float(-1, 1));
}

}  // namespace

bool IsRunOn(const ChaseView& chase, float misjudgement) {
  // Seconds to spare for the first run, and more for each after it.
  constexpr float kSpareForFirst = 0.25f, kSpareForMore = 0.15f;
  // Metres: a fielder nearer the ball than this will have it before a second run is half done. A third is called as
  // the batsmen turn for it, by when the fielder has the ball or nearly: only the time of his throw tells.
  constexpr float kFarFromBall = 8;
  if (chase.run > 1 && !chase.isBallDeep) return false;
  if (chase.run == 2 && chase.fielderMetresFromBall < kFarFromBall) return false;
  const float spare = kSpareForFirst + kSpareForMore * static_cast<float>(chase.run - 1);
  return chase.secondsUntilBreak + misjudgement - chase.secondsToMakeGround > spare;
}

std::optional<ChaseView> ViewChase(int run, float metres) {
  const PlayerManagement* players = PlayerManagement::Instance();
  const MyPlayer* fielder = players ? players->selectedPlayer.Get() : nullptr;
  if (!fielder || !ScoreManager::Instance() || !SceneData::Instance()) return std::nullopt;
  const BallMovement& ball = Ball();
  const BallState state = ball.curBallState;
  if (state != BallState::BAT_HIT && state != BallState::KEEPER_MISSED && state != BallState::DEFLECTED) {
    return std::nullopt;
  }
  const ScoreManager& rings = *ScoreManager::Instance();
  const float ring = IsPendro() ? rings.doubleRadius : rings.singleRadius;
  const Vec3 gathered = fielder->fieldingTargetPos;
  return ChaseView{
      .run = run,
      .secondsToMakeGround = std::max(0.0f, metres - kHomeFrom) / Game().projectSettings.batsmanRunningSpeed,
      .secondsUntilBreak = std::max(0.0f, fielder->timeLeft - ball.totalTimeElapsed) + SecondsToReturn(gathered),
      .isBallDeep = FlatDistance(gathered, ScoreManager::kScoringCenter) > ring,
      .fielderMetresFromBall = FlatDistance(fielder->Object().Position(), ball.Object().Position())};
}

bool IsComputerRunOn(int run, float metres, bool isAfterBlock) {
  // Seconds of misjudgement: the best batsman's, and what the worst adds to it.
  constexpr float kBestJudge = 0.15f, kWorstJudgeAdds = 0.45f, kBestRating = 100;
  // Seconds that he thinks he has beyond what he has, when he risks all.
  constexpr float kMostEagerness = 0.4f;
  const std::optional<ChaseView> chase = ViewChase(run, metres);
  if (!chase) return false;
  const MyPlayer* striker = Players().batsman;
  const float rating = striker ? striker->BattingSkill() : kDefaultRating;
  // A block is run on only when the call is plain, so he misjudges it half as much.
  const float scale = isAfterBlock ? 0.5f : 1.0f;
  const float eagerness = striker ? kMostEagerness * striker->BattingAggression() : 0;
  return IsRunOn(*chase,
                 scale * Misjudgement(kBestJudge + kWorstJudgeAdds * (kBestRating - rating) / kBestRating) + eagerness);
}

}  // namespace taviq
