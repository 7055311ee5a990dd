/*
 * Feeds the panels that belong to single game modes: the clocks, the challenge goals and the super
 * sixes displays. Calls about time pass through `ClockPanel`, which picks the panel of the current
 * mode or none, so callers need not check the mode first. The super sixes methods alternate
 * between two views: the distance display while a hit is followed, and the counters for lives and
 * challenge number between hits.
 */
#include <fmt/format.h>

#include "data/data_manager.h"
#include "engine/core/ranges.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "hud/hud.h"
#include "hud/modes/challenge_hud.h"
#include "hud/modes/dominator_mode_hud.h"
#include "hud/modes/super_sixes_displays.h"
#include "hud/modes/timer_mode_hud.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {

// ---- Against the clock

TimerModeHUD* HUD::TimerHUD() const { return Part<TimerModeHUD>(); }
DominatorModeHUD* HUD::DominatorHUD() const { return Part<DominatorModeHUD>(); }

// Goes by the mode and not by what is in the layout, since `Part` also finds inactive panels and
// may find both. The shared base type lets the methods below treat the two clocks alike.
TimedModeHUD* HUD::ClockPanel() const {
  if (IsMode(GameMode::TimerMode)) return TimerHUD();
  return IsMode(GameMode::Dominator) ? DominatorHUD() : nullptr;
}

void HUD::UpdateTimer(float secondsLeft) {
  if (TimedModeHUD* panel = ClockPanel()) panel->UpdateTimer(secondsLeft);
}

void HUD::DisplayCountDownTime(const std::string& text) {
  if (TimedModeHUD* panel = ClockPanel()) panel->DisplayCountDownTime(text);
}

void HUD::BlinkTimer() {
  if (TimedModeHUD* panel = ClockPanel()) panel->BlinkTimer();
}

void HUD::ShowAddedTime(float seconds) {
  if (TimedModeHUD* panel = ClockPanel()) panel->ShowAddedTime(seconds);
}

int HUD::GetTimerModeScore() const {
  const TimedModeHUD* panel = ClockPanel();
  // -1 cannot be confused with a real score of 0. It is also the answer when the mode has a clock
  // but the layout lacks its panel.
  return panel ? panel->Score() : -1;
}

// ---- Challenges

void HUD::EnableObjectivesHUD(bool val) {
  constexpr GameMode kWithGoals[] = {GameMode::Challenge, GameMode::Story, GameMode::DailyChallenge, GameMode::Series};
  // In a mode without goals neither value of `val` touches the panel, which stays as it was.
  if (Includes(kWithGoals, CurrentMode())) SetActive(Part<ChallengeInfoHUD>(), val);
}

void HUD::EnableTickMark(int starLevel) {
  if (auto* objectives = Part<ChallengeInfoHUD>()) objectives->EnableTick(starLevel);
  // Settles the cards at once, in case the tick has changed whether the goals are out.
  MakeRoomOnTheLeft();
}

void HUD::UpdatingCHallengeInfo() {
  const Challenge* challenge = CurrentChallenge();
  // Without a challenge both labels keep their old text.
  if (!challenge) return;
  // Target and count stand in separate labels: with 10 needed and 4 hit, this one reads 10 and the
  // next 4.
  WriteText(this, "MaxBoundaries", std::to_string(challenge->primaryConditions.GetTotalBoundariesRequired()));
  WriteText(this, "BoundariesScored", std::to_string(challenge->GetCurrentBoundaries()));
}

void HUD::ShowBoundaries(int sixes, int maxSixes, int fours, int maxFours, int targetScore, int targetMax, int wickets,
                         int targetWickets, int boundaries, int totalBoundaries) {
  if (IsMode(GameMode::Dominator)) {
    // The dominator's panel takes only sixes and fours; the other six numbers are dropped. If that
    // panel is absent nothing is shown, and the general counters are not used in its place.
    if (DominatorModeHUD* panel = DominatorHUD()) panel->DisplayFoursAndSixes(sixes, maxSixes, fours, maxFours);
  } else if (auto* counters = Part<DisplayBoundaries>()) {
    // The ten numbers become five pairs of count and target, so 2 sixes of 5 arrive as {2, 5}. All
    // are plain ints, so a swapped pair at the call would compile and show the wrong counter.
    counters->DisplayFoursAndSixes({sixes, maxSixes}, {fours, maxFours}, {targetScore, targetMax},
                                   {wickets, targetWickets}, {boundaries, totalBoundaries});
  }
}

// ---- Super sixes

void HUD::SetDisplayProgressWindow(float distance, float targetDistance) {
  auto* display = Part<DistanceProgressDisplay>();
  if (!display) return;
  display->DistanceTrackingSetVisibility(true);
  display->SetDistanceToDisplay(distance, targetDistance);
}

void HUD::SetDistanceAchievedStatusIndicator(bool status) {
  if (auto* display = Part<DistanceProgressDisplay>()) display->SetDistanceAchieved(status);
}

void HUD::SetAchievedDistanceMarkerUI(float distance) {
  // The cast drops the fraction: 87.9 metres is passed on as 87, so a hit is never credited with a
  // metre it did not reach.
  if (auto* display = Part<DistanceProgressDisplay>()) display->SetDistanceReachedStatus(static_cast<int>(distance));
  // The counters stay hidden until `ResetDistanceTrackingProgress` brings them back.
  ShowHitSixerCounters(false);
}

void HUD::ResetDistanceTrackingProgress() {
  if (auto* display = Part<DistanceProgressDisplay>()) display->DistanceTrackingSetVisibility(false);
  ShowHitSixerCounters(true);
}

void HUD::ShowHitSixerCounters(bool val) {
  SetActive(Part<LivesDisplay>(), val);
  // During a contest task the challenge number stays hidden even when the counters return; the
  // lives are not affected.
  ShowChild(this, "ChallengeNumber", val && !IsPlayingContestTask());
}

// Reads the remaining chances afresh and does not follow them, so it must be called after each
// change, as `BuyChance` does.
void HUD::RefreshSuperSixesHUD() {
  if (auto* lives = Part<LivesDisplay>()) lives->UpdateLives(SuperSixesModeManager::Instance()->GetRemainingChance());
}

void HUD::DisplayCurrentChallengeNumber(int currentNo, int maxNo) {
  WriteText(this, "ChallengeNumber", fmt::format("Challenge : {}/{}", currentNo, maxNo));
  // During a contest task the text is still written, but the label is hidden.
  ShowChild(this, "ChallengeNumber", !IsPlayingContestTask());
}

void HUD::ShowRecommendedBatPopup() {
  auto* note = Part<RecommendedBatPopup>();
  if (!note) return;
  note->SetObjectActive(true);
  const SuperSixesChallenge* challenge = SuperSixesModeManager::Instance()->currentChallenge;
  // The popup is already up by now. Its bat name is replaced only if there is a current challenge
  // and the store knows the bat; otherwise its contents stay as they were.
  if (const StoreData* bat = challenge ? DataManager::Instance()->GetStoreData(challenge->recommendedBatID) : nullptr) {
    note->SetRecommendedContents(bat->name);
  }
}

void HUD::HideRecommendedBatPopup() { SetActive(Part<RecommendedBatPopup>(), false); }

}  // namespace taviq
