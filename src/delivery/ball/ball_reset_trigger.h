#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// Stands in for the keeper in the special modes: a ball that passes the bat is dead when it gets here.
class BallResetTrigger : public Component {
 protected:
  void OnTrigger(Collider& other) override;
};

}  // namespace taviq
