/*
 * Fills the briefing before a challenge and moves the match on at "Next". ChallengeInfo picks one
 * of three layouts by game mode, for a chapter, a daily task or a classic challenge. They share
 * labels found by name, such as "Title", so each layout writes its own text there. The batsman and
 * bowler screens form a short chain: the first opens the second, which asks InGameManager for the
 * next screen.
 */
#include "frontend/challenges/challenge_info.h"

#include <fmt/core.h>

#include "data/data_manager.h"
#include "engine/ui/image.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/challenges/challenge_list.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "modes/challenges/challenge_save_system.h"
#include "modes/current_challenge.h"
#include "modes/daily/daily_task_manager.h"
#include "modes/series/series_mode_manager.h"

namespace taviq {
namespace {

bool IsStoryOrSeries() { return IsMode(GameMode::Story, GameMode::Series); }

}  // namespace

void ChallengeInfo::OnCreate() {
  MatchScreen::OnCreate();
  SetUpElements(IsStoryOrSeries());
  const Challenge* challenge = CurrentChallenge();
  // Without a challenge the right panel is already showing, but its texts stay as they were.
  if (!challenge) return;
  if (IsStoryOrSeries()) return ShowChapter(*challenge, IsMode(GameMode::Series));
  ShowChallengeKind(Object(), *challenge);
  IsMode(GameMode::DailyChallenge) ? ShowDailyTask(*challenge) : ShowClassic(*challenge);
}

void ChallengeInfo::SetUpElements(bool isStory) {
  ShowChild(this, "StoryModeInfo", isStory);
  ShowChild(this, "ChallengeModeInfo", !isStory);
}

void ChallengeInfo::ShowChapter(const Challenge& chapter, bool isSeries) {
  WriteText(this, "Title", chapter.GetStoryTitle());
  WriteText(this, "StoryDesc", chapter.GetStory());
  WriteText(this, "StoryGamePlayTxt",
            fmt::format("{}{}{}", Locale::kGameplay, isSeries ? " : " : "     ", chapter.GetStoryGameplay()));
  // "Image" belongs to story mode and "SeriesImage" to a series, so the two never show together. A
  // series without a picture shows neither.
  ShowChild(this, "Image", !isSeries);
  const std::string picture = isSeries ? SeriesModeManager::Instance()->currentSeries.seriesImage : "";
  ShowChild(this, "SeriesImage", !picture.empty());
  if (auto* image = Find<ui::Image>("SeriesImage"); image && !picture.empty()) image->SetPicture(picture);
}

void ChallengeInfo::ShowDailyTask(const Challenge& task) {
  WriteText(this, "Title", task.storyTitle);
  WriteText(this, "ChallengeDesc", task.GetStory());
  WriteText(this, "StarDescription", task.GetStoryGameplay());
  WriteText(this, "RewardsTxt", std::to_string(DailyTaskManager::kRewardsPerTask));
  // A daily task pays one fixed reward, so the panel of star goals is hidden.
  ShowChild(this, "StarPanel", false);
  ShowChild(this, "ChallengeIDTxt", false);
}

void ChallengeInfo::ShowClassic(const Challenge& challenge) {
  // Padded to two digits: 7 gives "07", while 12 and 120 stay as they are.
  const std::string id = fmt::format("{:02}", challenge.challengeID);
  WriteText(this, "Title", fmt::format("{} {}", Locale::kChallenge, id));
  WriteText(this, "ChallengeIDTxt", id);
  WriteText(this, "ChallengeDesc", challenge.description);
  WriteText(
      this, "StarDescription",
      fmt::format("1 {0} : {1}\n2 {0} : {2}\n3 {0} : {3}", Locale::kStarS, challenge.primaryConditions.description,
                  challenge.twoStarConditions.description, challenge.threeStarConditions.description));
  // The total for three stars, whatever has been earned so far; the saved stars are lit separately
  // below.
  WriteText(this, "RewardsTxt", std::to_string(challenge.GetTotalReward(3)));
  LightStars(Object(), ChallengeSaveSystem::Instance()->GetStarsAchievedByChallengeId(challenge.challengeID));
}

void ChallengeInfo::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  const Challenge* challenge = CurrentChallenge();
  if (button.Object().name != "Next" || !challenge) return;
  // The challenge itself settles who bats: a batting challenge passes true.
  InGameManager::Instance()->OnTossSelected(challenge->IsBattingChallenge(), true);
  // In the other modes the briefing does not hide itself here.
  if (IsStoryOrSeries()) SetObjectActive(false);
}

void ChallengeBatsmanInfo::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  if (button.Object().name == "Next") OpenScreen(UIScreenID::ChallengeBowlerInfo);
}

void ChallengeBowlerInfo::OnStart() {
  // Without a session there is no active bowler to ask for, and the label keeps its text.
  if (const SessionManager* session = SessionManager::Instance())
    WriteText(this, "Data", DataManager::Instance()->GetPlayerName(session->ActiveBowlerID()));
}

void ChallengeBowlerInfo::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  if (button.Object().name == "Next") InGameManager::Instance()->ShowNextInGameScreen();
}

}  // namespace taviq
