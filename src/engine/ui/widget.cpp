/*
 * Keeps a list of the canvases that have been enabled, from which the running ones are picked and
 * sorted on request.
 */
#include "engine/ui/widget.h"

namespace taviq::ui {
namespace {

std::vector<Ref<Canvas>> canvases;

}  // namespace

std::vector<Canvas*> Canvas::All() {
  std::vector<Canvas*> visible;
  for (Canvas* canvas : canvases)
    if (canvas && canvas->IsRunning()) visible.push_back(canvas);
  std::ranges::stable_sort(visible, {}, &Canvas::sortOrder);
  return visible;
}

void Canvas::FitScreen() {
  Rect& rect = GetRect();
  const Vec2 size = CanvasSize();
  if (rect.SizeDelta() != size) rect.SetSize(size);
  rect.SetAnchoredPosition(size * rect.Pivot());
}

void Canvas::OnEnable() {
  // Enabling again moves a canvas to the end, so among equal `sortOrder`s the latest enabled is
  // drawn last.
  std::erase_if(canvases, [this](const Canvas* canvas) { return !canvas || canvas == this; });
  canvases.push_back(this);
  FitScreen();
}

}  // namespace taviq::ui
