#pragma once

#include <functional>

#include "framework/enums.h"

// What the store and the super-sixes screen do alike with their carousels and buttons.
namespace taviq {

class CircularScroll;
class Component;
class SceneObject;
namespace ui {
class Button;
}

/// Gives the carousel a copy of `tile` for each item of the type. It builds them when it is first shown.
void StockCarousel(CircularScroll& carousel, SceneObject& tile, StoreITemType type);
/// Shows the items of the type on the carousel's tiles, in id order.
void FillTiles(const CircularScroll& carousel, StoreITemType type);
void CentreOnEquipped(CircularScroll& carousel);

/// "EQUIP", usable if the item is, or an unusable "Equipped".
void ShowEquipButton(ui::Button* button, int id);
/// Plays a video, for which the item is lent for the coming match. Calls `onLent` if it is watched to the end.
void LendForVideo(const Component& owner, int id, std::function<void()> onLent);

}  // namespace taviq
