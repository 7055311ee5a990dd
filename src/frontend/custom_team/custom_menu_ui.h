#pragma once

#include <optional>
#include <vector>

#include "engine/render/texture.h"
#include "frontend/menu_page.h"

namespace taviq {

class CustomTeamTour;
class PlayerUnlocker;
class TeamMaker;
struct PlayerData;
namespace ui {
class Text;
class TextField;
}  // namespace ui

/// The screen on which the custom team is named and its fifteen are picked from three pools, by star rating. Beside it
/// are a `TeamMaker`, a `PlayerUnlocker` and a `CustomTeamTour`. Changes to the squad last only if they are saved.
class CustomMenuUI : public MenuPage {
 public:
  CustomMenuUI() : MenuPage(UIScreenID::CustomTeam) {}

  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;

  Ref<SceneObject> poolSelection;
  Ref<SceneObject> poolList;
  Ref<SceneObject> myContainer;    ///< Of the squad's rows.
  Ref<SceneObject> teamContainer;  ///< Of the pool's rows.
  Ref<SceneObject> selectedPlayerTemplate;
  Ref<SceneObject> playerTemplate;
  std::vector<TexturePtr> playerTypeImages;  ///< Batsman, bowler, all-rounder, and then the same three locked.

  Ref<SceneObject> swapPopUp;
  Ref<SceneObject> donePopup;
  Ref<SceneObject> editTeamWindow;
  Ref<ui::TextField> inputName;
  Ref<ui::Text> teamNamePanel;

  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

 private:
  // The two lists.
  void ListSquad();
  void ShowSquadRow(SceneObject& row, int playerId) const;
  void ChoosePool(StarType pool);
  void ShowPool(StarType pool);
  void ShowPoolRow(int playerId) const;
  void ShowPoolSelection();
  void ShowTotals() const;
  void ShowBackButtons() const;

  // Swapping.
  void OnPlayerSelected(ui::Toggle& row);
  void OnTeamPlayerSelected(ui::Toggle& row);
  void AskToSwap();
  void Swap();
  void SwapTeamMembers(int first, int second);
  void DropChoices();

  // Naming.
  void EditName();
  void AcceptName();
  void CloseNameEditor();

  // Saving and leaving.
  void Done();
  void PerformNextAction();
  void BackToCUstomScreenMain();
  /// Closes the open dialog, or else the pool's list; false when there is neither to close.
  bool OnCancel();
  void StepBack() override;

  const PlayerData* PoolPlayer(int playerId) const;
  bool IsLocked(int playerId) const;

  Ref<TeamMaker> maker;
  Ref<PlayerUnlocker> unlocker;
  Ref<CustomTeamTour> tour;
  std::optional<int> sourcePlayer;  ///< Chosen in the pool.
  std::optional<int> destPlayer;    ///< Chosen in the squad.
};

}  // namespace taviq
