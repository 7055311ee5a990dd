/*
 * Fills a store tile from the catalogue: its texts, price, pictures and the marks for locked, new,
 * equipped and purchased. Init does all of this and can be repeated, which is how FillTiles
 * redraws a tile after its item or ownership has changed. SetSprite keeps the chosen pictures as
 * members, so ChangeUnlockSprite can switch the icon later without another lookup.
 */
#include "data/store/store_item_id.h"

#include "data/data_manager.h"
#include "data/store/shopping.h"
#include "data/store_manager.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/ui/widgets.h"
#include "framework/locale.h"
#include "framework/resource_items.h"
#include "framework/ui/children.h"

namespace taviq {
namespace {

constexpr ui::Insets kBallInsets{.left = 20, .top = 30, .right = 20, .bottom = 30};
constexpr ui::Insets kOtherInsets{.left = 0, .top = 10, .right = 0, .bottom = 27};

// Places among the store's pictures, for an item that has none of its own.
constexpr int kDefaultPicture = 0;
constexpr int kDefaultLockedPicture = 40;

TexturePtr PictureOr(const ResourceItems& resources, const std::string& name, int fallback) {
  if (TexturePtr picture = resources.GetStoreImageByName(name)) return picture;
  // The fallback place may lie beyond the list too, and the result is then null.
  return HasIndex(resources.storeItems, fallback) ? resources.storeItems[fallback] : nullptr;
}

}  // namespace

void StoreItemID::Init(StoreITemType type, int id) {
  itemType = type;
  itemID = id;
  const StoreData* item = DataManager::Instance()->GetStoreData(id);
  // The type and id are already set at this point, but the texts, price and pictures stay as they
  // were.
  if (type == StoreITemType::MAINSTORE || !item) return;

  itemName = ToUpper(item->name);
  // The name decides here whether the item is a pack, not the type. A pack's price is worked out
  // anew on each call, from what the player still lacks.
  price = shopping::IsPackName(itemName) ? shopping::GetPriceForPack(itemName) : item->coinCost;
  // What costs nothing counts as owned, and that includes a pack with nothing left to add, whose
  // bundle price is 0. It must precede ShowOwnership, which reads the ownership.
  if (price <= 0) StoreManager::Instance()->AddToPurchasedIDsList(id);

  WriteText(this, "ItemName", itemName);
  WriteText(this, "Skill", item->shortDescription);
  WriteText(this, "Price_Data", price > 0 ? std::to_string(price) : "FREE");
  if (auto* frame = ChildWith<ui::Layout>(this, "Store_Item_Image"))
    frame->padding = type == StoreITemType::BALL ? kBallInsets : kOtherInsets;
  SetSprite(item->imageName);
  ShowIcon(imageSprite);
  ShowOwnership();
}

void StoreItemID::SetSprite(const std::string& imageName) {
  const ResourceItems* resources = ResourceItems::Instance();
  if (!resources) return;
  imageSprite = PictureOr(*resources, imageName, kDefaultPicture);
  imageSpriteBlack = PictureOr(*resources, imageName + "_Locked", kDefaultLockedPicture);
  imageSpriteBig = resources->GetStoreImageByName(imageName + "_Big");
  // Without a large picture the ordinary one, which may itself be the default, serves in the
  // dialogs.
  if (!imageSpriteBig) imageSpriteBig = imageSprite;
}

void StoreItemID::ShowIcon(TexturePtr picture) {
  if (auto* icon = ChildWith<ui::Image>(this, "Store_Item_Icon")) icon->texture = std::move(picture);
}

void StoreItemID::ShowOwnership() {
  const StoreManager& store = *StoreManager::Instance();
  const bool isOwned = store.IsAlreadyPurchased(itemID);
  const bool isPack = itemType == StoreITemType::PACKS;
  SetLock(!isOwned);
  SetNewLabel(Includes(store.newItemsID, itemID));
  Equip(shopping::IsEquipped(itemID));
  // A free bat or ball gets no such mark although it is owned. An owned pack gets it even at price
  // 0, which is its price once its contents are owned.
  ShowChild(this, "purchased", isOwned && (isPack || price > 0));
  // An owned pack cannot be pressed, while owned bats and balls stay clickable so that they can be
  // equipped.
  if (auto* button = Object().Get<ui::Button>()) button->SetInteractable(!(isPack && isOwned));
}

void StoreItemID::ChangeUnlockSprite() {
  if (itemType != StoreITemType::BAT && itemType != StoreITemType::BALL) return;
  // Init shows the ordinary picture whether or not the item is owned; the locked one appears
  // through this call.
  ShowIcon(StoreManager::Instance()->IsAlreadyPurchased(itemID) ? imageSprite : imageSpriteBlack);
}

void StoreItemID::SetPrice(int coins) {
  WriteText(this, "Price_Data", coins > 0 ? std::to_string(coins) : Locale::kFree);
}

void StoreItemID::SetLock(bool isLocked) { ShowChild(this, "Lock", isLocked); }

void StoreItemID::SetNewLabel(bool isNew) { ShowChild(this, "New", isNew); }

void StoreItemID::Equip(bool isEquipped) { ShowChild(this, "Equiped", isEquipped); }

void SetStoreItemsID::OnStart() {
  // Hands the type and id set on this component to the tile on the same object; without a tile
  // nothing happens.
  if (auto* tile = Object().Get<StoreItemID>()) tile->Init(itemType, itemId);
}

}  // namespace taviq
