/*
 * Manages player lists in which a row's object name is the player's id, so that rows are found and
 * read back by name without a separate index.
 */
#include "frontend/custom_team/player_rows.h"

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"

namespace taviq {

SceneObject& AddPlayerRow(SceneObject& list, const SceneObject& row, int playerId) {
  SceneObject& copy = row.Clone(&list);
  copy.name = std::to_string(playerId);
  copy.GetOrAdd<ui::Toggle>().SetGroup(&list.GetOrAdd<ui::ToggleGroup>());
  copy.SetActive(true);
  return copy;
}

int PlayerOfRow(const SceneObject& row) { return ParseInt(row.name).value_or(-1); }

SceneObject* RowOfPlayer(const SceneObject& list, int playerId) { return list.Child(std::to_string(playerId)); }

void RemoveRows(SceneObject& list) {
  // Walks a copy of the children, as destroying rows may alter the list's own.
  for (SceneObject* row : std::vector(list.Children())) {
    // Without a name, an old row cannot be mistaken by RowOfPlayer for a new one added in the same
    // frame.
    row->name.clear();  // it lingers until the end of the frame
    row->SetActive(false);
    row->Destroy();
  }
}

void ShowRole(const SceneObject* picture, PlayerType role, const std::vector<TexturePtr>& icons, int first) {
  // With first at 3, a batsman or keeper takes icon 3, a bowler 4 and an all-rounder 5.
  const int index = first + (role == PlayerType::Bowler ? 1 : role == PlayerType::AllRounder ? 2 : 0);
  auto* image = picture ? picture->GetInChildren<ui::Image>(Inactive::Include) : nullptr;
  if (image && role != PlayerType::None && HasIndex(icons, index)) image->texture = icons[index];
}

}  // namespace taviq
