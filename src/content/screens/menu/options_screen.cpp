/*
 * Builds the options page, with its two-way switches, sign-in buttons and credits dialog, and a
 * separate credits page. A switch is a scroll bar with two buttons on it: the bar's value places
 * the gold slide and colours the labels, while the Options component on the page's root is bound
 * to the bars. Both credits views share one rolling text, each with its own Credits component.
 */
#include "content/screens/menu/options_screen.h"

#include "content/screens/menu/menu_widgets.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "framework/game_mode.h"
#include "framework/startup/game_version.h"
#include "frontend/options/credits.h"
#include "frontend/options/options.h"

namespace taviq::content {
namespace {

using namespace palette;
using namespace style;

// One half of a switch: the name of its button's object and the label on it.
struct Side {
  const char* button;
  const char* text;
};

/// Two buttons over a gold slide, which lies under the chosen one.
Node TwoWay(std::string name, Side left, Side right) {
  // Each half is a button of its own under the given name, by which other code can find it, as the
  // menu tour does with "Tutorial_On".
  const auto side = [](Side choice) {
    return Group(choice.button, {Heading("Text", choice.text).FontSize(28)}).AsButton();
  };
  // The slide is the bar's handle. It lies in a track set 4 in from the trough's edge, which is
  // why the trough's corner radius is 4 more than the slide's.
  const Node slide = Shaped(Group("slide"), {.radius = kCardRadius, .gradient = kGoldFace}).Bind(&ui::Slider::handle);
  Node trough(std::move(name), {Group("track", {slide}).Stretch(4), Row({side(left), side(right)}).Gap(0).Stretch()});
  // The value 0 means that the left side is chosen and its label turns dark on the gold; at other
  // values the right one does.
  return Shaped(trough, Trough(kCardRadius + 4)).Size(232, 56).With<ui::ScrollBar>([](ui::ScrollBar& bar) {
    const auto inkLabels = [&bar](float value) {
      // The left button is built before the right, and the slide has no text, so the first label
      // found is the left one and the last is the right one. A further text inside the switch
      // could upset this.
      const std::vector<ui::Text*> labels = bar.Object().GetAllInChildren<ui::Text>();
      labels.front()->color = value == 0 ? kInk : kWhite;
      labels.back()->color = value == 0 ? kWhite : kInk;
    };
    bar.transition = ui::Control::Transition::None;
    // The bar cannot be dragged; it only shows the choice, and the presses go to the two buttons.
    bar.SetInteractable(false);
    // The handle takes half of the track, exactly one side.
    bar.SetHandleShare(0.5f);
    bar.changed.Connect(inkLabels);
    // Colours the labels for the starting value, without waiting for a first change.
    inkLabels(bar.Value());
  });
}

// One line of a panel: icon, title over note, then the control. The lines share the panel's height
// between them.
Node Option(std::string icon, std::string title, std::string note, Node control) {
  Node words = Column(
      {Label({}, std::move(title)).Align(Anchor::Left), Caption({}, std::move(note)).FontSize(15).Align(Anchor::Left)});
  return Row("option", {Icon({}, std::move(icon), 40).Tint(kSky), words.Gap(2), std::move(control)}).FillHeight();
}

// Each switch is bound to its own member of Options, which OptionsLayout puts on the root of the
// page.
Node PlayPanel() {
  return Panel(
             "Play",
             {Section("PLAY"),
              Option(
                  "swipe", "Batting controls", "How you play a shot",
                  TwoWay("SwipeTapToggle", {"Swipe_Input", "SWIPE"}, {"Tap_Input", "TAP"}).Bind(&Options::inputToggle)),
              Divider(),
              Option("speed", "Difficulty", "How good the computer is",
                     TwoWay("Difficulty", {"EasyBTN", "EASY"}, {"HardBTN", "HARD"}).Bind(&Options::difficultyToggle)),
              Divider(),
              Option("camera", "Camera", "Where you see the batsman from",
                     TwoWay("CameraView", {"FrontBTN", "FRONT"}, {"BackBTN", "BACK"}).Bind(&Options::cameraViewToggle)),
              Divider(),
              Option("book", "Tutorial", "ON takes the lessons again, OFF skips them",
                     TwoWay("TutorialToggle", {"Tutorial_On", "ON"}, {"Tutorial_Off", "OFF"})
                         .Bind(&Options::tutorialToggle))})
      .Fill();
}

Node SoundPanel() {
  Node panel = Panel(
      "Sound", {Section("SOUND AND FEEL"),
                Option("sound", "Sound", "Music, crowd and commentary",
                       TwoWay("MusicToggle", {"Sound_On", "ON"}, {"Sound_Off", "OFF"}).Bind(&Options::musicToggle)),
                Divider(),
                Option("vibrate", "Vibration", "Feel the big moments",
                       TwoWay("Vibration_ON_OFF_Toggle", {"Vibration_On", "ON"}, {"Vibration_Off", "OFF"})
                           .Bind(&Options::vibrationToggle))});
  // That edition downloads nothing, and the Hindi commentary is a download.
  if (Edition() != GameType::Corvane) {
    // Added after the panel is made, together with its own divider, so that the edition without
    // this switch does not end on a stray line.
    panel.Add({Divider(), Option("mic", "Commentary", "The commentators' language",
                                 TwoWay("CommentatorToggle", {"LanguageEnglish", "ENGLISH"}, {"LanguageHindi", "HINDI"})
                                     .Bind(&Options::commentatorToggle))});
  }
  return panel.Fill();
}

Node GamesPanel() {
  return Panel("Games", {Section("GAMES SERVICE"),
                         Row({SecondaryButton("Achievements", "ACHIEVEMENTS", "medal").FillWidth().FontSize(28),
                              SecondaryButton("LeaderBoards", "LEADERBOARDS", "chart").FillWidth().FontSize(28)})});
}

/// The names of the people behind the game, rolling up a window of the given height.
Node CreditsRoll(float windowHeight) {
  // The label starts inside the window, and has left it by the time it starts over.
  Node roll = Body("CreditsTxt").Align(Anchor::Top).Size(540, Credits::kTop).At(Anchor::Top, 0, windowHeight / 2);
  // The window clips the long label and carries the Credits component to which the label is bound,
  // so each call makes a roll that runs on its own.
  Node window = Group("Roll", {roll.Bind(&Credits::creditsDisplay)}).Height(windowHeight).With<ui::Clip>();
  window.With<Credits>([](Credits& credits) {
    credits.creditsTextFile = "Credits";
    credits.speed = 1.2f;
  });
  return window;
}

// Opened over the options page, so it starts hidden and has a close button, "Credits_B".
Node CreditsDialog() {
  constexpr float kWindowHeight = 300;
  return Dialog("Credits_Panel", {.title = "CREDITS", .close = "Credits_B"},
                {Picture({}, "art/logo", 280, 140), CreditsRoll(kWindowHeight)})
      .Hidden();
}

}  // namespace

Node OptionsLayout() {
  // The version text fills the spare width and so pushes the buttons to the right. LOG OUT starts
  // hidden, while SIGN IN is visible from the start.
  Nodes footer{Caption({}, std::string("Version ") + GameVersion()).Align(Anchor::Left).FillWidth(),
               SecondaryButton("G_SignIn", "SIGN IN", "globe"),
               SecondaryButton("logOutSocial", "LOG OUT", "exit").Hidden(),
               SecondaryButton("ContestHighScores", "HIGH SCORES", "trophy").Bind(&Options::contestScores),
               SecondaryButton("Credits", "CREDITS", "info")};
  return Screen("Options", {.title = "OPTIONS", .corner = {CoinCounter()}, .footer = footer},
                {Row({PlayPanel(), Column({SoundPanel(), GamesPanel()}).Gap(kGap).Fill()}).Fill()})
      .Add({CreditsDialog()})
      .With<Options>();
}

// The same roll as a full page, in a window of 360 where the dialog has 300. The card has a fixed
// width of 640, which leaves room for the roll's 540.
Node CreditsLayout() {
  constexpr float kWindowHeight = 360;
  Node card = Panel("Card", {Picture({}, "art/logo", 320, 160), CreditsRoll(kWindowHeight)}).Gap(12).Width(640);
  return Screen("CreditsUI", {.title = "CREDITS"}, {Group("middle", {card})}).With<CreditsUI>();
}

}  // namespace taviq::content
