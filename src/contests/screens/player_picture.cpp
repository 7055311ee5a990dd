#include "contests/screens/player_picture.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "framework/core/global_helper.h"
#include "framework/downloads/download_limits.h"
#include "framework/resource_items.h"

namespace taviq {
namespace {

/// One of the drawn heads, the same for a player each time: for those with no picture of their own, such as the
/// server's own players.
TexturePtr DrawnHead(int32_t playerId) {
  const ResourceItems* items = ResourceItems::Instance();
  if (!items || items->botImages.empty()) return nullptr;
  const auto count = static_cast<int64_t>(items->botImages.size());
  return items->botImages[static_cast<size_t>(((playerId % count) + count) % count)];
}

}  // namespace

Routine ShowPlayerPicture(SceneObject& row, std::string url, int32_t playerId) {
  SceneObject* holder = GlobalHelper::FindChildObject(row, "playerImage");
  const Ref<ui::Image> image = holder ? holder->GetInChildren<ui::Image>(Inactive::Include) : nullptr;
  if (!image) co_return;
  TexturePtr picture;
  if (!url.empty()) {
    const http::Request request = http::Get(url, {.maxBytes = download_limits::kPictureBytes});
    co_await request.Finished();
    picture = request.Ok() ? Texture::FromBytes(request.Body()) : nullptr;
    if (!picture) log::Warn("No picture for contest user {}; a drawn head stands in", playerId);
  }
  if (!picture) picture = DrawnHead(playerId);
  if (image && picture) image->texture = std::move(picture);
}

}  // namespace taviq
