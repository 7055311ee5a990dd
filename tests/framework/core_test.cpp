/*
 * Checks the framework's basic parts: singletons, the event queue, the state machine and
 * placeholder filling. The singleton and event tests run a real Engine, because scene changes and
 * event delivery happen as it steps. Listeners and states write what they hear into lists of
 * lines, so a single comparison covers both which calls came and in what order.
 */
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "framework/core/singleton.h"
#include "framework/core/state_machine.h"
#include "framework/core/text_utils.h"
#include "framework/events/game_events.h"

namespace taviq {
namespace {

using Lines = std::vector<std::string>;

// Loads an empty scene and steps once, so that the old scene's objects are gone by the time this
// returns.
void ChangeScene(Engine& engine) {
  scenes::Register("Bare", [] {});
  scenes::Load("Bare");
  engine.Step();
}

struct Kept : SingleTon<Kept> {
  void OnCreate() override { SetDoNotDestroyOnLoad(true); }
};
// With the check off, Instance makes a new object after the old one went with its scene. Mortal
// keeps the default and gets null from then on.
struct PerScene : SingleTon<PerScene> {
  void OnCreate() override { SetCheckForAppQuitting(false); }
};
struct Mortal : SingleTon<Mortal> {};

TEST(SingleTonTest, IsFoundOrMadeOnceAndOutlivesASceneOnlyAsItAsks) {
  Engine engine;
  const Ref<Mortal> placed = SceneObject::Create("Placed").Add<Mortal>();
  const Ref<Kept> kept = Kept::Instance();
  const Ref<PerScene> first = PerScene::Instance();
  // An instance placed by hand is found, and no second one is made beside it.
  EXPECT_EQ(Mortal::Instance(), placed.Get());
  EXPECT_EQ(scenes::FindAll<Kept>().size(), 1u);

  ChangeScene(engine);
  EXPECT_EQ(Kept::Instance(), kept.Get());
  EXPECT_FALSE(first);
  EXPECT_TRUE(PerScene::Instance());
  EXPECT_FALSE(Mortal::Instance());
}

struct Ear : Component {
  void OnRuns(const ScoredRunEvent& event) {
    heard.push_back(std::to_string(event.runsScored));
    // Queues from inside a delivery, to show what becomes of events added while the queue is being
    // drained.
    if (event.IsSix()) events::Queue(PlayerOutEvent{});
  }
  void OnOut(const PlayerOutEvent&) { heard.push_back("out"); }

  Lines heard;
};

class EventManagerTest : public testing::Test {
 protected:
  Engine engine;
  EventManager& bus = SceneObject::Create("Bus").Add<EventManager>();
  Ear& ear = SceneObject::Create("Ear").Add<Ear>();
};

TEST_F(EventManagerTest, DrainsInOrderWithWhatListenersQueue) {
  // Nobody listens for this event yet, so it is turned away and does not turn up in the list
  // below.
  EXPECT_FALSE(events::Queue(ScoredRunEvent{1}));
  events::AddListener(&ear, &Ear::OnRuns);
  // Adding the same listener twice counts once, or "6" and "4" would each be heard twice.
  events::AddListener(&ear, &Ear::OnRuns);
  events::AddListener(&ear, &Ear::OnOut);
  events::Queue(ScoredRunEvent{6});
  events::Queue(ScoredRunEvent{4});
  EXPECT_TRUE(ear.heard.empty());
  engine.Step();
  // The wicket is queued while the six is handled, so it comes after the four that was already
  // waiting, but still within the same step.
  EXPECT_EQ(ear.heard, (Lines{"6", "4", "out"}));

  events::RemoveListener(&ear, &Ear::OnRuns);
  EXPECT_FALSE(events::Queue(ScoredRunEvent{1}));
  EXPECT_TRUE(bus.HasListener(&ear, &Ear::OnOut));
}

TEST_F(EventManagerTest, ALimitedQueueTakesAFrameAnEventAndForgetsTheDead) {
  bus.limitQueueProcesing = true;
  events::AddListener(&ear, &Ear::OnRuns);
  for (const int runs : {1, 2, 3}) events::Queue(ScoredRunEvent{runs});
  engine.Step();
  EXPECT_EQ(ear.heard, Lines{"1"});

  // The listener dies without removing itself while two events still wait. Once they have had time
  // to drain, Queue returns false because nobody is left to hear.
  ear.Object().Destroy();
  engine.Advance(0.2f);
  EXPECT_FALSE(events::Queue(ScoredRunEvent{1}));
}

struct NotingState : FSMState {
  NotingState(int id, Lines* notes) : FSMState(id), notes(notes) {}
  void DoBeforeEntering() override { notes->push_back("enter " + std::to_string(stateID)); }
  void UpdateState() override { notes->push_back("update " + std::to_string(stateID)); }
  void DoBeforeLeaving() override { notes->push_back("leave " + std::to_string(stateID)); }

  Lines* notes;
};

TEST(StateMachineTest, RunsHooksOnlyForChangesToKnownStates) {
  // Declared before the machine, so the list is destroyed after the states that point to it.
  Lines notes;
  StateMachine machine;
  machine.Update();
  machine.AddState<NotingState>(1, &notes);
  machine.AddState<NotingState>(2, &notes);
  // The first state added becomes the current one without its entering hook: the notes begin with
  // "leave 1" and have no "enter 1".
  EXPECT_EQ(machine.PreviousState(), 0u);

  machine.ChangeState(2);
  machine.ChangeState(2);
  // An unknown state changes the reported ids but runs no hook, and state 2 goes on being updated.
  // Changing to the current state, by contrast, leaves and enters it again.
  machine.ChangeState(9);
  machine.Update();
  EXPECT_EQ(notes, (Lines{"leave 1", "enter 2", "leave 2", "enter 2", "update 2"}));
  EXPECT_EQ(machine.StateID(), 9u);
  EXPECT_EQ(machine.PreviousState(), 2u);
}

TEST(TextUtilsTest, FillsPlaceholdersInOnePass) {
  EXPECT_EQ(TextUtils::Get("{1} need {0} runs", 12, "India"), "India need 12 runs");
  // An inserted argument is not searched for placeholders, so the "{1}" put in for {0} survives.
  // Numbers without an argument, names and a lone brace stay as they are.
  EXPECT_EQ(TextUtils::Get("{0} v {1} {2} {x} {", "{1}", "B"), "{1} v B {2} {x} {");
}

}  // namespace
}  // namespace taviq
