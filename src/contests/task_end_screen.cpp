/*
 * Judges the contest task that has just ended, shows its points, reports it and handles sharing.
 * OnEnable starts a new showing: it resets the points, stores the verdict of CheckUserWon and, for
 * some task types, reports at once. A share task is reported from OnShare when it succeeds, and a
 * video task when "Menu" is pressed. Points appear before the server answers and are withdrawn if
 * it refuses. Replies to those reports carry the number of the showing that sent them, and a reply
 * from an earlier showing is dropped.
 */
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

/// What the server takes as a share bonus.
constexpr int kShareBonusTask = -1;

bool ShowsShareBonus(ContestTaskType type) {
  return type == ContestTaskType::Gameplay || type == ContestTaskType::ChampionMode;
}

/// The types that the screen itself reports as it opens.
bool ReportsOnOpening(ContestTaskType type) {
  // Depends on the order of the enum: ChallengeFriend and everything after it is reported on
  // opening. Where a new type is inserted therefore decides who reports it.
  return static_cast<int>(type) >= static_cast<int>(ContestTaskType::ChallengeFriend);
}

/// A test match ends with its judgement: the saved days are of no further use.
bool JudgeTestMatch() {
  TestMatchData& test = *TestMatchData::Instance();
  // The result is read first, before the test match is stopped and the session cleared.
  const bool won = test.result == WinningCondition::WON;
  test.StopTestMatch();
  SessionManager::ClearLastSession();
  GameManager::Instance()->isTestMatchContinue = false;
  return won;
}

}  // namespace

