#pragma once

#include <string>
#include <string_view>

#include "content/theme/node.h"

// What several pages of the menu have in common.
namespace taviq::content {

/// The player's coins, kept up to date; for the corner of a title bar.
Node CoinCounter();

/// The resource path of a picture of the ground that has this scene name.
std::string VenuePicture(std::string_view scene);

/// Two flags, `height` high, over the names of their sides, with "VS" between them. Give it a `TeamsBanner`.
Node MatchUp(float height);

/// A lit stage of this colour, on which an item or a player is shown off. It fills the room it is given.
Node Showcase(Color light, Nodes exhibits);

/// A dialog that says so, with a button named `ok`.
Node NotEnoughCoins(std::string name, std::string ok);

/// Holds templates, which the game copies; it is never shown.
Node Templates(Nodes templates);

}  // namespace taviq::content
