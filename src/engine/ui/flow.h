#pragma once

#include <vector>

#include "engine/ui/layout.h"

// The arithmetic of layouts. Widths are decided first, because the height of wrapped text depends on them.
namespace taviq::ui {

/// The room that a rectangle asks for, by its sizing rule and its content.
float NaturalWidth(const Rect& rect);
float NaturalHeight(const Rect& rect, float width);

struct Slot {
  Rect* rect;
  Bounds bounds;
};

/// Where a layout's children go within `area`.
std::vector<Slot> FlowSlots(const Layout& layout, const Bounds& area);

}  // namespace taviq::ui
