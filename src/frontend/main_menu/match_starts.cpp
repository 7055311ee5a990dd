/*
 * Prepares the matches that start without further questions and keeps the record of a saved test
 * match. The setters write mode, overs and teams into GameManager and load nothing, so a caller
 * loads a level afterwards. The saved match is held as strings in SaveManager, with its resume
 * flags in GameManager.
 */
#include "frontend/main_menu/match_starts.h"

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "engine/core/random.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/ui/button_click.h"
#include "match/test_match/test_match_data.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

constexpr int kQuickMatchOvers = 3;
constexpr int kTimerModeOvers = 100;  // more than the clock allows
constexpr const char* kTestKindKey = "Lo8pAzmrX@m@";
constexpr const char* kProKind = "pro";
constexpr const char* kClassicKind = "classic";

Nation DrawTeamExcept(Nation excluded) {
  std::vector<Nation> teams = DataManager::Instance()->GetAvailableTeams();
  // Works on a copy of the list, so the exclusion holds for this draw only. With no team left the
  // result is None.
  std::erase(teams, excluded);
  return teams.empty() ? Nation::None : random::Pick(teams);
}

}  // namespace

void SetQuickMatchConditions() {
  GameManager::Instance()->gameMode = GameMode::QuickPlay;
  GameManager::Instance()->numberOfOvers = kQuickMatchOvers;
  SetRandomTeams();
}

void SetTimerModeConditions() {
  GameManager& game = *GameManager::Instance();
  game.gameMode = GameMode::TimerMode;
  game.ResetTimerModeTime();
  game.SetBattingControlType(BattingControlsType::Swipe);
  game.numberOfOvers = kTimerModeOvers;
  game.teamA = Nation::India;
  game.teamB = Nation::Australia;
}

void SetRandomTeams() {
  GameManager& game = *GameManager::Instance();
  game.teamA = DrawTeamExcept(Nation::Afghanisthan);
  // Drawn after the first side and without it, so a team never meets itself. Afghanisthan is
  // barred only from the first draw and can still come up here.
  game.teamB = DrawTeamExcept(game.teamA);
}

void PlayContest() {
  SetTimerModeConditions();
  ButtonClick::LoadScene();
}

void LoadRandomStadium() { GameManager::Instance()->LoadLevel(GameManager::Instance()->GetRandomStadium()); }

void RestartStory() {
  StoryModeManager::Instance()->SetStoryModeCurrentIndex(0);
  StoryModeManager::Instance()->StartStoryMode(false);
}

void RestartSeries() {
  SeriesModeManager::Instance()->SetSeriesModeCurrentIndex(0);
  SeriesModeManager::Instance()->StartSeriesMode(false);
}

namespace saved_test_match {

bool Exists() {
  // Either of the two strings is enough, so Discard has to empty both.
  return !SaveManager::GetString(TestMatchData::kPrefsKey).empty() || !SaveManager::GetString(Prefs::kSession).empty();
}

void Discard() {
  GameManager::Instance()->isTestMatchContinue = false;
  SaveManager::SetString(TestMatchData::kPrefsKey, "");
  SaveManager::SetString(Prefs::kSession, "");
}

void Resume() {
  GameManager& game = *GameManager::Instance();
  game.gameMode = GameMode::TestMatch;
  // Any stored text other than the pro one, and also none at all, resumes the match as a classic.
  game.isTestModePro = SaveManager::GetString(kTestKindKey) == kProKind;
  game.isTestMatchContinue = true;
}

void SetKind(bool isPro) {
  // Stored as well as set, because Resume reads the kind back from the store.
  SaveManager::SetString(kTestKindKey, isPro ? kProKind : kClassicKind);
  GameManager::Instance()->isTestModePro = isPro;
}

}  // namespace saved_test_match
}  // namespace taviq
