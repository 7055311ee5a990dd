/*
 * Watches the carousel's selection after the frame's movement and signals when it changes.
 */
#include "framework/widgets/scroll_controller.h"

#include <utility>

#include "framework/widgets/circular_scroll.h"

namespace taviq {

void ScrollController::OnAfterMovement() {
  CircularScroll* carousel = Object().Get<CircularScroll>();
  if (!carousel || !carousel->GetSelectedItem()) return;
  if (!std::exchange(announcedItems, true)) itemsReady.Emit(*carousel);

  // Read again because a handler of itemsReady may have rebuilt or emptied the carousel.
  CircularItem* selected = carousel->GetSelectedItem();
  if (!selected || selected == reported) return;
  // Set before the signal goes out, so the same selection is not announced again next time.
  reported = selected;
  for (const CircularItem* item : carousel->items) {
    if (item) SetActive(item->Object().Find("HighLight"), item == selected);
  }
  highlighted.Emit(*selected);
}

}  // namespace taviq
