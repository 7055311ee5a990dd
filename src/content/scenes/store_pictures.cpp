/*
 * Loads the store's artwork and follows it with a darkened twin of each picture.
 */
#include "content/scenes/store_pictures.h"

#include "engine/storage/files.h"

namespace taviq::content {
namespace {

constexpr Color kLockedTint{0.16f, 0.18f, 0.28f};

TexturePtr Locked(const TexturePtr& picture) {
  return Texture::FromPainter(
      [picture] {
        Bitmap dark(picture->Size().x, picture->Size().y);
        dark.Draw(picture->Pixels(), {}, picture->Size(), kLockedTint);
        return dark;
      },
      picture->name + "_Locked");
}

}  // namespace

std::vector<TexturePtr> StorePictures() {
  std::vector<TexturePtr> pictures;
  for (const std::string& path : resources::List("art/store")) pictures.push_back(Texture::Load(path));
  // Walks a copy, since push_back could invalidate a loop over the list itself. With n items,
  // picture i has its dark one at n + i.
  for (const TexturePtr& picture : std::vector(pictures)) pictures.push_back(Locked(picture));
  return pictures;
}

}  // namespace taviq::content
