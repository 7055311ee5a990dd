/*
 * Takes a batsman through a delivery: waiting, shuffling to his guard, getting ready and playing
 * the stroke, with the running state registered alongside. None of the states here moves him on to
 * the next one; each only sets up on entry, works while it lasts and tidies up on leaving. What
 * they decide goes to the shared game mechanics, while the HUD and other listeners learn of it
 * through calls and queued events.
 */
#include "delivery/game_mechanics.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets.h"
#include "framework/events/event_manager.h"
#include "framework/events/game_events.h"
#include "hud/hud.h"
#include "match/in_game_manager.h"
#include "match/replay/replay_system.h"
#include "modes/tutorial/tutorial_manager.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/states/batsman_running.h"
#include "players/surroundings.h"

namespace taviq {
namespace {

using namespace surroundings;
using enum PlayerAction;

// The "Play" trigger is cleared so that one left pending from an earlier ball cannot set off an
// animation now.
class BattingIdle : public PlayerState {
 public:
  explicit BattingIdle(MyPlayer& player) : PlayerState(player, PA_BattingIdle) {}

  void DoBeforeEntering() override {
    Animation().SetPlayerType(player.playerType);
    Animation().ResetTrigger("Play");
  }
};

/// During the run-up the striker shuffles across to his guard. In the Pendro edition a drag takes over.
class BatsmanMovement : public PlayerState {
 public:
  explicit BatsmanMovement(MyPlayer& player) : PlayerState(player, PA_BatsmanMovement) {}

  void DoBeforeEntering() override {
    // Only x changes; height and distance from the stumps stay as he stands.
    guard = Figure().Position();
    guard.x = Mechanics().GetTheXOffset();
    isAutoMove = !IsSpecialMode();
    Show(isAutoMove ? PA_BatsmanMovement : PA_BattingIdle);
    if (IsPendro()) events::AddListener(this, &BatsmanMovement::OnDrag);

    // In the tutorial he may be dragged only once that lesson is due. The computer's batsman
    // cannot be dragged at all.
    const bool isTaught = Tutorial().IsBattingTutorial() && Tutorial().canShowBatsmanMovement;
    canMove = !player.IsAIPlayer() && (!IsInTutorial() || isTaught);
    if (canMove && IsInTutorial() && !Tutorial().IsStateVisited(TutorialStates::BatsManMovementTutorial)) {
      Tutorial().SetStateTo(TutorialStates::BatsManMovementTutorial);
    }
  }

  void UpdateState() override {
    constexpr float kShuffleSpeed = 1;  // m/s
    if (!isAutoMove) return;
    const Vec3 position = MoveTowards(Figure().Position(), guard, kShuffleSpeed * time::Delta());
    Figure().SetPosition(position);
    // The exact comparison works because MoveTowards stops on the target instead of passing it. At
    // 1 m/s, a guard 0.5 m away takes half a second.
    if (position.x != guard.x) return;
    Show(PA_BattingIdle);
    // From here on his position comes from the other device.
    if (IsBowlingOnline() && !player.IsAIPlayer()) isAutoMove = false;
  }

  void DoBeforeLeaving() override {
    Show(PA_BattingIdle);
    if (IsPendro()) events::RemoveListener(this, &BatsmanMovement::OnDrag);
    if (!player.IsAIPlayer()) return;
    // The computer picks its shot type as the run-up ends, knowing by then whether the ball is a
    // free hit.
    Mechanics().selectedShotType = player.PickShotType(Match().isFreeHit);
  }

 private:
  void OnDrag(const DragEvent& drag) {
    using enum SwipeDirection;
    // Drags meant for a control on the screen are ignored, and so are those of a user who is
    // bowling online, since the striker is then the other player's.
    if (!canMove || ui::ControlHasFocus() || IsBowlingOnline()) return;
    // The first drag ends the automatic shuffle until the state is entered again; otherwise the
    // next update would pull him back to his guard.
    isAutoMove = false;
    const SwipeDirection way = drag.dragDirection;
    if (drag.dragEnd) {
      Show(PA_BattingIdle);
    } else if (way == Right || way == UpRight || way == DownRight) {
      Shuffle(-1, 0.5f);
    } else if (way == Left || way == Upleft || way == DownLeft) {
      Shuffle(1, -0.8f);
    }
  }

