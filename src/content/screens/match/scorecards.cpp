/*
 * Builds the card screens: choosing the next batsmen, choosing the next bowler, and the two
 * scorecards at the innings break. A table is described by an array of `Field`, from which
 * `Titles` makes the header and `Cells` makes the row, so both must be given the same array for
 * the columns to line up. The row is a hidden pattern handed to a `ListItem`, which also gets the
 * panel meant to hold the lines. The selection screens put that `ListItem` on the screen, the
 * scorecards on the table itself.
 */
#include <span>

#include "content/screens/match/layouts.h"
#include "content/theme/theme.h"
#include "engine/ui/widgets.h"
#include "framework/widgets/list_item.h"
#include "frontend/grid_template.h"
#include "frontend/in_match/in_match_screens.h"
#include "hud/screens/score_card_ui.h"
#include "hud/screens/session_over_screen.h"

namespace taviq::content {
namespace {

using namespace palette;

/// A column of a card. `cell` is the place of its figure in a player's line, and a `width` of 0 takes the room left.
struct Field {
  // `Key` columns are gold and `Minor` ones are muted and 4 points smaller; `Cells` applies both.
  enum class Weight { Plain, Key, Minor };

  const char* title;
  int cell;
  float width;
  Weight weight = Weight::Plain;
};
using enum Field::Weight;

// The entries stand in the order they are shown, while `cell` follows the order of the data: runs
// come before balls here although their cells are 3 and 2. Moving a column means moving its entry
// and keeping its number.
constexpr Field kBattingChoice[] = {{"BATSMAN", 0, 0}, {"", 1, 0, Minor}, {"R", 3, 52, Key}, {"B", 2, 48},
                                    {"4S", 4, 44},     {"6S", 5, 44},     {"SR", 6, 76}};
// The style is shown second but sits in cell 10, so the numbers must not be read as positions.
constexpr Field kBowlingChoice[] = {
    {"BOWLER", 0, 0},        {"STYLE", 10, 136, Minor}, {"O", 1, 44},  {"M", 2, 36},  {"R", 3, 44},
    {"W", 4, 40, Key},       {"ECON", 5, 66},           {"0S", 6, 36}, {"4S", 7, 36}, {"6S", 8, 36},
    {"EXTRAS", 9, 84, Minor}};
constexpr Field kBattingCard[] = {{"BATSMAN", 0, 0}, {"", 1, 0, Minor}, {"R", 3, 42, Key}, {"B", 2, 38},
                                  {"4S", 4, 32},     {"6S", 5, 32},     {"SR", 6, 66}};
// Uses the same cell numbers as `kBowlingChoice` but stops at 5, so cells 6 to 10 have no place on
// this card.
constexpr Field kBowlingCard[] = {{"BOWLER", 0, 0}, {"O", 1, 40},      {"M", 2, 30},
                                  {"R", 3, 40},     {"W", 4, 34, Key}, {"ECON", 5, 58}};

// The row's stars and the blank at the start of the header share this width, exactly three stars
// of 22. A change to either has to keep the two equal, or the titles shift off their columns.
constexpr float kStarsWidth = 66;
constexpr float kRolesWidth = 56;

Nodes Titles(std::span<const Field> fields) {
  Nodes titles;
  for (const Field& field : fields) titles.push_back(Cell("", field.title, field.width));
  return titles;
}

Nodes Cells(std::span<const Field> fields, float fontSize) {
  Nodes cells;
  for (const Field& field : fields) {
    // The cell's number goes into its name, so the runs in a batting row are always "Item3",
    // wherever the column stands.
    Node cell = Cell("Item" + std::to_string(field.cell), "", field.width);
    // In a choice table with a size of 19, a minor column is written at 15.
    cell.FontSize(field.weight == Minor ? fontSize - 4 : fontSize);
    cells.push_back(cell.Tint(field.weight == Key ? kGold : field.weight == Minor ? kMuted : kWhite));
  }
  return cells;
}

Node RatingStars() {
  return Row({Icon("star0", "star_off", 22), Icon("star1", "star_off", 22), Icon("star2", "star_off", 22)})
      .Gap(0)
      .Width(kStarsWidth);
}

/// Nobody both bowls and keeps wicket, so those two marks share a place.
Node Roles() {
  const auto mark = [](const char* name, const char* icon, Anchor side) {
    // An alpha of 0 makes a mark invisible but leaves it in its place, so the marks do not shift
    // when one appears.
    return Icon(name, icon, 26).At(side).With<ui::InputGroup>([](ui::InputGroup& group) { group.alpha = 0; });
  };
  return Node("roles", {mark("prop0", "bat", Anchor::Left), mark("prop1", "ball", Anchor::Right),
                        mark("prop2", "gloves", Anchor::Right)})
      .Size(kRolesWidth, 26);
}

Node Table(const char* name, Node header, Node row) {
  Node rows =
      List("Rows", "Content").Then([](SceneObject& list) { list.Child("Content")->Get<ui::Layout>()->gap = 2; });
  // Looks for the `ListItem` among the parents, so a table has to be put under one, or carry it
  // itself, as `Scorecard` does.
  rows.Then([](SceneObject& list) { list.GetInParents<ListItem>()->parentPanel = list.Child("Content"); });
  // The row stands outside the list's "Content" and stays hidden: it is the pattern for the lines,
  // not one of them.
  return Column(name, {std::move(header), rows, row.Hidden().With<GridTemplate>().Bind(&ListItem::gridTemplate)})
      .Gap(0)
      .Fill();
}

Node ChoiceTable(std::span<const Field> fields, bool showsRoles) {
  Node header = TableHeader({Space(kStarsWidth)}).Add(Titles(fields));
  Node row = TableRow("Row", {RatingStars()}).Add(Cells(fields, 19));
  // The blank in the header and the marks in the row must be added together, because both take
  // `kRolesWidth` at the right end.
  if (showsRoles) {
    header.Add({Space(kRolesWidth)});
    row.Add({Roles()});
  }
  return Table("Table", header, row.AsToggle());
}

Node Scorecard(const char* name, std::span<const Field> fields) {
  // The row is a toggle here too, but without a transition, so it gives no visible answer to a
  // touch.
  Node row = TableRow("Row", Cells(fields, 18)).Height(39).With<ui::Toggle>([](ui::Toggle& toggle) {
    toggle.transition = ui::Control::Transition::None;
  });
  return Table(name, TableHeader(Titles(fields)), row).With<ListItem>();
}

/// A choice of players. `promptName` is the label that asks for it, which stays empty when the computer chooses.
struct Selection {
  const char* title;
  const char* promptName;
  const char* hint;
  const char* nextName;
  int count;
};

Node SelectionScreen(const char* name, const Selection& selection, Node table) {
  constexpr float kSideTextWidth = 196;
  // The texts are 196 wide in a panel of 236, which leaves 20 at either side. The button is bound
  // to `next`, so its name can differ between the two screens.
  Node side = Panel("side", {
                                Flag("InningsFlag", "", 96),
                                Title("InningsState").FontSize(40).Width(kSideTextWidth),
                                Divider(),
                                Heading(selection.promptName).Tint(kGold),
                                Caption("", selection.hint).Width(kSideTextWidth),
                                Spacer(),
                                PrimaryButton(selection.nextName, "PLAY", "play").Bind(&ListItem::next),
                            });
  // The number of players needed is copied into the lambda, because `selection` refers to a local
  // variable of the caller.
  return Screen(name, {.title = selection.title, .back = ""},
                {Row({std::move(table), side.Width(236).FillHeight()}).Gap(20).Fill()})
      .With<ListItem>([count = selection.count](ListItem& list) { list.itemsNeeded = count; });
}

}  // namespace

Node BatsmanSelectionLayout() {
  const Selection pair{"BATTING CARD", "BatsmanSelectionText", "The two in gold bat next.", "BatsmanNext", 2};
  // Two players have to be on at the same time, so this table is not made a toggle group, unlike
  // the bowlers' table.
  return SelectionScreen("ScoreCard", pair, ChoiceTable(kBattingChoice, true)).With<ScoreCardUI>();
}

Node BowlerSelectionLayout() {
  const Selection bowler{"BOWLING CARD", "BowlerSelectionText", "The one in gold bowls the next over.", "BowlerNext",
                         1};
  // One bowler is needed, so the rows are grouped to keep a single choice.
  return SelectionScreen("BowlerSelection", bowler, ChoiceTable(kBowlingChoice, false).AsToggleGroup())
      .With<BowlerSelectionUI>();
}

Node SessionOverLayout() {
  const ScreenFrame frame{
      .title = "INNINGS BREAK",
      .titleName = "WinTxt",
      .back = "",
      .corner = {Flag("Flag", "", 48)},
      .footer = {SecondaryButton("MAIN_MENU", "MENU", "home"), Spacer(),
                 Plate("", {Title("TargetScoreTxt").FontSize(44)}, kRed).Height(60).HugWidth(280), Spacer(),
                 SecondaryButton("CHALLENGE_FRND", "CHALLENGE A FRIEND", "share"),
                 SecondaryButton("GO_FollowOn", "FOLLOW ON"), PrimaryButton("GO_Continue", "CONTINUE", "play")},
  };
  // The widths are shares of the row: batting takes 3 of 5 parts and bowling 2, since the batting
  // card has more columns. Each card is bound to its own member, which keeps the two lists apart.
  return Screen("SessionOver", frame,
                {
                    Row({Panel("", {Scorecard("BatsmanList", kBattingCard).Bind(&SessionOverScreen::batsmanList)})
                             .Padding(14, 12)
                             .FillWidth(3)
                             .FillHeight(),
                         Panel("", {Scorecard("BowlersList", kBowlingCard).Bind(&SessionOverScreen::bowlersList)})
                             .Padding(14, 12)
                             .FillWidth(2)
                             .FillHeight()})
                        .Fill(),
                })
      .With<SessionOverScreen>();
}

}  // namespace taviq::content
