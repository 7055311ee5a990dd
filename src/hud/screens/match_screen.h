#pragma once

#include "framework/ui/ui_screen.h"

namespace taviq {

/// A screen of a match. It may be shown while time stands still, and has no screen behind it to go back to: unless it
/// sets another `onEscape`, the back key asks whether to leave the match.
class MatchScreen : public UIScreen {
 protected:
  explicit MatchScreen(UIScreenID id);
};

}  // namespace taviq
