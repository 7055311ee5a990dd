#pragma once

#include "engine/core/ref.h"
#include "match/states/match_state.h"

namespace taviq {

class SceneObject;

/// Sets the match up for its mode, and hands over to the screens that come before play.
class IGS_Initial : public MatchState {
 public:
  explicit IGS_Initial(InGameManager& match) : MatchState(InGameStateType::IGS_Initial, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;

 private:
  void SetUpMatch();
  void SetUpMode();
  void SetUpChallenge();
  void SetUpTestMatch();
  void QueueToss();

  bool isWaiting = false;
};

/// The captains toss on the pitch. Time stands still while the toss screen waits for the user.
class IGS_Toss : public MatchState {
 public:
  explicit IGS_Toss(InGameManager& match) : MatchState(InGameStateType::IGS_Toss, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;

 private:
  enum class TossAnimState { Begin, HeadOrTail, Tossing, WonOrLoose, ShakeHand };

  TossAnimState tossState = TossAnimState::Begin;
  Ref<SceneObject> tossObject;
};

/// The fielding side lines up beyond the rope.
class IGS_StadiumIntro : public MatchState {
 public:
  explicit IGS_StadiumIntro(InGameManager& match) : MatchState(InGameStateType::IGS_Intro, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;
  void Skip() override;
};

/// A card for each of the user's openers, once a match.
class IGS_PlayerIntro : public MatchState {
 public:
  explicit IGS_PlayerIntro(InGameManager& match) : MatchState(InGameStateType::IGS_Player_Intro, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;

 private:
  void ShowCard(int player);
  void End();

  int currentPlayer = 0;
};

/// A hold on the broadcast view, for a scene's own use: the match never enters it.
class IGS_CutScene : public MatchState {
 public:
  explicit IGS_CutScene(InGameManager& match) : MatchState(InGameStateType::IGS_CutScene, match) {}
  void DoBeforeEntering() override;
};

}  // namespace taviq
