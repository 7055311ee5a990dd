/*
 * Builds the scorecard text of a dismissal, testing a catch first, then lbw, then a run-out, and
 * leaving the text empty for the rest.
 */
#include "framework/events/game_events.h"

#include "data/data_manager.h"

namespace taviq {

std::string TookWicketEvent::Description() const {
  const auto name = [](int id) { return DataManager::Instance()->GetPlayerName(id); };
  if (caughtByID != -1 && caughtByID == bowlerID) return "c b" + name(bowlerID);
  if (caughtByID != -1) return "c " + name(caughtByID) + " b " + name(bowlerID);
  if (isLbw) return "lbw b " + name(bowlerID);
  return isRunOut ? "run out" : "";
}

}  // namespace taviq
