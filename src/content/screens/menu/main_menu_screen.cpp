/*
 * Builds the main menu: a home panel with a carousel of modes beside a standing star, a grid of
 * the same modes, two more mode pages and the pop-ups. One table feeds both carousel and grid, so
 * a mode's button name occurs in each of them. The layout is first put together as node values;
 * the functions given to Then and With work on the built objects and find others there by name, so
 * a renamed node can break a lookup far from it.
 */
#include "content/screens/menu/main_menu_screen.h"

#include "content/screens/contest/contest_screens.h"
#include "content/screens/menu/bike_mode_panel.h"
#include "content/screens/menu/keeping_panel.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/screens/menu/star_portrait.h"
#include "content/theme/picker.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "contests/contest_panels.h"
#include "contests/screens/zorl_challenge_screen.h"
#include "framework/game_mode.h"
#include "framework/widgets/circular_scroll.h"
#include "framework/widgets/scroll_controller.h"
#include "frontend/main_menu/main_menu.h"
#include "frontend/widgets/story_progression_filler.h"
#include "multiplayer/onlined_connectivity.h"

namespace taviq::content {
namespace {

using namespace palette;
using namespace style;

// The inset of the carousel's area, its clip margin, the slabs, the touch blocker and the portrait
// are worked out from this width, so they move together when it changes.
constexpr float kStageWidth = 400;  // where the star stands, at half the screen's height
constexpr float kDockHeight = 92;
// The carousel is 24 units higher than a tile, 334 in all.
constexpr Vec2 kTileSize{264, 310};

// One row of the table: `button` becomes the name of the tile's object, `tile` is a file name
// under art/tiles/, and an empty `blurb` makes the carousel show the story meter in its place. The
// pointers refer to string literals, so copies of a row stay valid.
struct Mode {
  const char* button;
  const char* tile;
  const char* title;
  const char* blurb;
};

// Makes a new list on each call, in the order that both the carousel and the grid follow. There
// are 23 rows, or 22 where the dominator is left out.
std::vector<Mode> Modes() {
  // `button` is a plain pointer, so the removal further down compares through a string_view:
  // comparing two pointers would test their addresses and not their letters.
  std::vector<Mode> modes{
      {"spBtnQuickPlay", "quick_play", "QUICK PLAY", "Three overs, straight in"},
      {"spBtnExhibition", "exhibition", "EXHIBITION", "Your teams, your ground"},
      {"spBtnTournament", "tournament", "TOURNAMENTS", "Five trophies to lift"},
      {"spBtnOnline", "multiplayer", "PLAY ONLINE", "One against one, live"},
      {"spBtnZorl", "league", "PREMIER LEAGUE", "Lead a franchise to the title"},
      {"spBtnTestMatch", "test_match", "TEST MATCH", "Five days, up to four innings"},
      {"spBtnBeachCricket", "beach", "BEACH CRICKET", "All-stars on the sand"},
      {"Challenges", "challenges", "CHALLENGES", "Three stars to earn in each"},
      {"spbtnSuperSixes", "sixes", "SUPER SIXES", "How far can you hit it?"},
      {"spBtnLiveEvents", "daily", "LIVE EVENTS", "Fresh challenges every day"},
      {"spBtnChampionMode", "timer", "CHAMPION MODE", "Bat against the clock"},
      {"ContestMenuBtn", "high_scores", "CHAMPION CONTEST", "Today's best scores"},
      {"ZorlContestJoin", "contest", "WEEKLY CONTEST", "Tasks, points and prizes"},
      {"spBtnDominator", "dominator", "DOMINATOR", "Outscore the greats"},
      {"FriendsChallengeBtn", "friends", "FRIENDS", "Gifts and coin-bet challenges"},
      {"ZorlChallengeBtn", "league_challenges", "LEAGUE CHALLENGES", "A new one every two days"},
      {"seriesBtn", "series", "ISLAND SERIES", "India v West Indies"},
      {"seriesIndVsNZBtn", "tour", "SOUTHERN TOUR", "India v New Zealand"},
      {"spBtnChallenges", "test_match", "TOURS", "Three countries, and the live events"},
      {"spBtntrivia", "trivia", "CRICKET QUIZ", "Beat the clock with what you know"},
      {"spBtnBikeMode", "race", "DRAG RACE", "Five bikes, a quarter mile"},
      {"spBtnKeeping", "keeper", "WICKET-KEEPING", "Take every ball the machine fires"},
      {"spBtnStory", "story", "CAREER", ""},
  };
  // That edition downloads nothing, and the dominator's pictures are a download.
  if (Edition() == GameType::Corvane)
    std::erase_if(modes, [](const Mode& mode) { return mode.button == std::string_view("spBtnDominator"); });
  return modes;
}

// Carousel and grid both start from this tile, which gives a mode the same picture, title and
// object name in either place.
Node ModeTile(const Mode& mode) {
  return Tile(mode.button, std::string("art/tiles/") + mode.tile, mode.title).AsButton();
}

// Takes the place of the blurb on a tile whose blurb is empty, which in the table is the career's
// alone.
Node StoryMeter() {
  return Row("StoryProgress", {ProgressBar("Bar").Height(10).FillWidth(), Caption("Progress").FontSize(15).Width(124)})
      .Gap(4)
      .Padding(12, 0)
      .With<StoryProgressionFiller>();
}

// The footnote gets the same height of 22 whether it is a blurb or the meter, so the titles line
// up from tile to tile. Only these tiles are bound to MainMenu::menu; those of the grid are not.
Node CarouselTile(const Mode& mode) {
  const Node frame = Shaped(Node("HighLight"), WithBorder({.radius = 14, .gradient = kHollow}, kGold, 4)).Stretch();
  Node footnote = *mode.blurb ? Caption("Blurb", mode.blurb) : StoryMeter();
  return ModeTile(mode)
      .Add({footnote.Height(22), Space(4), frame})
      .Size(kTileSize.x, kTileSize.y)
      .FontSize(38)
      .Bind(&MainMenu::menu);
}

// `direction` is the step that one press makes: -1 for the previous mode, 1 for the next.
Node CarouselArrow(std::string name, std::string icon, int direction) {
  return IconButton(std::move(name), std::move(icon), 52).Then([direction](SceneObject& arrow) {
    // The carousel is no child of the arrow, so the search starts at the root, and the carousel
    // must be in the tree by the time this runs. The click handler copies the pointer and the
    // direction, because both locals are gone before the first press.
    CircularScroll* carousel = Ref<CircularScroll>(Named(arrow.Root(), "Menu_Scroll_panel"));
    arrow.Get<ui::Button>()->clicked.Connect(carousel, [=] { carousel->Step(direction); });
  });
}

/// All of the screen to the right of the stage, with its children placed as in a `Group`.
Node BesideStage(std::string name, Nodes children) {
  // The first pair moves the left edge in by 400 and the bottom edge up by 92, clear of the stage
  // and the dock; the empty pair leaves the right and top edges where they are.
  return Group(std::move(name), std::move(children)).Then([](SceneObject& object) {
    object.Get<ui::Rect>()->SetOffsets({kStageWidth, kDockHeight}, {});
  });
}

// The tiles do not go into the picker here. They are handed over as hidden templates, from which
// the game makes the copies that are shown.
Node ModeCarousel() {
  Nodes tiles;
  for (const Mode& mode : Modes()) tiles.push_back(CarouselTile(mode));
  // It reaches under the stage, from behind which the tiles slide out.
  Node carousel = Picker("Menu_Scroll_panel").Height(kTileSize.y + 24).At(Anchor::Centre, 0, -48);
  // The margin is half the stage's width, 200, so a tile is cut off only where the stage already
  // covers it.
  carousel.With<ui::Clip>([](ui::Clip& clip) { clip.margin.x = kStageWidth / 2; });
  Node steering = Row({CarouselArrow("ModesPrev", "back", -1),
                       SecondaryButton("spBtnCricket", "ALL MODES", "menu").Height(52).FontSize(28),
                       CarouselArrow("ModesNext", "next", 1)});
  return BesideStage("Modes", {Picture("Logo", "art/logo", 368, 184).At(Anchor::Centre, 0, 210), carousel,
                               steering.At(Anchor::Centre, 0, -256), Templates(std::move(tiles))});
}

/// A leaning slab that starts off the left of the screen and ends at `right`.
Node Slab(float right, ui::Gradient face) {
  // The slab begins 400 left of the screen's edge and is 400 wider than `right`, so the two cancel
  // out: for 396 it is 796 wide and ends at 396. The overhang keeps its leaning left end out of
  // sight.
  constexpr float kOverhang = 400;
  return Shaped(Node("slab"), {.radius = 1, .slant = kSlant, .gradient = face})
      .Width(right + kOverhang)
      .Height(1000)
      .At(Anchor::Left, -kOverhang);
}

// The slabs go from the widest to the narrowest, each covering the one before except for a strip
// at its right end. They end at 422, 416, 410 and 396, which leaves 6 of faint gold, 6 of ink and
// 14 of solid gold as the border. The "touches" node keeps presses on the stage from reaching the
// carousel that runs beneath it, and half the dock's height lifts the star to the middle of the
// room above the dock.
Node Stage() {
  constexpr float kReach = kStageWidth - 4;
  constexpr ui::Gradient kFace{Color::Hex(0x14225f), Color::Hex(0x070f28)};
  return Group("Stage", {Slab(kReach + 26, {kGold.WithAlpha(0.55f), kGold.WithAlpha(0.55f)}),
                         Slab(kReach + 20, {kInk, kInk}), Slab(kReach + 14, kGoldFace), Slab(kReach, kFace),
                         Node("touches").Width(kStageWidth).FillHeight().At(Anchor::Left).Blocking(),
                         Picture("burst", "art/star_burst", 520, 520).At(Anchor::Left, -70, 110),
                         StarPortrait().Size(kStageWidth - 20, 610).At(Anchor::Left, 0, kDockHeight / 2)});
}

// A badge's label is called "Text" when it is built. Renaming it gives this count a name of its
// own, so it can be told from other labels in the tree.
Node UnclaimedBadge() {
  return Badge("UnClaimBg", "0").At(Anchor::TopRight, -8, -12).Then([](SceneObject& badge) {
    badge.Child("Text")->name = "UnClaimCount";
  });
}

// Starts hidden, so the right end of the dock stays empty until other code shows the button.
Node VideoButton() {
  return RewardButton("WatchVideoBtn", "WATCH VIDEO", "video")
      .Add({Icon("Coin", "coin", 28), Heading("RewardCoinsAmt")})
      .Hidden();
}

Node Dock() {
  Node buttons = Row({SecondaryButton("MyTeam", "MY TEAM", "team"), SecondaryButton("Storebutton", "STORE", "store"),
                      SecondaryButton("Rewards", "REWARDS", "gift").Add({UnclaimedBadge()}),
                      SecondaryButton("Profile", "PROFILE", "profile"), Spacer(), VideoButton()});
  return Box("Dock", kInk, {Box("rule", kGold).Height(2).At(Anchor::Top), buttons.Padding(kMargin, 0).Stretch()})
      .Height(kDockHeight)
      .At(Anchor::Bottom);
}

// Its badge's label is renamed in the same way as the one on the rewards button.
Node InboxButton() {
  return IconButton("mailbutton", "mail")
      .Add({Badge("recvBadge", "0").At(Anchor::TopRight, -6, -8).Then([](SceneObject& badge) {
        badge.Child("Text")->name = "recvCount";
      })});
}

Node Corner() {
  return Row("corner",
             {CoinCounter(), InboxButton(), IconButton("GamesBtn", "medal"), IconButton("Options", "settings")})
      .Gap(12)
      .At(Anchor::TopRight, kMargin, 16);
}

// The children are listed from back to front: the stage has to follow the carousel to hide the
// tiles that slide under it, and the dock and corner lie over both.
Node HomePanel() {
  const Node veil = Shaped(Group("veil"), {.gradient = {kInk.WithAlpha(0), kInk.WithAlpha(0.7f)}});
  return Group("HomePanel", {veil, ModeCarousel(), Stage(), Dock(), Corner()});
}

Node AllModesPanel() {
  constexpr size_t kColumns = 5;
  const std::vector<Mode> modes = Modes();
  Nodes rows;
  for (size_t i = 0; i < modes.size(); ++i) {
    // Tiles 0, 5, 10 and so on open a new row, so there is a row to add to before the first tile
    // is placed.
    if (i % kColumns == 0) rows.push_back(Row({}).Fill());
    rows.back().Add({ModeTile(modes[i]).Fill()});
  }
  // Pads the last row so that its tiles keep the width of those above, and puts the logo in the
  // final cell. With 23 modes, cells 23 and 24 are filled and 24 gets the logo; with 22 there are
  // three fillers. A full last row gets none, and so no logo.
  for (size_t i = modes.size(); i % kColumns != 0; ++i) {
    const bool isCorner = (i + 1) % kColumns == 0;
    rows.back().Add({Group("filler", isCorner ? Nodes{Picture("Logo", "art/logo", 220, 110)} : Nodes{})});
  }
  // The search is kept to this panel because the carousel has a tile template of the same name.
  return Screen("CricketPanel", {.title = "ALL MODES", .back = "BackToMenu", .corner = {CoinCounter()}}, rows)
      .With<ContestMenuPanel>([](ContestMenuPanel& panel) { panel.enterButton = Named(panel, "ZorlContestJoin"); });
}

/// Offers the league's newest running challenge a few seconds after the menu opens, once per new challenge.
Node LeagueChallengePopUp() {
  Node panel =
      Dialog("ZorlChallengePopup", {.title = "A NEW LEAGUE CHALLENGE", .width = 680},
             {Photo({}, "art/tiles/league_challenges").Size(300, 170), Body("gameplay", "").Wrapped().Width(580),
              Caption({}, "Open for 48 hours from its start.").Tint(kMuted),
              Row({SecondaryButton("noBtn", "LATER"), PrimaryButton("yesBtn", "PLAY NOW", "play")}).Gap(24)})
          .Hidden();
  // The component sits on an outer group that is not hidden itself, while the dialog inside starts
  // hidden. The two names differ only in the case of one letter, "PopUp" for the group and "Popup"
  // for the dialog, so take care when looking either up.
  return Group("ZorlChallengePopUp", {std::move(panel)}).With<ZorlChallengePopUp>();
}

// The blocking background comes first so that it lies behind the dialogs and over the pages, where
// it catches presses meant for the menu.
Nodes PopUps() {
  return {
      Group("BGPanel").Blocking().Hidden().Bind(&MainMenu::bgPanel),
      Dialog(
          "ContinueOrNew", {.titleName = "Header", .close = "newBack"},
          {Body({}, "Pick up where you left off, or start again?"),
           Row({SecondaryButton("NewGame", "NEW GAME", "replay"), PrimaryButton("ContinueGame", "CONTINUE", "play")})})
          .Hidden(),
      Dialog("LiveEventInternetPopUp", "LIVE EVENTS",
             {Icon({}, "wifi", 72).Tint(kSky),
              Body({}, "Today's challenges have not arrived yet. Check your internet connection and try again."),
              Row({PrimaryButton("OkBtn", "OK")})})
          .Hidden(),
      LeagueChallengePopUp(),
      Dialog("ExitPopUp", "EXIT",
             {Body("Message_Txt"), Row({SecondaryButton("No", "NO"), PrimaryButton("Yes", "YES")})})
          .Hidden()
          .Bind(&MainMenu::exitPoup),
  };
}

}  // namespace

// Of the four pages only the home panel starts visible. The pop-ups are added after the pages so
// that they lie over them.
Node MainMenuLayout() {
  return Group("MainMenu",
               {HomePanel(), AllModesPanel().Hidden(), BikeModePanel().Hidden(), KeepingPanelLayout().Hidden()})
      .Add(PopUps())
      .Add(ContestMenuPopUps())
      .With<ScrollCheck>()
      .With<MainMenu>([](MainMenu& menu) {
        // The array is indexed by MMMode, and the home panel has the slot of MMMode::Story. Each
        // name here must match the one that the page was built with.
        menu.modesPanels[ToInt(MMMode::Story)] = Named(menu, "HomePanel");
        menu.modesPanels[ToInt(MMMode::Cricket)] = Named(menu, "CricketPanel");
        menu.modesPanels[ToInt(MMMode::BikeMode)] = Named(menu, "BikeModePanel");
        menu.modesPanels[ToInt(MMMode::Keeping)] = Named(menu, "KeepingPanel");
        menu.highLightGames = Texture::Load("art/icons/medal");
        menu.grayGames = Texture::Load("art/icons/globe");
      });
}

// The root carries the component and is left visible; just the dialog inside starts hidden.
Node NotOnlineLayout() {
  Node popUp = Dialog("NotOnlinePopup", "NO CONNECTION",
                      {Icon({}, "wifi", 72).Tint(kSky), Body({}, "Please check your internet connection."),
                       Row({PrimaryButton("OnlineOk", "OK")})});
  return Group("OnlinedConnectivity", {popUp.Hidden()}).With<OnlinedConnectivity>();
}

}  // namespace taviq::content
