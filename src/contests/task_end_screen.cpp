#include "contests/task_end_screen.h"

#include "contests/ombrel_social.h"
#include "contests/video_record_manager.h"
#include "contests/zorl_contest_manager.h"
#include "engine/ui/text.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/hud.h"
#include "match/session_manager.h"
#include "match/test_match/test_match_data.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {
namespace {

bool IsCompleted(const Challenge* challenge) {
  return challenge && challenge->challengeStatus == ChallengeStatus::Completed;
}

bool IsSeriesChallengeCompleted() {
  const SeriesModeManager* series = SeriesModeManager::Instance();
  return series && IsCompleted(series->currentSeriesChallenges);
}

bool ShowsShareBonus(ContestTaskType type) {
  return type == ContestTaskType::Gameplay || type == ContestTaskType::ChampionMode;
}

/// The types that the screen itself reports as it opens.
bool ReportsOnOpening(ContestTaskType type) {
  return static_cast<int>(type) >= static_cast<int>(ContestTaskType::ChallengeFriend);
}

/// A test match ends with its judgement: the saved days are of no further use.
bool JudgeTestMatch() {
  TestMatchData& test = *TestMatchData::Instance();
  const bool won = test.result == WinningCondition::WON;
  test.StopTestMatch();
  SessionManager::ClearLastSession();
  GameManager::Instance()->isTestMatchContinue = false;
  return won;
}

}  // namespace

bool TaskEndScreen::CheckUserWon() const {
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  switch (contest.currentTask.type) {
    case ContestTaskType::SocialInvite:
    case ContestTaskType::ChallengeFriend:
    case ContestTaskType::Multiplayer:
      return true;
    case ContestTaskType::VideoShare:
      return IsSeriesChallengeCompleted() && VideoRecordManager::Instance()->WasVideoRecorded();
    case ContestTaskType::Gameplay:
      return IsSeriesChallengeCompleted();
    case ContestTaskType::SendGift:
      return contest.contestGiftSent;
    case ContestTaskType::ChampionMode: {
      const HUD* hud = HUD::Instance();
      return hud && hud->GetTimerModeScore() >= contest.championModeTargetScore;
    }
    case ContestTaskType::DonimatorMode: {
      const DominatorModeManager* dominator = DominatorModeManager::Instance();
      return dominator && IsCompleted(dominator->currentChallenge);
    }
    case ContestTaskType::SuperSixesMode: {
      const SuperSixesModeManager* sixes = SuperSixesModeManager::Instance();
      return sixes && sixes->currentChallenge && sixes->currentChallenge->challengeStatus == ChallengeStatus::Completed;
    }
    case ContestTaskType::TestMatch:
      return JudgeTestMatch();
    case ContestTaskType::StoryMode: {
      const StoryModeManager* story = StoryModeManager::Instance();
      return story && IsCompleted(story->currentStoryChallenge);
    }
    case ContestTaskType::Trivia:
      return triviaWon;
    case ContestTaskType::ODI: {
      const SessionManager* session = SessionManager::Instance();
      return session && session->GetWinningTeamName() == EnumName(GameManager::Instance()->teamA);
    }
    default:
      return false;
  }
}

void TaskEndScreen::ShowPoints(int points, int total) {
  ui::SetText(pointsEarned, "Points Earned : " + std::to_string(points));
  ui::SetText(totalpointsText, "Contest Points : " + std::to_string(total));
}

void TaskEndScreen::OnEnable() {
  UIScreen::OnEnable();
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  const ZorlContestManager::ContestTaskData task = contest.currentTask;
  totalBefore = contest.totalContestPointsEarned;
  const bool bonus = ShowsShareBonus(task.type);
  SetActive(shareButton, bonus);
  if (ShareText) SetActive(&ShareText->Object(), bonus);
  // The match is over, and so is its video.
  if (task.type == ContestTaskType::VideoShare) VideoRecordManager::Instance()->StopRecording();
  succeeded = CheckUserWon();
  ShowPoints(task.reward, totalBefore + (succeeded ? task.reward : 0));
  if (task.type == ContestTaskType::SocialShare && socialShare) {
    SetActive(socialShare, true);
    SetActive(Completed, false);
    SetActive(Failed, false);
  } else {
    SetActive(socialShare, false);
    SetActive(Completed, succeeded);
    SetActive(Failed, !succeeded);
  }
  if (ReportsOnOpening(task.type)) contest.OnTaskComplete(succeeded);
}

void TaskEndScreen::OnShare(bool success) {
  if (!success) return;
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  const ZorlContestManager::ContestTaskData& task = contest.currentTask;
  if (task.type == ContestTaskType::SocialShare) {
    succeeded = true;
    contest.OnTaskComplete(true);
    SetActive(socialShare, false);
    SetActive(Completed, true);
    return;
  }
  contest.AddCompletedTask(-1, task.reward);
  SetActive(shareButton, false);
  if (ShareText) SetActive(&ShareText->Object(), false);
  // What the server has now: the task's points when it was done, and the bonus either way.
  const int earned = (succeeded ? task.reward : 0) + task.reward;
  ShowPoints(earned, totalBefore + earned);
}

void TaskEndScreen::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "Share") {
    if (OmbrelSocial* social = OmbrelSocial::Instance())
      social->SocialShare([self = Ref<TaskEndScreen>(this)](bool success) {
        if (self) self->OnShare(success);
      });
    return;
  }
  if (name != "Menu") return;
  // Before the menu opens, which ends any task still being played.
  if (ZorlContestManager::Instance()->currentTask.type == ContestTaskType::VideoShare)
    ZorlContestManager::Instance()->OnTaskComplete(succeeded);
  GameManager& game = *GameManager::Instance();
  if (game.GetCurrentScene() != Scenes::MainMenu) {
    game.isRequiredToShowContestScreen = true;
    game.LoadLevel(Scenes::MainMenu);
  } else if (UIScreenManager* screens = UIScreenManager::Instance()) {
    screens->GoToScreen(UIScreenID::MainMenu);
  }
}

}  // namespace taviq
