#pragma once

#include <string_view>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

/// The scene's tables of pictures, on the object "Resources".
class ResourceItems : public Component {
 public:
  /// Null in a scene without one.
  static ResourceItems* Instance();

  /// The side's flag or crest; null for None, or in a scene without the tables.
  static TexturePtr Badge(Nation nation);
  /// By the picture's name, such as an item's image name with "_Big" or "_Locked"; null when there is none.
  TexturePtr GetStoreImageByName(std::string_view name) const;

  std::vector<TexturePtr> teamImagesEdge;  ///< By `Nation`, less one.
  std::vector<TexturePtr> playerType;      ///< By `PlayerType`, less one.
  std::vector<TexturePtr> storeItems;
  std::vector<TexturePtr> stadiumType;  ///< By `ClimateType`.
  std::vector<TexturePtr> botImages;
};

}  // namespace taviq
