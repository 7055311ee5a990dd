/*
 * Reaches through the player for his scene object and animation, so a state stores neither itself.
 */
#include "players/states/player_state.h"

#include "players/my_player.h"

namespace taviq {

SceneObject& PlayerState::Figure() const { return player.Object(); }

PlayerAnimation& PlayerState::Animation() const { return player.PlayerAnimationSys(); }

void PlayerState::Show(PlayerAction action) const { Animation().SetPlayerState(action); }

}  // namespace taviq
