#pragma once

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"

namespace taviq {

/// Rows to choose from, each a toggle named by an id. `next` is usable once `itemsNeeded` of them are chosen.
class ListItem : public Component {
 public:
  static constexpr int kEmpty = -1;

  /// One id for each slot, or `kEmpty`.
  const std::vector<int>& SelectedItems() const { return selectedItems; }
  void SetSelectedItems(const std::vector<int>& ids);

  void AddItem(const std::string& itemId, const std::vector<std::string>& cells, bool isInteractable, bool isChecked);
  // These two hold for the rows that are added afterwards.
  void AddProperties(std::vector<int> values) { properties = std::move(values); }
  void Addstar(std::vector<int> counts, std::vector<bool> shown);
  /// Starts listening to the rows; call it when they have been added.
  void Refresh();
  /// Destroys the rows. The selection stays.
  void ClearAll();
  void OnItemClicked(ui::Toggle& toggle, bool isOn);

  Ref<SceneObject> gridTemplate;  ///< A row to copy, usually inactive, with a `GridTemplate` and a toggle.
  Ref<SceneObject> parentPanel;
  Ref<ui::Button> next;
  int itemsNeeded = 1;

  void OnCreate() override { MakeSlots(); }

 private:
  void MakeSlots();
  void Select(int id);
  void Deselect(int id);
  bool IsReplaceable(int id) const;
  void UpdateNext();

  std::vector<Ref<ui::Toggle>> itemList;
  std::vector<int> selectedItems;
  int currentIndex = 0;  ///< The slot that the next choice goes into; -1 when all are full.
  std::vector<int> properties;
  std::vector<int> stars;
  std::vector<bool> showStar;
};

}  // namespace taviq
