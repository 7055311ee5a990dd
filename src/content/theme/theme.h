#pragma once

#include <string>

#include "content/theme/node.h"
#include "content/theme/palette.h"

// The widgets that every layout is written in. A layout is a function that returns a tree of them:
//
//   Node OptionsLayout() {
//     return Screen("Options", {.title = "OPTIONS", .footer = {PrimaryButton("Done", "DONE")}}, {
//         Row({
//             Panel("AudioPanel", {
//                 Section("AUDIO"),
//                 Setting("Music", Switch("Music_Tog").On().Bind(&Options::musicToggle)),
//                 Setting("Voice", Segments("Voice", {Choice("English", "ENGLISH").On(), Choice("Hindi", "HINDI")})),
//             }).FillHeight(),
//             List("History", "Content").Bind(&Options::historyList),
//         }).Fill(),
//     }).Add({
//         Dialog("ResetPopUp", "RESET", {Body("Message"), Row({DangerButton("Yes", "YES")})}).Hidden(),
//     }).With<Options>([](Options& options) {
//       options.screenID = UIScreenID::Options;
//       options.resetPopUp = Named(options, "ResetPopUp");
//     });
//   }
//   OptionsLayout().Build(canvas);
//
// The first argument is always the object's name, which may be empty. node.h has the modifiers. Text shrinks sooner
// than overflow, and hidden nodes leave no gap in a flow.
//
// Pictures are resource paths under assets/art: "art/logo", "art/studio_logo", "art/glow", "art/teams/<Nation>" (3:2),
// "art/stadiums/{day,cloudy,night}" and "art/tiles/<mode>". Icons go by their bare names in assets/art/icons. In
// colour:
//   all_rounder ball ball_white bat coin coins crown fire gift gloves heart heart_off helmet lightning medal star_off
//   star_on stumps trophy {all_rounder,ball,bat}_locked
// and in white, to be tinted:
//   arrow_{up,down,left,right} back book calendar camera chart close download edit exit field flag globe ground_shot
//   hand help home info list lock loft mail menu mic next pause play profile replay run settings share shield skip
//   sound speed spin spinner stadium star store swap swing swipe tap target team tick timer vibrate video warning wifi
namespace taviq::content {

/// The distance that things keep from the edge of the screen.
inline constexpr float kMargin = 24;

// Structure: these draw nothing.
Node Canvas(std::string name, Nodes children = {}, int sortOrder = 0);
/// Covers its parent unless it is given a size. Its children lie over each other, centred or placed with `At`.
Node Group(std::string name, Nodes children = {});
Node Row(Nodes children);
Node Row(std::string name, Nodes children);
Node Column(Nodes children);
Node Column(std::string name, Nodes children);
Node Grid(std::string name, int columns, Nodes children = {});
/// Takes the spare room of a row or column.
Node Spacer();
Node Space(float length);

// Scrolling windows, which fill the room they are given. The items are children of an inner object, `contentName`.
Node List(std::string name, std::string contentName, Nodes items = {});
Node GridList(std::string name, std::string contentName, int columns, Nodes items = {});
/// Runs sideways.
Node Strip(std::string name, std::string contentName, Nodes items = {});
/// Runs sideways and leaves the placing of its items to the game.
Node Carousel(std::string name, std::string contentName, Nodes items = {});

// Surfaces.
struct ScreenFrame {
  std::string title;
  std::string titleName = "Title";
  std::string back = "Back";  ///< The name of the back button; empty for none.
  Nodes corner;               ///< At the right of the title bar.
  Nodes footer;               ///< Along the bottom, gathered on the right; a `Spacer` splits them.
};
/// A full page: a title bar over a column, on a veil through which the backdrop or the ground shows. Dialogs and other
/// overlays go on top with `Add`.
Node Screen(std::string name, ScreenFrame frame, Nodes body);
/// The stadium at dusk. A menu scene has one, behind all its screens.
Node Backdrop(std::string name = "Backdrop");
/// Darkens and blocks everything behind it; its children are placed as in a `Group`.
Node Shade(std::string name, Nodes children = {});

struct DialogFrame {
  std::string title;
  std::string titleName = "Title";
  std::string close;  ///< The name of a close button; empty for none.
  float width = 620;
};
/// A shade with a window in its middle, which holds a column and is as high as that needs.
Node Dialog(std::string name, Nodes body);
Node Dialog(std::string name, const char* title, Nodes body);
Node Dialog(std::string name, const DialogFrame& frame, Nodes body);

/// A padded column on navy.
Node Panel(std::string name, Nodes children = {});
/// A lighter, tighter one, for an item inside a panel or list.
Node Card(std::string name, Nodes children = {});
/// A slanted row in the manner of a broadcast caption, for score strips and banners.
Node Plate(std::string name, Nodes children = {}, Color color = palette::kNavy);
/// A gold-edged column for hints and toasts.
Node Bubble(std::string name, Nodes children = {});
// Plain shapes, whose children are placed as in a `Group`.
Node Box(std::string name, Color color, Nodes children = {});
Node Disc(std::string name, float diameter, Color color, Nodes children = {});
/// Its image's `fillAmount` runs clockwise.
Node Ring(std::string name, float diameter, float thickness, Color color);
Node Divider();

// Text, from the largest to the smallest. The first three are condensed capitals.
/// Huge, gold and leaning: "SIX!", "YOU WON".
Node Banner(std::string name, std::string text = {});
Node Title(std::string name, std::string text = {});
Node Heading(std::string name, std::string text = {});
/// One bold line.
Node Label(std::string name, std::string text = {});
/// Wraps.
Node Body(std::string name, std::string text = {});
Node Caption(std::string name, std::string text = {});
/// A gold heading with a rule, at the top of a panel.
Node Section(std::string text, std::string textName = {});

// Pictures. Each is one object with an image, which shows nothing while it has no picture.
Node Picture(std::string name, std::string path, float width, float height);
/// Fills its rectangle, cropped, with rounded corners.
Node Photo(std::string name, std::string path = {});
Node Icon(std::string name, std::string icon, float size = 36);
/// `team` is the name of a `Nation`, or empty when the game will choose.
Node Flag(std::string name, std::string team = {}, float height = 40);

// Buttons. The object has the face's image and the button; its label is the child "Text" and its icon "Icon".
/// Gold: the one thing that the player most likely wants.
Node PrimaryButton(std::string name, const std::string& text, const std::string& icon = {});
Node SecondaryButton(std::string name, const std::string& text, const std::string& icon = {});
/// Green: buy, claim, watch.
Node RewardButton(std::string name, const std::string& text, const std::string& icon = {});
Node DangerButton(std::string name, const std::string& text, const std::string& icon = {});
Node IconButton(std::string name, std::string icon, float size = 56);
/// A large disc for a thumb during play, with an icon above its text; either may be empty.
Node RoundButton(std::string name, const std::string& text, const std::string& icon, Color color = palette::kBlue,
                 float size = 120);
/// An unseen button that covers its parent.
Node TouchArea(std::string name);
/// A picture ("Picture") over a caption ("Text"), 240 by 200 unless resized. Follow with `AsButton` or `AsToggle`.
Node Tile(std::string name, std::string picture, std::string caption);

// Toggles. Each joins the nearest group above it.
Node Switch(std::string name);
Node CheckBox(std::string name, std::string text = {});
/// Turns gold while it is on. It has the children of a button.
Node Choice(std::string name, const std::string& text, const std::string& icon = {});
/// The disc of a `RoundButton` as a toggle.
Node RoundChoice(std::string name, const std::string& text, const std::string& icon, float size = 104);
/// A group of `Choice`s in one trough.
Node Segments(std::string name, Nodes choices);
Node Tab(std::string name, std::string text);
Node Tabs(std::string name, Nodes tabs);

// Other input.
Node Slider(std::string name, float minValue = 0, float maxValue = 1);
Node TextBox(std::string name, std::string placeholder = {});
/// A line of an options page: the text on the left, the control on the right.
Node Setting(std::string text, Node control);

// Tables. Give the header and the rows cells of the same widths.
Node TableHeader(Nodes cells);
/// Follow with `AsToggle` or `AsButton` for a row that can be picked.
Node TableRow(std::string name, Nodes cells);
/// Centred in its width; with none, left-aligned in the room that is left.
Node Cell(std::string name, std::string text = {}, float width = 0);

// Read-outs.
/// The game sets the `fillAmount` of the image `fillName`.
Node ProgressBar(std::string name, std::string fillName = "Fill", float amount = 0, Color color = palette::kGold);
/// The same look, as a `ui::Slider` that the player cannot move.
Node Meter(std::string name, Color color = palette::kGold);
/// Empty stars, each holding a gold one named `starName` and its number from 1; those beyond `lit` start hidden.
Node Stars(std::string name, int lit = 0, float size = 32, const std::string& starName = "Star", int count = 3);
/// A small pill with the label "Text".
Node Badge(std::string name, std::string text, Color color = palette::kRed);
/// A large figure, `valueName`, over its caption.
Node Stat(std::string caption, std::string valueName, std::string value = "0");
/// An icon and a figure, `valueName`, on a dark pill: coins, lives, a price.
Node Counter(std::string name, std::string icon, std::string valueName, std::string value = "0");

}  // namespace taviq::content
