/*
 * Builds the challenge list, the page of one challenge, and the dominator's screen of rival stars.
 * Repeated items, such as challenge tiles, categories and stars, are made once as templates bound
 * to fields of the component that uses them, beside the empty holders meant for the copies. The
 * list and the detail page carry the same component type, ChallengesUIScreen, and differ by its
 * screen ID. Many node names are shared between layouts or set by renaming, so a change of name
 * has to be followed through to the lookups.
 */
#include "content/screens/menu/challenge_screens.h"

#include "content/screens/menu/menu_widgets.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "framework/widgets/scroll_view_canvas.h"
#include "frontend/challenges/challenge_list.h"
#include "frontend/dominator/dominator_screen.h"

namespace taviq::content {
namespace {

using namespace palette;

// ---- Classic challenges

constexpr float kPageWidth = 1104, kPageHeight = 512;

Node ChallengeTile() {
  // Used for the unlocked and the locked number alike; both have a child called "Text", so the
  // row's name is what tells them apart.
  const auto number = [](const char* name, Color color) {
    return Row(name, {Title("Text").FontSize(68).Height(68).Tint(color)}).Gap(8).HugWidth();
  };
  // The bat and the ball lie on top of each other in one 60-unit box, so a tile needs just one of
  // them visible.
  Node kind = Group("Challenge_Icon", {Icon("BatChallenge", "bat", 60), Icon("BallChallenge", "ball", 52)}).Size(60);
  Node top = Row({number("Challenge_No_Unlocked", kGold),
                  number("Challenge_No_Locked", kMuted).Add({Icon({}, "lock", 36).Tint(kMuted)}), Spacer(), kind});
  Node face =
      Card("PlayChallenge", {top.Gap(0), Body("Description").FontSize(19).FillHeight(), Stars("StarPanel", 0, 44)});
  // The outer group gives the tile its size and is what the template field refers to, while the
  // card stretched inside it is the button.
  return Group("Challenge", {face.Padding(18, 14).Stretch().AsButton()})
      .FillWidth()
      .Height(240)
      .Bind(&ChallengesUIManager::challengeElement);
}

Node Pages() {
  // Two rows of 240-high tiles and the padding of 8 above and below take 496 of the 512, which
  // leaves 16 between the rows. A taller tile would no longer fit twice.
  Node page = Grid("ButtonSet", 4).Size(kPageWidth, kPageHeight).Padding(8).Align(Anchor::TopLeft);
  // With no gap, the pages stand exactly one page width apart. That is the distance set as moveVal
  // below, so a gap here would make each step fall a little further short.
  Node strip = Row("Scroll_Panel", {}).Gap(0).HugWidth().At(Anchor::Left).Bind(&ScrollViewCanvas::swapScreen);
  // The strip grows wider than this group as pages are added, and the clip hides those on either
  // side of the current one.
  return Group("Pages", {strip, Templates({page.Bind(&ChallengesUIManager::buttonsSet), ChallengeTile()})})
      .Size(kPageWidth, kPageHeight)
      .With<ui::Clip>()
      .With<ChallengesUIManager>()
      .With<ScrollViewCanvas>([](ScrollViewCanvas& pages) { pages.moveVal = static_cast<int>(kPageWidth); });
}

Node Goal(int stars) {
  // The number picks both the stars drawn and the name of the text, so Goal(2) shows two stars
  // beside "StarDesc2".
  return TableRow("goal", {Stars("needed", stars, 30, "Needed"), Space(8), Cell("StarDesc" + std::to_string(stars))})
      .Height(62);
}

// ---- The dominator

constexpr float kTileHeight = 440;

Node CategoryTile() {
  Node face = Tile("categoryBtn", "art/tiles/dominator", "").Add({Caption("categoryProgress").Height(30)});
  // Tile names its own children "Picture" and "Text", so they are renamed once they exist.
  // Anything that looks them up by the old names has to run before this.
  face.FontSize(34).Then([](SceneObject& tile) {
    tile.Child("Picture")->name = "categoryImage";
    tile.Child("Text")->name = "categoryName";
  });
  return Group("Category", {face.Stretch().AsButton()}).Size(230, kTileHeight).Bind(&DominatorScreen::categoryPrefab);
}

Node StarTile() {
  Node picture = Photo("PlayerImg", "art/tiles/dominator")
                     .Add({Disc("lock", 60, kInk, {Icon({}, "lock", 36)}).At(Anchor::TopRight, 8, 8)});
  // The reward and the "PLAY" badge share this row, and the badge starts hidden.
  Node reward =
      Row({Counter("TaskPlay", "coin", "Text"), Badge("Playable", "PLAY", kGold).FontSize(30).Size(110, 44).Hidden()});
  Node face = Card(
      "Task", {picture, Heading("PlayerName").FontSize(34).Size(264, 38), Caption("TaskGoal").Size(240, 48), reward});
  Node stamp = Plate("DominatedImg", {Icon({}, "crown", 40), Title({}, "DOMINATED").FontSize(42)}, kGreen);
  // The stamp is a sibling of the card and not part of it, so it can lie tilted across the face
  // without taking room in the card's column. It starts hidden.
  return Group("Star", {face.Gap(4).Padding(8).Stretch().AsButton(),
                        stamp.HugWidth().At(Anchor::Centre, 0, -10).Rotated(10).Hidden()})
      .Size(290, kTileHeight)
      .Bind(&DominatorScreen::playerTaskPrefab);
}

Node Gallery(std::string name, Node heading, std::string holder) {
  // The strip is 20 higher than its tiles, 460 against 440, so a change of kTileHeight carries
  // over to both.
  return Column(std::move(name), {std::move(heading), Strip("Tiles", std::move(holder)).Height(kTileHeight + 20)})
      .Width(1232);
}

}  // namespace

Node ChallengeKindPicture() {
  // Uses the same three names as the small icons in ChallengeTile, so one lookup by name fits both
  // the tile and the detail page.
  return Group("Challenge_Icon",
               {Photo("BatChallenge", "art/tiles/quick_play"), Photo("BallChallenge", "art/tiles/test_match")});
}

Node ChallengeListLayout() {
  const auto arrow = [](const char* name, const char* icon, Ref<SceneObject> ScrollViewCanvas::*field) {
    // The fixed group keeps its 56 units of width even when the button inside is hidden, so the
    // pages don't shift at the first or last one. The last argument says which field of
    // ScrollViewCanvas the button fills.
    return Group("arrow", {IconButton(name, icon).Bind(field)}).Size(56);
  };
  Node pages = Row(
      {arrow("Prev", "back", &ScrollViewCanvas::prevBtn), Pages(), arrow("Next", "next", &ScrollViewCanvas::nextBtn)});
  // The waiting text is visible from the start and is added to the screen itself, outside the
  // column of pages.
  return Screen("Challenges",
                {.title = "CHALLENGES", .corner = {Counter("StarCount", "star_on", "StarTotal"), CoinCounter()}},
                {pages.Gap(8), Heading("PageNumber").Tint(kMuted)})
      .Add({Heading("Waiting", "FETCHING THE CHALLENGES...").At(Anchor::Centre)})
      .With<ChallengesUIScreen>();
}

Node ChallengeDetailLayout() {
  Node left = Column({ChallengeKindPicture(), Stars("StarPanel", 0, 64)}).Width(340).FillHeight();
  Node words =
      Column({Row({Title({}, "CHALLENGE").FontSize(60), Title("ChallengeID").FontSize(60).Tint(kGold), Spacer()}),
              Body("ChallengeDescription").FontSize(26).Align(Anchor::Left).FillHeight(), Goal(1), Goal(2), Goal(3),
              Setting("Reward for three stars", Counter("Reward", "coin", "RewardText"))});
  Node card = Panel("Details", {Row({left, words.Gap(8).Fill()}).Gap(32).Fill()}).Padding(24).Size(1100, 480);
  // The ID is set here because the list uses the same component with its default, and without it
  // the two screens could not be told apart.
  return Screen("EX_Challenge",
                {.title = "CHALLENGES", .corner = {CoinCounter()}, .footer = {PrimaryButton("Play", "PLAY", "play")}},
                {Group("middle", {card})})
      .With<ChallengesUIScreen>([](ChallengesUIScreen& screen) { screen.screenID = UIScreenID::EX_Challenge; });
}

Node DominatorLayout() {
  // The button's icon is renamed after it is built, since IconButton gives it the general name
  // "Icon".
  Node profile =
      IconButton("Profile", "profile").Then([](SceneObject& button) { button.Child("Icon")->name = "SocialImg"; });
  // Hidden for as long as there is no social network to log in to.
  Node login = Row("Social", {SecondaryButton("RegisterSocial", "LOG IN", "share")}).Hidden();
  Node hands = Segments("Hands", {Choice("rightHanded", "RIGHT-HANDED").On(), Choice("leftHanded", "LEFT-HANDED")});
  // Both galleries share the middle, and the stars' one starts hidden, so a category is chosen
  // first.
  return Screen("Dominator",
                {.title = "DOMINATOR",
                 .back = "DailyBack",
                 .corner = {login, CoinCounter(), profile},
                 .footer = {Label({}, "Beat each star to unlock the next.").Tint(kMuted), Spacer(),
                            Label({}, "Your batsman"), hands.Width(400)}},
                {Group("middle", {Gallery("CategoryView", Section("CHOOSE YOUR RIVALS"), "FlagsHolder"),
                                  Gallery("PlayerView", Section({}, "CategoryTitle"), "starPlayerHolder").Hidden()}),
                 Templates({CategoryTile(), StarTile()})})
      .With<DominatorScreen>();
}

}  // namespace taviq::content
