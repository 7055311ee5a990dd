/*
 * Drives an Animator by hand through small state graphs and checks its states, events, root motion
 * and bone poses. Each test fills the fixture's graph, calls Start and then advances time in
 * chosen steps, mostly on the animator itself and sometimes through the engine. Listener stands on
 * the same object and records the messages that clip events send, while Holding supplies clips
 * whose pose is a plain height, so that a blend can be read off one number. Several tests depend
 * on the exact sum of their steps, so changing one step means working out the later ones again.
 */
#include "engine/anim/animator.h"

#include <gmock/gmock.h>

#include "engine/core/time.h"
#include "engine/engine.h"
#include "engine/render/camera.h"

namespace taviq {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

/// Notes each message, and how far along z its object was then.
struct Listener : Component {
  void OnMessage(const Message& message) override {
    names.emplace_back(message.name);
    places.push_back(Object().Position().z);
    // Runs after the message is recorded, so a reaction can overwrite the last place or deactivate
    // the object in the middle of an event.
    if (reaction) reaction();
  }

  std::vector<std::string> names;
  std::vector<float> places;
  std::function<void()> reaction;
};

/// One bone held at height `y`; counts how often it is asked.
ClipPtr Holding(float y, int* evaluations = nullptr) {
  // The pointer is captured by value, so the counter must outlive every evaluation of the clip.
  return MakeClip({.pose = [=](float, Pose& pose) {
    pose = {{.position = {0, y, 0}}};
    if (evaluations) ++*evaluations;
  }});
}

class AnimatorTest : public testing::Test {
 protected:
  void Start() {
    animator.SetGraph(graph);
    // An advance of no time puts the animator into its first state without using up any of the
    // clip.
    animator.Advance(0);
  }

