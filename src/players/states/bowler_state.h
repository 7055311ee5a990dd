#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "framework/enums.h"
#include "players/states/player_state.h"

namespace taviq {

class BowlingMarker;
class GameCamera;

/// What the bowler's states share.
class BowlerState : public PlayerState {
 public:
  using PlayerState::PlayerState;

 protected:
  /// A press on the field, and not on a button.
  static bool IsTap();
  static bool IsPaused();
  static void ShowHelp(std::string_view text, bool isTapToContinue = false);
  static GameCamera* CameraOnAir();
  static void StartCamera();
  static BowlingMarker& Marker();

  void EnableMarker() const;
  Vec3 PickMarker(BallLength length = BallLength::NONE, BallDirection line = BallDirection::NONE) const;
  /// Every bowler has one of two actions.
  void ChooseAction() const;
};

// The three stretches of a bowler's turn, which `AddBowlerStates` puts together.
void AddBowlerIdleState(StateMachine& machine, MyPlayer& player);
void AddBowlerAimingStates(StateMachine& machine, MyPlayer& player);
void AddBowlerDeliveryStates(StateMachine& machine, MyPlayer& player);

}  // namespace taviq
