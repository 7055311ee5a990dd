#pragma once

#include <string>

#include "content/theme/node.h"

// The endless carousel on which teams, overs and store items are picked:
//
//   WithArrows("Overs", Picker("OversPicker", {PickerItem("Three", 160, 120, {Title("OversTxt", "3")}), ...}))
namespace taviq::content {

/// A `CircularScroll` with a `ScrollController`. It fills the room it is given. Its items are given here, or else as
/// the scroll's `itemPrefabs`; there must be enough to overfill it.
Node Picker(std::string name, Nodes items = {}, bool vertical = false);

/// A card that holds a column. Its child "HighLight" frames it in gold while it is in the middle.
Node PickerItem(std::string name, float width, float height, Nodes children);

/// A row of a horizontal picker between two buttons, `name` + "Prev" and `name` + "Next", that step it.
Node WithArrows(const std::string& name, Node picker);

}  // namespace taviq::content
