/*
 * Lays out the page where a player picks a squad of his own, and the dialog that puts a side in
 * batting order. The functions return nodes, descriptions from which the objects are built later.
 * `CustomTeamLayout` sets the squad beside the pools and adds the tour, the dialogs, the coin
 * flight and the row templates. `Bind` ties a node to a member of a component, and those
 * components go on the root of the page at the end of the same chain. The containers of the lists
 * are found by name instead, so such a name has to change in both places.
 */
#include "content/screens/menu/custom_team_screen.h"

#include <cmath>

#include "content/screens/match/motions.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "framework/widgets/menu_behaviours.h"
#include "frontend/custom_team/batsman_select_list.h"
#include "frontend/custom_team/custom_menu_ui.h"
#include "frontend/custom_team/custom_team_tour.h"
#include "frontend/custom_team/player_unlocker.h"
#include "match/team_maker.h"

namespace taviq::content {
namespace {

using namespace palette;

// Taken off the top of the shade in `Tour`. It has to agree with the title bar that `Screen`
// draws: a smaller number would let the shade cover part of the bar, a larger one would leave a
// bright strip below it.
constexpr float kTitleBarHeight = 76;
constexpr int kLongestName = 20;
// Both the number of icons made and the divisor that staggers their starts. More coins therefore
// set off closer together, and the stream as a whole takes no longer.
constexpr int kFlyingCoins = 12;
constexpr float kCoinFlightSeconds = 2.01f;

// Six textures in a fixed order: bat, ball and all-rounder at 0 to 2, then the locked pictures of
// the same roles at 3 to 5, so a locked all-rounder is 2 + 3 = 5. The list is handed on without
// names and the position alone tells the pictures apart, so neither loop may be reordered by
// itself.
std::vector<TexturePtr> RoleIcons() {
  std::vector<TexturePtr> icons;
  for (const char* state : {"", "_locked"})
    for (const char* role : {"bat", "ball", "all_rounder"})
      icons.push_back(Texture::Load(std::string("art/icons/") + role + state));
  return icons;
}

/// Keeps the place of a control while the tour has it lifted.
Node Slot(Node control) { return Group("slot", {control.Stretch()}); }

// Starts hidden, so a pointer can be placed beside a control for good and shown when it is wanted.
// The caller gives the place with `At`, measured from the control it is added to.
Node Pointer(std::string name, std::string icon) {
  return Breathing(Disc(std::move(name), 52, kGold, {Icon({}, std::move(icon), 34).Tint(kInk)})).Hidden();
}

// The template of a row in the squad. The cells without a text are known by their names, which are
// `Name` and `Rating` here but `PlayerName` and `PlayerRating` in `PoolRow`, so the two rows can't
// be filled by the same lookups.
Node SquadRow() {
  return TableRow("SquadRow", {Cell("Place", {}, 28).Tint(kMuted), Flag("Flag", {}, 26), Space(0), Cell("Name"),
                               Icon("Type", {}, 32), Cell("Rating", {}, 52).Tint(kGold)})
      .FillWidth()
      .AsToggle();
}

Node PoolRow() {
  return TableRow("PoolRow", {Flag("Flag", {}, 26), Space(0), Cell("PlayerName"), Icon("Lock", "lock", 22).Tint(kMuted),
                              Icon("Type", {}, 32), Cell("PlayerRating", {}, 52)})
      .FillWidth()
      .AsToggle();
}

// `rows` names the object inside the list that holds the rows, and the toggle group goes on that
// object, next to the toggles that will be put there. The name is captured by value because the
// step runs when the list is built, after this function has returned.
Node PlayerList(std::string name, const std::string& rows) {
  return List(std::move(name), rows).Then([rows](SceneObject& list) { list.Find(rows)->Add<ui::ToggleGroup>(); });
}

Node SquadPanel() {
  Node name = Title({}, Locale::kTeamName).FontSize(42).FillWidth().Align(Anchor::Left);
  // The name is one that the player types, so markup is off: a tag in it appears letter for letter
  // and is not taken for formatting.
  name.With<ui::Text>([](ui::Text& label) { label.markup = false; }).Bind(&CustomMenuUI::teamNamePanel);
  Node edit = SecondaryButton("Edit", "RENAME", "edit").FontSize(28).Padding(16, 0);
  edit.Add({Pointer("ArrowAnim", "arrow_left").At(Anchor::Right, -64)});
  // The slot has a fixed size of 164 by 52, so the name beside it keeps its width while the button
  // is lifted out of the row.
  return Panel("Squad", {Row({Flag({}, "Custom", 44), name, Slot(edit).Size(164, 52)}),
                         Slot(PlayerList("PanelScroll", "MyContent").With<DragFinder>())})
      .Fill();
}

// The whole card is the button, so a press on the stars or on the words counts the same. `ratings`
// is a caption for the player and does not decide who belongs to the pool.
Node PoolButton(std::string name, std::string title, int stars, Color light, std::string ratings) {
  Node emblem = Showcase(light, {Stars({}, stars, 44, "Star", stars)}).Width(170);
  Node legend = Column({Title({}, std::move(title)).FontSize(42).Align(Anchor::Left),
                        Caption({}, std::move(ratings)).Align(Anchor::Left)});
  return Card(std::move(name),
              {Row({emblem, legend.Gap(0), Icon({}, "next", 32).Tint(kMuted), Space(0)}).Gap(18).Fill()})
      .Padding(8)
      .Fill()
      .AsButton();
}

// Slots stand around the count, around the column of pools and around pool C within that column,
// so each of the three can be lifted without the rest moving up.
Node PoolSelection() {
  Node count = Card("PoolCount", {Row({Label({}, "Players available").FillWidth().Align(Anchor::Left),
                                       Title("poolInfo").FontSize(42).Tint(kGold)})});
  count.Padding(20, 0)
      .Align(Anchor::Centre)
      .Add({Pointer("availArrow", "arrow_up").At(Anchor::BottomRight, 76, -56),
            Pointer("PoolArrow", "arrow_up").At(Anchor::BottomRight, 18, -56)});
  Node poolA = PoolButton("PoolA", "POOL A", 3, kOrange, "Match winners, rated 85 and over");
  Node poolC = PoolButton("PoolC", "POOL C", 1, kGreen, "Rising talent, rated under 75");
  // The pointer named `PoolCAnim` hangs on the button of pool A, and `poolCTip` on that of pool C.
  // Go by the parent when looking for one of them.
  Node pools =
      Column("PlayerPool_Players", {poolA.Add({Pointer("PoolCAnim", "arrow_right").At(Anchor::Left, -60)}),
                                    PoolButton("PoolB", "POOL B", 2, kBlue, "Proven players, rated 75 to 84"),
                                    Slot(poolC.Add({Pointer("poolCTip", "arrow_right").At(Anchor::Left, -60)}))});
  return Panel("PoolSelection", {Slot(count).Height(52), Slot(pools)}).Fill().Bind(&CustomMenuUI::poolSelection);
}

// Starts hidden in the same row as `PoolSelection`, so the page opens on the choice of a pool.
// Both panels fill, so either can take the room beside the squad.
Node PoolList() {
  // The stars repeat those on the buttons of `PoolSelection`, 3 for A, 2 for B and 1 for C, so a
  // change has to be made in both.
  const auto tab = [](std::string name, std::string text, int stars) {
    return Tab(std::move(name), std::move(text)).Padding(8, 0).Gap(8).Add({Stars({}, stars, 20, "Star", stars)});
  };
  return Panel("PoolList", {Tabs("PoolTabs", {tab("PoolA_Tog", "POOL A", 3), tab("PoolB_Tog", "POOL B", 2),
                                              tab("PoolC_Tog", "POOL C", 1)}),
                            Slot(PlayerList("PoolScroll", "TeamContent"))})
      .Fill()
      .Hidden()
      .Bind(&CustomMenuUI::poolList);
}

/// Stands over the half of the screen that the lifted control is not in.
Node TourBox(Anchor side, std::string text = {}) {
  // The boxes share one binding, `txt`, so that member receives the text of each box that `Tour`
  // makes.
  return Bubble("TourBox",
                {Icon({}, "helmet", 72), Body({}, std::move(text)).FontSize(26).Width(400).Bind(&CustomTeamTour::txt)})
      .Padding(28, 24)
      .At(Anchor::Centre,
          side == Anchor::Left    ? -330
          : side == Anchor::Right ? 330
                                  : 0,
          40)
      .Hidden();
}

Node Tour() {
  using enum Anchor;
  Node overlay = Shade("TutorialPanel", {Group("TutorialPoolPlayersPanel").Bind(&CustomTeamTour::liftLayer)});
  // Eight boxes without words, in the order of this list; a ninth, which has its words from the
  // start, is added after them. Inserting a side in the middle moves the later boxes along by one.
  for (const Anchor side : {Right, Right, Left, Left, Left, Left, Right, Centre}) overlay.Add({TourBox(side)});
  return overlay
      .Add({
          TourBox(Left, "1 Star Players Are Still Learning The Game, But They Cost The Least."),
          Pointer("YourTeamTut", "arrow_down").At(Centre, 12, -120),
          SecondaryButton("CloseTutorial", "SKIP TOUR").At(BottomLeft, kMargin, 20),
          PrimaryButton("Next", Locale::kNext, "next").At(BottomRight, kMargin, 20),
      })
      // The title bar stays clear, with the way back.
      .Then([](SceneObject& object) {
        // The y axis points up, so a negative offset on the far corner lowers the top edge by the
        // height of the bar and leaves the other edges on those of the screen.
        object.Get<ui::Rect>()->SetOffsets({}, {0, -kTitleBarHeight});
      })
      .Hidden()
      .Bind(&CustomTeamTour::tutorialPanel);
}

// Both cards contain a `Flag`, a `Type` and a `Rating`, so a search from the dialog for one of
// these meets two. The headings, `txtMyPlayer` and `txtTeamPlayer`, are what tells the player
// going out from the one coming in.
Node SwapDialog() {
  const auto side = [](std::string heading, Color color, std::string label) {
    return Card({}, {Badge({}, std::move(heading), color), Space(0), Flag("Flag", {}, 72),
                     Heading(std::move(label)).FontSize(36).FillWidth(),
                     Row({Icon("Type", {}, 36), Heading("Rating").Tint(kGold)}).Gap(8)})
        .Padding(16)
        .FillWidth();
  };
  return Dialog(
      "Popup", {.title = "SWAP PLAYERS", .width = 760},
      {Row({side("OUT", kRed, "txtMyPlayer"), Icon({}, "swap", 56).Tint(kGold), side("IN", kGreen, "txtTeamPlayer")}),
       Row({SecondaryButton("swapCancel", Locale::kCancel), PrimaryButton("Swap", "SWAP")})});
}

// The field itself stops at `kLongestName` characters. The error text hangs 32 below the field and
// is not part of the column, so showing it does not push the button down. The close button has the
// same name as that of `BuyDialog`, so look it up from the dialog and not from the page.
Node NameDialog() {
  Node field = TextBox("InputName", "Your team's name").With<ui::TextField>([](ui::TextField& input) {
    input.characterLimit = kLongestName;
  });
  field.Add({Label("ErrorText").FontSize(19).Tint(kOrange).At(Anchor::Bottom, 0, -32).Hidden()});
  return Dialog("EditTeamWindow", {.title = "TEAM NAME", .close = "ClosePopUp"},
                {Flag({}, "Custom", 80), field.Bind(&CustomMenuUI::inputName), Space(4), PrimaryButton("Ok", "OK")});
}

Node BuyDialog() {
  const auto skill = [](std::string icon, std::string title, std::string style, std::string rating) {
    Node legend = Column({Heading({}, std::move(title)).FontSize(28).Align(Anchor::Left),
                          Caption(std::move(style)).Align(Anchor::Left)});
    return Card({}, {Row({Icon({}, std::move(icon), 44), legend.Gap(0), Title(std::move(rating)).Tint(kGold)})});
  };
  Node badge = Showcase(
      kBlue,
      {Column({Flag("Player_Team", {}, 84), Banner("Rating_Txt").FontSize(84), Label({}, "OVERALL").FontSize(17)})
           .Gap(2)});
  Node details = Column({Title("PlayerName_Txt").Align(Anchor::Left), Label("Bat").Tint(kSky).Align(Anchor::Left),
                         skill("bat", "BATTING", "BattingType", "BatRating"),
                         skill("ball", "BOWLING", "BowlingType", "BowlingRating")});
  // The label inside the button is renamed once it is built, so that it can be found as `BuyTxt`.
  // From then on a search of this button for `Text` no longer finds it.
  Node buy =
      RewardButton("BuyPlayer", Locale::kBuy).Then([](SceneObject& button) { button.Child("Text")->name = "BuyTxt"; });
  return Dialog("PlayerBuyWindow", {.title = "UNLOCK PLAYER", .close = "ClosePopUp", .width = 800},
                {Row({badge.Width(240), details.Gap(8)}).Gap(24), Body("PlayerName_BuyWindow"),
                 Row({Counter("Price_Panel", "coin", "Price_Txt"),
                      Row("VideoAd_Panel", {Icon({}, "video"), Label({}, "Watch a video and he is yours to keep")}),
                      buy, SecondaryButton("Challenge", "NOT FOR SALE")})});
}

/// A stream of coins from the balance in the corner to the middle of the screen.
void FlyCoins(SceneObject& stream, float t) {
  // Positions count from the centre of the canvas, so half its size is the top right corner. On a
  // canvas of 1280 by 720 a coin starts at (530, 322).
  const Vec2 from = ui::CanvasSize() / 2.f - Vec2(110, 38);
  const Vec2 to{0, -200};
  for (int index = 0; index < stream.ChildCount(); ++index) {
    // The starts are spread over the first 0.6 of `t` and a flight takes 0.35. With 12 coins, coin
    // 0 flies from 0 to 0.35, coin 6 from 0.3 to 0.65, and coin 11 from 0.55 to 0.9, when the last
    // one is down. The clamp holds a coin at its end before and after its flight.
    const float flown = Clamp((t - 0.6f * static_cast<float>(index) / kFlyingCoins) / 0.35f, 0, 1);
    // Rises from 0 to 1 at half way and falls back to 0. It drives both the bulge to the side, up
    // to 70 for two coins in three, and the size.
    const float arc = std::sin(flown * kPi);
    SceneObject& coin = *stream.Child(index);
    coin.SetLocalPosition(
        {glm::mix(from, to, Smooth(flown)) + Vec2(arc * static_cast<float>(index % 3 - 1) * 70, 0), 0});
    // A coin that waits or has landed has size 0 and can't be seen. The sine of pi in floats may
    // come out just below zero, and the square root of that would be NaN, hence the `max`.
    coin.SetLocalScale(Vec3(std::sqrt(std::max(arc, 0.f))));
  }
}

Node FlyingCoins() {
  return Group("CoinsObject", Nodes(kFlyingCoins, Icon({}, "coin", 56)))
      .Stretch()
      .With<Animator>([](Animator& animator) {
        AnimatorGraph graph;
        graph.Bool("PlayAnim");
        // Ignores the time and holds the pose of `t` = 0, in which no coin has set off and their
        // size is 0.
        const Clip::Track rest = [](SceneObject& stream, float) { FlyCoins(stream, 0); };
        graph.State("Rest").Plays(MakeClip(0.1f, rest)).To("Fly").When("PlayAnim");
        // `PlayAnim` has to be turned off again before the coins can fly a second time, since that
        // is what leads back to `Rest`. While it stays on after the flight, the landed coins
        // remain at size 0.
        graph.State("Fly").Plays(MakeClip(kCoinFlightSeconds, FlyCoins)).To("Rest").Unless("PlayAnim");
        animator.SetGraph(graph);
        // Applies the pose while building, or the coins would stand at full size until the
        // animator first plays a clip.
        rest(animator.Object(), 0);
      });
}

/// Both ways back share the corner of the title bar.
void AddWayBackToPools(SceneObject& screen) {
  // Needs the finished title bar, because it looks up `Back` and builds the second button under
  // the same parent. That is why it runs as a `Then` of the whole page. It starts hidden, so the
  // page opens with a single way back.
  IconButton("BackToPoolSelectionBTN", "back").Hidden().Build(screen.Find("Back")->Parent()).SetSiblingIndex(0);
}

}  // namespace

Node CustomTeamLayout() {
  Nodes footer{Label("Hint", "Tap two players to swap them. The first eleven play.").Tint(kMuted).Outlined(),
               Spacer().Height(60), PrimaryButton("doneBtn", "SAVE TEAM", "tick")};
  return Screen("CustomTeam", {.title = "MY TEAM", .corner = {Counter({}, "coin", "Currency")}, .footer = footer},
                {Row("CustumTeamWindow", {SquadPanel(), PoolSelection(), PoolList()}).Fill()})
      .Add({
          Tour(),
          SwapDialog().Hidden().Bind(&CustomMenuUI::swapPopUp),
          NameDialog().Hidden().Bind(&CustomMenuUI::editTeamWindow),
          Dialog("DonePopup", {.title = "TEAM SAVED", .close = "DoneCloseBtn"},
                 {Icon({}, "trophy", 110), Body({}, "Your squad is ready. Take it into the tournament?"),
                  PrimaryButton("DonePopupOk", Locale::kContinue)})
              .Hidden()
              .Bind(&CustomMenuUI::donePopup),
          BuyDialog().Hidden().Bind(&PlayerUnlocker::playerBuyWindow),
          NotEnoughCoins("BuyCoinsPopUp", "OkCOins").Hidden().Bind(&PlayerUnlocker::buyCoinsPopUp),
          Dialog("MessagePopup",
                 {Icon({}, "helmet", 96), Body("msgText").FontSize(26), PrimaryButton("msgCancel", "OK")})
              .Hidden()
              .Bind(&PlayerUnlocker::messagePopup),
          FlyingCoins().Bind(&PlayerUnlocker::coinsObject),
          Templates(
              {SquadRow().Bind(&CustomMenuUI::selectedPlayerTemplate), PoolRow().Bind(&CustomMenuUI::playerTemplate)}),
      })
      .Then(AddWayBackToPools)
      .With<TeamMaker>()
      .With<PlayerUnlocker>()
      .With<CustomTeamTour>()
      .With<CustomMenuUI>([](CustomMenuUI& screen) {
        // The names are those given to `PlayerList` as `rows`, so these are the objects that carry
        // the toggle groups, not the scrolling frames around them.
        screen.myContainer = Named(screen, "MyContent");
        screen.teamContainer = Named(screen, "TeamContent");
        screen.playerTypeImages = RoleIcons();
      });
}

// The columns of the row go by number, and there is no `Item1`. The row is a template bound to the
// component and not a child of the list, which starts empty.
Node BattingOrderLayout() {
  Node row = TableRow("OrderRow", {Cell("Item0"), Icon("Item2", {}, 32), Cell("Item3", {}, 64).Tint(kMuted),
                                   Cell("Item4", {}, 64).Tint(kGold)});
  return Dialog(
             "BattingOrder", "BATTING ORDER",
             {Caption({}, "Tap two players to exchange their places."), PlayerList("Order", "BatsManList").Height(400),
              PrimaryButton("Play", "DONE").Bind(&BatsmanSelectList::play)})
      .Add({Templates({row.FillWidth().AsToggle().Bind(&BatsmanSelectList::playerTemplate)})})
      .With<BatsmanSelectList>([](BatsmanSelectList& list) {
        list.batsmanListParentObject = Named(list, "BatsManList");
        list.playerType = RoleIcons();
        // The component sits on the root of the dialog, so switching off its object hides the
        // dialog as a whole. The list is also given to `Connect` as the owner of the handler,
        // which uses it by reference.
        list.Object().Find("Play")->Get<ui::Button>()->clicked.Connect(&list, [&list] { list.SetObjectActive(false); });
      });
}

}  // namespace taviq::content
