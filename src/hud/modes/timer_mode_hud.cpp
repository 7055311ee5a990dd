/*
 * Adds coins and a stored best score to the timed panel. Coins gather in InGameManager during
 * play, and OnTimeUp turns them into a bonus before it compares, saves and posts the score.
 */
#include "hud/modes/timer_mode_hud.h"

#include <fmt/format.h>

#include "data/save_manager.h"
#include "framework/game_consts.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "match/in_game_manager.h"
#include "services/plugin_controller.h"

namespace taviq {

std::string TimerModeHUD::ClockText(int wholeSeconds) const { return fmt::format("{:02}", wholeSeconds); }

void TimerModeHUD::OnCoinsEarned(int coins) { InGameManager::Instance()->timerModeCoinsEarned += coins; }

void TimerModeHUD::OnTimeUp() {
  // Must come before the comparison below, or the coins would not count towards the record.
  tally.AddBonus(InGameManager::Instance()->timerModeCoinsEarned);
  ShowTally();
  // Only a lower score stops here; one equal to the stored best is saved and posted too.
  if (tally.score < SaveManager::GetInt(Prefs::kTimerModeBestScore)) return;
  SaveManager::SetInt(Prefs::kTimerModeBestScore, tally.best);
  PluginController::CallLeaderBoardID(LeaderboardNames::TImerModeScore, tally.score);
}

void TimerModeHUD::ShowTally() {
  TimedModeHUD::ShowTally();
  WriteText(this, "BestScore", fmt::format("{} {}", Locale::kBest, tally.best));
}

// The pick-ups on the field pay coins too, at any moment.
void TimerModeHUD::OnFrame() {
  if (const InGameManager* match = InGameManager::Instance()) {
    WriteText(this, "VCoins", std::to_string(match->timerModeCoinsEarned));
  }
}

}  // namespace taviq
