/*
 * Fills the texts of two briefing screens when they are created and, on the button that closes
 * them, has InGameManager show the next screen. What follows differs: the timer briefing asks for
 * the counter meter, while the super-sixes briefing enables the timer elements and sets startTimer
 * itself. The challenge or contest in play is read from the managers' singletons.
 */
#include "frontend/briefings/briefings.h"

#include <fmt/core.h>

#include "contests/zorl_contest_manager.h"
#include "data/save_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "engine/ui/text.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "modes/dominator/dominator_mode_manager.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {

void TimerModeScreenUI::OnCreate() {
  MatchScreen::OnCreate();
  const ZorlContestManager& contest = *ZorlContestManager::Instance();
  std::string terms;
  if (!IsMode(GameMode::Dominator)) {
    ui::SetText(Find<ui::Text>("BestScoreTxt"), std::to_string(SaveManager::GetInt(Prefs::kTimerModeBestScore)));
  } else if (const Challenge* challenge = DominatorModeManager::Instance()->currentChallenge) {
    ui::SetText(Find<ui::Text>("InfoText"), challenge->name);
    terms = challenge->storyGameplay;
    if (!contest.isPlayingContestTask) terms += fmt::format("\n \n REWARD : {} coins", challenge->rewardItem);
  }
  // Outside a dominator challenge the terms are empty, which blanks this label.
  ui::SetText(Find<ui::Text>("TimerInfoText"), terms);
  // Comes last, because it replaces the challenge name that may already be in "InfoText".
  if (contest.IsPlaying(ContestTaskType::ChampionMode)) {
    ui::SetText(Find<ui::Text>("InfoText"),
                fmt::format("Score {} runs to complete the task", contest.championModeTargetScore));
  }
}

void TimerModeScreenUI::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  // Closing the briefing counts as starting, so both buttons do the same.
  if (button.Object().name != "CloseBtn" && button.Object().name != "StartCountDown") return;
  InGameManager::Instance()->ShowNextInGameScreen();
  InGameManager::Instance()->ShowCounterMeter();
}

void HitSixerChallengeScreen::OnCreate() {
  MatchScreen::OnCreate();
  const SuperSixesModeManager& sixes = *SuperSixesModeManager::Instance();
  const int levels = Count(sixes.superSixesChallenges);
  // The index counts from 0 and may pass the last level: with 20 levels, index 4 gives "5/20", and
  // index 20 gives min(21, 20), so "20/20".
  const std::string level = fmt::format("LEVEL : {}/{}", std::min(sixes.CurrentChallengeindex() + 1, levels), levels);
  ui::SetText(Find<ui::Text>("levelTxt"), IsPlayingContestTask() ? "" : level);
  if (const SuperSixesChallenge* challenge = sixes.currentChallenge) {
    ui::SetText(Find<ui::Text>("InfoText"), challenge->storyTitle);
    ui::SetText(Find<ui::Text>("challengeInfoText"), challenge->storyGameplay);
  }
}

void HitSixerChallengeScreen::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  if (button.Object().name != "StartBtn") return;
  InGameManager::Instance()->ShowNextInGameScreen();
  GameMechanics::Instance()->EnableTimerModeElements(true);
  InGameManager::Instance()->startTimer = true;
  // Comes after the timer is set up, and is skipped when there is no HUD.
  if (HUD* hud = HUD::Instance()) hud->RefreshSuperSixesHUD();
}

}  // namespace taviq
