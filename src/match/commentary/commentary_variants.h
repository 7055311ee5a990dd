#pragma once

#include <map>

#include "match/commentary/comment_type.h"

namespace taviq {

/// Chooses among the recordings of a line: the frequent lines take turns, the others are drawn.
class CommentaryVariants {
 public:
  /// Where the rotations that run on from match to match stand, as `CommentType` values.
  struct Carried {
    int& intro;
    int& hitSix;
  };

  /// `maxVal` is one more than the number of variants; `percent` is a draw from 0 to 99.
  CommentType Choose(CommentType type, int maxVal, int percent, Carried carried);

 private:
  std::map<CommentType, int> currentCommentaryIndex;
};

}  // namespace taviq
