/*
 * Runs the bat carousel and its dialogs ahead of a super-sixes challenge. A delayed routine stocks
 * the carousel on the first visit, and the carousel's signals refresh the tiles and choose the
 * current bat. Clicks are told apart by object name, and the shop buttons act on that bat. After a
 * purchase, a loan or an equip, UpdateBatItems redraws tiles, buttons and the equipped label.
 * WindowsController shows one of storeWindows at a time and remembers which, so that a back step
 * can close a dialog first.
 */
#include "data/store/super_sixes_screen_ui.h"

#include "data/data_manager.h"
#include "data/store/item_controls.h"
#include "data/store/shopping.h"
#include "data/store/store_item_id.h"
#include "data/store_manager.h"
#include "engine/core/ranges.h"
#include "engine/ui/widgets.h"
#include "framework/core/text_utils.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/resource_items.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/ui/ui_util.h"
#include "framework/widgets/circular_scroll.h"
#include "framework/widgets/scroll_controller.h"
#include "modes/super_sixes/super_sixes_mode_manager.h"

namespace taviq {
namespace {

constexpr float kLoadingSeconds = 3;
constexpr int kUnlimitedOvers = 100;

void StartChallenge() {
  GameManager& game = *GameManager::Instance();
  game.gameMode = GameMode::HitSixer;
  game.SetBattingControlType(BattingControlsType::Swipe);
  game.numberOfOvers = kUnlimitedOvers;
  SuperSixesModeManager::Instance()->StartSuperSixesMode();
}

void OpenBatStore() {
  GameManager::Instance()->whatToShowOnStoreScreen = "Bats";
  OpenScreen(UIScreenID::Store);
}

}  // namespace

void SuperSixesScreenUI::OnCreate() {
  UIScreen::OnCreate();
  carousel = Object().GetInChildren<CircularScroll>(Inactive::Include);
  ScrollController& controller = carousel->Object().GetOrAdd<ScrollController>();
  controller.itemsReady.Connect(this, [this](CircularScroll& built) {
    UpdateBatItems();
    CentreOnEquipped(built);
  });
  controller.highlighted.Connect(this, [this](CircularItem& item) {
    // A highlighted item without a StoreItemID is ignored, and the bat chosen before it stays
    // current.
    if (auto* tile = item.Object().Get<StoreItemID>()) ShowBatItemInfo(*tile);
  });
  DataManager::Instance()->LoadStoreData();
}

void SuperSixesScreenUI::OnEnable() {
  ShowCurrentChallengeInfo();
  // Ownership may have changed since the last visit, for instance in the store, so the tiles are
  // redrawn on each enabling.
  UpdateBatItems();
  if (isBuilt) {
    WindowsController(Window::Bats);
  } else {
    StartRoutine(LoadStoreItems());
  }
}

Routine SuperSixesScreenUI::LoadStoreItems() {
  ShowChild(this, "LoadingSpinner", true);
  co_await Seconds(kLoadingSeconds);
  StockCarousel(*carousel, *storePrefab, StoreITemType::BAT);
  // Set after the stocking: from here on an enabling goes straight to the bats and does not stock
  // again.
  isBuilt = true;
  WindowsController(Window::Bats);
  ShowChild(this, "LoadingSpinner", false);
}

void SuperSixesScreenUI::UpdateBatItems() {
  FillTiles(*carousel, StoreITemType::BAT);
  // Precondition: each carousel item carries a StoreItemID, whose itemName becomes the name of its
  // scene object.
  for (const CircularItem* tile : carousel->IntialOrder())
    tile->Object().name = tile->Object().Get<StoreItemID>()->itemName;
  // The buy and equip buttons depend on what is owned, so the current bat is shown afresh. Until a
  // tile has been highlighted there is none.
  if (currentStoreItem) ShowBatItemInfo(*currentStoreItem);
  ShowEquippedBat();
}

void SuperSixesScreenUI::WindowsController(Window window) {
  shownWindow = window;
  // The enum value is the index, so the vector must keep the order of Window: Success is 2, which
  // turns storeWindows[2] on and the others off.
  for (int index = 0; index < Count(storeWindows); ++index) SetActive(storeWindows[index], index == ToInt(window));
}

void SuperSixesScreenUI::ShowBatItemInfo(StoreItemID& tile) {
  currentStoreItem = tile;
  ShowChild(this, "watchRVBtn", shopping::IsOfferedForVideo(tile.itemID));
  ShowChild(this, "buyBtn", !StoreManager::Instance()->IsAlreadyPurchased(tile.itemID));
  UIUtil::ChangeButtonText(GetButton("buyBtn"), "BUY " + (tile.price > 0 ? std::to_string(tile.price) : "FREE"));
  ShowEquipButton(GetButton("equippedBtn"), tile.itemID);
  for (ui::Image* picture : itemPictures) picture->texture = tile.imageSpriteBig;
}

void SuperSixesScreenUI::ShowEquippedBat() {
  if (const StoreData* bat = DataManager::Instance()->GetStoreData(StoreManager::Instance()->equippedBatId))
    ui::SetText(batName, "SELECTED BAT : " + bat->name);
}

void SuperSixesScreenUI::ShowCurrentChallengeInfo() {
  SuperSixesModeManager& mode = *SuperSixesModeManager::Instance();
  const int levels = Count(mode.superSixesChallenges);
  // The index counts from 0 and is capped at the end: with 20 levels, index 4 reads "5/20" and
  // index 20 still reads "20/20".
  TextUtils::Set(Find<ui::Text>("levelTxt"), "{0}/{1}", std::min(mode.CurrentChallengeindex() + 1, levels), levels);

  const SuperSixesChallenge* challenge = mode.GetCurrentChallenge();
  // Without a current challenge the target, the balls and the recommended bat keep what they
  // showed before.
  if (!challenge) return;
  TextUtils::Set(Find<ui::Text>("targetTxt"), "{0} m", challenge->challengeConditions.targetDistance);
  TextUtils::Set(Find<ui::Text>("ballsTxt"), "{0}", challenge->challengeConditions.chances);

  const StoreData* bat = DataManager::Instance()->GetStoreData(challenge->recommendedBatID);
  if (!bat) return;
  WriteText(this, "recommendedBatText", "Recommended Bat : " + bat->name);
  if (const ResourceItems* resources = ResourceItems::Instance(); resources && batImage)
    batImage->texture = resources->GetStoreImageByName(bat->imageName);
}

void SuperSixesScreenUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "DailyBack") return UIScreenManager::Instance()->GoBack();
  if (name == "okBtn") return StartChallenge();
  if (name == "changeBatBtn") return OpenBatStore();
  if (name == "SuccessfulPurchaseCancel" || name == "BuyCoinsOK") return WindowsController(Window::Bats);

  // The buttons above work without a current bat; those below dereference it and must stay under
  // this test.
  if (!currentStoreItem) return;
  if (name == "buyBtn") return AskToBuy();
  if (name == "BuyConfirm") return ConfirmBuy();
  if (name == "equippedBtn") return EquipShownBat();
  if (name == "watchRVBtn") LendForVideo(*this, currentStoreItem->itemID, [this] { UpdateBatItems(); });
}

void SuperSixesScreenUI::AskToBuy() {
  WriteText(this, "Question", fmt::format("{}{}?", Locale::kConfirmItemPurchase, currentStoreItem->itemName));
  WriteText(this, "ConfirmPrice", std::to_string(currentStoreItem->price));
  const bool canPay = StoreManager::Instance()->HasEnoughCoins(currentStoreItem->price);
  WindowsController(canPay ? Window::Confirmation : Window::NotEnoughCoins);
}

void SuperSixesScreenUI::ConfirmBuy() {
  // The dialog follows the result of the purchase itself, not the earlier check in AskToBuy.
  const bool isBought = shopping::Buy(currentStoreItem->itemID, currentStoreItem->price);
  UpdateBatItems();
  WindowsController(isBought ? Window::Success : Window::NotEnoughCoins);
}

void SuperSixesScreenUI::EquipShownBat() {
  shopping::Equip(currentStoreItem->itemID);
  UpdateBatItems();
}

void SuperSixesScreenUI::StepBack() {
  if (shownWindow != Window::Bats) return WindowsController(Window::Bats);
  UIScreenManager::Instance()->GoBack();
}

}  // namespace taviq
