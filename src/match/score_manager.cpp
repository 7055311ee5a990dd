/*
 * Judges a finished delivery by how far from the scoring centre the ball first landed and ended.
 * BroadCastScoreEvent turns that into runs, announces them by event and stores them in
 * GameMechanics, then hands a four or six on to its own celebration. In special modes the reward
 * is time on the clock rather than particles and an announced distance, and the shorter distances
 * count as runs as well.
 */
#include "match/score_manager.h"

#include <fmt/format.h>

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene_object.h"
#include "framework/effects/particle_manager.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

/// m/s at the rope above which a four cracks the screen.
constexpr float kGlassBreakingSpeed = 18;
// Seconds added to the clock.
constexpr float kSixBonus = 1;
constexpr float kDominatorSixBonus = 4;
constexpr float kDominatorFourBonus = 2;

Ref<ScoreManager> instance;

bool IsUserBatting() { return !PlayerManagement::Instance()->batsman->IsAIPlayer(); }

}  // namespace

ScoreManager* ScoreManager::Instance() { return instance; }

void ScoreManager::OnCreate() {
  instance = this;
  // The object is moved to the constant that the distances are measured from, so whoever uses
  // scoringCenter sees the same point.
  Object().SetPosition(kScoringCenter);
  scoringCenter = Object();
}

void ScoreManager::BroadCastScoreEvent(Vec3 ballPos, Vec3 firstGroundedPos) {
  // The component is itself a ScoringRings, so the radii set on it are the ones that apply.
  const int runs = RunsByDistance(*this, Distance(ballPos, kScoringCenter), Distance(firstGroundedPos, kScoringCenter));
  const bool isBoundary = runs >= 4;
  // Outside the special modes 1 to 3 runs by distance are dropped here, leaving
  // runsScoredForTheBall untouched; a ball that ends 60 m out counts as 3 only in a special mode.
  if (runs == 0 || (!isBoundary && !IsSpecialMode())) return;

  events::Queue(ScoredRunEvent{runs});
  GameMechanics::Instance()->runsScoredForTheBall = runs;
  if (!isBoundary) return;
  // A boundary leaves nothing to run for; the tutorial keeps its button as it is.
  if (!GameManager::Instance()->isTutorialActive) Tell(&HUD::EnableRunButton, false);
  if (runs == 6) {
    ScoreSix(ballPos);
  } else {
    ScoreFour(ballPos);
  }
}

void ScoreManager::ScoreSix(Vec3 ballPos) {
  // Special modes stop here, so the sixes of the over are not counted and no distance is shown. A
  // six adds 4 seconds in Dominator and 1 in the others.
  if (IsSpecialMode())
    return Tell(&InGameManager::AddTime, IsMode(GameMode::Dominator) ? kDominatorSixBonus : kSixBonus);
  ++InGameManager::Instance()->numSixesInThisOver;
  Tell(&ParticleManager::PlayParticles, ParticleManager::ParticleType::SIX, ballPos, 0.f);
  ShowSixDistance();
}

void ScoreManager::ScoreFour(Vec3 ballPos) {
  GameMechanics& mechanics = *GameMechanics::Instance();
  if (IsUserBatting()) {
    mechanics.PlayAudio(7, 0.5f);
  } else {
    mechanics.PlayAudio(8, 1);
  }
  // Of the special modes only Dominator pays for a four. The sound above has already played in
  // every mode.
  if (IsMode(GameMode::Dominator)) Tell(&InGameManager::AddTime, kDominatorFourBonus);
  if (IsSpecialMode()) return;
  // The speed is the ball's velocity at this moment, not the one it had off the bat. The glass
  // cracks only when the bowler is an AI player.
  const bool isStruckHard = Length(mechanics.ballMovementScriptObj->velocityVector) > kGlassBreakingSpeed;
  if (isStruckHard && PlayerManagement::Instance()->bowler->IsAIPlayer()) Tell(&HUD::StartGlassBreakEffect);
  Tell(&ParticleManager::PlayParticles, ParticleManager::ParticleType::FOUR, ballPos, 0.f);
}

void ScoreManager::ShowSixDistance() {
  GameMechanics& mechanics = *GameMechanics::Instance();
  // The band comes from where the ball was predicted to land, not from where it ended: a
  // prediction of 200 gives 100 to 124 m. The local draw adds 1 to the longest length because its
  // upper bound is exclusive.
  const MetreBand band =
      SixDistanceBand(Distance(mechanics.ballMovementScriptObj->GetPredictedGroundPos(), kScoringCenter));
  // The two devices of an online match announce the same length, from the shot that both fly.
  mechanics.sixdistance = IsOnlineMatch() ? SixDistanceOfDraw(band, NetworkEventManager::Instance()->SharedBallSeed())
                                          : random::Int(band.shortest, band.longest + 1);
  Tell(&HUD::UpdateTimingText, fmt::format("{} {}", mechanics.sixdistance, Locale::kMeters));
  if (IsOnlineMatch())
    log::Debug("[Match] A six of {} m at ball {}", mechanics.sixdistance,
               NetworkEventManager::Instance()->currentBallIndex);
}

}  // namespace taviq
