/*
 * Writes the score, the overs and the players' names into the text children of the match bar.
 * Callers push the score and the overs as ready-made text, while the players' figures are pulled
 * afresh from the field and the session whenever the overs change. In a story or series challenge
 * in which the player bats, the wording changes, since the teams on the field only stand in for
 * the story's sides.
 */
#include "hud/score/match_info_bar_ui.h"

#include <fmt/format.h>

#include "data/player_data.h"
#include "engine/core/text.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

/// The story or series challenge in which the player bats, whose sides need not be the teams that stand in for them.
const Challenge* BattingStory() {
  const GameMode mode = CurrentMode();
  const Challenge* challenge = mode == GameMode::Story || mode == GameMode::Series ? CurrentChallenge() : nullptr;
  return challenge && challenge->IsBattingChallenge() ? challenge : nullptr;
}

std::string NameOf(const MyPlayer* player) { return player && player->playerData ? player->playerData->GetName() : ""; }

// Zero both when there is no such player and when the session holds no innings for him.
int RunsOf(const MyPlayer* player) {
  const PlayerSession* innings = player ? SessionManager::Instance()->GetPlayerSession(player->playerId) : nullptr;
  return innings ? innings->runsScored : 0;
}

}  // namespace

void MatchInfoBarUI::OnCreate() {
  if (IsSpecialMode()) SetObjectActive(false);
}

void MatchInfoBarUI::ResetData() {
  UpdateScoreInfo(SessionManager::Instance()->GetCurrentBattingTeam(), "0/0");
  UpdateOversInfo("0.0");
}

void MatchInfoBarUI::UpdateScoreInfo(Nation nation, const std::string& data) {
  ShowFlag(Child(this, "HUD_Flag"), nation);
  WriteText(this, "ScoreBG", Replace(data, "/", "-"));
  // The flag follows `nation`, but in a batting story the name is that of the challenge's player
  // side.
  const Challenge* story = BattingStory();
  const std::string side = story ? EnumName(story->playerNation) : EnumName(nation);
  WriteText(this, "TeamName", GameManager::Instance()->ConvertTeamName(side));
}

std::string MatchInfoBarUI::OversOfMatchText(const std::string& info) {
  return fmt::format("{}: {} / {}.0", Locale::kOvers, info, GameManager::Instance()->numberOfOvers);
}

void MatchInfoBarUI::UpdateOversInfo(const std::string& info) {
  // Comes before the split by mode, because the branch for limited overs returns early and the
  // players' lines are due in a test match too.
  UpdatePlayers();
  if (!IsMode(GameMode::TestMatch)) {
    WriteText(this, "OversBG", OversOfMatchText(info));
    return;
  }
  TestMatchData& test = *TestMatchData::Instance();
  test.CalculateScores();
  WriteText(this, "OversBG",
            fmt::format("{}: {}\n {}: {}", Locale::kOvers, info, Locale::kOversLeft, test.OversLeftForThisDay()));
  WriteText(this, "dayTxt", EnumName(test.day));
  ShowChild(this, "dayTxt", true);
}

void MatchInfoBarUI::UpdatePlayers() {
  const PlayerManagement* field = PlayerManagement::Instance();
  if (!field) return;
  WriteText(this, "Batsman_1_Info_Txt", fmt::format("{}*    {}", NameOf(field->batsman), RunsOf(field->batsman)));
  WriteText(this, "Batsman_2_Info_Txt", fmt::format("{}    {}", NameOf(field->runner), RunsOf(field->runner)));
  // The line is still written when the bowler goes unnamed, so that no earlier name stays in it.
  const bool namesBowler = !IsMode(GameMode::Series) && !BattingStory();
  WriteText(this, "BowlerInfo_Txt", namesBowler ? "  (B)  " + NameOf(field->bowler) : "  ");
}

}  // namespace taviq
