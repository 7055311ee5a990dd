/*
 * Fills the screens that show a tournament's standing: the coming match, the points tables, the
 * knock-out board and the semi-finalists. They read the game and the cup afresh whenever they are
 * enabled, so a result booked in between shows at the next opening. Their "Next" buttons form the
 * path onward: from the semi-finals to the match centre and from there to the toss, or, after a
 * match, from the table or the board back into the running game.
 */
#include "frontend/tournament/progress_screens.h"

#include <fmt/core.h>

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/menu_page.h"
#include "frontend/tournament/brackets.h"
#include "frontend/tournament/tournament_texts.h"
#include "hud/screens/default_ui.h"
#include "hud/screens/match_exits.h"
#include "match/in_game_manager.h"
#include "modes/tournament/world_cup.h"

namespace taviq {
namespace {

GameManager& Game() { return *GameManager::Instance(); }
const WorldCup& Cup() { return *WorldCup::Instance(); }

// Without a match manager, as when no match is loaded, this is false, so a caller that gets true
// may use the instance without a test of its own.
bool IsAfterMatch() { return InGameManager::Instance() && InGameManager::Instance()->worldCupMatchResult; }

/// A save keeps fewer digits than a float has, and a rate such as 1.175 must read the same before and after.
std::string RunRateText(float rate) {
  // As a float 1.175 is about 1.17499995, just under the half, and could print as 1.17. Times
  // 10000 it rounds to 11750, and dividing in double brings back 1.175.
  constexpr double kTrustedScale = 1e4;
  return FormatNumber(std::round(rate * kTrustedScale) / kTrustedScale, "0.00");
}

void FillRow(const SceneObject& row, const TeamStats& line) {
  const std::string cells[] = {Game().GetTeamDisplayName(line.team),
                               std::to_string(line.matchesPlayed),
                               std::to_string(line.matchesWon),
                               std::to_string(line.matchesLost),
                               std::to_string(line.matchesTie),
                               std::to_string(line.points),
                               RunRateText(line.average)};
  // The first label is the row's rank.
  const std::vector<ui::Text*> labels = row.GetAllInChildren<ui::Text>(Inactive::Include);
  // The cells must stand in the order of the row's labels. Cell 0, the name, goes to label 1 and
  // cell 6, the run rate, to label 7; a row with fewer labels leaves out the last columns.
  for (int i = 0; i < Count(cells) && HasIndex(labels, i + 1); ++i) labels[i + 1]->SetText(cells[i]);
  ShowFlag(row.Find("Flag"), line.team);
  ShowChild(&row, "Own", line.team == Cup().userNation);
}

}  // namespace

// ---- The match centre

MatchScreenUI::MatchScreenUI() : MatchScreen(UIScreenID::Tournaments_MatchCenter) { onEscape = nullptr; }

void MatchScreenUI::OnEnable() {
  ShowCurrentTournament(Object());
  ChangeTeamData("Team_A1", Game().teamA);
  ChangeTeamData("Team_B1", Game().teamB);
  WriteText(this, "MatchCenter_Txt", Cup().currentState == TournamentStage::Finals ? "Finals" : "Match Center");
  WriteText(this, "MatchLength", fmt::format("{} OVERS A SIDE", Game().numberOfOvers));
}

void MatchScreenUI::ChangeTeamData(std::string_view plateName, Nation team) {
  const SceneObject* plate = Find(plateName);
  // The enum's name for a custom team would say nothing about it, so its display name is used, in
  // capitals like the heading demands of no other side.
  WriteText(plate, team == Nation::Custom ? ToUpper(Game().GetTeamDisplayName(team)) : EnumName(team));
  ShowFlag(Child(plate, "Flag"), team);
  // A team stands in one pool or the other. One that is in neither table keeps the "Form" text it
  // had.
  const TeamStats* line = Cup().poolATable.Find(team) ? Cup().poolATable.Find(team) : Cup().poolBTable.Find(team);
  if (line) WriteText(plate, "Form", fmt::format("Won {}  ·  Lost {}", line->matchesWon, line->matchesLost));
}

void MatchScreenUI::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  if (button.Object().name == "Next") OpenScreen(UIScreenID::Toss);
}

// ---- The points table

