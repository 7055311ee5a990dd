/*
 * Drives the screen manager and its pop-ups over three small pages that differ only in id and
 * title. The fixture builds them before each test, which then navigates through the driver, as a
 * player would, or by calling the manager directly. A change of screen takes time: the new screen
 * is already current while the old one is still active and closing, so checks on what is shown
 * often follow a wait.
 */
#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "framework/stage.h"
#include "framework/ui/cool_down_button.h"
#include "framework/ui/ui_popup_panel.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {
namespace {

using namespace content;
using Ids = std::vector<UIScreenID>;

constexpr UIScreenID kA = UIScreenID::MainMenu, kB = UIScreenID::Options, kC = UIScreenID::Store;

Node Page(UIScreenID id) {
  Node gift = PrimaryButton("Gift", "GIFT").With<CoolDownButton>([](CoolDownButton& gift) { gift.coolDownTime = 3; });
  return Screen(EnumName(id), {.title = "Page " + EnumName(id), .corner = {}, .footer = {}}, {gift})
      .Hidden()
      .With<UIScreen>([id](UIScreen& screen) { screen.screenID = id; });
}

class ScreensTest : public StageTest {
 protected:
  ScreensTest() { Stage({Page(kA), Page(kB), Page(kC)}); }

  // Waits for each screen before asking for the next, so that they are visited in the order given.
  // A failed ASSERT leaves only this helper, not the test that called it.
  void Visit(const Ids& ids) {
    for (const UIScreenID id : ids) {
      Screens().GoToScreen(id);
      ASSERT_TRUE(game.UntilScreen(id, 1)) << game.Failure();
    }
  }
  static UIScreenManager& Screens() { return *UIScreenManager::Instance(); }
  static bool IsShown(UIScreenID id) { return Screens().GetScreen(id)->Object().IsActive(); }
  static size_t OpenPopups() { return scenes::FindAll<UIPopupPanel>().size(); }
};

TEST_F(ScreensTest, AScreenTakesInputOnlyWhileOpenAndLeavesWhenItHasClosed) {
  Visit({kA});
  Screens().GoToScreen(kB);
  // Comes while kB is still opening, so it must be ignored.
  game.Back();
  EXPECT_EQ(game.Screen(), kB);
  EXPECT_FALSE(game.CanPress("Back"));
  game.Wait(0.5f);
  EXPECT_FALSE(IsShown(kA));

  ASSERT_TRUE(game.Press("Back")) << game.Failure();
  EXPECT_TRUE(IsShown(kB));
  EXPECT_EQ(audio::TimesPlayed("sounds/ui_click"), 1);
  game.Wait(0.5f);
  EXPECT_TRUE(IsShown(kA));
  EXPECT_FALSE(IsShown(kB));
}

TEST_F(ScreensTest, ThereAndBackInOneFrameEndsOpen) {
  Visit({kA});
  Screens().GoToScreen(kB);
  Screens().GoToScreen(kA);
  game.Wait(0.5f);
  EXPECT_TRUE(game.CanPress("Gift"));
  EXPECT_FALSE(IsShown(kB));
}

TEST_F(ScreensTest, TheBackStackKeepsTheOrderOfFirstVisits) {
  Screens().SwapScreens();
  // The second visit to kB neither adds an entry nor moves the first. Going back then removes kB
  // and leads to the entry before it, kA, although kC was seen last.
  Visit({kA, kB, kC, kB});
  EXPECT_EQ(Screens().BackStack(), (Ids{kA, kB, kC}));
  game.Back();
  EXPECT_EQ(game.Screen(), kA);
  EXPECT_EQ(Screens().BackStack(), (Ids{kA, kC}));

  EXPECT_TRUE(Screens().IsPrevScreenThis(kA));
  Screens().SwapScreens();
  EXPECT_EQ(Screens().BackStack(), (Ids{kC, kA}));
}

TEST_F(ScreensTest, TheBackKeyMakesOneStepEvenWhenTheEscapeActionNavigates) {
  Visit({kA, kB, kC});
  Screens().GetScreen(kC)->onEscape = [] { Screens().GoBack(); };
  // The escape action already goes from kC to kB; a second step by the key itself would end on kA.
  game.Back();
  ASSERT_TRUE(game.UntilScreen(kB, 1));

  Screens().GetScreen(kB)->canGoBack = false;
  // With canGoBack off, the key leaves kB open but empties the stack. GoBack from an empty stack
  // then leaves kA as its one entry.
  game.Back();
  EXPECT_EQ(game.Screen(), kB);
  EXPECT_EQ(Screens().BackStack(), Ids{});
  Screens().GoBack();
  EXPECT_EQ(Screens().BackStack(), Ids{kA});
}

TEST_F(ScreensTest, AMissingScreenChangesNothing) {
  Visit({kA});
  Screens().GoToScreen(UIScreenID::Toss);
  EXPECT_EQ(game.Screen(), kA);
  EXPECT_TRUE(game.CanPress("Gift"));
}

TEST_F(ScreensTest, ACoolDownRunsOnWhileItsScreenIsHidden) {
  Visit({kA});
  ASSERT_TRUE(game.Press("Gift"));
  game.Wait(0.2f);
  EXPECT_TRUE(game.Shows("03"));
  Visit({kB});
  game.Wait(1);
  Visit({kA});
  game.Wait(0.3f);
  EXPECT_FALSE(game.CanPress("Gift"));
  // The waits, the one on kB included, make 0.2 + 1 + 0.3 + 1.5 = 3 s, the full cool-down, and the
  // visits add a little more.
  game.Wait(1.5f);
  EXPECT_TRUE(game.CanPress("Gift"));
}

TEST_F(ScreensTest, APromptAnswersOnceEvenWhileTimeStandsStill) {
  time::SetScale(0);
  int yes = 0;
  UIPopUpManager::Instance()->ShowPrompt("", "Sure?", [&] { ++yes; });
  ui::Button& button = *scenes::FindFirst<UIPopupPanel>()->yesButton;
  ASSERT_TRUE(game.Press("Yes")) << game.Failure();
  // Emits straight on the button, without the driver, as a second answer to the same prompt; the
  // callback must not run again.
  button.clicked.Emit();
  game.Wait(0.5f);
  EXPECT_EQ(yes, 1);
  EXPECT_EQ(OpenPopups(), 0u);
}

TEST_F(ScreensTest, TheBackKeyClosesEveryPopUpUnansweredAndReachesTheScreen) {
  Visit({kA, kB});
  // The callback fails the test if closing by the key counts as an answer.
  UIPopUpManager::Instance()->ShowInfo("", "One", [] { FAIL(); });
  UIPopUpManager::Instance()->ShowPopup({.message = "Two"});
  game.Wait(0.5f);
  // One press closes both pop-ups and still takes the screen from kB to kA.
  game.Back();
  game.Wait(0.5f);
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_EQ(game.Screen(), kA);
}

TEST_F(ScreensTest, TimedPopUpsAndToastsGoByThemselves) {
  UIPopUpManager::Instance()->ShowPopup({.type = UIPopupType::Timed, .timeToClose = 2});
  Screens().ShowToastMessage("Saved");
  game.Wait(1);
  EXPECT_TRUE(game.Shows("This pop-up will be closed automatically in 01 secs."));
  EXPECT_TRUE(game.Shows("Saved"));
  game.Wait(1.5f);
  EXPECT_EQ(OpenPopups(), 0u);
  EXPECT_FALSE(game.Shows("Saved"));
}

}  // namespace
}  // namespace taviq
