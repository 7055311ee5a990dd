#pragma once

#include "engine/core/math.h"
#include "framework/enums.h"
#include "players/states/player_state.h"

namespace taviq {

struct RunButtonClickedEvent;

/// Running between the wickets, from the first run of a ball until the ball is dead. Each batsman has his own and
/// counts his own runs; every press of the run button starts or cancels a run for both.
class BatsmanRunning : public PlayerState {
 public:
  explicit BatsmanRunning(MyPlayer& player) : PlayerState(player, PlayerAction::PA_BatsmanRunning) {}

  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;

  /// Metres to the crease that he is running to.
  float GetPlayerDistFromStumpes() const;

 private:
  void OnRunButtonClicked(const RunButtonClickedEvent& event);
  void StartNewRun();
  void CancelRun();
  void Head(Vec3 crease, PlayerPosition position);
  void Run(float metresLeft);
  void Arrive();
  void OfferNextRun();
  void StartAIRun();

  Vec3 startPos{0};
  Vec3 destPos{0};
  PlayerPosition targetPos = PlayerPosition::None;
  float halfPitchDis = 0;
  int runsScored = 0;
  bool isCancelled = false;
  bool isReached = false;
};

}  // namespace taviq
