/*
 * Runs the tour as a state machine on tutorialType, in which MAX stands for no tour. Each change
 * of step goes through ShowTutorial, which clears the previous step with Suspend and then sets up
 * the one whose row kLessons holds. A control that a step lifts leaves its slot for liftLayer;
 * FollowSlot keeps it over that slot until PutBack returns it. Progress is saved when a step is
 * left, not when it is entered.
 */
#include "frontend/custom_team/custom_team_tour.h"

#include "data/save_manager.h"
#include "engine/core/enum.h"
#include "engine/core/ranges.h"
#include "engine/ui/widgets.h"
#include "framework/core/text_utils.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_util.h"
#include "match/team_maker.h"

namespace taviq {
namespace {

using TutType = CustomTeamTour::TutType;

constexpr int kPoolATip = 1;
constexpr int kPoolCTip = 2;

struct Lesson {
  const char* control;
  int box;
  const char* text;  // null keeps the box's own
  const char* pointer;
  bool hasNext;
};

// From TEAMNAME to CONGRATS.
constexpr Lesson kLessons[] = {
    {"Edit", 0, Locale::kCreateTeamTitle, "ArrowAnim", false},
    {"PanelScroll", 1, Locale::kCreateTeamInfoOne, "YourTeamTut", true},
    {"PoolCount", 2, Locale::kCreateTeamInfoTwo, "PoolArrow", true},
    {"PoolCount", 3, Locale::kCreateTeamInfoThree, "availArrow", true},
    {"PoolC", 8, nullptr, nullptr, true},
    {"PlayerPool_Players", 4, Locale::kCreateTeamInfoFour, "PoolCAnim", false},
    {"PoolScroll", 5, Locale::kCreateTeamInfoFive, nullptr, false},
    {"PanelScroll", 6, Locale::kCreateTeamInfoSix, nullptr, false},
    {nullptr, 7, Locale::kCreateTeamInfoSeven, nullptr, false},
};

}  // namespace

void CustomTeamTour::Begin() {
  // Leaving POOL stores 6, which still lets the tour start again from its first step; leaving
  // SWAPPLAYER stores 7, and from then on it stays away.
  if (SaveManager::GetInt(kPrefKey) >= ToInt(TutType::SWAPPLAYER)) return;
  tutorialType = TutType::NONE;
  ShowNextTutorial();
}

void CustomTeamTour::ShowNextTutorial() {
  if (!IsUnderWay()) return;
  SaveManager::SetInt(kPrefKey, ToInt(tutorialType));
  // From CONGRATS this gives MAX, so the last step ends the tour by the same path.
  ShowTutorial(static_cast<TutType>(ToInt(tutorialType) + 1));
}

void CustomTeamTour::Close() {
  // A tour that the player skipped is over for good, as one that was finished is.
  if (IsUnderWay()) SaveManager::SetInt(kPrefKey, ToInt(TutType::CONGRATS));
  ShowTutorial(TutType::MAX);
}

void CustomTeamTour::Suspend() {
  // The step itself stays in tutorialType, which lets Resume replay it in full.
  PutBack();
  SetActive(tutorialPanel, false);
  for (const Lesson& lesson : kLessons)
    if (lesson.pointer) ShowChild(this, lesson.pointer, false);
}

void CustomTeamTour::Resume() {
  if (IsUnderWay()) ShowTutorial(tutorialType);
}

void CustomTeamTour::ShowTutorial(TutType step) {
  Suspend();
  tutorialType = step;
  ShowTip(step == TutType::ONESTAR_PLAYERS ? kPoolCTip : 0);
  for (const char* pool : {"PoolB", "PoolC"})
    UIUtil::SetInteractability(ChildWith<ui::Button>(this, pool), step != TutType::POOL);
  for (const char* footer : {"Hint", "doneBtn"}) ShowChild(this, footer, !IsUnderWay());
  // Emitted ahead of the early return so that listeners hear of the tour's end too, and after
  // tutorialType is set so that IsAt already answers for the new step.
  stepChanged.Emit();
  if (!IsUnderWay()) return;

  // The table needs one row per step in the order of the enum: TEAMNAME (1) reads row 0 and
  // CONGRATS (9) reads row 8, the last.
  const Lesson& lesson = kLessons[ToInt(step) - ToInt(TutType::TEAMNAME)];
  SetActive(tutorialPanel, true);
  if (lesson.control) Lift(Child(this, lesson.control));
  if (lesson.pointer) ShowChild(this, lesson.pointer, true);
  ShowChild(this, "Next", lesson.hasNext);
  WriteText(this, "CloseTutorial", step == TutType::CONGRATS ? "FINISH" : "SKIP TOUR");

  EnableTutorialText(lesson.box);
  const TeamMaker& maker = Object().GetOrAdd<TeamMaker>();
  const int players = step == TutType::TOTALPOOL ? maker.allPlayers.Size() : maker.availablePlayersCount;
  if (lesson.text && HasIndex(txt, lesson.box)) TextUtils::Set(txt[lesson.box], lesson.text, players);
}

void CustomTeamTour::EnableTutorialText(int index) {
  for (int box = 0; box < Count(txt); ++box) txt[box]->Object().Parent()->SetActive(box == index);
}

void CustomTeamTour::ShowTip(int kind) {
  ShowChild(this, "poolATip", kind == kPoolATip);
  ShowChild(this, "poolCTip", kind == kPoolCTip);
}

void CustomTeamTour::Lift(SceneObject* control) {
  if (!control) return;
  lifted = control;
  // Has to be read before SetParent, after which the slot could no longer be found from the
  // control.
  parentHolder = control->Parent();
  control->SetParent(liftLayer, false);
  control->Get<ui::Rect>()->SetAnchor(Vec2(0.5f));
  FollowSlot();
}

void CustomTeamTour::FollowSlot() {
  if (!lifted || !parentHolder) return;
  const ui::Bounds slot = parentHolder->Get<ui::Rect>()->LocalBounds();
  ui::Rect& rect = *lifted->Get<ui::Rect>();
  // This runs after every movement, so the size is written only when the slot's has changed.
  if (rect.Size() != slot.Size()) rect.SetSize(slot.Size());
  lifted->SetPosition(parentHolder->TransformPoint({slot.Centre(), 0}));
}

void CustomTeamTour::PutBack() {
  if (lifted && parentHolder) {
    lifted->SetParent(parentHolder, false);
    lifted->Get<ui::Rect>()->Stretch();
  }
  // With both cleared, FollowSlot rests and a second PutBack does nothing.
  lifted = nullptr;
  parentHolder = nullptr;
}

}  // namespace taviq
