#pragma once

namespace taviq {

class ListItem;

// These replace the rows of a list with the innings' figures. A row can be ticked when its player may be chosen, and
// the choice is the user's.

/// Ticks the batsmen at the crease. In the first list of a match a keeper who opens has an all-rounder's icons.
void FillBattingList(ListItem& list, bool isFirstList);
/// Ticks a random one of the bowlers who may bowl the next over.
void FillBowlerChoice(ListItem& list);
void FillBowlingCard(ListItem& list);

}  // namespace taviq
