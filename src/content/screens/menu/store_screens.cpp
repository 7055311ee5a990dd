/*
 * Builds the store page and the Super Sixes page from shared tiles and dialogs. The windows of a
 * page start hidden and are bound to one member of its component, Store or SuperSixesScreenUI,
 * while a loading spinner is visible from the start. Shelves and pickers are built empty, and the
 * item tiles are made as templates bound to prefab members. The confirmation and success dialogs
 * are function templates over the component's type, so one layout can bind its pictures to either.
 */
#include "content/screens/menu/store_screens.h"

#include "content/screens/match/motions.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/theme/picker.h"
#include "content/theme/theme.h"
#include "data/store/store.h"
#include "data/store/store_item_id.h"
#include "data/store/super_sixes_screen_ui.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"

namespace taviq::content {
namespace {

using namespace palette;

constexpr float kPill = 100;  // a radius that rounds any label's ends

// The size of zero is only a start, as Fill lets the picture take the room its frame gives.
Node Exhibit(std::string name, std::string path = {}) { return Picture(std::move(name), std::move(path), 0, 0).Fill(); }

Node Spinner(std::string name) {
  return Column(std::move(name), {Spinning(Icon({}, "spinner", 72).Tint(kGold)), Heading({}, "LOADING").Tint(kMuted)})
      .At(Anchor::Centre)
      .HugWidth(200);
}

/// It lies above the dialogs, so that a purchase is seen to be counted off.
Node CoinsOnTop() { return CoinCounter().At(Anchor::TopRight, kMargin, 14); }

/// The price, which the tile covers with one of the two markers once the item is the player's.
Node PriceTag(float height, std::string owned) {
  // Letters and tick scale with the tag: a height of 46 gives letters of 31.28 and a tick of 23, a
  // height of 28 gives 19.04 and 14.
  const float lettering = height * 0.68f;
  const auto marker = [=](std::string name, std::string text, Color ground, Color ink) {
    Node legend =
        Row({Icon({}, "tick", height / 2).Tint(ink), Heading({}, std::move(text)).FontSize(lettering).Tint(ink)});
    // The marker stretches over the whole tag and comes after the price, so it covers it when
    // shown. Both markers start hidden, so a fresh tag shows the price.
    return Box(std::move(name), ground, {legend.Gap(6)}).Radius(kPill).Stretch().Hidden();
  };
  Node price = Row({Icon({}, "coin", lettering), Heading("Price_Data").FontSize(lettering).Tint(kGold)}).Gap(6);
  return Box("PriceTag", kInk,
             {price, marker("purchased", std::move(owned), kEdge, kWhite), marker("Equiped", "EQUIPPED", kGold, kInk)})
      .Radius(kPill)
      .Height(height);
}

// The lock is visible from the start and the NEW badge is hidden, so filling a tile means dealing
// with both.
Node ItemStage(Color light, float markerSize, bool hasInsets = true) {
  Node picture = Exhibit("Store_Item_Icon");
  // With insets the picture sits in a row named Store_Item_Image. The small tile goes without that
  // row, so the name does not exist there.
  return Showcase(light, {
                             (hasInsets ? Row("Store_Item_Image", {picture}) : picture).Stretch(),
                             Disc("Lock", markerSize, kInk.WithAlpha(0.7f), {Icon({}, "lock", markerSize * 0.6f)})
                                 .At(Anchor::TopLeft, 6, 6),
                             Badge("New", "NEW").At(Anchor::BottomRight, 6, 6).Hidden(),
                         });
}

/// Keeps the glow of the selection from veiling the picture.
void FrameBehind(SceneObject& tile) { tile.Child("HighLight")->SetSiblingIndex(0); }

// FrameBehind uses the HighLight child without a check, so it belongs only on tiles that have one,
// as those from PickerItem do.
Node ItemTile() {
  return PickerItem("ItemTile", 216, 410,
                    {ItemStage(kBlue, 40), Heading("ItemName").FontSize(32).FillWidth().Height(36),
                     Label("Skill").FontSize(17).Tint(kSky).FillWidth(), PriceTag(46, "OWNED")})
      .Padding(12)
      .Then(FrameBehind)
      .With<StoreItemID>()
      .AsButton();
}

// The smaller tile for the bats of Super Sixes. It has no skill line and, unlike the other two, is
// not made a button here.
Node SmallItemTile() {
  return PickerItem("BatTile", 140, 200,
                    {ItemStage(kBlue, 26, false), Heading("ItemName").FontSize(22).FillWidth().Height(22),
                     PriceTag(28, "OWNED")})
      .Padding(7)
      .Gap(4)
      .Then(FrameBehind)
      .With<StoreItemID>();
}

// A plain card and not a picker item, since the packs lie in a simple row without arrows; it
// therefore goes without FrameBehind.
Node PackTile() {
  return Card("PackTile", {ItemStage(kPurple, 44), Title("ItemName").FontSize(42).FillWidth(),
                           Label("Skill").Tint(kSky).FillWidth(), PriceTag(54, "PURCHASED")})
      .Padding(14)
      .Size(384, 500)
      .With<StoreItemID>()
      .AsButton();
}

// The picture is only the end of a path: shelf_bats becomes art/tiles/shelf_bats.
Node CategoryTile(std::string name, const std::string& picture, Color light, std::string title, std::string blurb) {
  return Card(std::move(name), {Showcase(light, {Exhibit({}, "art/tiles/" + picture).Stretch(8)}),
                                Title({}, std::move(title)), Caption({}, std::move(blurb)).FillWidth().Height(46)})
      .Padding(10)
      .Gap(4)
      .FillWidth()
      .Height(480)
      .AsButton();
}

// A shelf stretches over its parent and starts hidden, so the shelves can lie on top of each other
// and take turns.
Node Shelf(std::string name, Node wares, std::string hint) {
  return Column(std::move(name), {std::move(wares), Label({}, std::move(hint)).Tint(kMuted).Outlined()})
      .Gap(20)
      .Stretch()
      .Hidden();
}

// One name gives two: Bat_Items for the rack with its arrows and Bat_Items_list for the picker
// inside. The height of 426 leaves 16 over the 410 of an ItemTile.
Node Rack(const std::string& name) { return WithArrows(name, Picker(name + "_list")).Height(426); }

Node Panels() {
  Node categories = Row(
      "Coin_Items", {CategoryTile("BAT_Mode", "shelf_bats", kOrange, "BATS", "More power and sweeter timing"),
                     CategoryTile("Bowl_Mode", "shelf_balls", kGreen, "BALLS", "Bowl in new colours"),
                     CategoryTile("Pack_Mode", "shelf_packs", kPurple, "PACKS", "Whole collections, 15% off"),
                     CategoryTile("Player_Mode", "shelf_players", kBlue, "PLAYERS", "Sign stars for your own team")});
  // StoreLayout hides this group as well, so a shelf is seen only when both the group and the
  // shelf are shown.
  return Group("Panels",
               {
                   Shelf("MainStoreItems", categories, "Win matches and claim rewards to earn coins"),
                   Shelf("BatItems_panel", Rack("Bat_Items"), "Swipe to browse, and tap a bat for a closer look"),
                   Shelf("BowlItems_Panel", Rack("Ball_Items"), "Swipe to browse, and tap a ball for a closer look"),
                   Shelf("PacksItems_panel", Row("Packs_Items_list", {}), "You pay only for what you do not own yet"),
               });
}

Node ItemWindow() {
  // One window serves bats, balls and packs, with a picture for each in the same frame. None of
  // the three is hidden here.
  Node pictures = Showcase(
      kBlue, {Exhibit("BatImage").Stretch(24), Exhibit("BallImage").Stretch(64), Exhibit("PackImage").Stretch(24)});
  Node videoOffer = Card("VideoOffer", {Row({Body({}, "Try it free for one match").FillWidth().Align(Anchor::Left),
                                             SecondaryButton("watchvideoBtn", Locale::kWatchVideo, "video")})});
  // The Spacer takes up the slack under the description, so the video offer and the price stay at
  // the bottom however short the text is.
  Node details = Column({
      Title("ItemName").FontSize(68).Align(Anchor::Left),
      Row({Plate({}, {Icon({}, "lightning", 28), Heading("SkillInfoTxt")}, kBlue), Spacer()}),
      Space(2),
      Body("InfoPanelTxt").FontSize(24).Align(Anchor::TopLeft),
      Spacer(),
      videoOffer,
      Space(2),
      Row({Row("PriceData", {Icon("Image", "coin", 48), Title({}).Tint(kGold)}).Gap(10), Spacer(),
           RewardButton("BuyNowBTN", Locale::kBuy), PrimaryButton("EquipBTN", Locale::kEquip)}),
  });
  return Panel("ItemWindow", {Row({pictures.Width(500), details.Fill()}).Gap(36).Fill()}).Padding(28).Size(1180, 560);
}

template <class Screen>
Node ItemInDialog() {
  // The confirmation and the success dialog both use this, so itemPictures gets two pictures on
  // each page. A type given as Screen must have that member.
  return Showcase(kBlue, {Exhibit({}).Stretch(12).Bind(&Screen::itemPictures)}).Size(300, 220);
}

template <class Screen>
Node Confirmation(std::string cancel) {
  // The cancel button's name is the caller's choice: ClosePopUp in the store,
  // SuccessfulPurchaseCancel in Super Sixes.
  return Dialog("BuyConfirmWindow", Locale::kConfirmBuy,
                {ItemInDialog<Screen>(), Body("Question"), Counter({}, "coin", "ConfirmPrice"),
                 Row({SecondaryButton(std::move(cancel), Locale::kCancel), RewardButton("BuyConfirm", Locale::kBuy)})});
}

template <class Screen>
Node Success(std::string message, Nodes buttons) {
  // The caller brings the buttons, since the store offers to equip the item at once while Super
  // Sixes has a single OK.
  return Dialog("SuccessWindow", "UNLOCKED",
                {ItemInDialog<Screen>(), Body("SuccesfulPurchaseMessage_Txt", std::move(message)).FontSize(26),
                 Row(std::move(buttons))});
}

Node ChallengePanel() {
  // The level, the target and the balls are named labels to be filled in; nothing is worked out
  // here.
  return Panel("Challenge",
               {
                   Photo({}, "art/tiles/sixes"),
                   Row({Title({}, "LEVEL"), Title("levelTxt").Tint(kGold)}),
                   Divider(),
                   Row({Stat("Distance to clear", "targetTxt"), Stat("Balls", "ballsTxt")}),
               })
      .Width(340)
      .FillHeight();
}

Node BatPanel() {
  using Screen = SuperSixesScreenUI;
  Node advice = Row({Showcase(kOrange, {Exhibit({}).Stretch(4).Bind(&Screen::batImage)}).Width(180),
                     Column({Heading("recommendedBatText").FontSize(36).Tint(kGold).Align(Anchor::Left),
                             Label({}).Align(Anchor::Left).Bind(&Screen::batName)})
                         .Gap(4)});
  // The video and buy buttons start hidden, which leaves the equip button alone in the row until
  // they are shown.
  Node bats = Column("Bats", {WithArrows("Bat", Picker("Bat_ItemPanel")).Height(212),
                              Row({SecondaryButton("watchRVBtn", "TRY FOR A VIDEO", "video").Hidden(),
                                   RewardButton("buyBtn", Locale::kBuy, "coin").Hidden(),
                                   SecondaryButton("equippedBtn", Locale::kEquip)})});
  // The bats and the spinner share one group. The bats are hidden at first, so the spinner is what
  // the player sees until they are revealed.
  return Panel("BatPanel",
               {advice.Fill().Gap(24), Section("CHOOSE YOUR BAT"),
                Group("rack", {bats.Gap(16).Stretch().Hidden().Bind(&Screen::storeWindows), Spinner("LoadingSpinner")})
                    .Height(290)})
      .Fill();
}

}  // namespace

Node StoreLayout() {
  // Hides a window and binds it to Store::storeWindow. Five pass through here, two in the body and
  // three dialogs, and a new one has to do the same to belong to the set.
  const auto window = [](Node node) { return node.Hidden().Bind(&Store::storeWindow); };
  // Order matters in the added list: the coin counter follows the dialogs so that it lies above
  // them.
  return Screen("Store", {.title = "STORE"},
                {Group("windows", {window(Panels()), window(ItemWindow()), Spinner("Loading").Bind(&Store::loading)})})
      .Add({
          window(NotEnoughCoins("NotEnoughCoinsWindow", "OK")),
          window(Confirmation<Store>("ClosePopUp")),
          window(
              Success<Store>({}, {SecondaryButton("Cancel", Locale::kContinue), PrimaryButton("EquipBTN", "EQUIP")})),
          CoinsOnTop(),
          Templates({ItemTile().Bind(&Store::storeItemPrefab), PackTile().Bind(&Store::packItemPrefab)}),
      })
      .With<Store>([](Store& store) {
        // Title and Back are names that Screen gives to its own widgets, as the frame above sets
        // no other name for them.
        store.title = Named(store, "Title");
        store.backButton = Named(store, "Back");
      });
}

Node SuperSixesLayout() {
  using Sixes = SuperSixesScreenUI;
  // The three dialogs pass through here, and BatPanel binds its column of bats to the same member,
  // which makes four windows.
  const auto window = [](Node node) { return node.Hidden().Bind(&Sixes::storeWindows); };
  Nodes footer{SecondaryButton("changeBatBtn", "BAT STORE", "store"), Spacer(), PrimaryButton("okBtn", "PLAY", "play")};
  // SuccessfulPurchaseCancel names both the cancel button of the confirmation and the OK of the
  // success dialog, so a change to that name must cover both.
  return Screen("SuperSixesScreen", {.title = "SUPER SIXES", .back = "DailyBack", .footer = footer},
                {Row({ChallengePanel(), BatPanel()}).Fill()})
      .Add({
          window(Confirmation<Sixes>("SuccessfulPurchaseCancel")),
          window(Success<Sixes>(Locale::kPurchaseSuccessBat, {PrimaryButton("SuccessfulPurchaseCancel", "OK")})),
          window(NotEnoughCoins("NotEnoughCoinsWindow", "BuyCoinsOK")),
          CoinsOnTop(),
          Templates({SmallItemTile().Bind(&Sixes::storePrefab)}),
      })
      .With<Sixes>();
}

}  // namespace taviq::content
