/*
 * Shows what a camera sees inside a rectangle of the interface. While the window is in plain view
 * the camera draws live there and the still is transparent; otherwise the camera is off and the
 * still covers the place.
 */
#include "frontend/main_menu/model_window.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/ui/image.h"
#include "engine/ui/inspect.h"

namespace taviq {

void ModelWindow::OnStart() {
  auto& still = Object().GetOrAdd<ui::Image>();
  const IVec2 pixels(still.GetRect().Size() * ui::CanvasScale());
  still.texture = Texture::FromPainter(
      [camera = camera, pixels] { return camera ? render::CaptureCamera(*camera, pixels) : Bitmap(1, 1); });
}

void ModelWindow::OnAfterMovement() {
  if (!camera || !render::IsAvailable()) return;
  auto& still = *Object().Get<ui::Image>();
  const ui::Bounds bounds = still.GetRect().ScreenBounds();
  const Vec2 screen(application::ScreenSize());
  const bool isLive = IsInPlainView();
  // The viewport is in fractions of the screen: from 250 to 750 on a width of 1000 gives a start
  // of 0.25 and a width of 0.5.
  camera->viewport = {bounds.min / screen, bounds.Size() / screen};
  camera->SetEnabled(isLive);
  still.color.a = isLive ? 0 : 1;
}

void ModelWindow::OnDisable() {
  if (camera) camera->SetEnabled(false);
}

bool ModelWindow::IsInPlainView() const {
  const auto* group = Object().GetInParents<ui::InputGroup>();
  if (group && group->alpha < 1) return false;
  // Adverts and other overlays may cover only the top or the bottom.
  const ui::Bounds bounds = Object().Get<ui::Rect>()->ScreenBounds();
  // Each of three points down the middle must hit this object itself.
  return std::ranges::all_of(std::array{0.05f, 0.5f, 0.95f}, [&](float height) {
    return ui::HitTest(bounds.At({0.5f, height})) == &Object();
  });
}

}  // namespace taviq
