#pragma once

#include "framework/core/state_machine.h"
#include "match/in_game_state_type.h"

namespace taviq {

class BallData;
class CameraManager;
class GameCamera;
class GameMechanics;
class InGameManager;
class PlayerManagement;
class SessionManager;

/// A state of the match. Those that show something for a while count it on `timer`.
class MatchState : public FSMState {
 public:
  MatchState(InGameStateType id, InGameManager& match) : FSMState(id), match(match) {}

  void UpdateState() override {}
  /// The skip button was pressed.
  virtual void Skip() {}

 protected:
  /// Adds this frame to `timer`, and tells whether that is now past `seconds`.
  bool TimerPasses(float seconds);

  static SessionManager& Sessions();
  static PlayerManagement& Players();
  static GameMechanics& Mechanics();
  static CameraManager& Cameras();
  static GameCamera& CurrentCamera();
  /// The record of the ball just bowled; an empty one after an innings that was played out.
  static const BallData& LastBall();
  static void ShowHelp(const char* text, bool isTapToContinue);

  InGameManager& match;
  float timer = 0;
};

}  // namespace taviq
