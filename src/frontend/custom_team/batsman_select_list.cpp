/*
 * Lists a side's players as toggle rows and lets two taps exchange two of them. CreateBatsmanList
 * builds the rows and connects their toggles to OnRowChosen, which remembers the first row or
 * swaps it with the second; SaveOrder then reads the order back from the rows themselves.
 */
#include "frontend/custom_team/batsman_select_list.h"

#include "data/data_manager.h"
#include "engine/core/text.h"
#include "engine/ui/widgets.h"
#include "framework/ui/children.h"
#include "frontend/custom_team/player_rows.h"

namespace taviq {
namespace {

const char* HandOf(BattingStyle style) {
  return style == BattingStyle::RightHand ? "RH" : style == BattingStyle::LeftHand ? "LH" : "";
}

}  // namespace

void BatsmanSelectList::OnEnable() {
  if (play) play->SetInteractable(true);
}

void BatsmanSelectList::CreateBatsmanList(Nation nation) {
  listed = nation;
  waitingRow = nullptr;
  RemoveRows(*batsmanListParentObject);

  const DataManager& data = *DataManager::Instance();
  std::vector<int> ids = data.GetSavedTeamByNation(nation);
  if (ids.empty()) ids = data.GetPlayerIDsInTeam(nation, false);
  for (const PlayerData* player : data.GetPlayersData(ids)) {
    const SceneObject* row = &AddPlayerRow(*batsmanListParentObject, *playerTemplate, player->id);
    WriteText(row, "Item0", player->GetName());
    ShowRole(Child(row, "Item2"), player->playerType, playerType);
    WriteText(row, "Item3", HandOf(player->battingStyle));
    WriteText(row, "Item4", FormatFloat(player->RoleRating()));
    ui::Toggle* toggle = row->Get<ui::Toggle>();
    toggle->changed.Connect(this, [this, toggle](bool isOn) {
      if (isOn) OnRowChosen(*toggle);
    });
  }
}

void BatsmanSelectList::OnRowChosen(ui::Toggle& row) {
  if (waitingRow) {
    // Both places are read before either row moves, because the first move shifts the rows
    // between. With the waiting row at 1 and the tapped one at 4, the tapped row goes to 1 and the
    // waiting one to 4.
    const int first = waitingRow->SiblingIndex();
    const int second = row.Object().SiblingIndex();
    row.Object().SetSiblingIndex(first);
    waitingRow->SetSiblingIndex(second);
    waitingRow = nullptr;
    row.SetOn(false);
  } else {
    waitingRow = row.Object();
  }
  SaveOrder();
}

void BatsmanSelectList::SaveOrder() const {
  std::vector<int> ids;
  // Inactive children are skipped; rows for players 7, 3 and 12 are stored as "7@3@12".
  for (const SceneObject* row : batsmanListParentObject->Children())
    if (row->ActiveSelf()) ids.push_back(PlayerOfRow(*row));
  DataManager::Instance()->SetTeamSquad(listed, Join(ids, "@"));
  DataManager::Instance()->SaveTeamSquad();
}

}  // namespace taviq
