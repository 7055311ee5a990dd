#pragma once

#include "engine/core/ref.h"
#include "match/states/match_state.h"

// What follows a ball, in this order. Each state either shows something for a while or passes on at once.

namespace taviq {

class MyPlayer;

/// The catcher and a team-mate celebrate.
class IGS_FielderCelebrations : public MatchState {
 public:
  explicit IGS_FielderCelebrations(InGameManager& match)
      : MatchState(InGameStateType::IGS_FielderCelebrations, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;
  void Skip() override;

 private:
  void SetCelebration(bool isOn);
  void FollowHolder();

  Ref<MyPlayer> catcher;
  Ref<MyPlayer> teamMate;
};

/// They dance for the user's boundaries, where there are no replays to show instead.
class IGS_Cheerleaders : public MatchState {
 public:
  explicit IGS_Cheerleaders(InGameManager& match) : MatchState(InGameStateType::IGS_Cheerleaders, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void Skip() override;
};

/// A close stumping is referred, and decided on the big screen. With replays it is entered twice: before and after.
class IGS_ThirdUmpire : public MatchState {
 public:
  explicit IGS_ThirdUmpire(InGameManager& match) : MatchState(InGameStateType::IGS_ThirdUmpire, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void Skip() override;

 private:
  bool IsReferred();
  bool IsReplayDue() const;
  void ShowBigScreen();

  int closeStumpings = 0;
  bool isReplayVisit = false;
  bool isOnBigScreen = false;
};

/// The umpire signals. The ball is counted when he is done, or else by the revive window that opens then.
class IGS_Umpire : public MatchState {
 public:
  explicit IGS_Umpire(InGameManager& match) : MatchState(InGameStateType::IGS_Umpire, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;
  void Skip() override;

 private:
  enum class Count { Ball, Nothing };

  void End(Count count);
  bool IsReviveOnOffer() const;
  void Leave();

  float delay = 0;
  /// Once it has ended. The wait lets the ball's events arrive before the next state looks at the match.
  int framesLeft = 0;
};

/// The user's dismissed batsman walks off.
class IGS_PlayerExit : public MatchState {
 public:
  explicit IGS_PlayerExit(InGameManager& match) : MatchState(InGameStateType::IGS_Player_Exit, match) {}
  void DoBeforeEntering() override;
  void UpdateState() override;
  void DoBeforeLeaving() override;

 private:
  void End();

  Ref<MyPlayer> walker;
};

}  // namespace taviq