  // `direction` goes to the animation and `amount` to the figure, with opposite signs: a drag to
  // the right gives -1 and 0.5. Straight up or down does nothing.
  void Shuffle(float direction, float amount) {
    Show(PA_BatsmanMovement);
    Animation().SetDirection(direction);
    player.Move(amount);
  }

  Vec3 guard{0};
  bool canMove = false;
  bool isAutoMove = true;
};

/// The ball is on its way. The computer has decided its shot by the time it leaves the hand.
class ReadyToBat : public PlayerState {
 public:
  explicit ReadyToBat(MyPlayer& player) : PlayerState(player, PA_ReadyToBat) {}

  void DoBeforeEntering() override {
    timer = 0;
    isOpponentChecked = isWaitingForOpponent = false;
    if (player.IsAIPlayer()) {
      const BatsmanSwipeEvent swipe = player.GetBatsmanSwipe();
      // Swipe and timing are settled together on entry. A user's shot is not decided here, except
      // in the stumping lesson below.
      Mechanics().BattingDecision(swipe, player.GetBatsmanTiming());
    } else if (Tutorial().IsBattingTutorial() && Tutorial().currentState == TutorialStates::Stumping) {
      // The stumping lesson needs a miss, so one is forced. Going back to Default keeps it from
      // being forced on the next ball.
      Mechanics().BattingDecision(BatsmanSwipeEvent{SwipeDirection::Down}, ShotTiming::MISS);
      Tutorial().SetStateTo(TutorialStates::Default);
    }
    events::Queue(BatsmanReadyToBatEvent{true});
  }

  void UpdateState() override {
    constexpr float kPatienceSeconds = 0.2f;
    timer += time::Delta();
    if (!IsBowlingOnline()) return;
    const bool isShotKnown = Network().battingAttribs.isReady;
    // The exchange marks the check as done even if the shot is known, so the loading sign comes up
    // at most once per delivery. A shot that arrives after 0.15 s shows no sign; one after 0.5 s
    // shows it for about 0.3 s.
    if (timer > kPatienceSeconds && !std::exchange(isOpponentChecked, true) && !isShotKnown) WaitForOpponent(true);
    if (isWaitingForOpponent && isShotKnown) WaitForOpponent(false);
  }

  void DoBeforeLeaving() override { events::Queue(BatsmanReadyToBatEvent{false}); }

 private:
  void WaitForOpponent(bool isWaiting) {
    isWaitingForOpponent = isWaiting;
    Hud().EnableMultiplayerLoadingUI(isWaiting);
  }

  float timer = 0;
  bool isOpponentChecked = false;
  bool isWaitingForOpponent = false;
};

// Starts the stroke's animation and the contact with the ball together. The run button appears
// only for a user who bats on this device, and the moment is marked for the replay.
class Batting : public PlayerState {
 public:
  explicit Batting(MyPlayer& player) : PlayerState(player, PA_Batting) {}

  void DoBeforeEntering() override {
    Animation().PlayTrigger();
    player.InvokeBattingBall();
    if (!player.IsAIPlayer() && !IsBowlingOnline()) Hud().EnableRunButton(true);
    ReplaySystem::RecordCriticalPoint(ReplayType::Shot);
  }
};

}  // namespace

// Each batsman gets his own state objects, so timers, guards and run counts are not shared between
// the two.
void AddBatsmanStates(StateMachine& machine, MyPlayer& player) {
  machine.AddState<BattingIdle>(player);
  machine.AddState<BatsmanMovement>(player);
  machine.AddState<ReadyToBat>(player);
  machine.AddState<Batting>(player);
  machine.AddState<BatsmanRunning>(player);
}

}  // namespace taviq
