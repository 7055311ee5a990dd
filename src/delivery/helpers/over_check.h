#pragma once

#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

namespace ui {
class Text;
}

/// Says which match length an item of an overs carousel stands for.
class OverCheck : public Component {
 public:
  Overs overs = Overs::Thirty;
  Ref<ui::Text> oversText;
};

}  // namespace taviq
