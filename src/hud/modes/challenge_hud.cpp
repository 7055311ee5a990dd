/*
 * Shows a challenge's goals in a drop-down and its running counts in a strip. The drop-down fills
 * its texts each time it is enabled, and opens either because the player toggles it, which pauses
 * the game, or briefly by itself when a star is earned. isHeldOpen records the player's choice
 * alone, so the brief opening neither pauses the game nor closes what the player has opened.
 */
#include "hud/modes/challenge_hud.h"

#include <fmt/format.h>

#include "engine/anim/animator.h"
#include "engine/ui/widget.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "hud/rules/mode_score.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"

namespace taviq {
namespace {

constexpr int kStarLevels = 3;
constexpr float kDropSeconds = 0.2f;
constexpr float kTickShownSeconds = 1.5f;

std::string StarLine(int level) { return fmt::format("{}StarDesc", level); }

}  // namespace

void ChallengeInfoHUD::OnEnable() {
  const Challenge* challenge = CurrentChallenge();
  if (!challenge) return;
  // Outside the challenge mode the story text replaces the description and the three star lines
  // are hidden.
  const bool hasStars = IsMode(GameMode::Challenge);
  WriteText(this, "Desc", hasStars ? challenge->description : challenge->GetStoryGameplay());

  int level = 0;
  for (const ChallengeConditions* star :
       {&challenge->primaryConditions, &challenge->twoStarConditions, &challenge->threeStarConditions}) {
    ++level;
    ShowChild(this, StarLine(level), hasStars);
    WriteText(this, StarLine(level), fmt::format("{} {} : {}", level, Locale::kStarS, star->description));
  }
}

void ChallengeInfoHUD::OnDisable() {
  // The exchange comes first so that the flag is cleared however the panel was disabled. The game
  // resumes only if this object itself was switched off; if just a parent was hidden, ActiveSelf
  // is still true and the pause is left alone.
  if (std::exchange(isHeldOpen, false) && !Object().ActiveSelf()) GameManager::Instance()->Pause(false);
}

void ChallengeInfoHUD::Toggle() {
  isHeldOpen = !isHeldOpen;
  SetAnimatorFlag(&Object(), "IsOpen", isHeldOpen);
  GameManager::Instance()->Pause(isHeldOpen);
}

void ChallengeInfoHUD::EnableTick(int starLevel) {
  if (starLevel < 1 || starLevel > kStarLevels) return;
  // A delayed call, since the tick must come even if another screen takes over meanwhile.
  Invoke([this, starLevel] { ShowChild(Child(this, StarLine(starLevel)), "Tick", true); }, kDropSeconds);
  // At once, so that what stands where they drop makes room in this very frame.
  SetAnimatorFlag(&Object(), "IsOpen", true);
  StartRoutine(DropDownBriefly());
}

bool ChallengeInfoHUD::IsOut() const {
  const SceneObject* goals = Child(this, "Goals");
  const auto* fade = goals ? goals->Get<ui::InputGroup>() : nullptr;
  const auto* motion = goals ? goals->Get<Animator>() : nullptr;
  // The flag covers the time from opening onwards, and the alpha covers the fold after the flag
  // has dropped. An inactive panel is not out, whatever the two say.
  return Object().IsActive() && ((motion && motion->GetBool("IsOpen")) || (fade && fade->alpha > 0));
}

Routine ChallengeInfoHUD::DropDownBriefly() {
  SetAnimatorFlag(&Object(), "IsOpen", true);
  co_await Seconds(kDropSeconds + kTickShownSeconds);
  // Reads the flag after the wait of 1.7 seconds, so goals the player opened meanwhile stay down.
  SetAnimatorFlag(&Object(), "IsOpen", isHeldOpen);
}

void DisplayBoundaries::DisplayFoursAndSixes(Progress sixes, Progress fours, Progress partnership, Progress wickets,
                                             Progress boundaries) {
  ShowCounter("SixesCount", "SixesCountTxt", sixes);
  ShowCounter("FoursCount", "FoursCountTxt", fours);
  ShowCounter("BoundariesCount", "BoundariesCountTxt", boundaries);

  // Partnership and wickets share one counter, and the partnership wins when it has a target above
  // zero. A partnership target of 50 shows under "P:"; with -1 the wickets show under "W:".
  const bool countsRuns = partnership.target > 0;
  ShowCounter("PartershipScore", "targetCountTxt", countsRuns ? partnership : wickets);
  WriteText(Child(this, "PartershipScore"), "Title", countsRuns ? "P:" : "W:");

  // One target of zero or more keeps the strip; with all five at -1 the largest is -1 and it
  // hides.
  SetObjectActive(std::max({sixes.target, fours.target, partnership.target, wickets.target, boundaries.target}) >= 0);
}

void DisplayBoundaries::ShowCounter(const std::string& group, const std::string& label, Progress progress) {
  ShowChild(this, group, progress.target >= 0);
  WriteText(this, label, CounterText(progress.count, progress.target));
}

}  // namespace taviq
