/*
 * Drives a tutorial attached to a hidden screen of two buttons and checks where those buttons hang
 * in the scene tree, who owns the back key and where things sit on the display. Showing the screen
 * starts the flow. The current step's button moves under a panel named TutorialPanel, and a click
 * on it leads to the next step, until the last one ends the flow for good. Time moves only when a
 * test advances the engine, so each action is followed by a short run of frames.
 */
#include "modes/tutorial/ui_screen_tutorial.h"

#include "content/modes/mode_panels.h"
#include "content/theme/theme.h"
#include "engine/ui/widgets.h"
#include "framework/ui/ui_screen_manager.h"
#include "modes/mode_fixture.h"
#include "modes/tutorial/menu_scene_ui_tutorial_helper.h"

namespace taviq {
namespace {

using namespace content;

class UIScreenTutorialTest : public ModeTest {
 protected:
  // The member initializers below have already built the canvas, screen and tutorial when this
  // body runs, so both buttons can be found here.
  UIScreenTutorialTest() {
    tutorial.steps.resize(2);
    tutorial.steps[0].tutorialButton = screen.Find("First");
    tutorial.steps[1].tutorialButton = screen.Find("Second");
    tutorial.steps[1].isLastScreenOfTutorial = true;
  }

  // Hiding first makes the activation a real change even if the screen is already up. The 0.3 s
  // give an undelayed first step time to lift its button.
  void Reopen() {
    screen.SetActive(false);
    screen.SetActive(true);
    engine.Advance(0.3f);
  }
  void Press(std::string_view name) {
    screen.Find(name)->Get<ui::Button>()->OnClick();
    engine.Advance(0.3f);
  }
  // Lifting shows as a change of parent: Buttons is the parent at rest, TutorialPanel while the
  // step is current.
  bool IsLifted(std::string_view name) const { return screen.Find(name)->Parent()->name == "TutorialPanel"; }

  // Declaration order matters here: the manager and the screen need the canvas, and the tutorial
  // needs the screen.
  SceneObject& canvas = Canvas("Canvas").Build(nullptr);
  UIScreenManager& screens = canvas.Add<UIScreenManager>();
  SceneObject& screen =
      Group("Screen", {Row("Buttons", {PrimaryButton("First", "ONE"), PrimaryButton("Second", "TWO")})})
          .Hidden()
          .Build(canvas);
  UIScreenTutorial& tutorial = AddScreenTutorial(screen);
};

TEST_F(UIScreenTutorialTest, TheFlowStartsOverUntilItsLastStepIsAnsweredAndGivesTheBackKeyBack) {
  Reopen();
  EXPECT_TRUE(IsLifted("First"));
  EXPECT_FALSE(screens.considerDeviceBackBtn);
  Press("First");
  EXPECT_TRUE(IsLifted("Second"));
  // Leaving halfway, with the second step unanswered, must still release the back key, and must
  // not count as finishing.
  screen.SetActive(false);
  EXPECT_TRUE(screens.considerDeviceBackBtn);

  Reopen();
  Press("First");
  Press("Second");
  EXPECT_TRUE(screens.considerDeviceBackBtn);
  Reopen();
  EXPECT_EQ(screen.Find("TutorialPanel"), nullptr);
  // Both buttons must return to their row in the original order, as the row lays its children out
  // by it.
  EXPECT_EQ(screen.Find("Buttons")->Children(), (std::vector{screen.Find("First"), screen.Find("Second")}));
}

TEST_F(UIScreenTutorialTest, LiftingAnElementMovesNothing) {
  const auto places = [this] {
    return std::pair(screen.Find("First")->Get<ui::Rect>()->ScreenBounds().min.x,
                     screen.Find("Second")->Get<ui::Rect>()->ScreenBounds().min.x);
  };
  // The delay has to outlast the 0.3 s in Reopen and run out within the next 0.5 s, so that
  // positions can be read both before and after the lift.
  tutorial.steps[0].delayInFrames = 15;
  Reopen();
  ASSERT_FALSE(IsLifted("First"));
  const auto before = places();
  engine.Advance(0.5f);
  ASSERT_TRUE(IsLifted("First"));
  EXPECT_NEAR(places().first, before.first, 0.5f);
  EXPECT_NEAR(places().second, before.second, 0.5f);
}

TEST_F(UIScreenTutorialTest, TheMenuBridgeHoldsAStepBackUntilTheFlagsExist) {
  auto& bridge = canvas.Add<MenuSceneUITutorialHelper>();
  // The step hands over its resume callback instead of lifting at once, and the bridge keeps it
  // until the event arrives.
  tutorial.steps[0].notifyOnTutorialReady = [&](auto resume) { bridge.OnExhibitionTutorialReady(resume); };
  Reopen();
  EXPECT_FALSE(IsLifted("First"));
  events::Queue(OnExhibitionFlagsGeneratedForTutorial{});
  engine.Advance(0.3f);
  EXPECT_TRUE(IsLifted("First"));

  bridge.DestroyComponent();
  engine.Step();
  EXPECT_FALSE(events::Queue(OnExhibitionFlagsGeneratedForTutorial{}));
}

}  // namespace
}  // namespace taviq
