/*
 * Turns the session manager's text lines about a side into rows of a list widget. RowsOf splits
 * each line into an id and cells and adds the player's data, Choosable finds who may be ticked,
 * and AddRow hands the result to the list. The public functions differ mainly in whom they tick.
 * Each clears the list before adding rows and refreshes it once after the last.
 */
#include "match/player_lists.h"

#include <span>

#include "data/data_manager.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/widgets/list_item.h"
#include "match/session_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

enum RoleIcon { kBat, kBall, kGloves };
// Counted after the id has been removed, so cell 0 is the name. Ten bowling fields in the order of
// PlayerSession::GetBowlingInfo would fill cells 1 to 10, with the style last.
constexpr int kStyleCell = 10;

struct Row {
  int id = -1;
  PlayerData player;
  std::vector<std::string> cells;
};

std::vector<Row> RowsOf(SessionType side) {
  std::vector<Row> rows;
  for (const std::string& line : SessionManager::Instance()->GetTeamInfo(side)) {
    const std::vector<std::string> fields = Split(line, '_');
    Row& row = rows.emplace_back();
    // An id that is not a number becomes -1.
    row.id = ParseInt(fields.front()).value_or(-1);
    row.cells.assign(fields.begin() + 1, fields.end());
    // A known player's name replaces the first cell, so his line needs at least one field after
    // the id. For an unknown id the line's own text stays, and `player` keeps its default values.
    if (const PlayerData* player = DataManager::Instance()->GetPlayerData(row.id)) {
      row.player = *player;
      row.cells.front() = player->GetName();
    }
  }
  return rows;
}

std::vector<int> RoleIcons(PlayerType type, bool isFirstRowOfMatch) {
  switch (type) {
    case PlayerType::Bowler:
      return {kBall};
    case PlayerType::AllRounder:
      return {kBat, kBall};
    case PlayerType::WicketKeeper:
      return {kBat, isFirstRowOfMatch ? kBall : kGloves};
    default:
      return {kBat};
  }
}

// "MediumPace" also contains "Pace", so it has to be ruled out before a style counts as fast.
// Anything unrecognised, an empty style included, is labelled medium pace.
const char* StyleLabel(std::string_view style) {
  if (Contains(style, "OffSpin")) return Locale::kOffSpinner;
  if (Contains(style, "LegSpin")) return Locale::kLegSpinner;
  return Contains(style, "Pace") && !Contains(style, "MediumPace") ? Locale::kPacer : Locale::kMediumPacer;
}

/// The players whom the user may tick: none of a side that the computer plays.
std::vector<int> Choosable(SessionType side) {
  const PlayerManagement* players = PlayerManagement::Instance();
  if (!players || (side == SessionType::Batting ? players->batsman : players->bowler)->IsAIPlayer()) return {};
  return SessionManager::Instance()->GetAvailablePlayers(side);
}

void AddRow(ListItem& list, const Row& row, float rating, std::span<const int> choosable, std::span<const int> ticked) {
  const int stars = GameManager::Instance()->GetStarsByRating(rating);
  // The first flag is set whatever the rating, so a result of 1 gives {true, true, false} and 2 or
  // more sets all three.
  list.Addstar({0, 1, 2}, {true, stars >= 1, stars >= 2});
  list.AddItem(std::to_string(row.id), row.cells, Includes(choosable, row.id), Includes(ticked, row.id));
}

void AddBowlerRows(ListItem& list, const std::vector<int>& ticked) {
  const std::vector<int> choosable = Choosable(SessionType::Bowling);
  for (Row& row : RowsOf(SessionType::Bowling)) {
    // Replaces the style's internal name with its label before the row is added. Each bowling line
    // must therefore have at least eleven cells after its id.
    row.cells[kStyleCell] = StyleLabel(row.cells[kStyleCell]);
    AddRow(list, row, row.player.bowlingParam1, choosable, ticked);
  }
  list.Refresh();
}

}  // namespace

void FillBattingList(ListItem& list, bool isFirstList) {
  const SessionManager& sessions = *SessionManager::Instance();
  std::vector<int> atCrease = {sessions.ActiveBatsmanID(), sessions.RunnerBatsmanID()};
  // A batsman whose session is done is replaced by -1, so that his row is not ticked.
  for (int& id : atCrease) id = sessions.IsPlayerBattibgSessionDone(id) ? -1 : id;
  list.ClearAll();
  list.SetSelectedItems(atCrease);
  const std::vector<int> choosable = Choosable(SessionType::Batting);
  for (const Row& row : RowsOf(SessionType::Batting)) {
    // `std::exchange` passes the flag on and clears it, so only the first row can be treated as
    // the first of the match.
    list.AddProperties(RoleIcons(row.player.playerType, std::exchange(isFirstList, false)));
    AddRow(list, row, row.player.battingParam1, choosable, atCrease);
  }
  list.Refresh();
}

void FillBowlerChoice(ListItem& list) {
  const std::vector<int> available = SessionManager::Instance()->GetAvailablePlayers(SessionType::Bowling);
  // With no bowler available, -1 stands in. The pick is made once and used for both the selection
  // and the ticks, so the two agree.
  const std::vector<int> ticked = {available.empty() ? -1 : random::Pick(available)};
  list.ClearAll();
  list.SetSelectedItems(ticked);
  AddBowlerRows(list, ticked);
}

void FillBowlingCard(ListItem& list) {
  std::vector<int> ticked = SessionManager::Instance()->GetAvailablePlayers(SessionType::Bowling);
  // Keeps just the first available bowler, or adds -1 when there is none: {4, 7, 9} becomes {4},
  // and an empty list becomes {-1}.
  ticked.resize(1, -1);
  list.ClearAll();
  AddBowlerRows(list, ticked);
}

}  // namespace taviq
