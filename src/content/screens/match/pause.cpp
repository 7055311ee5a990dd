/*
 * Lays out the pause menu, the match settings and the swipe lesson. The pause menu is a group of
 * four windows under one `PauseUI`, with the main window showing and the others hidden. The
 * settings and the lesson are separate screens with components of their own. The lesson also
 * builds a small animator graph for its sliding arrow.
 */
#include "content/screens/match/layouts.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "frontend/in_match/in_match_screens.h"
#include "hud/panels/tutorial_panels.h"
#include "hud/screens/pause_ui.h"

namespace taviq::content {
namespace {

using namespace palette;

// Filling the width makes the buttons of a row share it, and the font is set to 29 for all of
// them.
Node Wide(Node button) { return button.FillWidth().FontSize(29); }

Node MainWindow() {
  return Dialog("PauseWindow", {.title = "PAUSED", .close = "CLoseScreen", .width = 600},
                {
                    PrimaryButton("Resume", "RESUME", "play").FillWidth().Height(68),
                    Row({Wide(SecondaryButton("Controls", "LAYOUT", "hand")),
                         Wide(SecondaryButton("ControlsHelp", "HOW TO PLAY", "help"))}),
                    Column("MatchPanel",
                           {
                               Row({Wide(SecondaryButton("Tutorial", "TUTORIAL", "book")),
                                    Wide(SecondaryButton("Debug_Settings", "SETTINGS", "settings"))}),
                               Setting("Action replays", Switch("ToggleReplay")),
                           }),
                    Divider(),
                    Row({Wide(SecondaryButton("Pause_Restart", "RESTART", "replay")),
                         Wide(DangerButton("Quit", "QUIT", "exit"))}),
                });
}

/// A phone in miniature, with the batting buttons in one corner.
Node Arrangement(const char* name, const char* text, Anchor corner, bool hasSecondThumb) {
  // Draws the pitch as a strip on a green field, with the two batting buttons in the given corner.
  // The swipe icon for a second thumb is put at the bottom right, so that choice has to be paired
  // with the bottom left corner, as "MIDDLE" is.
  Node phone = Box("", kGreen.Shade(0.6f),
                   {Box("", Color::Hex(0xe3cd96)).Size(20, 62),
                    Row({Disc("", 24, kGold), Disc("", 24, kBlue)}).Gap(4).At(corner, 8, 8)});
  if (hasSecondThumb) phone.Add({Icon("", "swipe", 40).At(Anchor::BottomRight, 10, 8)});
  return Card(name, {phone.Radius(10).Size(180, 100), Heading("Text", text)}).Width(212).AsToggle();
}

// The toggle group ties the three cards together as alternatives to one another.
Node ArrangementWindow() {
  return Dialog("ArrangementWindow", {.title = "BATTING LAYOUT", .width = 760},
                {
                    Row({Arrangement("LeftHanded", "LEFT HAND", Anchor::BottomLeft, false),
                         Arrangement("MIDDLE", "BOTH HANDS", Anchor::BottomLeft, true),
                         Arrangement("RightHanded", "RIGHT HAND", Anchor::BottomRight, false)})
                        .AsToggleGroup(),
                    PrimaryButton("CloseButton", "DONE"),
                });
}

Node QuestionWindow() {
  // One window serves for different questions: the message has no text here, and "Accept" is bound
  // to the component, which can then give it the action that fits the question.
  return Dialog("QuestionWindow",
                {
                    Icon("", "warning", 64).Tint(kGold),
                    Label("Message_Txt").FontSize(26).Wrapped(),
                    Row({DangerButton("Accept", "YES").Bind(&PauseUI::acceptButton), SecondaryButton("No", "NO")}),
                });
}

Node HelpWindow() {
  const auto topic = [](const char* picture, const char* title, const char* text) {
    return Card("", {Picture("", picture, 304, 190), Heading("", title).Tint(kGold), Body("", text).FontSize(18)})
        .Size(336, 344)
        .Align(Anchor::Top);
  };
  return Dialog(
      "ControlsHelpPanel", {.title = "HOW TO PLAY", .width = 1120},
      {
          Row({topic("art/match/help_swipe", "SWIPE BATTING",
                     "Choose Loft or Ground, then swipe towards the gap as the ball arrives. Press RUN to set off."),
               topic("art/match/help_tap", "TAP BATTING",
                     "Aim with the wheel. Tap the upper half of the screen to loft, the lower half to keep it down."),
               topic("art/match/help_bowling", "BOWLING",
                     "Tap to set the swing, drag the marker to a length, then stop the pace before the red.")}),
          PrimaryButton("CloseHelp", "GOT IT"),
      });
}

// Moves the "Icon" child and not the arrow object itself. The parent is thus free to be turned,
// and the slide of 120 units, from -60 to 60, follows the direction it is turned to.
void SlideArrow(SceneObject& arrow, float t) {
  arrow.Child("Icon")->Get<ui::Rect>()->SetAnchoredPosition({Lerp(-60, 60, Smooth(t)), 0});
}

}  // namespace

Node PauseLayout() {
  // This order is also the order in which the windows are bound to `windowPanels`: main,
  // arrangement, question, help. Code that picks a window by its index depends on it, so a new
  // window is best added at the end.
  Nodes windows{MainWindow(), ArrangementWindow().Hidden(), QuestionWindow().Hidden(), HelpWindow().Hidden()};
  for (Node& window : windows) window.Bind(&PauseUI::windowPanels);
  // The group is not hidden here; `AddMatchScreens` does that when it builds the screen. Once the
  // menu is shown, the main window is the one that appears.
  return Group("PauseMenu", std::move(windows)).With<PauseUI>();
}

// "BattingAI" and "BowlingAI" are a developer's switches, with which a player could disarm his opponent.
Node SettingsLayout() {
  return Dialog("Settings", "MATCH SETTINGS",
                {
                    Setting("Batting controls",
                            Segments("", {Choice("Swipe", "SWIPE", "swipe"), Choice("Tap", "TAP", "tap")}).Width(300)),
                    PrimaryButton("SettingsBack", "DONE"),
                })
      .With<SettingsUI>();
}

Node SwipeLessonLayout() {
  const auto direction = [](const char* name, float degrees) {
    // The turn is applied in `Then`, which gets the built object, because the "Icon" child has to
    // exist first. Just the icon is turned, so the button around it stays upright.
    return IconButton(name, "arrow_right", 84).Then([degrees](SceneObject& button) {
      button.Child("Icon")->SetLocalEuler({0, 0, degrees});
    });
  };
  Node arrow =
      Node("SwipeDirection", {Icon("Icon", "arrow_right", 150).Tint(kGold)}).With<Animator>([](Animator& animator) {
        AnimatorGraph graph;
        // The arrow rests until "Play" is set and then loops the slide every 0.8 seconds. It is
        // also hidden at first, so it must be shown as well. Real time keeps it moving while the
        // game's clock is stopped.
        graph.Bool("Play").State("Rest").To("Swipe").When("Play");
        graph.State("Swipe").Plays(MakeLoop(0.8f, SlideArrow));
        animator.realTime = true;
        animator.SetGraph(std::move(graph));
      });
  // Nine cells in three columns, listed row by row. The bat is the fifth, which puts it in the
  // middle, with the direction buttons around it; adding or dropping an entry would shift those
  // after it to other places.
  Node pad =
      Grid("", 3,
           {direction("5", 135), direction("3", 90), direction("6", 45), direction("1", 180), Icon("", "bat", 84),
            direction("2", 0), direction("7", -135), direction("4", -90), direction("8", -45)});
  return Screen("Tutorial", {.title = "SWIPE DIRECTIONS"},
                {Row({pad.Width(290), Node("stage", {arrow.Hidden().Bind(&TutorialScreen::swipeObject)}).Size(400)})
                     .Fill()})
      .With<TutorialScreen>([](TutorialScreen& lesson) { lesson.angles = {180, 0, 90, -90, 45, 135, -135, -45}; });
}

}  // namespace taviq::content
