#pragma once

#include "content/theme/node.h"

namespace taviq::content {

/// The two team carousels, of the beach mode or of exhibitions and test matches.
Node TeamSelectionLayout(bool isBeach);
/// The ground and then the overs, with the kind of a test match asked first.
Node MatchSetUpLayout();
Node TournamentOversLayout();

}  // namespace taviq::content
