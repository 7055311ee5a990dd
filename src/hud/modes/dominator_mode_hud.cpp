/*
 * Adds to the timed panel the two boundary counters of the dominator mode and a clock that can
 * show dot balls instead of time. The targets come from the current challenge, while the score,
 * the ticking and the pop-up stay with TimedModeHUD.
 */
#include "hud/modes/dominator_mode_hud.h"

#include <fmt/format.h>

#include "delivery/game_mechanics.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"
#include "modes/dominator/dominator_mode_manager.h"

namespace taviq {

void DominatorModeHUD::OnCreate() {
  // The base loads the tally and starts listening for balls, so it must run even when there is no
  // challenge.
  TimedModeHUD::OnCreate();
  const Challenge* challenge = DominatorModeManager::Instance()->currentChallenge;
  if (!challenge) {
    log::Warn("The dominator mode has no current challenge");
    return;
  }
  DisplayFoursAndSixes(0, challenge->primaryConditions.sixes, 0, challenge->primaryConditions.fours);
}

void DominatorModeHUD::DisplayFoursAndSixes(int sixes, int maxSixes, int fours, int maxFours) {
  ShowCounter("SixesCount", sixes, maxSixes);
  ShowCounter("FoursCount", fours, maxFours);
}

void DominatorModeHUD::ShowCounter(const std::string& group, int count, int target) {
  SceneObject* counter = Child(this, group);
  SetActive(counter, target >= 0);
  if (target < 0) return;
  WriteText(counter, group + "Txt", CounterText(count, target));
  // Reaching the target is enough: 3 of 3 shows the image. Nothing here hides it again.
  if (count >= target) ShowChild(counter, "dominatedImg", true);
}

std::string DominatorModeHUD::ClockText(int wholeSeconds) const {
  const Challenge* challenge = DominatorModeManager::Instance()->currentChallenge;
  if (GameManager::Instance()->isTimerRequired || !challenge) return fmt::format("TIME : {:02}", wholeSeconds);
  const int dotBallsLeft = challenge->primaryConditions.dotBalls - challenge->challengeProgressTracker.dotBalls;
  // An allowance of 6 with 2 used reads "WICKET : 4"; going past the allowance still reads 0.
  return fmt::format("WICKET : {}", std::max(0, dotBallsLeft));
}

void DominatorModeHUD::OnRunsShown(int runs) {
  if (runs == 6) GameMechanics::Instance()->PlayAudio(AudioStates::Loft_CrowdSound);
}

}  // namespace taviq
