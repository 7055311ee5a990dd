/*
 * Builds the pages passed on the way into a game or a mode: the choice of a game, signing in, test
 * match, match length, level and career. Two patterns recur: a picture beside a panel inside
 * `Spread`, and a row of cards that `Slides` hands to `SlideUI`. A page ends with the component
 * that runs it, often with the id it answers to. Apart from the tabs for signing in, controls get
 * a name here and no handler. `AddPurchasePopUp` is different: it adds a dialog to a page that
 * already exists.
 */
#include "content/screens/menu/entry_screens.h"

#include "content/screens/menu/menu_widgets.h"
#include "content/theme/theme.h"
#include "engine/render/texture.h"
#include "engine/ui/toggle.h"
#include "frontend/custom_team/player_unlocker.h"
#include "frontend/exhibition/exibition.h"
#include "frontend/launch/opening_screen.h"
#include "frontend/pages/entry_screens.h"
#include "frontend/widgets/notices.h"
#include "frontend/widgets/panel_switches.h"
#include "frontend/widgets/story_progression_filler.h"

namespace taviq::content {
namespace {

using namespace palette;

constexpr float kSpreadHeight = 560;  // as high as a 16:9 screen allows, below the title bar
// Four cards with the gap of 24 from `Slides` take 4 * 262 + 3 * 24 = 1120 across. A wider card or
// a fifth one has to be weighed against the width of the screen.
constexpr float kSlideWidth = 262, kSlideHeight = 360;
constexpr float kHintSeconds = 6;

/// Panels side by side, in the middle of a screen of any height.
Node Spread(Nodes panels) {
  return Group("spread", {Row(std::move(panels)).Gap(20).FillWidth().Height(kSpreadHeight)});
}

// `tile` is a bare file name, such as "story", to which the folder is added. The width is fixed
// and the height follows the row, so the panel beside it gets what is left of the width.
Node TilePicture(const char* tile) {
  return Photo("Picture", std::string("art/tiles/") + tile).Width(440).FillHeight();
}

Node Buttons(Nodes buttons) { return Row("buttons", std::move(buttons)).Align(Anchor::Right); }

/// The chapters won, as a bar and a count.
Node CareerMeter() {
  // The filler sits on the row that holds the bar and the count, so each copy of the meter carries
  // its own. `CareerPageLayout` has an outer row named `Progress` too, so a search for the count
  // by that name should begin at this row.
  return Row("StoryProgress", {ProgressBar("Bar").Height(16).FillWidth(), Heading("Progress").Tint(kGold).Width(170)})
      .Gap(12)
      .With<StoryProgressionFiller>();
}

/// A row that `SlideUI` fills, when it is first shown, with copies of the four cards, each a button of the screen.
Node Slides(Nodes cards) {
  // The list was passed by value, so the loop may alter the cards before they are moved into the
  // templates. They are bound to one member in the order given, which makes the order of the
  // caller's list the order of `teams`.
  for (Node& card : cards) card.Size(kSlideWidth, kSlideHeight).AsButton().Bind(&SlideUI::teams);
  return Row("Slides", {Templates(std::move(cards))}).Gap(24).With<SlideUI>();
}

// `button` is the name of the object, and `Slides` turns the card into a button under it. The
// spacers on both sides keep the emblem in the middle of the room above the title, and the fixed
// height of the blurb keeps the titles of neighbouring cards level.
Node SlideCard(const char* button, Node emblem, const char* title, const char* blurb) {
  return Card(button, {Spacer(), std::move(emblem), Spacer(), Title({}, title).FontSize(44),
                       Caption({}, blurb).Height(48).Wrapped()})
      .Padding(16);
}

// `overs` is printed on the card and goes nowhere else. Changing it alters what the player reads,
// not the length of the match that the button starts.
Node LengthCard(const char* button, int overs, const char* blurb) {
  Node figure = Column({Banner("Figure", std::to_string(overs)).FontSize(150).Height(150),
                        Heading({}, "OVERS").FontSize(34).Tint(kGold)})
                    .Gap(0);
  return Card(button, {Spacer(), figure, Spacer(), Caption({}, blurb).Height(48).Wrapped()}).Padding(16);
}

// The showcase is 150 high, as is the disc of `PlainEmblem`, so cards of both kinds line up in one
// row.
Node LevelCard(const char* button, int stars, Color light, const char* title, const char* blurb) {
  return SlideCard(button, Showcase(light, {Stars({}, stars, 52)}).FillWidth().Height(150), title, blurb);
}

/// A small card of an icon over a few words; a row of them shares the width.
Node Fact(const char* icon, const char* title, const char* text) {
  return Card({}, {Icon({}, icon, 48), Heading({}, title).FontSize(28), Caption({}, text).Wrapped()})
      .Padding(12, 14)
      .Fill();
}

Node PlainEmblem(const char* icon) { return Disc({}, 150, kRaised, {Icon({}, icon, 84).Tint(kGold)}); }

/// A hint at the foot of the screen, which goes by itself.
Node PassingHint(std::string name, std::string text) {
  // The time is set per hint, on its own `Blinker`, and counts in seconds. The hint is anchored to
  // the foot of the screen and takes no part in the layout of the page.
  return Bubble(std::move(name), {Label({}, std::move(text))})
      .At(Anchor::Bottom, 0, 34)
      .With<Blinker>([](Blinker& hint) { hint.timeToDisable = kHintSeconds; });
}

/// Turns the `ModeToggle` of the screen to its side whenever it is chosen.
Node SideTab(std::string name, std::string text, bool isFirst) {
  // The first side gets the filled star and the other the empty one, which matches a page that
  // opens on the first side. Each mark is bound to the member for its side so that `ModeToggle`
  // can reach both.
  Node mark = Icon("Mark", isFirst ? "star_on" : "star_off", 26)
                  .Bind(isFirst ? &ModeToggle::onlineBtn : &ModeToggle::offlineBtn);
  return Tab(std::move(name), std::move(text)).Gap(10).Add({mark}).FillWidth().Then([isFirst](SceneObject& object) {
    // Looks upwards for the component, so the tab has to be built beneath an object that already
    // has a `ModeToggle`. In `LoginLayout` that is the root of the screen.
    ModeToggle* sides = object.GetInParents<ModeToggle>();
    ui::Toggle* toggle = object.Get<ui::Toggle>();
    toggle->changed.Connect(sides, [sides, isFirst](bool on) {
      // Changing sides produces two reports, one from the tab that goes off and one from the tab
      // that comes on. Going from SIGN IN to GUEST, the first tab reports false and is ignored,
      // and the second reports true and calls `OffnlineMode`. Without the test, the tab being left
      // would turn the page back to its own side.
      if (on) isFirst ? sides->OnlineMode() : sides->OffnlineMode();
    });
  });
}

}  // namespace

// The two games are tiles that act as buttons in full. The spacers at both ends of the spread keep
// the welcome and the tiles together in the middle on a wide screen.
Node GameChooserLayout() {
  const auto game = [](const char* button, const char* tile, const char* title, const char* blurb) {
    return Tile(button, std::string("art/tiles/") + tile, title)
        .Add({Caption({}, blurb).Height(30), Space(6)})
        .Size(440, 420)
        .FontSize(50)
        .AsButton();
  };
  Node welcome = Column({Picture("Logo", "art/logo", 460, 230),
                         Body({}, "Stadiums, tournaments and a career of your own are a tap away.")})
                     .Gap(12)
                     .Width(480);
  Node games = Row("Games", {game("cricketBtn", "quick_play", "CRICKET", "Bat and bowl, ball by ball"),
                             game("KeeperModeBtn", "keeper", "WICKET-KEEPING", "Catch all that the batsman misses")})
                   .Gap(32);
  return Screen("QrxMenu", {.title = "CHOOSE YOUR GAME"}, {Spread({Spacer(), welcome, games, Spacer()})})
      .With<QrxMenu>([](QrxMenu& screen) { screen.screenID = UIScreenID::LevelSelection; });
}

// The opening state is written out by hand and has to agree in three places: the first tab is on,
// its star is filled, and the guest panel is hidden. To open on the guest side, change all of
// them.
Node LoginLayout() {
  Node tabs = Row("SideTabs", {SideTab("SignInTab", "SIGN IN", true).On(), SideTab("GuestTab", "GUEST", false)})
                  .Gap(0)
                  .FillWidth()
                  .AsToggleGroup();
  Node signIn = Column("SignInPanel", {Body({}, "Sign in with your name, or play as a guest."),
                                       TextBox("UserName", "Your name").FillWidth(),
                                       PrimaryButton("Login", "SIGN IN", "profile").FillWidth()});
  // The space takes the place that the text box has in the other panel, between the words and the
  // button, so the button stays at about the same height when the sides change.
  Node guest = Column("GuestPanel", {Body({}, "Play straight away. Your team and your coins are kept on this device."),
                                     Space(56), PrimaryButton("Skip", "PLAY AS A GUEST", "next").FillWidth()});
  Node card =
      Panel("Card", {Picture("Logo", "art/logo", 300, 150), tabs, signIn.Gap(16).Bind(&ModeToggle::onlineModePanel),
                     guest.Gap(16).Hidden().Bind(&ModeToggle::offlineModePanel)})
          .Gap(18)
          .Padding(36, 28)
          .Width(600);
  return Screen("LoginScreen", {.title = "WELCOME"}, {Group("middle", {card})})
      .With<ModeToggle>([](ModeToggle& sides) {
        // These are the same two pictures that `SideTab` gives the marks at the start. If one of
        // them is replaced, replace it there too, or the marks will change their look after the
        // first change of side.
        sides.yellowImg = Texture::Load("art/icons/star_on");
        sides.whiteImg = Texture::Load("art/icons/star_off");
      })
      .With<Login>();
}

// CLASSIC and PRO are explained here but can't be chosen: a `Fact` is a plain card and not a
// button. The two buttons at the foot are the controls of this panel, and the caption above them
// warns that a new match replaces the saved one.
Node TestMatchEntryLayout() {
  Node about =
      Panel(
          "About",
          {Section("FIVE DAYS, UP TO FOUR INNINGS"),
           Body({},
                "Each side bats twice at most. Bowl the other side out twice for fewer runs than "
                "yours to win; if the days run out first, the match is drawn.")
               .Align(Anchor::Left),
           Body({}, "Every ball is saved as it is bowled, so a match can wait for another day.").Align(Anchor::Left),
           Row({Fact("bat", "CLASSIC", "Hit in the air whenever you like"),
                Fact("lightning", "PRO", "Earn your lofted shots by scoring steadily")})
               .FillHeight(),
           Caption({}, "A new match takes the place of the one that is saved.").Align(Anchor::Left),
           Buttons({SecondaryButton("NewGame", "NEW MATCH", "replay"), PrimaryButton("Continue", "CONTINUE", "play")})})
          .Gap(16)
          .Padding(28, 24)
          .Fill();
  return Screen("TestMatchModeUI", {.title = "TEST MATCH", .corner = {CoinCounter()}},
                {Spread({TilePicture("test_match"), about})})
      .With<TestMatchModeUI>();
}

Node FixedOversLayout() {
  // The first three cards read 3, 10 and 20 overs, whatever their button names suggest, so go by
  // the figure when matching a card to a length. The last card has no figure, because it leads to
  // a choice and not to a length.
  Node slides =
      Slides({LengthCard("One_Over", 3, "A quick thrash"), LengthCard("Three_Overs", 10, "Time to build"),
              LengthCard("Five_Overs", 20, "The full game"),
              SlideCard("Difficulty_Block", PlainEmblem("stadium"), "YOUR WAY", "Pick the ground and the overs")});
  // The space of 60 at the end lifts the cards clear of the hint, which stands 34 above the foot.
  // The hint is added to the screen and not to this column, so the cards stay where they are when
  // it disappears.
  return Screen("OversScreen", {.title = "HOW LONG?", .corner = {IconButton("Settings", "settings")}},
                {Spacer(), slides, Spacer(), Space(60)})
      .Add({PassingHint("StartsAtOnce", "Tap a length, and the match begins.")})
      .With<OversScreen>([](OversScreen& screen) { screen.screenID = UIScreenID::QuickPlay; });
}

Node DifficultyLayout() {
  // The stars run from 1 to 3 with the level. The fourth card has a plain emblem in place of
  // stars, since it passes over the choice, and its blurb names the level that the player then
  // gets.
  Node slides = Slides({LevelCard("Easy", 1, kGreen, "EASY", "Loose bowling, gentle fielding"),
                        LevelCard("Medium", 2, kBlue, "MEDIUM", "A fair fight"),
                        LevelCard("Legend", 3, kOrange, "LEGEND", "Nothing comes easy"),
                        SlideCard("Overs_Block", PlainEmblem("skip"), "SKIP", "Play at Medium")});
  Node footer = Row("footer", {Icon({}, "info", 30).Tint(kSky),
                               Caption({}, "The options keep your usual level for every match.").Align(Anchor::Left)});
  return Screen("Diffuculty", {.title = "CHOOSE YOUR LEVEL", .corner = {IconButton("Settings", "settings")}},
                {Spacer(), slides, Spacer(), footer.Gap(10).Align(Anchor::Centre)})
      .With<Diffuculty>([](Diffuculty& screen) { screen.screenID = UIScreenID::Practice; });
}

// Has the build of `TestMatchEntryLayout`, down to the names `NewGame` and `Continue`. A search
// for these names across screens would meet both pages, so it should start from the page in
// question. The three facts are fixed words without figures; the progress comes from
// `CareerMeter`.
Node CareerEntryLayout() {
  Node about =
      Panel("About", {Section("THE ROAD TO THE TOP"),
                      Body({},
                           "Chapter by chapter, from a debut in front of a few hundred to a final in front of the "
                           "world. Win one, and the next one opens.")
                          .Align(Anchor::Left),
                      Space(4), Label({}, "CHAPTERS WON").Tint(kMuted).Align(Anchor::Left), CareerMeter(),
                      Row({Fact("bat", "RUNS", "to make"), Fact("ball", "WICKETS", "to take"),
                           Fact("trophy", "MATCHES", "to win")})
                          .FillHeight(),
                      Caption({}, "A new career starts again from the first chapter.").Align(Anchor::Left),
                      Buttons({SecondaryButton("NewGame", "NEW CAREER", "replay"),
                               PrimaryButton("Continue", "CONTINUE", "play")})})
          .Gap(16)
          .Padding(28, 24)
          .Fill();
  return Screen("StoryModeUI", {.title = "CAREER", .corner = {CoinCounter()}}, {Spread({TilePicture("story"), about})})
      .With<StoryModeUI>([](StoryModeUI& screen) { screen.screenID = UIScreenID::TimeFrame; });
}

Node CareerPageLayout() {
  const auto step = [](const char* icon, const char* title, const char* text) {
    Node words = Column({Heading({}, title).Align(Anchor::Left), Body({}, text).Align(Anchor::Left)}).Gap(2);
    return Card({}, {Row({Disc({}, 72, kInk, {Icon({}, icon, 44).Tint(kGold)}), words.Fill()}).Gap(20).Fill()})
        .Padding(20, 12)
        .Fill();
  };
  // This page and `HowItWorks` both stretch over the same group, so they lie on top of each other
  // and one of them has to be hidden.
  Node progress =
      Row("Progress", {TilePicture("story"),
                       Column({Section("CHAPTERS WON"), CareerMeter(), Space(8),
                               Body({}, "Each chapter sets you a goal in a match of its own.").Align(Anchor::Left),
                               Row({Fact("bat", "RUNS", "to make"), Fact("ball", "WICKETS", "to take"),
                                    Fact("trophy", "MATCHES", "to win")})
                                   .FillHeight()})
                           .Gap(14)
                           .Fill()})
          .Gap(28)
          .Stretch();
  Node workings =
      Column("HowItWorks",
             {step("target", "ONE GOAL A CHAPTER", "The briefing before each match says what you have to do."),
              step("star_on", "WIN TO GO ON", "A won chapter opens the next one, and pays you coins."),
              step("settings", "YOUR WAY", "The options set your controls, your camera and the computer's level.")})
          .Gap(14)
          .Stretch()
          .Hidden();
  // The tabs stand in the same order as the pages in `SubMenuPanel`, and the one that starts on
  // belongs to the page that starts visible. Keep both in step when adding a tab, so that the page
  // does not open with a tab lit over the wrong contents.
  Node tabs = Row("SubMenuToggles",
                  {Tab("ProgressTab", "PROGRESS").FillWidth().On(), Tab("WorkingsTab", "HOW IT WORKS").FillWidth()})
                  .Gap(0)
                  .FillWidth()
                  .AsToggleGroup();
  // The fixed height gives the group something to fill. The pages inside stretch to the group and
  // so can't set its height themselves.
  Node page = Panel("Career", {tabs, Group("SubMenuPanel", {progress, workings}).FillWidth().FillHeight()})
                  .Gap(20)
                  .Padding(24, 16)
                  .FillWidth()
                  .Height(kSpreadHeight);
  return Screen("story", {.title = "MY CAREER", .corner = {IconButton("Settings", "settings")}},
                {Group("middle", {page})})
      .With<TogglePanels>()
      .With<StoryPage>([](StoryPage& screen) { screen.screenID = UIScreenID::Achievements; });
}

void AddPurchasePopUp(SceneObject& screens) {
  // `CustomTeam` is the name that `CustomTeamLayout` gives its screen. That screen has to be built
  // under `screens` before this is called, because the result is used at once as the parent of the
  // dialog.
  const Ref<SceneObject> customTeam = Named(screens, "CustomTeam");
  // Built under the custom team screen because `purchasePopUp` belongs to `PlayerUnlocker`, which
  // sits on the root of that screen. Under another parent the binding would not have that
  // component above it. The dialog starts hidden.
  Dialog("PurchasePopUp", "CONFIRM PURCHASE",
         {Icon({}, "coins", 110), Body({}, "Spend the coins on this player? He is yours to keep, for every match."),
          Row({SecondaryButton("ClosePurchasePopup", "NOT NOW"), RewardButton("BuyComplete", "BUY", "coin")})})
      .Hidden()
      .Bind(&PlayerUnlocker::purchasePopUp)
      .Build(*customTeam);
}

}  // namespace taviq::content
