#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Dresses the outfield and the strip below its object for the surface that was drawn for this match.
class PitchSelection : public Component {
 protected:
  void OnCreate() override;
};

}  // namespace taviq
