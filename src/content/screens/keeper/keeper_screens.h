#pragma once

#include "content/theme/node.h"

namespace taviq::content {

/// The wicket-keeping game's interface: the switcher `MiniGameUI` with the HUD "KeeperHUD", the result "GameComplete",
/// "PauseUI", the briefing "ComicPanel", and the question "ExitPopUp_e" that can stand over the pause and the result.
Node KeeperScreensLayout();

}  // namespace taviq::content
