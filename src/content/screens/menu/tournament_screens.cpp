/*
 * Builds the steps of setting up a tournament, the points table and a few marks that both use.
 * Every step goes through Step, which hides it and binds it to Tournament::panels, and
 * TournamentLayout stacks the steps in one group under a single Tournament component. Flags, team
 * names and figures are left as named widgets to be filled in later. Row names are put together
 * from a pool letter and a number that counts from 1, so their spelling and numbering are part of
 * the contract with the code that looks them up.
 */
#include "content/screens/menu/tournament_screens.h"

#include "content/screens/menu/menu_widgets.h"
#include "content/theme/picker.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "framework/game_consts.h"
#include "framework/locale.h"
#include "framework/widgets/circular_scroll.h"
#include "frontend/tournament/progress_screens.h"
#include "frontend/tournament/tournament.h"
#include "frontend/tournament/tournament_texts.h"

namespace taviq::content {
namespace {

using namespace palette;

/// What fits between a title bar and a footer on the lowest screen.
constexpr float kBodyHeight = 520;
constexpr float kBodyWidth = 1232;

/// One of the set-up's panels, with its content in the middle.
Node Step(std::string name, ScreenFrame frame, Node content) {
  // The coin counter replaces any corner the caller has set, so a step cannot bring its own.
  frame.corner = {CoinCounter()};
  return Screen(std::move(name), std::move(frame), {Group("middle", {std::move(content)})})
      .Hidden()
      .Bind(&Tournament::panels);
}

Node Hint(std::string text) { return Label({}, std::move(text)).Tint(kMuted); }

Node BesideTrophy(Nodes words) {
  Node column = Column(std::move(words)).Gap(22).Fill();
  // The card is 1232 by 488, which is 32 less than the height of the body. The words take the
  // width that the picture's 360 and the gap leave.
  return Panel("card", {Row({Photo("CupPicture").Width(360), column}).Gap(36).Fill()})
      .Padding(24)
      .Size(kBodyWidth, kBodyHeight - 32);
}

Node Prizes() {
  // The amounts come straight from Consts, so the labels follow a change there.
  const auto prize = [](const char* stage, int coins) {
    return Card("prize",
                {Row({Icon({}, "coin", 36), Title({}, std::to_string(coins)).Tint(kGold)}).Gap(8), Caption({}, stage)})
        .Gap(0)
        .FillWidth();
  };
  return Column({Section("PRIZE MONEY"), Row({prize("League win", Consts::kTournametLeagueReward),
                                              prize("Knock-out win", Consts::kTournametSemiReward),
                                              prize("The final", Consts::kTournametFinalReward)})});
}

Node InProgress() {
  const auto figure = [](const char* caption, const char* name) {
    return Card("figure", {Stat(caption, name)}).FillWidth();
  };
  // The Spacer keeps the button that gives up the campaign well apart from the two that go on with
  // it.
  return Step(
      "TournamentSelection",
      {.titleName = "Header",
       .back = "ctBack",
       .footer = {DangerButton("StartTournament", "NEW TOURNAMENT", "replay"), Spacer(),
                  SecondaryButton("PointsTable", "POINTS TABLE", "list"),
                  PrimaryButton("Continue", "CONTINUE", "play")}},
      BesideTrophy({Section("YOUR CAMPAIGN SO FAR"),
                    Row({Flag("OwnFlag", {}, 140), TeamLabel("OwnTeam", 48).FillWidth().Align(Anchor::Left)}).Gap(28),
                    Row({figure("Played", "OwnPlayed"), figure("Won", "OwnWon"), figure("Points", "OwnPoints"),
                         figure("Overs a side", "OwnOvers")}),
                    Caption({}, "Starting a new tournament replaces this one.")}));
}

Node TeamChoice() {
  // This is the pattern for one team, bound to teamTogglePrefab below; the picker itself is built
  // empty. The label is 260 wide, inside the 290 of the item, so neighbouring names keep apart.
  Node item = PickerItem("Team", 290, 250, {Flag("Flag", {}, 164), TeamLabel("Text", 23).Width(260)});
  Node carousel = Row("UserTeamSelection",
                      {IconButton("PrevTeam", "back"), Picker("TeamSelectionPanel").Bind(&Tournament::teamCarousel),
                       IconButton("NextTeam", "next")});
  Node panel = Panel(
      "Teams", {Section(Locale::kChooseYourTeam), carousel.FillHeight(), TeamLabel("ChosenTeam", 44).Height(64),
                Heading("ChosenRating").Tint(kSky), Templates({item.AsButton().Bind(&Tournament::teamTogglePrefab)})});
  return Step("TeamSelection",
              {.titleName = "CupName",
               .back = "tsBack",
               .footer = {Hint("Slide your team into the frame."), Spacer(),
                          PrimaryButton("TeamSelection_Next", "NEXT", "next")}},
              panel.Gap(6).Size(kBodyWidth, kBodyHeight - 32));
}

Node Rewards() {
  return Step("TeamSelectionRewardsScreen", {.titleName = "CupName", .back = "BackToTeamSelection"},
              BesideTrophy({Prizes()}));
}

Node Pool(const std::string& letter) {
  // For pool A this gives a column PoolA and a heading PoolAtxt. The points table names its
  // heading PoolAText, so the two are not interchangeable.
  Node pool = Column("Pool" + letter, {Section("POOL " + letter).Name("Pool" + letter + "txt")}).Gap(8);
  for (int place = 1; place <= Tournament::kSlotsPerPool; ++place) {
    // Places count from 1, so the rows of pool A are Leauges_A1, Leauges_A2 and so on up to
    // kSlotsPerPool. Keep the odd spelling, as it is part of the name.
    pool.Add({TableRow("Leauges_" + letter + std::to_string(place),
                       {Flag("Flag", {}, 48), Space(4), TeamLabel("TeamName", 24).FillWidth().Align(Anchor::Left),
                        Heading("Label").Tint(kSky), OwnMark("Own", 6)})
                  .Height(62)});
  }
  return pool.Align(Anchor::Top).Fill();
}

Node Draw() {
  Node trophy = Column({Photo("CupPicture").Size(220, 280), Title({}, "THE DRAW").Tint(kGold)}).HugWidth();
  // The pools both fill and the trophy only hugs its content, so the pools get equal room on
  // either side of it.
  return Step("LeagueList",
              {.titleName = "CupName",
               .back = "BackToReward",
               .footer = {SecondaryButton("PointsTable", "POINTS TABLE", "list"),
                          PrimaryButton("LeagueSelection_next", "PLAY", "play")}},
              Panel("Board", {Row({Pool("A"), trophy, Pool("B")}).Gap(28)}).Width(kBodyWidth));
}

Node Competitions() {
  // One line for each TournamentType, in the order of its values. The value serves as the index
  // without a check, so a new type needs its line here and its entry in kTypeButtons.
  constexpr const char* kFormats[] = {"Two pools of nations, then the knock-outs", "Eight franchises, home and away",
                                      "Eight cities chase the play-offs", "Twenty overs, and no second chances",
                                      "Eight neighbours, one crown"};
  Node row = Row("Cups", {}).Gap(14).Height(470).FillWidth();
  for (const TournamentType type : EnumValues<TournamentType>()) {
    const int index = ToInt(type);
    // The button's name, the picture, the title and the format line all hang on the same type. The
    // IN PROGRESS badge is built visible on every tile, so it has to be hidden wherever no
    // campaign is running.
    row.Add({Tile(Tournament::kTypeButtons[index], PictureOf(type), TextsOf(type).name)
                 .Add({Caption({}, kFormats[index]).Size(200, 56),
                       Badge("InProgress", "IN PROGRESS", kGreen).At(Anchor::Top, 0, 16)})
                 .FontSize(36)
                 .Fill()
                 .AsButton()});
  }
  // This step has a fixed title, while most others give a name for a label that is set later, such
  // as CupName.
  return Step("modeSelection", {.title = Locale::kTournaments}, row);
}

Node Welcome() {
  // The prizes come from the same helper as on the rewards step, so both pages show the same
  // amounts.
  return Step("zorlScreen",
              {.titleName = "CupName",
               .back = "zorlBack",
               .footer = {SecondaryButton("CreateMyTeam", "CREATE MY TEAM", "edit"),
                          PrimaryButton("ChooseZorlTeam", Locale::kChooseYourTeam, "team")}},
              BesideTrophy({Title("titleTxt").FillWidth().Align(Anchor::Left),
                            Body("contentTxt").Tint(kMuted).Align(Anchor::Left),
                            Body("contentTxt3").Align(Anchor::Left), Space(0), Prizes()}));
}

// ---- The points table

Nodes TableCells(const std::string& rank, Node flag, const std::array<const char*, 7>& texts) {
  constexpr float kCount = 34;
  // The heading line and the rows are both made here, which keeps their columns in the same order
  // and width. The texts must come as team, played, won, lost, tied, points and average. The flag
  // is passed in because the heading has none.
  return {Cell("Rank", rank, 24).Tint(kMuted),
          std::move(flag),
          Cell("Team", texts[0]),
          Cell("Played", texts[1], kCount),
          Cell("Won", texts[2], kCount),
          Cell("Lost", texts[3], kCount),
          Cell("Tied", texts[4], kCount),
          Cell("Points", texts[5], 44).Tint(kGold),
          Cell("Average", texts[6], 64)};
}

Node Standings(const std::string& letter) {
  const std::string name = "Pool" + letter;
  // The space of 51 stands where the rows have their flag, so the headings keep to the columns
  // below them.
  Node table = Panel(name, {Section("POOL " + letter).Name(name + "Text"),
                            TableHeader(TableCells("#", Space(51), {"TEAM", "P", "W", "L", "T", "PTS", "NRR"}))});
  for (int rank = 1; rank <= TournamentPointsTableUI::kRowsPerPool; ++rank) {
    const std::string number = std::to_string(rank);
    // The seven texts start empty, but the rank is written at once because it depends only on the
    // row's place. The own mark is added after the cells, and FillHeight lets the rows share the
    // panel's height evenly.
    table.Add({TableRow(name + "_PointsInfo_" + number,
                        TableCells(number, Flag("Flag", {}, 34), {"", "", "", "", "", "", ""}))
                   .Add({OwnMark("Own", 6)})
                   .FillHeight()});
  }
  return table.Gap(5).Padding(16).Fill();
}

}  // namespace

// Outside the unnamed namespace, like the two functions after it, so other pages can use the same
// look.
Node TeamLabel(std::string name, float size) { return Label(std::move(name)).FontSize(size); }

Node OwnMark(std::string name, float radius) {
  // The gold fades from 16% to 3% opacity, so the text of a marked row stays readable under it.
  // The mark covers its whole parent and starts hidden.
  const ui::Shape frame{.radius = radius, .gradient = {kGold.WithAlpha(0.16f), kGold.WithAlpha(0.03f), true}};
  return style::Shaped(Node(std::move(name)), style::WithBorder(frame, kGold, 3)).Stretch().Hidden();
}

Node CupBadge() { return Row({Icon({}, "trophy", 40), Heading("CupName").Tint(kGold)}).Gap(8); }

Node TournamentLayout() {
  // All six steps are hidden when built, so the group shows nothing until one of the panels is
  // revealed. The component sits on the group because the steps bind their widgets to it.
  return Group("Tournaments", {InProgress(), TeamChoice(), Rewards(), Draw(), Competitions(), Welcome()})
      .Stretch()
      .With<Tournament>();
}

Node PointsTableLayout(bool isMainMenu) {
  ScreenFrame frame{.title = "POINTS TABLE", .corner = {CupBadge()}};
  // The picture has a fixed width of 380, and the two pools share what is left of the 1232.
  Node tables =
      Row("Tables", {Photo("CupPicture").Width(380), Standings("A"), Standings("B")}).Size(kBodyWidth, kBodyHeight - 8);
  // The NEXT button exists only when the table is not opened from the main menu, so code for that
  // case must not count on finding it. The footer has to be set before the frame is moved into
  // Screen.
  if (!isMainMenu) frame.footer = {PrimaryButton("Next", "NEXT", "next")};
  return Screen("PointTable", std::move(frame), {Group("middle", {tables})}).With<TournamentPointsTableUI>();
}

}  // namespace taviq::content
