#pragma once

#include "content/theme/node.h"

namespace taviq::content {

Node CustomTeamLayout();

/// A dialog in which a side is put in order, once its `BatsmanSelectList` is told which. It hides itself when done.
Node BattingOrderLayout();

}  // namespace taviq::content
