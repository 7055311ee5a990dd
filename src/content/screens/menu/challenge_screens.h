#pragma once

#include "content/theme/node.h"

namespace taviq::content {

Node ChallengeListLayout();
Node ChallengeDetailLayout();
Node DominatorLayout();

/// The pictures of a batting and of a bowling challenge, of which the game shows one. They fill the room they are
/// given.
Node ChallengeKindPicture();

}  // namespace taviq::content
