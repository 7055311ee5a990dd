/*
 * Sizes the cells of a strip, reports drags above the footer and flashes an indicator.
 */
#include "framework/widgets/menu_behaviours.h"

#include "engine/core/ranges.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer.h"
#include "framework/ui/children.h"

namespace taviq {

void GridLayout::OnStart() {
  knownSize = Object().GetOrAdd<ui::Rect>().Size();
  cellCount = Count(Object().GetAllInChildren<ui::Rect>());
  SetCellSize(Vec2(knownSize.y));
}

void GridLayout::OnFrame() {
  const Vec2 size = Object().Get<ui::Rect>()->Size();
  const ui::Layout* layout = Object().Get<ui::Layout>();
  // The exchange records the new size even when there is no layout, so the rest runs just once for
  // each change of size.
  if (std::exchange(knownSize, size) == size || !layout) return;
  const float margins = 2 * (layout->padding.left + layout->padding.right);
  // With a height of 100, left and right padding of 10 each and a count of 3, the margins are 40
  // and the strip has to be wider than 420. Otherwise the cells keep the size they have.
  if (size.x > (size.y + margins) * static_cast<float>(cellCount)) SetCellSize(size);
}

void GridLayout::SetCellSize(Vec2 size) {
  cellSize = size;
  for (SceneObject* cell : Object().Children()) cell->GetOrAdd<ui::Rect>().SetSize(size);
}

void DragFinder::OnStart() {
  Object().GetOrAdd<ui::PointerEvents>().dragged.Connect(this, [this](const ui::PointerEvent& event) {
    constexpr float kFooterPixels = 200;
    // The callback is looked up at each drag, so it can be set or cleared after the start.
    if (event.position.y > kFooterPixels && onMyTeamScrolled) onMyTeamScrolled();
  });
}

void ValidIndicator::HighlightIndicator() {
  ShowChild(this, "Image", true);
  Invoke(&ValidIndicator::DisableIndicator, 1);
}

void ValidIndicator::DisableIndicator() { ShowChild(this, "Image", false); }

}  // namespace taviq
