#pragma once

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace taviq {

class CircularItem;
class CircularScroll;

/// Tells the screen that owns the carousel beside it what is selected, and shows "HighLight" on that item alone.
class ScrollController : public Component {
 public:
  /// Once, as soon as the carousel has items.
  Signal<CircularScroll&> itemsReady;
  /// When another item comes to the middle, and again whenever the carousel is shown.
  Signal<CircularItem&> highlighted;

  void OnEnable() override { reported = nullptr; }
  void OnAfterMovement() override;

 private:
  Ref<CircularItem> reported;
  bool announcedItems = false;
};

/// A gate that the screen beside it reads before it handles a click.
class ScrollCheck : public Component {
 public:
  bool butonPressDisabled = false;

  void OnEnable() override { butonPressDisabled = false; }
};

}  // namespace taviq
