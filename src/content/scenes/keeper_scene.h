#pragma once

namespace taviq::content {

/// Registers the wicket-keeping game's scene and its ball.
void RegisterKeeperScene();

}  // namespace taviq::content
