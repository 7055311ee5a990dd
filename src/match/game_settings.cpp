/*
 * Stores the batting HUD arrangement before queuing its event, so listeners that query it find the
 * new value.
 */
#include "match/game_settings.h"

#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"

namespace taviq {

void GameSettings::SetBattingHUD(BattingHUDArrangement arrangement) {
  if (arrangement == battingHUD) return;
  battingHUD = arrangement;
  events::Queue(BattingHUDChangedEvent{arrangement});
}

}  // namespace taviq
