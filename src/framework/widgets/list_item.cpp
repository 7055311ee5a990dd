/*
 * Keeps a fixed number of slots filled with the ids of the rows whose toggles are on. AddItem
 * makes rows named by their ids, Refresh connects their toggles, and a click then reads the id
 * back from the name and goes to Select or Deselect. Changes to the slots end in UpdateNext, which
 * decides whether the next button can be used.
 */
#include "framework/widgets/list_item.h"

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "frontend/grid_template.h"

namespace taviq {

void ListItem::MakeSlots() {
  // The slots are made once, by whichever comes first: creation, a preset selection or a click. A
  // later change of itemsNeeded does not resize them.
  if (!selectedItems.empty()) return;
  selectedItems.assign(itemsNeeded, kEmpty);
  UpdateNext();
}

void ListItem::SetSelectedItems(const std::vector<int>& ids) {
  MakeSlots();
  // Surplus ids are dropped and missing ones leave empty slots: with two slots, {5} gives 5 and
  // -1, and {5, 6, 7} gives 5 and 6.
  for (int slot = 0; slot < Count(selectedItems); ++slot)
    selectedItems[slot] = HasIndex(ids, slot) ? ids[slot] : kEmpty;
  UpdateNext();
}

void ListItem::AddItem(const std::string& itemId, const std::vector<std::string>& cells, bool isInteractable,
                       bool isChecked) {
  if (!gridTemplate || !parentPanel || !gridTemplate->Get<GridTemplate>()) {
    log::Warn("The list {} has no row to copy", Object().Path());
    return;
  }
  SceneObject& row = gridTemplate->Clone(parentPanel);
  row.name = itemId;
  row.SetActive(true);
  row.Get<GridTemplate>()->AssignRow(cells, isInteractable, isChecked, properties, stars, showStar);
}

void ListItem::Addstar(std::vector<int> counts, std::vector<bool> shown) {
  stars = std::move(counts);
  showStar = std::move(shown);
}

void ListItem::Refresh() {
  itemList.clear();
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>()) {
    itemList.emplace_back(toggle);
    // Disconnecting first keeps a repeated Refresh from handling one click twice.
    toggle->changed.Disconnect(this);
    toggle->changed.Connect(this, [this, toggle](bool isOn) { OnItemClicked(*toggle, isOn); });
  }
}

void ListItem::ClearAll() {
  for (ui::Toggle* toggle : itemList) {
    if (toggle) toggle->changed.Disconnect(this);
  }
  itemList.clear();
  if (!parentPanel) return;
  // Walks a copy, so changes to the panel's children cannot disturb the loop. The template may be
  // among them and has to survive for later rows.
  for (SceneObject* row : std::vector(parentPanel->Children())) {
    if (row == gridTemplate || !row->Get<GridTemplate>()) continue;
    row->SetActive(false);  // out of the way of the rows that are added in this same frame
    row->Destroy();
  }
}

void ListItem::OnItemClicked(ui::Toggle& toggle, bool isOn) {
  const std::optional<int> id = ParseInt(toggle.Object().name);
  if (!id) {
    log::Warn("The row {} is not named by an id", toggle.Object().Path());
    return;
  }
  MakeSlots();
  if (isOn) {
    Select(*id);
  } else {
    Deselect(*id);
  }
  UpdateNext();
}

// With two empty slots, choosing 7 and then 9 fills both and sets currentIndex to -1. Choosing 4
// now changes no slot, and the loop below turns its toggle off again. After 7 is deselected, 4
// would go into the first slot.
void ListItem::Select(int id) {
  if (!Includes(selectedItems, id) && HasIndex(selectedItems, currentIndex) &&
      IsReplaceable(selectedItems[currentIndex])) {
    selectedItems[currentIndex] = id;
  }
  currentIndex = IndexOf(selectedItems, kEmpty);
  // Also a copy, as a handler run by SetOn may change itemList.
  for (ui::Toggle* toggle : std::vector(itemList)) {
    const std::optional<int> rowId = toggle ? ParseInt(toggle->Object().name) : std::nullopt;
    if (rowId) toggle->SetOn(Includes(selectedItems, *rowId));
  }
}

void ListItem::Deselect(int id) {
  // Goes through all slots because a preset selection can hold an id twice; the last slot emptied
  // takes the next choice.
  for (int slot = 0; slot < Count(selectedItems); ++slot) {
    if (selectedItems[slot] != id) continue;
    selectedItems[slot] = kEmpty;
    currentIndex = slot;
  }
}

// A choice whose row is locked keeps its slot. An empty slot, or an id without a row, can be
// replaced.
bool ListItem::IsReplaceable(int id) const {
  for (const ui::Toggle* toggle : itemList) {
    if (toggle && toggle->Object().name == std::to_string(id)) return toggle->Interactable();
  }
  return true;
}

void ListItem::UpdateNext() {
  if (next) next->SetInteractable(!Includes(selectedItems, kEmpty));
}

}  // namespace taviq
