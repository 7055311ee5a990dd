/*
 * Runs the tutorial's state machine and judges when the player has done what a lesson asks.
 * StartTutorial enters the first state, and lessons then move on through SetStateTo. A lesson
 * names its actions with SetupTutorialState; swipes and taps come back as events whose bits are
 * gathered until none is outstanding. Finished flags live in the save store and are read anew for
 * each question, while visit counts and the active type live here. The game manager holds a
 * matching active flag, which has to be dropped when a tutorial ends.
 */
#include "modes/tutorial/tutorial_manager.h"

#include <algorithm>

#include "data/data_text.h"
#include "data/save_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "modes/tutorial/batting_lessons.h"
#include "modes/tutorial/extra_lessons.h"

namespace taviq {
namespace {

constexpr const char* kStatusKey = "TutorialStatus";

/// One flag for each type of tutorial. The store is the only copy, so a reset holds whenever it is made.
std::vector<int> StoredStatus() {
  std::vector<int> flags = ParseIds(SaveManager::GetString(kStatusKey));
  // A list shorter than the present set of types is discarded whole, so its flags all read 0; a
  // longer one loses its tail in the resize.
  if (Count(flags) < ToInt(TutorialType::MAX)) flags.clear();
  flags.resize(ToInt(TutorialType::MAX));
  return flags;
}

void StoreStatus(const std::vector<int>& flags) { SaveManager::SetString(kStatusKey, Join(flags, "_")); }

TutorialActions ActionOf(SwipeDirection swipe) {
  switch (swipe) {
    case SwipeDirection::Up:
      return TutorialActions::SwipeUp;
    case SwipeDirection::Right:
      return TutorialActions::SwipeRight;
    case SwipeDirection::Down:
      return TutorialActions::SwipeDown;
    case SwipeDirection::Left:
      return TutorialActions::SwipeLeft;
    case SwipeDirection::DownLeft:
      return TutorialActions::SwipeDownLeft;
    default:
      return TutorialActions::None;
  }
}

}  // namespace

void TutorialManager::OnCreate() {
  SetCheckForAppQuitting(false);
  // Writes the list back at its full length, so the store has one flag for each type from here on.
  StoreStatus(StoredStatus());
  // The plain Lesson serves as the resting state, so it needs its id passed in; the others supply
  // their own.
  tutorialFSM.AddState<Lesson>(TutorialStates::Default, *this);
  tutorialFSM.AddState<ShotTypeTutorial>(*this);
  tutorialFSM.AddState<BatsmanMovementTutorial>(*this);
  tutorialFSM.AddState<TimingMeterTutorial>(*this);
  tutorialFSM.AddState<PlayShotTutorial>(*this);
  tutorialFSM.AddState<RunButtonTutorial>(*this);
  tutorialFSM.AddState<BowlingTutorial>(*this);
  tutorialFSM.AddState<TrailBallState>(*this);
  tutorialFSM.AddState<TutorialComplete>(*this);
  tutorialFSM.AddState<TutorialStumping>(*this);
}

void TutorialManager::OnEnable() {
  events::AddListener(this, &TutorialManager::OnTutorialActionDone);
  events::AddListener(this, &TutorialManager::OnSwipe);
}

void TutorialManager::OnFrame() { tutorialFSM.Update(); }

void TutorialManager::OnDisable() {
  events::RemoveListener(this, &TutorialManager::OnTutorialActionDone);
  events::RemoveListener(this, &TutorialManager::OnSwipe);
  // The game manager outlives the match, and no later match would count a ball while its flag is set.
  if (IsTutorialActive() && GameManager::IsInstatiated()) {
    EndTutorial();
    // A lesson may have been cut off while it held the game paused.
    GameManager::Instance()->Pause(false);
  }
}

void TutorialManager::ResetTutorials() {
  SaveManager::DeleteKey(kStatusKey);
  // While a tutorial runs, only the stored flags are reset. Its lessons depend on their visit
  // counts: clearing them after bowling visit 4 would make the next visit 1, not 5.
  if (!IsInstatiated() || Instance()->IsTutorialActive()) return;
  Instance()->statesVisited.clear();
  Instance()->canShowRunButton = false;
}

void TutorialManager::SkipTutorials() {
  StoreStatus(std::vector<int>(ToInt(TutorialType::MAX), 1));
  if (IsInstatiated() && Instance()->IsTutorialActive()) Instance()->EndTutorial();
}

bool TutorialManager::AreTutorialsSkipped() {
  return std::ranges::all_of(StoredStatus(), [](int flag) { return flag != 0; });
}

void TutorialManager::StartTutorial(TutorialType type) {
  // Set first, because the choice of the opening state below reads it. MAX means no tutorial, so
  // it is stored and nothing is entered.
  activeTutorial = type;
  if (!IsTutorialActive()) return;
  SetStateTo(IsBattingTutorial() ? TutorialStates::ShotTypeTutorial : TutorialStates::BowlingTutorial);
  GameManager::Instance()->isTutorialActive = true;
}

void TutorialManager::StartTutorialAfter(TutorialType type, float seconds) {
  Invoke([this, type] { StartTutorial(type); }, seconds);
}

void TutorialManager::EndTutorial() {
  activeTutorial = TutorialType::MAX;
  GameManager::Instance()->isTutorialActive = false;
}

bool TutorialManager::IsBattingTutorial() const {
  return activeTutorial == TutorialType::BattingSwipe || activeTutorial == TutorialType::BattingTap;
}

bool TutorialManager::IsTutorialFinished(TutorialType type) const {
  if (type == TutorialType::Bowling || IsSpecialMode()) return true;
  // MAX is ruled out before the lookup, since the list has exactly that many flags and the index
  // would lie past its end.
  return type != TutorialType::MAX && StoredStatus()[ToInt(type)] != 0;
}

void TutorialManager::SetTutorialStatus(TutorialType type, bool isFinished) {
  if (type == TutorialType::MAX) return;
  if (type == activeTutorial && isFinished) EndTutorial();
  // The whole list is read and written back, so the other types keep their flags.
  std::vector<int> flags = StoredStatus();
  flags[ToInt(type)] = isFinished;
  StoreStatus(flags);
}

void TutorialManager::SetStateTo(TutorialStates state) {
  // The count and the current state are set before the change because a lesson's entry may read
  // them or call SetStateTo itself. Bowling does so when it is done, and currentState then keeps
  // the inner call's value.
  ++statesVisited[state];
  currentState = state;
  tutorialFSM.ChangeState(state);
}

int TutorialManager::GetNoOfTimesStateVisited(TutorialStates state) const {
  const auto visits = statesVisited.find(state);
  return visits == statesVisited.end() ? 0 : visits->second;
}

bool TutorialManager::IsBowlingState(BowlingTutorialStates step) const {
  return currentState == TutorialStates::BowlingTutorial && GetNoOfTimesStateVisited(currentState) == ToInt(step);
}

void TutorialManager::SetupTutorialState(TutorialActions required) {
  actionsNeeded = ToInt(required);
  // Earlier actions are forgotten, so something done before the step began does not fulfil it.
  actionsPerformed = 0;
  isCurrentStateSuccess = false;
}

bool TutorialManager::IsActionRequired(TutorialActions action) const { return (actionsNeeded & ToInt(action)) != 0; }

void TutorialManager::SetNextBallType(BallDirection line, BallLength length) {
  ballLine = line;
  ballLength = length;
}

void TutorialManager::SetShotType(ShotTiming timing) {
  if (currentState != TutorialStates::TrailABall && currentState != TutorialStates::PlayShot) return;
  // Only trial balls add to the count; a shot in the PlayShot lesson just leaves its timing
  // behind.
  if (currentState == TutorialStates::TrailABall) ++noOfShotsPlayed;
  prevShotTiming = timing;
}

void TutorialManager::OnTutorialActionDone(const TutorialActionDoneEvent& event) {
  actionsPerformed |= ToInt(event.action);
  // With 6 needed and 2 done, 4 is outstanding and the step goes on; once 4 is done as well,
  // nothing is left. Extra actions do no harm.
  isCurrentStateSuccess = (actionsNeeded & ~actionsPerformed) == 0;
}

void TutorialManager::OnSwipe(const SwipeEvent& event) {
  const bool isTap = activeTutorial == TutorialType::BattingTap;
  // The tap scheme accepts only swipes marked as fake. The swipe scheme accepts swipes only in
  // PlayShot, and bowling accepts them in any state.
  if (isTap ? !event.isFakeSwipe : IsBattingTutorial() && currentState != TutorialStates::PlayShot) return;
  const TutorialActions action = ActionOf(event.swipeDirection);
  if (!IsActionRequired(action)) return;
  // The direction that was asked for stays selected.
  if (isTap && (action == TutorialActions::SwipeLeft || action == TutorialActions::SwipeRight))
    Lesson::EnableTapToggles(false);
  events::Queue(TutorialActionDoneEvent{action});
}

}  // namespace taviq
