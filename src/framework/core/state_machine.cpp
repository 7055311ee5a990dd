/*
 * Owns the states and forwards updates and input to the current one. A change looks the new state
 * up by id, then runs the leaving hook, switches the pointers and runs the entry hook.
 */
#include "framework/core/state_machine.h"

#include "engine/core/log.h"

namespace taviq {

void StateMachine::AddState(std::unique_ptr<FSMState> state) {
  if (!state) {
    log::Error("Trying to add NULL state");
    return;
  }
  if (Find(state->stateID)) {
    log::Error("State already exists in the list and you are trying to add again");
    return;
  }
  if (states.empty()) {
    currentState = state.get();
    currentStateID = state->stateID;
  }
  states.push_back(std::move(state));
}

void StateMachine::Update() {
  if (currentState) currentState->UpdateState();
}

void StateMachine::ProcessInput(int inputData) {
  if (currentState) currentState->ProcessInput(inputData);
}

FSMState* StateMachine::Find(StateId id) const {
  for (const auto& state : states) {
    if (state->stateID == id) return state.get();
  }
  return nullptr;
}

void StateMachine::Enter(StateId id) {
  currentStateID = id;
  FSMState* next = Find(id);
  if (!next) return;
  // Finding a state means that one was added, and the first one added set currentState, so it is
  // not null here.
  currentState->DoBeforeLeaving();
  prevState = currentState;
  currentState = next;
  // Runs last, so the hook already sees the new current and previous states.
  currentState->DoBeforeEntering();
}

}  // namespace taviq
