#include "contests/screens/player_picture.h"

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "engine/ui/image.h"
#include "framework/core/global_helper.h"
#include "framework/downloads/download_limits.h"

namespace taviq {

Routine ShowPlayerPicture(SceneObject& row, std::string url, int32_t playerId) {
  SceneObject* holder = GlobalHelper::FindChildObject(row, "playerImage");
  const Ref<ui::Image> image = holder ? holder->GetInChildren<ui::Image>(Inactive::Include) : nullptr;
  if (url.empty() || !image) co_return;
  const http::Request request = http::Get(url, {.maxBytes = download_limits::kPictureBytes});
  co_await request.Finished();
  TexturePtr picture = request.Ok() ? Texture::FromBytes(request.Body()) : nullptr;
  if (!picture) {
    log::Warn("No picture for contest user {}; the default one stays", playerId);
    co_return;
  }
  if (image) image->texture = std::move(picture);
}

}  // namespace taviq
