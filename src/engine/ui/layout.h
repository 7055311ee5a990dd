#pragma once

#include "engine/ui/widget.h"

namespace taviq::ui {

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;
};

/// Places the active children of its object, in their order, and sizes them by their `Sizing` rules.
class Layout final : public Widget {
 public:
  enum class Flow { Row, Column, Grid };

  explicit Layout(Flow flow = Flow::Row) : flow(flow) {}

  Flow flow;
  float gap = 0;
  Insets padding;
  Vec2 align{0.5f};  ///< Where children that leave room gather: (0, 1) is the top left.
  int columns = 1;   ///< Of a grid, all of one width.
};

}  // namespace taviq::ui
