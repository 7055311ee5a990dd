/*
 * Moves one batsman between the creases and counts his completed runs. Entering the state starts
 * the first run, and each frame then brings him closer until he arrives, when a further run is
 * offered to the user or considered by the computer. Later runs and cancellations reach him as
 * events, which both batsmen hear, so the two stay in step without calling each other. The count
 * is handed to the game mechanics when he leaves the state.
 */
#include "players/states/batsman_running.h"

#include "delivery/ball/ball_movement.h"
#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "hud/hud.h"
#include "hud/score/match_stats_dialouge.h"
#include "match/camera/camera_manager.h"
#include "match/scene_data.h"
#include "match/score_manager.h"
#include "multiplayer/match_maker.h"
#include "players/ai/running.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/surroundings.h"

namespace taviq {
namespace {

using namespace surroundings;
using enum PlayerPosition;

// Metres from the end of a run.
constexpr float kDragBatFrom = 4;
constexpr float kHomeFrom = 1.5f;
constexpr float kArrivedFrom = 0.2f;
/// Metres past the middle of the pitch, after which there is no turning back.
constexpr float kPointOfNoReturn = 0.15f;

// Anything but the two runner positions counts as the striker's end, including the plain `Batting`
// of a striker who has not run yet.
bool IsAtStrikersEnd(PlayerPosition position) { return position != RunnerLeft && position != RunnerRight; }

void ShowRunnersInset(bool isShown) {
  if (CameraManager* cameras = CameraManager::Instance())
    cameras->EnableAdditionalCamera(CameraID::RunningOrtho, isShown);
}

}  // namespace

// Half the distance between the creases is needed before the first update, which uses it to close
// the run button.
void BatsmanRunning::DoBeforeEntering() {
  startPos = Figure().Position();
  halfPitchDis = Distance(Ground().GetBattingSidePos(PlayerSide::Left), Ground().GetRunnerPos(PlayerSide::Left)) / 2;
  StartNewRun();
  ShowRunnersInset(true);
  events::AddListener(this, &BatsmanRunning::OnRunButtonClicked);
}

void BatsmanRunning::UpdateState() {
  if (MatchStatsDialouge* matchInfo = MatchStatsDialouge::Instance()) matchInfo->ShowRandomMatchInfo(false);
  if (isReached) return;
  const float metresLeft = GetPlayerDistFromStumpes();
  // With creases 18 m apart the button goes at 8.85 m left. Once he counts as Reached he no longer
  // hides it, so a button offered by his partner's earlier arrival stays up.
  if (!player.IsAIPlayer() && player.runState != RunState::Reached && metresLeft <= halfPitchDis - kPointOfNoReturn) {
    Hud().EnableRunButton(false);
  }
  if (metresLeft > kArrivedFrom) return Run(metresLeft);
  Arrive();
  OfferNextRun();
}

void BatsmanRunning::DoBeforeLeaving() {
  ShowRunnersInset(false);
  Animation().SetRun(false);
  events::RemoveListener(this, &BatsmanRunning::OnRunButtonClicked);
  // After a boundary the ball's runs are left as they are. A catch wipes out whatever was run.
  // This must come before the count is reset below.
  if (!Ball().isOutOfBoundary) {
    Mechanics().runsScoredForTheBall = Mechanics().wicketType == WicketType::Caught ? 0 : runsScored;
  }
  player.runState = RunState::None;
  runsScored = 0;
}

float BatsmanRunning::GetPlayerDistFromStumpes() const { return Distance(Figure().Position(), destPos); }

void BatsmanRunning::OnRunButtonClicked(const RunButtonClickedEvent& event) {
  if (event.isRunCancel) return CancelRun();
  // His partner, who was home a step earlier, has called: he must turn too, or they end up at the same end.
  if (!isReached && GetPlayerDistFromStumpes() < kHomeFrom) Arrive();
  // Starts from playerPosition, which Arrive has just updated if he was nearly home. Pressed in
  // mid-run, it heads for the same crease again, and it also takes back a cancellation.
  StartNewRun();
}

// He keeps to his side of the pitch from run to run. Only the first run from `Batting` takes its
// side from the bowler's, so a bowler on the right sends him to RunnerRight.
void BatsmanRunning::StartNewRun() {
  const PlayerPosition from = player.playerPosition;
  const bool isOnRight = from == BattingRight || from == RunnerRight ||
                         (from == Batting && Players().bowler->bowlerCurrentSide == PlayerSide::Right);
  const PlayerSide lane = isOnRight ? PlayerSide::Right : PlayerSide::Left;
  isCancelled = false;
  if (IsAtStrikersEnd(from)) {
    Head(Ground().GetRunnerPos(lane), isOnRight ? RunnerRight : RunnerLeft);
  } else {
    Head(Ground().GetBattingSidePos(lane), isOnRight ? BattingRight : BattingLeft);
  }
}

// Turning back makes his old position the target. A batsman already home stays there, and the next
// run clears the flag.
void BatsmanRunning::CancelRun() {
  isCancelled = true;
  if (!isReached) Head(startPos, player.playerPosition);
}

void BatsmanRunning::Head(Vec3 crease, PlayerPosition position) {
  destPos = crease;
  targetPos = position;
  isReached = false;
  Animation().SetRun(true);
  Animation().SetBatDragging(false);
  // Set again on every change of direction, so after a cancellation it names the batsman who is
  // now coming back to the striker's end.
  if (IsAtStrikersEnd(position)) Mechanics().batsmanIDRunnigToWickets = player.playerId;
}

void BatsmanRunning::Run(float metresLeft) {
  const ProjectConfiguration& settings = Game().projectSettings;
  const Vec3 position = Figure().Position();
  if (metresLeft < kDragBatFrom) Animation().SetBatDragging(true);
  Figure().SetRotation(
      Slerp(Figure().Rotation(), LookRotation(destPos - position), settings.batsmanTurningSpeed * time::Delta()));
  Figure().SetPosition(MoveTowards(position, destPos, settings.batsmanRunningSpeed * time::Delta()));
  // He counts as home from 1.5 m out, though he runs on until 0.2 m.
  player.runState = metresLeft < kHomeFrom ? RunState::Reached : RunState::Running;
}

void BatsmanRunning::Arrive() {
  isReached = true;
  Animation().SetRun(false);
  player.runState = RunState::Reached;
  Mechanics().timeWhenPlayerReachedStumps = time::Now();
  // A cancelled run ends here, before the position changes or a run is counted.
  if (isCancelled) return;
  // The crease just reached becomes the one to return to if the next run is cancelled.
  startPos = destPos;
  player.playerPosition = targetPos;
  if (Mechanics().wicketType == WicketType::None) ++runsScored;
}

void BatsmanRunning::OfferNextRun() {
  if (Players().batsman->IsAIPlayer() || (IsBowlingOnline() && MatchMaker::Instance()->IsBot())) {
    StartAIRun();
  } else if (!IsBowlingOnline() && Players().enableRunButton && Mechanics().wicketType == WicketType::None &&
             !IsInTutorial()) {
    Hud().EnableRunButton(true);
  }
}

// The call goes out as the event of the run button, so both batsmen's listeners start together.
// After one completed run it asks about run 2, over the full distance between the creases.
void BatsmanRunning::StartAIRun() {
  // The striker calls, once for both of them.
  if (&player != Players().batsman.Get()) return;
  if (IsComputerRunOn(runsScored + 1, 2 * halfPitchDis)) events::Queue(RunButtonClickedEvent{false});
}

}  // namespace taviq
