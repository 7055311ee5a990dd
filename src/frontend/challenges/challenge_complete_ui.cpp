/*
 * Shows the verdict on a finished challenge and pays out its coins. OnEnable has ShowVerdict take
 * what it needs from the challenge before resetting it, and the stars go on to their routine as a
 * plain count. In the modes with stars, the reward waits in rewardCoins until Claim moves it to
 * the store, and only then do the exits appear.
 */
#include "frontend/challenges/challenge_complete_ui.h"

#include "data/store_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "hud/screens/match_exits.h"
#include "modes/current_challenge.h"
#include "modes/story/story_mode_manager.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

constexpr float kSecondsPerStar = 0.3f;

void SetStorymodeProgress() {
  StoryModeManager& story = *StoryModeManager::Instance();
  // The index may reach the size of the list, one past the last chapter, and stops there: with 10
  // chapters 9 becomes 10, and 10 stays 10.
  story.SetStoryModeCurrentIndex(std::min(story.StoryModeCurrentIndex() + 1, Count(story.storyModeChallenges)));
}

}  // namespace

void ChallengeCompleteUI::OnEnable() {
  Challenge* challenge = CurrentChallenge();
  if (!challenge || !challenge->IsChallengeFinished()) return;
  ShowVerdict(*challenge);
  // Has to follow ShowVerdict, which still reads the status, the reward and the stars.
  challenge->ResetChallenge();
}

void ChallengeCompleteUI::ShowVerdict(const Challenge& challenge) {
  const bool isWon = challenge.challengeStatus == ChallengeStatus::Completed;
  const bool hasStars = IsMode(GameMode::Challenge, GameMode::DailyChallenge);
  ShowChild(this, "Win", isWon);
  ShowChild(this, "Lost", !isWon);
  ShowChild(this, "Stars", hasStars);
  ShowChild(this, "WinExits", !hasStars);
  ShowChild(this, "NextChallenge", IsMode(GameMode::Challenge));
  if (isWon && IsMode(GameMode::Story)) SetStorymodeProgress();
  if (!hasStars) return;

  // The tracker keeps the stars of an earlier win.
  const int reward = GameMechanics::Instance()->rewardCoins = isWon ? challenge.GetAchievedReward() : 0;
  WriteText(this, "RewardsText", std::to_string(reward));
  StartRoutine(ShowStars(isWon ? challenge.challengeProgressTracker.stars : 0));
}

Routine ChallengeCompleteUI::ShowStars(int count) {
  co_await NextFrame();
  for (int lit = 1; lit <= count; ++lit) {
    LightStars(Object(), lit);
    co_await Seconds(kSecondsPerStar);
  }
  // Shown after a loss too, since in these modes Claim is what reveals the exits, even for 0
  // coins.
  ShowChild(this, "ClaimRewards", true);
  AdManager::Instance()->ShowInterstitial();
}

void ChallengeCompleteUI::OnClick(ui::Button& button) {
  MatchScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "Replay" || name == "Retry") RestartMatch();
  if (name == "NextChallenge") StartNextChallenge();
  if (name == "Menu") QuitToMainMenu();
  if (name == "Claim") Claim();
}

void ChallengeCompleteUI::Claim() {
  // The exchange empties rewardCoins as it reads it, so a second press adds 0.
  StoreManager::Instance()->AddCoins(std::exchange(GameMechanics::Instance()->rewardCoins, 0));
  ShowChild(this, "ClaimRewards", false);
  ShowChild(this, "WinExits", true);
}

}  // namespace taviq
