/*
 * Runs the store screen: a main panel that leads to shelves of tiles, with dialogs for one
 * selected item. OnCreate finds the panels and carousels; OnEnable waits and builds the tiles if
 * there are none yet, then opens a panel. curStoreType holds the panel on show and shownWindow the
 * dialog, and UpdateTitleBar derives the title and the back button from them. OnClick tells clicks
 * apart by tile component or object name. Buying and equipping go through shopping, after which
 * UpdateStoreInfo redraws the tiles.
 */
#include "data/store/store.h"

#include <utility>

#include "data/data_manager.h"
#include "data/save_manager.h"
#include "data/store/item_controls.h"
#include "data/store/shopping.h"
#include "data/store/store_item_id.h"
#include "data/store_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/widgets.h"
#include "framework/core/text_utils.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/ui/ui_util.h"
#include "framework/widgets/circular_scroll.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/sprite_animators.h"
#include "services/ombrel_analytics.h"

namespace taviq {
namespace {

using Type = StoreITemType;

constexpr float kDirectOpeningSeconds = 0.2f;  // after the tiles are built
constexpr int kVisitsInACycle = 3;

struct Shelf {
  Type type;
  const char* panel;
  const char* title;
  const char* picture = "";  // in the item window
  const char* unlocked = "";
};

constexpr Shelf kShelves[] = {
    {Type::MAINSTORE, "MainStoreItems", "STORE"},
    {Type::BAT, "BatItems_panel", Locale::kBats, "BatImage", Locale::kPurchaseSuccessBat},
    {Type::BALL, "BowlItems_Panel", Locale::kBalls, "BallImage", Locale::kPurchaseSuccessBall},
    {Type::PACKS, "PacksItems_panel", "PACKS", "PackImage", Locale::kPurchaseSuccessPack},
};

// A type without a shelf, such as None, gets the first row, so the main store has to stay first in
// the table.
const Shelf& ShelfOf(Type type) {
  for (const Shelf& shelf : kShelves)
    if (shelf.type == type) return shelf;
  return kShelves[0];
}

void CountVisit() {
  const int count = SaveManager::GetInt(Prefs::kInterstitialCountForStore) + 1;
  // With 3 saved, the next count would be 4, which is over the limit and becomes 1.
  SaveManager::SetInt(Prefs::kInterstitialCountForStore, count > kVisitsInACycle ? 1 : count);
}

void OpenCustomTeam() {
  UIScreenManager& screens = *UIScreenManager::Instance();
  if (screens.IsPrevScreenThis(UIScreenID::CustomTeam)) screens.SwapScreens();
  screens.GoToScreen(UIScreenID::CustomTeam);
}

void Preview(const ui::Button& button) {
  if (auto* animation = button.Object().Parent()->Get<SpriteAnimCustomzied>()) animation->StartAnimation();
}

}  // namespace

void Store::OnCreate() {
  UIScreen::OnCreate();
  onEscape = [this] { OnEscape(); };
  for (const Shelf& shelf : kShelves) {
    storePanels[shelf.type] = Find(shelf.panel);
    auto* carousel = ChildWith<CircularScroll>(this, shelf.panel);
    // A shelf without a carousel stays out of the map, so the loops over carousels need no null
    // test.
    if (!carousel) continue;
    carousels[shelf.type] = carousel;
    carousel->Object().GetOrAdd<ScrollController>().itemsReady.Connect(this, [this](CircularScroll& built) {
      // The tiles get their ids first, because CentreOnEquipped compares those ids and could not
      // find the equipped item on unfilled tiles.
      UpdateStoreInfo();
      CentreOnEquipped(built);
    });
  }
  DataManager::Instance()->LoadStoreData();
}

void Store::OnEnable() {
  CloseItemInfoPopUp();
  // The first visit starts the count at 1, and leaving it makes that 2.
  if (!SaveManager::HasKey(Prefs::kInterstitialCountForStore))
    SaveManager::SetInt(Prefs::kInterstitialCountForStore, 1);
  if (isBuilt) {
    ShowOpeningPanel();
  } else {
    StartRoutine(LoadStoreItems());
  }
}

void Store::OnDisable() {
  // A visit that was steered by a request does not have its panel remembered, so the next plain
  // visit opens the main store.
  if (std::exchange(isDirectlyGoingToRequiredStore, false)) curStoreType = Type::None;
  canGoBack = false;
  // A request that the player did not wait for must not steer his next visit.
  if (GameManager* game = GameManager::Instance(); game && !isBuilt) game->whatToShowOnStoreScreen.clear();
  CountVisit();
}

Routine Store::LoadStoreItems() {
  SetActive(loading, true);
  co_await Seconds(waitForSeconds);
  // With the default wait, a visit with a request takes 3.2 seconds to get here and a plain one 3.
  if (!GameManager::Instance()->whatToShowOnStoreScreen.empty()) co_await Seconds(kDirectOpeningSeconds);
  CreateTiles();
  SetActive(loading, false);
  ShowOpeningPanel();
  OmbrelAnalytics::Log("OMBREL CONTEST: Animated Logo in Store Laoding");
}

void Store::CreateTiles() {
  for (const auto& [type, carousel] : carousels) StockCarousel(*carousel, *storeItemPrefab, type);
  for (const int id : shopping::ItemsOfType(Type::PACKS)) {
    SceneObject& tile = packItemPrefab->Clone(Find("Packs_Items_list"));
    tile.name = EnumName(Type::PACKS);
    tile.SetActive(true);
    Hook(*tile.Get<ui::Button>());
    packTiles.emplace_back(tile.Get<StoreItemID>())->Init(Type::PACKS, id);
  }
  // Until this is set, OnEscape does nothing and another OnEnable starts the loading again.
  isBuilt = true;
}

void Store::UpdateStoreInfo() {
  // Comes before the tiles are filled, so that they already show the contents of an owned pack as
  // owned.
  shopping::UnpackOwnedPacks();
  for (const auto& [type, carousel] : carousels) {
    FillTiles(*carousel, type);
    for (const CircularItem* tile : carousel->IntialOrder()) tile->Object().name = EnumName(type);
  }
  for (StoreItemID* tile : packTiles) {
    tile->Refresh();
    tile->SetPrice(tile->price);
  }
}

void Store::ShowOpeningPanel() {
  // Taking the request empties it, so it steers this visit and not the next.
  const std::string request = std::exchange(GameManager::Instance()->whatToShowOnStoreScreen, {});
  isDirectlyGoingToRequiredStore = canGoBack = !request.empty();
  if (Contains(request, "Bats")) return ShowPanel(Type::BAT);
  if (Contains(request, "Balls")) return ShowPanel(Type::BALL);
  // A request that names neither bats nor balls also ends here, on the remembered panel or,
  // without one, the main store.
  ShowPanel(curStoreType == Type::None ? Type::MAINSTORE : curStoreType);
}

void Store::ShowPanel(Type type) {
  EnableStore(type);
  if (type != Type::MAINSTORE) UpdateStoreInfo();
}

void Store::EnableStore(Type type) {
  // A type without a panel leaves the present one on show and curStoreType unchanged.
  if (!storePanels.contains(type)) return;
  curStoreType = type;
  for (const auto& [panelType, panel] : storePanels) SetActive(panel, panelType == type);
  UpdateTitleBar();
}

void Store::WindowsController(Window window) {
  // Tested before anything changes, so shownWindow keeps naming a dialog that the list holds.
  if (!HasIndex(storeWindow, ToInt(window))) return;
  shownWindow = window;
  for (int index = 0; index < Count(storeWindow); ++index) SetActive(storeWindow[index], index == ToInt(window));
  UpdateTitleBar();
}

void Store::UpdateTitleBar() {
  const Shelf& shelf = ShelfOf(curStoreType);
  ui::SetText(title, shelf.title);
  if (!backButton) return;
  // OnClick acts on this name: "CancelBTN" closes the dialog and "BacktoStore" leaves the shelf,
  // while "Back" has no branch there and is left to the base class. An open dialog takes
  // precedence over the panel.
  backButton->name = shownWindow != Window::Panels   ? "CancelBTN"
                     : shelf.type == Type::MAINSTORE ? "Back"
                                                     : "BacktoStore";
}

void Store::OnClick(ui::Button& button) {
  // A copy, taken before the base class handles the click, so the branches below go by the name
  // the button had when it was pressed.
  const std::string name = button.Object().name;
  UIScreen::OnClick(button);
  // The tile component is tested before the names, since tiles are named after their type and not
  // after an action.
  if (auto* tile = button.Object().Get<StoreItemID>()) return ShowItemInfo(*tile);
  if (name == "BAT_Mode") return ShowPanel(Type::BAT);
  if (name == "Bowl_Mode") return ShowPanel(Type::BALL);
  if (name == "Pack_Mode") return ShowPanel(Type::PACKS);
  if (name == "Player_Mode") return OpenCustomTeam();
  if (name == "BacktoStore") return BackToStore();
  if (name == "Cancel" || name == "CancelBTN") return CloseItemInfoPopUp();
  if (name == "Preview") return Preview(button);

  // The actions below work on the selected item, and most dereference it, so they must not be
  // reached without one.
  if (!currentSelectedItem) return;
  if (name == "BuyNowBTN") return AskToBuy();
  if (name == "BuyConfirm") return ConfirmBuy();
  if (name == "EquipBTN") return EquipSelected();
  if (name == "watchvideoBtn") return WatchVideo();
  // Returns from an inner dialog to the item, which stays selected.
  if (name == "ClosePopUp" || name == "OK" || name == "CloseBuyCoinsPopUp") WindowsController(Window::Item);
}

void Store::ShowItemInfo(StoreItemID& tile) {
  const StoreData* item = DataManager::Instance()->GetStoreData(tile.itemID);
  if (!item) return;
  currentSelectedItem = tile;
  // Refreshed before its price and pictures are read, since a pack's price changes with what the
  // player owns.
  tile.Refresh();
  WindowsController(Window::Item);

  const SceneObject* window = storeWindow[ToInt(Window::Item)];
  WriteText(window, "ItemName", item->name);
  WriteText(window, "SkillInfoTxt", item->shortDescription);
  WriteText(window, "InfoPanelTxt", item->description);
  WriteText(window, "PriceData", tile.price > 0 ? std::to_string(tile.price) : "FREE");
  ShowItemPicture(tile);
  ShowItemButtons();
}

void Store::ShowItemPicture(const StoreItemID& tile) {
  for (const Shelf& shelf : kShelves) {
    auto* picture = shelf.type == Type::MAINSTORE ? nullptr : Find<ui::Image>(shelf.picture);
    if (!picture) continue;
    picture->texture = tile.imageSpriteBig;
    // Of the pictures found, the one for the item's own type is shown and the others are hidden.
    picture->SetObjectActive(shelf.type == tile.itemType);
  }
  for (ui::Image* picture : itemPictures) picture->texture = tile.imageSpriteBig;
}

void Store::ShowItemButtons() {
  // A video can end after the dialog was closed; the callback from WatchVideo then arrives here
  // with nothing selected.
  if (!currentSelectedItem) return;
  const int id = currentSelectedItem->itemID;
  UIUtil::SetInteractability(GetButton("BuyNowBTN"), !StoreManager::Instance()->IsAlreadyPurchased(id));
  ShowChild(this, "VideoOffer", shopping::IsOfferedForVideo(id));
  for (const Window window : {Window::Item, Window::Success}) {
    // Both dialogs have a button of this name, so it is looked up inside its own window and not on
    // the whole screen.
    auto* equip = ChildWith<ui::Button>(storeWindow[ToInt(window)].Get(), "EquipBTN");
    ShowEquipButton(equip, id);
    // Hidden for packs, which shopping::Equip would ignore.
    SetActive(equip, currentSelectedItem->itemType != Type::PACKS);
  }
}

void Store::CloseItemInfoPopUp() {
  // With the selection gone, OnClick ignores the buying and equipping buttons until a tile is
  // chosen again.
  currentSelectedItem = nullptr;
  WindowsController(Window::Panels);
}

void Store::AskToBuy() {
  const StoreItemID& tile = *currentSelectedItem;
  WriteText(this, "Question", fmt::format("{}{}?", Locale::kConfirmItemPurchase, tile.itemName));
  WriteText(this, "ConfirmPrice", std::to_string(tile.price));
  // Takes no coins yet and merely picks the dialog. The payment itself is attempted in ConfirmBuy,
  // where it can still be refused.
  const bool canPay = StoreManager::Instance()->HasEnoughCoins(tile.price);
  WindowsController(canPay ? Window::Confirmation : Window::NotEnoughCoins);
}

void Store::ConfirmBuy() {
  StoreItemID& tile = *currentSelectedItem;
  // On a refusal the confirmation dialog stays open and the tiles are not redrawn.
  if (!shopping::Buy(tile.itemID, tile.price)) return;
  TextUtils::Set(Find<ui::Text>("SuccesfulPurchaseMessage_Txt"), "     {0}!!!\n {1}", Locale::kCongratulations,
                 ShelfOf(tile.itemType).unlocked);
  // A pack changes the ownership of many items, so all tiles are redrawn. This goes before
  // ChangeUnlockSprite because filling a tile resets its icon.
  UpdateStoreInfo();
  tile.ChangeUnlockSprite();
  ShowItemButtons();
  WindowsController(Window::Success);
}

void Store::EquipSelected() {
  shopping::Equip(currentSelectedItem->itemID);
  // All tiles are redrawn, because the one equipped before must lose its mark as well.
  UpdateStoreInfo();
  CloseItemInfoPopUp();
}

void Store::WatchVideo() {
  LendForVideo(*this, currentSelectedItem->itemID, [this] { ShowItemButtons(); });
}

Routine Store::EnableCanGoBack() {
  co_await EndOfFrame();
  canGoBack = true;
}

void Store::BackToStore() {
  // The player came straight to this shelf, so the step back leads to the previous screen and not
  // to the main panel.
  if (isDirectlyGoingToRequiredStore) return UIScreenManager::Instance()->GoBack();
  EnableStore(Type::MAINSTORE);
}

void Store::OnEscape() {
  if (!isBuilt) return;
  // Over the bats, an open item or confirmation dialog makes the back key lead to the main menu,
  // while the dialog about missing coins, like no dialog at all, leads to BackToStore.
  const bool showsItem = shownWindow != Window::Panels && shownWindow != Window::NotEnoughCoins;
  if (curStoreType == Type::MAINSTORE || showsItem) {
    canGoBack = false;  // which has the manager forget the way here
    OpenScreen(UIScreenID::MainMenu);
  } else {
    BackToStore();
  }
  // Done on both ways out, so that no dialog or selection is left over for the next visit.
  CloseItemInfoPopUp();
}

}  // namespace taviq
