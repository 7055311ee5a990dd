#pragma once

#include "match/commentary/comment_type.h"

// A word from the match's commentator. Outside a match these do nothing.
namespace taviq {

void Comment(CommentType type, bool interrupt = false);
/// One of the `maxVal` - 1 variants that begin at `type`.
void CommentVariant(CommentType type, int maxVal, bool interrupt = false);

}  // namespace taviq
