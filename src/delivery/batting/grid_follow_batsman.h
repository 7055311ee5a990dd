#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Keeps the batting grid beside the striker, on his off side.
class GridFollowBatsman : public Component {
 public:
  void SetGridOffset();

  Vec3 offset{0};

 protected:
  void OnAfterMovement() override;
};

}  // namespace taviq
