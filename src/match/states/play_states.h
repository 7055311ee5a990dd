#pragma once

#include "match/states/match_state.h"

namespace taviq {

/// Shows the queued screens one after another, then goes back to play.
class IGS_UI : public MatchState {
 public:
  explicit IGS_UI(InGameManager& match) : MatchState(InGameStateType::IGS_UI, match) {}
  void DoBeforeEntering() override;
  void Next();

 private:
  int shown = -1;  ///< Its place in the queue.
};

/// From the moment the players are in place until the ball is dead.
class IGS_GamePlay : public MatchState {
 public:
  explicit IGS_GamePlay(InGameManager& match) : MatchState(InGameStateType::IGS_GamePlay, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;

 private:
  void WalkBatsmenOn(int who);
  void AnnounceNewBatsman(int who);
};

}  // namespace taviq
