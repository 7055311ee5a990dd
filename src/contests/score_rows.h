#pragma once

#include <vector>

#include "contests/score_replies.h"

namespace taviq {

class Component;
class SceneObject;

using ScoreRows = std::vector<ScoreListEntry>;

/// Writes rows "user0" to "user<count - 1>" below the screen, each with the texts "Item0" (name), "Item1" (score) and
/// "RANK", from the list's entries in order; a missing row is skipped and a row without an entry, or every row when
/// clearing, is emptied. The player's own rows, by the contest user name, stand out. Tells whether one did.
bool FillScoreRows(const Component& screen, const ScoreRows& list, bool clear, int count);
/// One row; none empties it. A negative rank reads "NA", a negative score nothing.
void WriteScoreRow(SceneObject* row, const ScoreListEntry* entry, bool isPlayer);

}  // namespace taviq
