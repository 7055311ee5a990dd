#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace taviq {

class BikesMenu;

/// The lock of one bike of the drag-race menu, on its carousel item "bike_1" to "bike_5". Locks are kept in the
/// stored setting "B@UnLocked".
class BikeLock : public Component {
 public:
  bool IsUnlocked() const { return _isUnlocked; }
  /// Shows the item's "Lock" while it is locked.
  void SetUnlocked(bool unlocked);
  void GetUnlockStatus();
  /// Unlocks it for good.
  void Unlock();
  void GetBikeStats();
  void GetIndex();

  int _index = -1;  ///< 0 to 4.
  int price = 0;    ///< Coins.
  Vec3 bikeStats{0};

 private:
  void OnStart() override;

  bool _isUnlocked = false;
  Ref<SceneObject> _lockObj;
  Ref<BikesMenu> _bikesMenu;
};

}  // namespace taviq
