#pragma once

#include "content/theme/node.h"

namespace taviq::content {

/// The main menu's page of the wicket-keeping game, "KeepingPanel": the best score and "KeepingPlay".
Node KeepingPanelLayout();

}  // namespace taviq::content
