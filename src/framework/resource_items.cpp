/*
 * Looks pictures up in the scene's tables: Badge by position, GetStoreImageByName by a search that
 * passes over empty entries.
 */
#include "framework/resource_items.h"

#include "engine/core/ranges.h"
#include "framework/core/singleton.h"

namespace taviq {

ResourceItems* ResourceItems::Instance() { return SceneInstance<ResourceItems>(); }

TexturePtr ResourceItems::Badge(Nation nation) {
  const ResourceItems* items = Instance();
  // Sides count from 1 and elements from 0, so side 1 is element 0 and None falls outside the
  // table.
  const int index = ToInt(nation) - 1;
  return items && HasIndex(items->teamImagesEdge, index) ? items->teamImagesEdge[index] : nullptr;
}

TexturePtr ResourceItems::GetStoreImageByName(std::string_view name) const {
  for (const TexturePtr& picture : storeItems) {
    if (picture && picture->name == name) return picture;
  }
  return nullptr;
}

}  // namespace taviq
