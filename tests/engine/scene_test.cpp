/*
 * Follows scene objects and their components through loading, frames, copying and destruction.
 * Components made for the tests note their hooks or count calls, and the tests step the engine and
 * compare the result with the exact order or number expected. The later tests cover searches for
 * components by class, and transforms under a parent. Time moves only when a test steps or
 * advances the engine, so the counts of timed calls can be exact.
 */
#include <gmock/gmock.h>

#include "engine/core/signal.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SceneTest : public testing::Test {
 protected:
  /// Notes each hook as "name:hook".
  struct Probe : Component {
    explicit Probe(std::vector<std::string>& notes, int order = 0) : notes(notes), order(order) {}
    void Note(const std::string& what) const { notes.push_back(Object().name + ":" + what); }

    int UpdateOrder() const override { return order; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override {
      Note("frame");
      // The callback is optional, and calling an empty `std::function` would throw.
      if (eachFrame) eachFrame();
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    std::vector<std::string>& notes;
    int order;
    std::function<void()> eachFrame;
  };

  struct Actor : Component {
    void Count() { ++count; }
    Routine Inner() {
      co_await Seconds(1);
      Count();
    }
    Routine Outer() {
      Count();
      // Resumes only after `Inner` has run to its end, so its second of game time comes before the
      // second of real time.
      co_await Inner();
      co_await RealSeconds(1);
      Count();
    }
    // The pointer is taken by value and so lives in the coroutine's frame. Its use count tells the
    // test when that frame has been freed.
    Routine DestroyItself(std::shared_ptr<int> held) {
      co_await NextFrame();
      Object().Destroy();
      ++*held;
      co_await NextFrame();
      ++*held;
    }

    int count = 0;
    Ref<SceneObject> link;
    Ref<Actor> partner;
  };

  // Empties the notes while reading them, so each check sees only what happened since the one
  // before.
  std::string Take() { return Join(std::exchange(notes, {}), " "); }

  // Declared before the engine and so destroyed after it: the probes hold a reference to this list
  // and may still write to it while the engine shuts down.
  std::vector<std::string> notes;
  Engine engine;
};

TEST_F(SceneTest, ASceneWakesWholeThenStartsThenRunsInTheDeclaredOrder) {
  scenes::Register("Test", [&] {
    SceneObject::Create("late").Add<Probe>(notes, 1);
    SceneObject::Create("early").Add<Probe>(notes, -1);
    SceneObject& hidden = SceneObject::Create("hidden");
    hidden.Add<Probe>(notes);
    // An object switched off before the scene wakes gets none of its hooks, not even create, until
    // it is switched on.
    hidden.SetActive(false);
    EXPECT_THAT(notes, IsEmpty());
  });
  // Loading only asks for the scene. It is built in the next step, which runs create and enable;
  // start and the first frame follow one step later. The lower order goes first, although "late"
  // was created first.
  ASSERT_TRUE(scenes::Load("Test"));
  engine.Step();
  EXPECT_EQ(Take(), "early:create early:enable late:create late:enable");
  engine.Step();
  EXPECT_EQ(Take(), "early:start late:start early:frame late:frame");

  EXPECT_EQ(scenes::Find("hidden"), nullptr);
  // Create and enable run within this call, with no step between. Start waits for the next step.
  scenes::Find("hidden", Inactive::Include)->SetActive(true);
  EXPECT_EQ(Take(), "hidden:create hidden:enable");

  // Moves "late" out of the reach of the scene change, so it gets its frame below but neither
  // disable nor destroy.
  scenes::Find("late")->KeepAcrossScenes();
  scenes::Register("Empty", [] {});
  scenes::Load("Empty");
  engine.Step();
  EXPECT_EQ(
      Take(),
      "hidden:start early:frame hidden:frame late:frame early:disable early:destroy hidden:disable hidden:destroy");
  EXPECT_FALSE(scenes::Load("Nowhere"));
  EXPECT_THAT(scenes::Roots(), ElementsAre(scenes::Find("late")));
}

TEST_F(SceneTest, DestructionInsideACallbackWaitsForTheEndOfTheFrame) {
  auto& first = SceneObject::Create("a").Add<Probe>(notes);
  const Ref<Probe> second = first.Object().AddChild("b").Add<Probe>(notes);
  Signal<> signal;
  signal.Connect(second, [] { FAIL() << "A dead listener was called"; });
  // Falls due after the frame in which the object is destroyed but within the second advanced
  // below, so it would run if it were not dropped.
  second->Invoke([] { FAIL() << "A dead component's call ran"; }, 0.1f);
  // The child "b" still gets its frame after this call. Only then are both disabled and destroyed,
  // the parent first.
  first.eachFrame = [&] { first.Object().Destroy(); };
  Take();
  engine.Advance(1);
  EXPECT_EQ(Take(), "a:start b:start a:frame b:frame a:disable a:destroy b:disable b:destroy");
  EXPECT_EQ(second.Get(), nullptr);
  signal.Emit();
}

TEST_F(SceneTest, ARoutineThatDestroysItsOwnerEndsAtItsNextWaitAndIsFreed) {
  auto& actor = SceneObject::Create("a").Add<Actor>();
  const auto steps = std::make_shared<int>(0);
  actor.StartRoutine(actor.DestroyItself(steps));
  engine.Advance(1);
  // The step right after `Destroy` still runs, since the routine is stopped at its next wait and
  // not in mid-run. The second increment is never reached.
  EXPECT_EQ(*steps, 1);
  EXPECT_EQ(steps.use_count(), 1);
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnClocksAndEndOnDeactivation) {
  auto& actor = SceneObject::Create("a").Add<Actor>();
  actor.StartRoutine(actor.Outer());
  // A routine runs up to its first wait inside `StartRoutine`, hence a count of 1 before time has
  // moved.
  EXPECT_EQ(actor.count, 1);
  time::SetScale(0);
  // At scale 0 the game clock stands still, so these five seconds count nothing towards
  // `Seconds(1)`. The 0.9 and 0.1 that follow complete it.
  engine.Advance(5);
  time::SetScale(1);
  engine.Advance(0.9f);
  EXPECT_EQ(actor.count, 1);
  engine.Advance(0.1f);
  EXPECT_EQ(actor.count, 2);
  time::SetScale(0);
  // `RealSeconds` ignores the scale, so this wait ends although the game is paused.
  engine.Advance(1);
  EXPECT_EQ(actor.count, 3);

  time::SetScale(1);
  actor.StartRoutine(actor.Inner());
  // Switching off ends the routine for good; switching on again does not resume it.
  actor.SetObjectActive(false);
  actor.SetObjectActive(true);
  engine.Advance(2);
  EXPECT_EQ(actor.count, 3);
}

TEST_F(SceneTest, DelayedCallsRunLaterEvenWhenInactiveUntilCancelled) {
  auto& actor = SceneObject::Create("a").Add<Actor>();
  actor.SetObjectActive(false);
  actor.InvokeRepeating(&Actor::Count, 0, 0.5f);
  EXPECT_EQ(actor.count, 0);
  engine.Advance(1.2f);
  // The calls fall at 0, 0.5 and 1.0 seconds. Even one without delay waits for the engine to
  // advance.
  EXPECT_EQ(actor.count, 3);
  actor.CancelInvoke(&Actor::Count);
  engine.Advance(2);
  EXPECT_EQ(actor.count, 3);
}

TEST_F(SceneTest, LinksInsideACopyFollowItAndOthersStay) {
  SceneObject& outside = SceneObject::Create("outside");
  SceneObject& original = SceneObject::Create("original");
  auto& actor = original.Add<Actor>();
  actor.partner = original.AddChild("child").Add<Actor>();
  actor.partner->link = outside;
  actor.link = original;

  SceneObject& copy = original.Clone();
  const Actor& copied = *copy.Get<Actor>();
  // References to the original or to something below it are redirected to their counterparts in
  // the copy. The link to "outside" is kept as it is.
  EXPECT_EQ(copied.link.Get(), &copy);
  EXPECT_EQ(copied.partner.Get(), copy.Child("child")->Get<Actor>());
  EXPECT_EQ(copied.partner->link.Get(), &outside);
  EXPECT_EQ(actor.link.Get(), &original);
}

/// A class beside the component's own, so that it lies at an offset inside the object.
struct Labelled {
  virtual ~Labelled() = default;
  int label = 7;
};
struct Plain : Component {};
struct Special : Plain {};
struct Mixed : Component, Labelled {};
template <int N>
struct Numbered : Component {};

TEST_F(SceneTest, ASearchByTypeFindsEachComponentByEveryClassItHasAmongManyAskedFor) {
  SceneObject& object = SceneObject::Create("object");
  Plain& plain = object.Add<Plain>();
  Mixed& mixed = object.Add<Mixed>();
  Special& special = object.Add<Special>();
  Numbered<5>& five = object.Add<Numbered<5>>();
  // Many more classes than a scene has, asked about by turns, and each time answered as by `dynamic_cast`.
  const auto askAll = [&]<int... N>(std::integer_sequence<int, N...>) {
    // The fold compares all answers as `Component` pointers and stops at the first wrong one. Only
    // class 5 was added, so the other 599 must give null.
    return ((static_cast<Component*>(object.Get<Numbered<N>>()) == (N == 5 ? &five : nullptr)) && ...);
  };
  // Later rounds ask again after 600 other classes, so an answer kept from before must still be
  // right.
  for (int round = 0; round < 3; ++round) {
    EXPECT_EQ(object.Get<Mixed>(), &mixed);
    // The cast shifts the pointer to the `Labelled` part of the object. An unshifted address would
    // fail here and misread the label below.
    EXPECT_EQ(object.Get<Labelled>(), static_cast<Labelled*>(&mixed));
    EXPECT_EQ(object.Get<Labelled>()->label, 7);
    EXPECT_EQ(object.Get<Plain>(), &plain);
    EXPECT_EQ(object.Get<Special>(), &special);
    // A `Special` is also a `Plain`, so both are found, in the order they were added.
    EXPECT_THAT(object.GetAllInChildren<Plain>(), ElementsAre(&plain, &special));
    EXPECT_TRUE(askAll(std::make_integer_sequence<int, 600>())) << round;
  }
}

TEST_F(SceneTest, TransformsAreLeftHandedAndSurviveReparenting) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetPosition({1, 0, 0});
  parent.SetEulerAngles({0, 90, 0});
  SceneObject& child = parent.AddChild("child", {0, 0, 2});
  // A turn of 90 degrees about y carries local +z onto world +x, so 2 ahead of a parent at x = 1
  // is x = 3.
  EXPECT_LT(Distance(child.Position(), {3, 0, 0}), 1e-5f);
  child.SetParent(nullptr);
  EXPECT_LT(Distance(child.LocalPosition(), {3, 0, 0}), 1e-5f);

  child.LookAt({3, -1, -1});
  // From (3, 0, 0) the target lies one back and one down: a yaw of 180, and a pitch of 45 that is
  // positive downwards.
  EXPECT_LT(Distance(child.EulerAngles(), {45, 180, 0}), 1e-3f);
  EXPECT_LT(Distance(ToEuler(Euler(20, 300, 75)), {20, 300, 75}), 1e-3f);
}

}  // namespace
}  // namespace taviq