  // Members are initialized in the order of declaration, so the engine exists before the object
  // and its animator are created.
  Engine engine;
  SceneObject& object = SceneObject::Create("Animated");
  Animator& animator = object.Add<Animator>();
  AnimatorGraph graph;
};

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionUsesItUp) {
  graph.Trigger("Go").Int("Mode");
  graph.State("Idle").To("Busy").On("Go").When("Mode", 2);
  graph.State("Busy").Plays(MakeClip(0.5f)).To("Idle").AtExit();
  Start();

  // The transition needs both the trigger and Mode 2. With Mode still 0, the trigger stays set
  // through a whole second and is used once the mode fits.
  animator.SetTrigger("Go");
  animator.Advance(1);
  EXPECT_EQ(animator.StateName(), "Idle");
  animator.SetInt("Mode", 2);
  animator.Advance(0.1f);
  EXPECT_EQ(animator.StateName(), "Busy");
  animator.Advance(0.4f);
  EXPECT_EQ(animator.StateName(), "Busy");
  // The step that entered Busy added no time to it. After 0.4 s its clip of 0.5 s still has 0.1 s
  // to go; the first of these steps brings it to its end, and the second is past it.
  animator.Advance(0.1f);
  animator.Advance(0.1f);
  EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(AnimatorTest, OnlyATriggerRestartsTheStateThatIsPlaying) {
  graph.Bool("Hold").Trigger("Again");
  graph.State("Idle");
  graph.State("Act").Plays(MakeClip(1));
  graph.AnyStateTo("Act").When("Hold");
  graph.AnyStateTo("Act").On("Again");
  Start();

  animator.SetBool("Hold", true);
  for (int i = 0; i < 4; ++i) animator.Advance(0.5f);
  // Hold stays true throughout, yet Act is entered once: the first step takes the transition at
  // time 0, and the other three add 0.5 s each to a clip of one second, giving 1.5.
  EXPECT_NEAR(animator.NormalizedTime(), 1.5f, 1e-3f);
  animator.SetTrigger("Again");
  animator.Advance(0.5f);
  EXPECT_NEAR(animator.NormalizedTime(), 0, 1e-3f);
}

TEST_F(AnimatorTest, AnExitCallbackCanChooseTheNextStatesVariant) {
  std::vector<std::string> calls;
  const ClipPtr second = MakeClip(2);
  graph.Float("Variant");
  graph.State("A").OnExit([&](Animator& a) { calls.push_back("exit"), a.SetFloat("Variant", 7); });
  // Naming "A" again goes on with the same state, which keeps the exit callback set above.
  graph.State("A").Plays(MakeClip(1)).To("B").AtExit();
  graph.State("B").Variants("Variant", {MakeClip(1), second}).OnEnter([&](Animator&) { calls.push_back("enter"); });
  Start();

  animator.Advance(1);
  EXPECT_THAT(calls, ElementsAre("exit", "enter"));
  // The variant is picked after A's exit callback has run. Had it been picked before, the
  // parameter would still have been at its initial value instead of 7.
  EXPECT_EQ(animator.CurrentClip(), second.get());
}

TEST_F(AnimatorTest, EventsFireOnceALapWithTheObjectWhereTheClipHasIt) {
  // Moving ends keep the speed even at 2 units a second, so that the object's place can be worked
  // out at any moment, not just at the keys.
  Clip walk{.loops = true, .rootMotion = Curve3(Curve::Ends::Moving), .events = {{0, "Start"}, {0.5f, "Half"}}};
  walk.rootMotion.Add(0, {});
  walk.rootMotion.Add(1, {0, 0, 2});
  graph.State("Walk").Plays(MakeClip(walk));
  Listener& listener = object.Add<Listener>();
  object.SetEulerAngles({0, 180, 0});
  Start();

  // In 1.7 s the lap of one second passes its events at 0, 0.5, 1 and 1.5 s. Turned by 180
  // degrees, the object walks towards -z, so these fall at 0, -1, -2 and -3, and it ends at -2 *
  // 1.7 = -3.4.
  animator.Advance(1.7f);
  EXPECT_THAT(listener.names, ElementsAre("Start", "Half", "Start", "Half"));
  EXPECT_THAT(listener.places, testing::Pointwise(FloatNear(1e-3f), {0.0f, -1.0f, -2.0f, -3.0f}));
  EXPECT_NEAR(object.Position().z, -3.4f, 1e-3f);
}

TEST_F(AnimatorTest, AHoldingEventIsWhatItsFrameShows) {
  SceneObject& bone = object.AddChild("Bone");
  animator.SetBones({bone});
  // The bone's height equals the clip's time in seconds, so reading the bone tells which moment is
  // shown.
  Clip swing{.seconds = 1,
             .pose =
                 [](float seconds, Pose& pose) {
                   pose = {{.position = {0, seconds, 0}}};
                 },
             .events = {{0.3f, "Meet", 0, true}, {0.35f, "After"}}};
  graph.State("Swing").Plays(MakeClip(swing));
  Listener& listener = object.Add<Listener>();
  // Replaces the z that Listener has just recorded with the bone's height, read while the message
  // is being handled.
  listener.reaction = [&] { listener.places.back() = bone.Position().y; };
  Start();

  // A long frame past the moment stops at it, and the next goes on from there.
  animator.Advance(0.25f);
  // 0.25 + 0.2 would reach 0.45 and pass both events. The holding one stops the clip at 0.3 and
  // the remaining 0.15 s is dropped, so the next 0.1 s leads to 0.4, past "After".
  animator.Advance(0.2f);
  EXPECT_THAT(listener.names, ElementsAre("Meet"));
  EXPECT_FLOAT_EQ(listener.places.front(), 0.3f);
  EXPECT_FLOAT_EQ(bone.Position().y, 0.3f);
  animator.Advance(0.1f);
  EXPECT_THAT(listener.names, ElementsAre("Meet", "After"));
  EXPECT_FLOAT_EQ(bone.Position().y, 0.4f);
}

TEST_F(AnimatorTest, DeactivationInsideAnEventRewindsAndSendsNoMore) {
  graph.Bool("Open");
  graph.State("Closed").To("Opened").When("Open");
  graph.State("Opened").Plays(MakeClip(1, {}, {{0.1f, "First"}, {0.2f, "Second"}}));
  Listener& listener = object.Add<Listener>();
  listener.reaction = [&] { object.SetActive(false); };
  Start();

  animator.SetBool("Open", true);
  // Takes the transition without moving the clip, so that the following second runs over both
  // events in one advance.
  animator.Advance(0);
  animator.Advance(1);
  EXPECT_THAT(listener.names, ElementsAre("First"));
  // Switching the object off inside the first event cuts off the second, and also returns the
  // graph to its first state and its parameters to their initial values.
  EXPECT_EQ(animator.StateName(), "Closed");
  EXPECT_FALSE(animator.GetBool("Open"));
}

TEST_F(AnimatorTest, APoseIsComputedOnlyWhenReadAndCrossFades) {
  int evaluations = 0;
  SceneObject& bone = object.AddChild("Bone");
  animator.SetBones({bone});
  graph.State("Low").Plays(Holding(1, &evaluations));
  graph.State("High").Plays(Holding(3));
  Start();

  engine.Advance(1);
  EXPECT_EQ(evaluations, 0);
  // Two reads, one evaluation: the first computes the pose and the second finds it ready. Each
  // gives 1, as the parent is at the origin.
  EXPECT_FLOAT_EQ(bone.Position().y + bone.LocalPosition().y, 2);
  EXPECT_EQ(evaluations, 1);

  animator.Play("High", 1);
  animator.Advance(0.5f);
  // Taken in the middle of the fade, at (1 + 3) / 2 = 2. Showing it later must bring back the
  // blend, although the fade has ended by then.
  const Animator::Moment halfway = animator.CurrentMoment();
  EXPECT_NEAR(bone.Position().y, 2, 0.01f);
  animator.Advance(0.5f);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_FLOAT_EQ(bone.Position().y, 3);
  animator.Show(halfway);
  EXPECT_NEAR(bone.Position().y, 2, 0.01f);
}

TEST_F(AnimatorTest, ACopyAnimatesItsOwnBones) {
  animator.SetBones({object.AddChild("Bone")});
  graph.State("Low").Plays(Holding(1));
  graph.State("High").Plays(Holding(3));
  Start();

  SceneObject& copy = object.Clone();
  // Without a fade time the new state shows at once. The clone must move its own child: if it
  // still held the original's bone, the two heights below would come out wrong.
  copy.Get<Animator>()->Play("High");
  EXPECT_FLOAT_EQ(copy.Child("Bone")->Position().y, 3);
  EXPECT_FLOAT_EQ(object.Child("Bone")->Position().y, 1);
}

TEST_F(AnimatorTest, AWayOutThatAParameterShutOpensOnceItChangesInTheOriginalOrACopy) {
  graph.Int("Mode").Trigger("Back");
  graph.State("Idle").To("Busy").When("Mode", 2);
  graph.State("Busy").To("Idle").On("Back");
  Start();
  // Steps in which nothing changes, so that the later change of Mode has to be noticed by an
  // animator that has been standing still.
  for (int i = 0; i < 3; ++i) animator.Advance(0.1f);
  ASSERT_EQ(animator.StateName(), "Idle");

  // A copy made while the way was shut holds its own parameters.
  Animator& copy = *object.Clone().Get<Animator>();
  copy.SetInt("Mode", 2);
  copy.Advance(0.1f);
  animator.Advance(0.1f);
  EXPECT_EQ(copy.StateName(), "Busy");
  EXPECT_EQ(animator.StateName(), "Idle");

  // A change to a value that still does not fit must leave the way shut, and must not keep the
  // next change from opening it.
  animator.SetInt("Mode", 1);
  animator.Advance(0.1f);
  EXPECT_EQ(animator.StateName(), "Idle");
  animator.SetInt("Mode", 2);
  animator.Advance(0.1f);
  EXPECT_EQ(animator.StateName(), "Busy");
  // Taking a way out uses up its trigger, and the mode still calls for work.
  animator.SetTrigger("Back");
  animator.Advance(0.1f);
  EXPECT_EQ(animator.StateName(), "Idle");
  animator.Advance(0.1f);
  EXPECT_EQ(animator.StateName(), "Busy");
  // Deactivation rewinds to the first state and the initial mode, which keeps it there.
  object.SetActive(false);
  object.SetActive(true);
  for (int i = 0; i < 3; ++i) animator.Advance(0.1f);
  EXPECT_EQ(animator.StateName(), "Idle");
  EXPECT_EQ(animator.GetInt("Mode"), 0);
}

TEST_F(AnimatorTest, AParameterIsFoundByTheTextOfItsNameWhereverThatIsWritten) {
  graph.Float("Alpha", 1).Float("Beta", 2);
  Start();
  // The same short string holds one name and then another in the same place.
  std::string name = "Alpha";
  EXPECT_EQ(animator.GetFloat(name), 1);
  name = "Beta";
  EXPECT_EQ(animator.GetFloat(name), 2);
  animator.SetFloat(name, 5);
  name = "Gamma";
  EXPECT_EQ(animator.GetFloat(name), 0);
  // Reading an unknown name gives 0 and does not create the parameter.
  EXPECT_FALSE(animator.HasParameter(name));
  EXPECT_EQ(animator.GetFloat("Alpha"), 1);
  EXPECT_EQ(animator.GetFloat("Beta"), 5);
}

TEST_F(AnimatorTest, OnlyARealTimeAnimatorFliesItsCameraThroughAPause) {
  const Camera& camera = object.Add<Camera>();
  graph.State("Fly").Plays(MakeCameraClip({{0, {0, 0, 0}, {0, 0, 1}, 40}, {1, {4, 0, 0}, {9, 0, 0}, 20}}));
  Start();
  time::SetScale(0);

  engine.Advance(2);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 40);
  animator.realTime = true;
  // Two seconds go past the last key at 1 s, where the camera stays. With time scaled to 0, the
  // same advance above left it at the first key.
  engine.Advance(2);
  EXPECT_FLOAT_EQ(camera.fieldOfView, 20);
  // Both distances are sums of non-negative terms, so one bound holds the place and the direction
  // at once.
  EXPECT_LT(Distance(object.Position(), {4, 0, 0}) + Distance(object.Forward(), kRight), 1e-3f);
}

}  // namespace
}  // namespace taviq
