#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// The volume in front of the keeper's gloves. A fake ball that enters it sends the real one; a real ball ends there.
class KeeperTrigger : public Component {
 private:
  void OnTrigger(Collider& other) override;
};

}  // namespace taviq