// Call it once per showing and keep the answer, as OnEnable does in `succeeded`. Although const,
// it ends a test match and clears the saved session when the task is one.
bool TaskEndScreen::CheckUserWon() const {
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  switch (contest.currentTask.type) {
    case ContestTaskType::SocialInvite:
    case ContestTaskType::ChallengeFriend:
    case ContestTaskType::Multiplayer:
      return true;
    case ContestTaskType::VideoShare:
      // Needs both the won challenge and a capture overlay that was last reported as stopped or
      // dismissed.
      return IsSeriesChallengeCompleted() && VideoRecordManager::Instance()->WasVideoRecorded();
    case ContestTaskType::Gameplay:
      return IsSeriesChallengeCompleted();
    case ContestTaskType::SendGift:
      return contest.contestGiftSent;
    case ContestTaskType::ChampionMode: {
      const HUD* hud = HUD::Instance();
      // Reaching the target is enough: 50 against a target of 50 wins.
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
    // SocialShare lands here too: it is not done until the player has shared, and OnShare then
    // sets the verdict.
    default:
      return false;
  }
}

// Adds to the total taken on opening, not to the manager's current one. With 200 before, 50 for
// the task and 50 as bonus, it shows 100 earned and 300 in all.
void TaskEndScreen::ShowPoints() {
  const int earned = taskPoints + bonusPoints;
  ui::SetText(pointsEarned, "Points Earned : " + std::to_string(earned));
  ui::SetText(totalpointsText, "Contest Points : " + std::to_string(totalBefore + earned));
}

// Keeps the flag and the visible button in step; OnShare trusts the flag alone when it pays the
// bonus.
void TaskEndScreen::OfferBonus(bool isOffered) {
  isBonusOffered = isOffered;
  SetActive(shareButton, isOffered);
  if (ShareText) SetActive(&ShareText->Object(), isOffered);
}

void TaskEndScreen::OnEnable() {
  UIScreen::OnEnable();
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  // A copy, so that reporting the task cannot change the values still in use here.
  const ZorlContestManager::ContestTaskData task = contest.currentTask;
  // From here on, replies to reports of earlier showings no longer match and are ignored.
  ++showing;
  // Taken before this showing reports anything, because ShowPoints adds this task's points itself.
  totalBefore = contest.totalContestPointsEarned;
  taskPoints = bonusPoints = 0;
  hasShared = false;
  OfferBonus(false);
  // The match is over, and so is its video.
  if (task.type == ContestTaskType::VideoShare) VideoRecordManager::Instance()->StopRecording();
  succeeded = CheckUserWon();
  // Only a won match earns a share bonus, and only once the server has counted the match.
  earnsBonus = succeeded && ShowsShareBonus(task.type);
  // Shown ahead of the server's answer; OnTaskReported takes the points back if they are not
  // granted.
  if (succeeded) taskPoints = task.reward;
  if (task.type == ContestTaskType::SocialShare && socialShare) {
    // The share finishes a share task whose match was won; a lost match has nothing to share.
    const bool canShare = IsSeriesChallengeCompleted();
    SetActive(socialShare, canShare);
    SetActive(Completed, false);
    SetActive(Failed, !canShare);
    if (!canShare) contest.OnTaskComplete(false);
  } else {
    SetActive(socialShare, false);
    SetActive(Completed, succeeded);
    SetActive(Failed, !succeeded);
  }
  ShowPoints();
  if (!ReportsOnOpening(task.type)) return;
  // A failure needs no callback, since its points are already 0 and it earns no bonus.
  if (!succeeded) return contest.OnTaskComplete(false);
  contest.OnTaskComplete(true, [self = Ref<TaskEndScreen>(this), at = showing](bool granted) {
    if (self && self->showing == at) self->OnTaskReported(granted);
  });
}

// The one place that offers the bonus, so a won match whose report was refused never gets the
// offer.
void TaskEndScreen::OnTaskReported(bool granted) {
  if (!granted) taskPoints = 0;
  ShowPoints();
  if (earnsBonus && granted && !hasShared) OfferBonus(true);
}

void TaskEndScreen::OnShare(bool success) {
  if (!success) return;
  ZorlContestManager& contest = *ZorlContestManager::Instance();
  const ZorlContestManager::ContestTaskData& task = contest.currentTask;
  if (task.type == ContestTaskType::SocialShare) {
    // The share button's visibility serves as the guard: it is hidden below after the first
    // success, so a second share does not complete the task again.
    if (!contest.isPlayingContestTask || !socialShare || !socialShare->IsActive()) return;
    succeeded = true;
    // Unlike on opening, nothing is credited until the server grants it.
    taskPoints = 0;
    SetActive(socialShare, false);
    SetActive(Completed, true);
    // The reward is captured by value because `task` refers to the manager's current task, which
    // may be another one when the reply comes.
    contest.OnTaskComplete(true, [self = Ref<TaskEndScreen>(this), at = showing, reward = task.reward](bool granted) {
      if (!self || self->showing != at) return;
      self->taskPoints = granted ? reward : 0;
      self->ShowPoints();
    });
    return;
  }
  // One bonus for one won match, however often the player shares.
  if (!isBonusOffered) return;
  // Withdrawn before the request goes out, so a second share made while the reply is pending stops
  // at the check above. A refused bonus is not offered again.
  OfferBonus(false);
  hasShared = true;
  // The bonus equals the task's own reward: a match worth 50 brings 50 more if the server grants
  // it.
  contest.AddCompletedTask(kShareBonusTask, task.reward,
                           [self = Ref<TaskEndScreen>(this), at = showing, reward = task.reward](bool granted) {
                             if (self && self->showing == at) self->OnBonusReported(granted ? reward : 0);
                           });
}

void TaskEndScreen::OnBonusReported(int granted) {
  bonusPoints = granted;
  ShowPoints();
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
  if (name == "RewardShare") {
    // Shares without a callback, so it neither completes a task nor earns a bonus.
    if (OmbrelSocial* social = OmbrelSocial::Instance()) social->SocialShare();
    return;
  }
  if (name != "Menu") return;
  // Before the menu opens, which ends any task still being played.
  if (ZorlContestManager::Instance()->currentTask.type == ContestTaskType::VideoShare)
    ZorlContestManager::Instance()->OnTaskComplete(succeeded);
  GameManager& game = *GameManager::Instance();
  if (game.GetCurrentScene() != Scenes::MainMenu) {
    // Set before the load, so that the request is already in the game manager when the scene
    // changes.
    game.isRequiredToShowContestScreen = true;
    game.LoadLevel(Scenes::MainMenu);
  } else if (UIScreenManager* screens = UIScreenManager::Instance()) {
    // Already in the menu scene, so changing the screen is enough.
    screens->GoToScreen(UIScreenID::MainMenu);
  }
}

}  // namespace taviq
