/*
 * Filters incoming messages by name and number, and passes a match on to GameMechanics, which
 * plays the sound.
 */
#include "match/commentary/bm_sound.h"

#include "delivery/game_mechanics.h"

namespace taviq {

void BmSound::OnMessage(const Message& message) {
  if (message.name != "PlayBowlingMachineAudio" || message.number != 1) return;
  GameMechanics::Instance()->PlayAudio(AudioStates::BowlingMachineSound);
}

}  // namespace taviq