void TournamentPointsTableUI::OnEnable() {
  ShowCurrentTournament(Object());
  // A competition with a single pool leaves table B empty; the picture then takes the second
  // table's place and the pool's heading goes.
  const bool hasPools = !Cup().poolBTable.lines.empty();
  ShowChild(this, "CupPicture", !hasPools);
  ShowChild(this, "PoolB", hasPools);
  ShowChild(this, "PoolAText", hasPools);
  FillRows("PoolA_PointsInfo_", Cup().poolATable);
  FillRows("PoolB_PointsInfo_", Cup().poolBTable);

  ShowChild(this, "Back", !IsAfterMatch());
  ShowChild(this, "Next", IsAfterMatch());
  // After a match the tournament has to be moved on with "Next", so going back is barred and the
  // back key offers the exit pop-up instead.
  canGoBack = !IsAfterMatch();
  onEscape = IsAfterMatch() ? &DefaultUI::ToggleExitPopUp : nullptr;
}

void TournamentPointsTableUI::FillRows(std::string_view prefix, const PointsTable& table) {
  for (int i = 0; i < kRowsPerPool; ++i) {
    SceneObject* row = Find(fmt::format("{}{}", prefix, i + 1));
    // Rows are numbered from 1 without gaps, and the first one missing ends the table, so a board
    // may have fewer than `kRowsPerPool`.
    if (!row) return;
    // With four teams, rows 1 to 4 are switched on and the rest off, which also clears rows left
    // from a longer table.
    row->SetActive(HasIndex(table.lines, i));
    // The row's own switch was set from `HasIndex` just above, so a line exists for it.
    if (row->ActiveSelf()) FillRow(*row, table.lines[i]);
  }
}

void TournamentPointsTableUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name == "Next" && IsAfterMatch()) InGameManager::Instance()->CheckTournamentEnd();
  if (button.Object().name == "Settings") OpenScreen(UIScreenID::Options);
}

// ---- The bracket

void TournamentMatchInfo::OnEnable() {
  ShowCurrentTournament(Object());
  const int shape = ToInt(Cup().GetKnockOutShape());
  // The shape is used as an index, so `kBoards` must keep the order of `KnockOutShape`. The other
  // boards are hidden, and places are looked up under the chosen one, since boards can share slot
  // names.
  for (int i = 0; i < Count(kBoards); ++i) ShowChild(this, kBoards[i], i == shape);
  const SceneObject* board = Find(kBoards[shape]);
  for (const BracketSlot& slot : BracketSlots(Cup())) {
    // A place that is still open keeps saying so, and one that the board does not have is left out.
    const SceneObject* place = Child(board, fmt::format("Slot{}", slot.index));
    if (!place || slot.team == Nation::None) continue;
    // Ties begin at even places: slot 8 is side A of the first semi-final and slot 9 its side B.
    const bool isFirst = slot.index % 2 == 0;
    const char* name = isFirst ? "TeamName_A" : "TeamName_B";
    WriteText(place, name, EnumName(slot.team));
    ShowChild(place, name, true);
    ShowChild(place, "Open", false);
    ShowChild(place, "Own", slot.team == Cup().userNation);
    ShowFlag(Child(place, "Flag"), slot.team);
    auto* mark = ChildWith<ui::Image>(place, isFirst ? "TeamA_Image" : "TeamB_Image");
    if (mark && slot.wentThrough) mark->SetPicture(spriteOn);
  }
}

void TournamentMatchInfo::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  // A user who is still in the cup goes on to play; for one who is out, the match manager decides
  // how the tournament ends.
  if (button.Object().name == "Next")
    Cup().IsUserInWorldCup() ? RestartMatch() : InGameManager::Instance()->CheckTournamentEnd();
  if (button.Object().name == "Settings") OpenScreen(UIScreenID::Options);
}

// ---- The semi-finals

void SemiFinalsDisplay::OnEnable() {
  ShowCurrentTournament(Object());
  // At other stages the fixtures read below are not semi-finals.
  if (Cup().currentState != TournamentStage::SemiFinals) return;
  const Fixture first = FixtureAt(Cup(), 0), second = FixtureAt(Cup(), 1);
  // Raised before use, so the labels run from 1 to 4: the first fixture fills 1 and 2, the second
  // 3 and 4.
  int number = 0;
  for (const Nation team : {first.teamA, first.teamB, second.teamA, second.teamB}) {
    ShowFlag(Find(fmt::format("Flag_{}", ++number)), team);
    WriteText(this, fmt::format("Name_{}", number), Game().GetTeamDisplayName(team));
  }
}

void SemiFinalsDisplay::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  if (button.Object().name == "Next") OpenScreen(UIScreenID::Tournaments_MatchCenter);
}

}  // namespace taviq
