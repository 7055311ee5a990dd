#pragma once

#include "framework/core/state_machine.h"
#include "players/player_action.h"

namespace taviq {

class MyPlayer;
class PlayerAnimation;
class SceneObject;

/// One thing that a cricketer can be doing. As it stands it is a state in which he only waits.
class PlayerState : public FSMState {
 public:
  PlayerState(MyPlayer& player, PlayerAction action) : FSMState(action), player(player) {}
  void UpdateState() override {}

 protected:
  SceneObject& Figure() const;
  PlayerAnimation& Animation() const;
  /// Sets his animator's "PlayerState", whatever state he is in.
  void Show(PlayerAction action) const;

  MyPlayer& player;
};

/// Each adds a family of states. The regular way through them:
///   bowler   BowlingIdle, DirectionSelection, MarkerPlacement, BowlingMeter, Bowling (or BowlingIdle, BowlingMachine)
///   striker  BattingIdle, BatsmanMovement, ReadyToBat, Batting, BatsmanRunning
///   fielder  FieldingIdle, FieldingRun, FielderWaitForBall, FieldingCatch, FieldingThrow or FielderGratification
///   keeper   KeepingIdle, KeepingCatch; after a shot BatsmanSideKeeping and WicketStumping, as does the bowler
void AddBowlerStates(StateMachine& machine, MyPlayer& player);
void AddBatsmanStates(StateMachine& machine, MyPlayer& player);
void AddFielderStates(StateMachine& machine, MyPlayer& player);
void AddKeeperStates(StateMachine& machine, MyPlayer& player);

/// Starts play with the first two batsmen and the first bowler who are available.
void SetDefaultPlayers();

}  // namespace taviq
