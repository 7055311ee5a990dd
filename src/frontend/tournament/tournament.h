#pragma once

#include <array>

#include "frontend/menu_page.h"
#include "modes/tournament/tournament_type.h"

namespace taviq {

class CircularItem;
class CircularScroll;

/// Says which side an item of the tournament's carousel stands for.
class CheckNation : public Component {
 public:
  Nation objectNation = Nation::None;
};

/// Sets a tournament up: which one, which side, and the draw. The overs and the custom team are chosen on screens of
/// their own, which leave a note in the game manager's `previousStateParamaeter` and come back here.
class Tournament : public MenuPage {
 public:
  enum class ScreenType {
    TournamentSelection,  ///< Continue the one in progress, or start anew.
    TeamSelection,
    TeamSelectionRewardsScreen,
    LeagueList,  ///< The draw.
    Modes,       ///< The five competitions.
    DescriptionScreen,
  };

  // The notes.
  static constexpr int kCustomTeamReady = 101;
  static constexpr int kOversChosen = 120;
  static constexpr int kOversDeclined = 128;

  static constexpr int kSlotsPerPool = 6;
  /// The names of the competitions' buttons, by `TournamentType`.
  static constexpr std::array kTypeButtons = {"worldCupBtn", "zorlBtn", "wexbarBtn", "wT20Btn", "asiaCupBtn"};

  Tournament() : MenuPage(UIScreenID::Tournaments) {}
  void OnClick(ui::Button& button) override;
  void EnableScreen(ScreenType type);

  std::vector<Ref<SceneObject>> panels;  ///< By `ScreenType`.
  Ref<CircularScroll> teamCarousel;
  Ref<SceneObject> teamTogglePrefab;

  Nation userTeam = Nation::None;
  bool isCustomStyle = false;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void StepBack() override;

  void ShowScreenBasedOnParamater();
  void DirectlyGoToRequiredTournamentScreen();
  void Select(TournamentType type);
  void Open(UIScreenID screen);
  void LeaveToMainMenu();

  void ChooseTeamAgain();
  void CreateTeam();
  void OnTeamCentred(Nation team);
  void ConfirmTeam();

  void ShowLeagues();
  void ApplyTeamFlags();
  void ChangeTeamData(const std::string& slotName, Nation team);
  void ShowProgress();
  void ShowDescription();

  ScreenType shown = ScreenType::Modes;
  std::vector<Nation> listedTeams;
  bool isDirectlyGoingToRequiredTournament = false;
};

}  // namespace taviq
