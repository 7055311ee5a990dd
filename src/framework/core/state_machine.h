#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace taviq {

/// Each owner of a StateMachine numbers its states with an enumeration of its own.
using StateId = std::uint32_t;

/// It is `Tracked`, so a state can listen to events itself.
class FSMState : public Tracked {
 public:
  template <class Id>
  explicit FSMState(Id id) : stateID(static_cast<StateId>(id)) {}

  virtual void DoBeforeEntering() {}
  virtual void UpdateState() = 0;
  virtual void DoBeforeLeaving() {}
  virtual void ProcessInput(int /*inputData*/) {}
  /// The owner calls this when an animation of the state's actor has finished.
  virtual void AnimCompleteEvents() {}

  const StateId stateID;
};

class StateMachine {
 public:
  /// The first state added becomes current without its entry hook. A null state or a repeated id is logged and dropped.
  void AddState(std::unique_ptr<FSMState> state);
  template <class State, class... Args>
  void AddState(Args&&... args) {
    AddState(std::make_unique<State>(std::forward<Args>(args)...));
  }

  /// Leaves the current state and enters that one, even when they are the same. An id that no state has changes only
  /// what StateID() reports.
  template <class Id>
  void ChangeState(Id id) {
    Enter(static_cast<StateId>(id));
  }
  void Update();
  void ProcessInput(int inputData);

  template <class Id>
  FSMState* GetState(Id id) const {
    return Find(static_cast<StateId>(id));
  }
  FSMState* CurrentState() const { return currentState; }
  /// The id last asked for, as in `machine.StateID<CameraStates>()`.
  template <class Id = StateId>
  Id StateID() const {
    return static_cast<Id>(currentStateID);
  }
  /// 0 before the first change.
  template <class Id = StateId>
  Id PreviousState() const {
    return static_cast<Id>(prevState ? prevState->stateID : 0);
  }

 private:
  FSMState* Find(StateId id) const;
  void Enter(StateId id);

  std::vector<std::unique_ptr<FSMState>> states;
  FSMState* currentState = nullptr;
  FSMState* prevState = nullptr;
  StateId currentStateID = 0;
};

}  // namespace taviq
