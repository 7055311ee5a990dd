#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

/// The tile of one item of the catalogue: its name, price, picture and markers. A part that it lacks is skipped.
class StoreItemID : public Component {
 public:
  /// Shows the item as things stand now. One that costs nothing becomes the player's here.
  void Init(StoreITemType type, int id);
  void Refresh() { Init(itemType, itemID); }
  /// The picture of a bat or ball, darkened while it is not owned.
  void ChangeUnlockSprite();

  /// Writes the price label alone.
  void SetPrice(int coins);
  void SetLock(bool isLocked);
  void SetNewLabel(bool isNew);
  void Equip(bool isEquipped);

  int itemID = 0;
  std::string itemName;  ///< In capitals.
  StoreITemType itemType = StoreITemType::None;
  int price = 0;  ///< In coins; a pack's falls as the player comes to own what it holds.
  TexturePtr imageSprite;
  TexturePtr imageSpriteBig;  ///< The ordinary picture, where there is no larger one.
  TexturePtr imageSpriteBlack;

 private:
  void SetSprite(const std::string& imageName);
  void ShowIcon(TexturePtr picture);
  void ShowOwnership();
};

/// Fills the tile beside it when it starts.
class SetStoreItemsID : public Component {
 public:
  static inline StoreITemType itemType = StoreITemType::None;
  static inline int itemId = 0;

  void OnStart() override;
};

}  // namespace taviq
