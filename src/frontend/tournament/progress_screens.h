#pragma once

#include <array>

#include "hud/screens/match_screen.h"

// The screens that show how a tournament stands.
namespace taviq {

struct PointsTable;

/// The two sides of the coming match. "Next" leads to the toss.
class MatchScreenUI : public MatchScreen {
 public:
  MatchScreenUI();
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;
  void ChangeTeamData(std::string_view plateName, Nation team);
};

/// The standings, in the menu and in the stadium. After a match "Next" goes on to the next one, in place of "Back".
class TournamentPointsTableUI : public UIScreen {
 public:
  static constexpr int kRowsPerPool = 10;

  TournamentPointsTableUI() : UIScreen(UIScreenID::PointTable) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;
  void FillRows(std::string_view prefix, const PointsTable& table);
};

/// The whole knock-out bracket, on the board of the competition's shape. A board's places are named "Slot" and their
/// `BracketSlot::index`.
class TournamentMatchInfo : public MatchScreen {
 public:
  /// By `KnockOutShape`.
  static constexpr std::array<const char*, 3> kBoards = {"Bracket", "SemiFinalBracket", "PlayOffBracket"};

  TournamentMatchInfo() : MatchScreen(UIScreenID::Tournaments_MatchesInfoCenter) {}
  void OnClick(ui::Button& button) override;

  std::string spriteOn;  ///< The picture that marks a side that went through.

 private:
  void OnEnable() override;
};

/// The four semi-finalists. "Next" leads to the match centre.
class SemiFinalsDisplay : public MatchScreen {
 public:
  SemiFinalsDisplay() : MatchScreen(UIScreenID::Tournaments_SemiFinal) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;
};

}  // namespace taviq
