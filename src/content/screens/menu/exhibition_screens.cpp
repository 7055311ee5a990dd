/*
 * Builds the pages on which a match is set up: the two teams, then the ground and the overs, and
 * the overs of a tournament. The three layouts go through `SetUpScreen`, which gives the page its
 * id and tells `ExhibitionModeUI` by a `Job` what it is picking. The carousels are laid out empty,
 * with a template item beside them, bound to `teamTogglePrefab` or `overTogglePrefab`. Where a
 * test match needs other words, `ByMode` places both versions and binds them to different members
 * of `Exibition`.
 */
#include "content/screens/menu/exhibition_screens.h"

#include "content/screens/menu/menu_widgets.h"
#include "content/theme/picker.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "delivery/helpers/over_check.h"
#include "framework/game_consts.h"
#include "framework/widgets/circular_scroll.h"
#include "frontend/exhibition/display_teams.h"
#include "frontend/exhibition/exhibition_mode_ui.h"
#include "frontend/exhibition/exibition.h"

namespace taviq::content {
namespace {

using Job = ExhibitionModeUI::Job;

// The object is named after its id, so the name changes with the enum. The title gets a name and
// no words here. `id` and `job` are captured by value because the steps run when the page is
// built, after this function has returned.
Node SetUpScreen(UIScreenID id, Job job, Nodes body) {
  return Screen(EnumName(id), {.titleName = "ExhitionTitle", .corner = {CoinCounter()}}, std::move(body))
      .With<Exibition>([id](Exibition& screen) { screen.screenID = id; })
      .With<ExhibitionModeUI>([id, job](ExhibitionModeUI& picker) {
        picker.job = job;
        // True for the beach page of `TeamSelectionLayout` alone; the set-up and tournament pages
        // pass other ids and get false.
        picker.isBeach = id == UIScreenID::BeachExhibition;
      });
}

Node Hint(std::string text) { return Label({}, std::move(text)).Tint(palette::kMuted); }

Node Footer(Nodes hints, Nodes buttons) {
  // The spacer takes up the free width between the hints and the buttons, which pushes the buttons
  // to the far end however long the hint is.
  hints.push_back(Spacer());
  return Row("footer", std::move(hints)).Add(std::move(buttons));
}

Node Footer(std::string hint, Nodes buttons) { return Footer({Hint(std::move(hint))}, std::move(buttons)); }

/// Of two words for one place, the screen shows the one that fits a test match, or the one that fits other matches.
Nodes ByMode(Node otherMatches, Node testMatch) {
  // The words for other matches start visible and those for a test match hidden, so the page reads
  // correctly for an ordinary match before anything is switched. Both nodes go into the same
  // parent, one after the other.
  return {std::move(otherMatches).Bind(&Exibition::otherMatchTexts),
          std::move(testMatch).Hidden().Bind(&Exibition::testMatchTexts)};
}

// ---- Teams

Node TeamItem() {
  return PickerItem("Team", 290, 250, {Flag("Flag", {}, 164), Heading("Text").FontSize(30).Tint(palette::kMuted)})
      .Bind(&ExhibitionModeUI::teamTogglePrefab);
}

// `side` is a prefix for the names: "User" gives `UserTeam`, `UserTeamPanel`, `UserTxt` and
// `UserSide`, and "Opp" gives the same set for the opponent. The name below has a fixed height, so
// the carousel does not shift while the text is empty.
Node TeamPanel(std::string heading, const std::string& side) {
  Node carousel = WithArrows(side + "Team", Picker(side + "TeamPanel")).Gap(8).FillHeight();
  Node name = Title(side + "Txt").FontSize(64).FillWidth().Height(72);
  return Panel(side + "Side", {Section(std::move(heading)), carousel, name}).Fill();
}

// ---- Grounds

struct Ground {
  const char* scene;
  const char* name;
};

/// In the order of the toggles' numbers.
constexpr Ground kGrounds[] = {
    {SceneNames::kStadiumADay, "HOME GROUND: DAY"},
    {SceneNames::kStadiumANight, "HOME GROUND: NIGHT"},
    {SceneNames::kStadiumBeach, "PALM BEACH"},
    {SceneNames::kStadiumCity, "DOWNTOWN"},
    {SceneNames::kStadiumGalle, "GALLE"},
    {SceneNames::kStadiumOmbrelOpen, "OMBREL BOWL"},
    {SceneNames::kStadiumOmbrelClosed, "OMBREL DOME"},
    {SceneNames::kStadiumRiverside, "RIVERSIDE"},
    {SceneNames::kStadiumPune, "PUNE"},
    {SceneNames::kStadiumIce, "ICE ARENA"},
    {SceneNames::kStadiumHarbour, "HARBOUR"},
    {SceneNames::kStadiumDubai, "DUBAI"},
    {SceneNames::kStadiumParkland, "PARKLAND"},
};

/// Rows share the height, and their tiles the width, so that a mode with few grounds shows them large.
Node GroundRow(std::initializer_list<int> numbers) {
  // Numbers count from 1 and have to lie within `kGrounds`, which has 13 entries. Number 5 reads
  // entry 4, Galle, and names its tile `Stadium_5`.
  Node row = Row("grounds", {}).Gap(12).Fill();
  for (const int number : numbers) {
    const Ground& ground = kGrounds[number - 1];
    const Node tick = Disc("tick", 40, palette::kGold, {Icon("mark", "tick", 26).Tint(palette::kInk)});
    Node tile = Tile("Stadium_" + std::to_string(number), VenuePicture(ground.scene), ground.name).Fill().AsToggle();
    // The disc and the icon on it are separate objects, so each is marked by its own path; with
    // the first call alone, the icon would not follow the toggle.
    tile.Add({Node(tick).At(Anchor::TopRight, 12, 12)}).Then(style::Marking("tick")).Then(style::Marking("tick/mark"));
    row.Add({tile});
  }
  return row;
}

// The toggle group is on the column and not on the rows, so one ground is chosen out of all 13 and
// not one in each row. A new ground needs an entry in `kGrounds` and its number in one of these
// rows.
Node Grounds() {
  return Column("Exhibition_Stadium",
                {GroundRow({1, 2, 5}), GroundRow({3, 4}), GroundRow({6, 7, 8, 9}), GroundRow({10, 11, 12, 13})})
      .Fill()
      .AsToggleGroup();
}

// Stands in the same column as the grounds, and neither is hidden here. It is bound to
// `Exibition`, so that it can be shown or hidden as a whole.
Node TestMatchNote() {
  Node rules = Column({MatchUp(110).With<TeamsBanner>(), Divider(),
                       Body({},
                            "Each side bats twice at most, over five days. Bowl them out twice for fewer runs than "
                            "yours to win; if the days run out first, it is a draw."),
                       Caption({}, "The match is saved as you play.")});
  Node panel = Panel("Rules", {Row({Photo("Picture", "art/tiles/test_match"), rules.Gap(20).Fill()}).Gap(32).Fill()});
  return Group("TestMatchNote", {panel.FillWidth().Height(500)}).Bind(&Exibition::testMatchNote);
}

// The close button is called `Back`, like the one in the title bar of a screen, so look for it
// from the dialog. The dialog starts hidden, over the page that holds it.
Node TestKindDialog() {
  const auto kind = [](const char* button, const char* tile, const char* title, const char* blurb) {
    return Tile(button, tile, title).Add({Caption({}, blurb).Height(50)}).Size(290, 310).FontSize(38).AsButton();
  };
  return Dialog("TestMatchPanel", {.title = "CHOOSE YOUR TEST", .close = "Back", .width = 690},
                {Row({kind("classicTestBtn", "art/tiles/test_match", "CLASSIC", "Hit in the air whenever you like"),
                      kind("proTestBtn", "art/tiles/dominator", "PRO", "Earn your lofted shots by scoring steadily")})})
      .Hidden();
}

// ---- Overs

Node OversItem() {
  // `OverCheck` goes on the item itself and its text is bound within the item, so a copy of the
  // template has a component and a number of its own. The word OVERS is a separate heading, and
  // the number can change without it.
  return PickerItem("Overs", 200, 190,
                    {Title("OversTxt").FontSize(116).Height(116).Bind(&OverCheck::oversText),
                     Heading("OversTxt_Child", "OVERS").Tint(palette::kGold)})
      .Gap(0)
      .With<OverCheck>()
      .Bind(&ExhibitionModeUI::overTogglePrefab);
}

Node OversPanel() {
  Node carousel =
      Picker("Overs_Block_Panel").With<CircularScroll>([](CircularScroll& scroll) { scroll.duplicate = true; });
  // The two headings come first, then the carousel, then the template. The template travels with
  // the panel, so both pages that use `OversPanel` have one without adding it themselves.
  Nodes body = ByMode(Section("LENGTH OF THE MATCH"), Section("OVERS IN A DAY"));
  body.push_back(WithArrows("Overs", carousel).FillHeight());
  body.push_back(Templates({OversItem()}));
  return Panel("Overs", std::move(body)).FillWidth().Height(300);
}

Nodes OversHints() {
  return ByMode(Hint("Slide the number of overs into the frame."), Hint("Slide the overs in a day into the frame."));
}

}  // namespace

// One layout serves both ids; the beach page differs in the id alone, from which `SetUpScreen`
// works out `isBeach`.
Node TeamSelectionLayout(bool isBeach) {
  Node sides =
      Row({TeamPanel("YOUR TEAM", "User"), Banner({}, "VS").FontSize(72).Width(84), TeamPanel("OPPONENT", "Opp")});
  return SetUpScreen(
      isBeach ? UIScreenID::BeachExhibition : UIScreenID::Exibition, Job::Teams,
      {Spacer(), sides.Gap(8).Height(470), Spacer(),
       Footer("Slide two different teams into the frames.", {PrimaryButton("NextScreen", "NEXT", "next")}),
       Templates({TeamItem()})});
}

// Two steps share one screen: the stadium panel is visible first and the overs panel hidden.
// `OverSelection` and `StadiumSelection` are the buttons between the steps, and `NextScreen` on
// the second step is the one marked PLAY. Both panels fill the body, so the page has to show one
// at a time.
Node MatchSetUpLayout() {
  Node stadium =
      Column("StadiumPanel", {Grounds(), TestMatchNote(),
                              Footer(ByMode(Hint("Next, choose the overs."), Hint("Next, choose the overs in a day.")),
                                     {PrimaryButton("OverSelection", "NEXT", "next")})});
  Node overs = Column("OverPanel", {Spacer(), MatchUp(110).With<TeamsBanner>(), Spacer(), OversPanel(),
                                    Footer(OversHints(), {SecondaryButton("StadiumSelection", "BACK", "back"),
                                                          PrimaryButton("NextScreen", "PLAY", "play")})});
  return SetUpScreen(UIScreenID::EX_Exibition, Job::MatchOvers,
                     {stadium.Gap(16).Fill().Bind(&Exibition::stadiumSelectionPanel),
                      overs.Gap(16).Fill().Hidden().Bind(&Exibition::overSelectionPanel)})
      .Add({TestKindDialog()});
}

// A single step, since there is no ground to choose here. The overs panel and its hints are those
// of `MatchSetUpLayout`, and the job is what tells the picker that the length is for a tournament.
Node TournamentOversLayout() {
  return SetUpScreen(UIScreenID::TournamentOverScreen, Job::TournamentOvers,
                     {Spacer(), Icon({}, "trophy", 110), Heading({}, "EVERY MATCH OF THE TOURNAMENT IS THIS LONG"),
                      Spacer(), OversPanel(), Footer(OversHints(), {PrimaryButton("NextScreen", "NEXT", "next")})});
}

}  // namespace taviq::content
