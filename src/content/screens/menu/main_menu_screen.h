#pragma once

#include "content/theme/node.h"

namespace taviq::content {

/// It also puts the star, with his light and camera, into the scene.
Node MainMenuLayout();

/// What an online feature says when there is no network.
Node NotOnlineLayout();

}  // namespace taviq::content
