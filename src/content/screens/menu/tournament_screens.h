#pragma once

#include "content/theme/node.h"

namespace taviq::content {

Node TournamentLayout();
/// In the stadium it has a way on to the next match.
Node PointsTableLayout(bool isMainMenu);

/// In mixed case, since only their capitals part the words of some names.
Node TeamLabel(std::string name, float size);
/// The gold frame that marks the player's own side, over its parent. It starts hidden.
Node OwnMark(std::string name, float radius);
/// The chosen competition's trophy and name, for the corner of a title bar.
Node CupBadge();

}  // namespace taviq::content
