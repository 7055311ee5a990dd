/*
 * Gathers what one camera draws in a frame. Each running renderer that shares a layer with the
 * camera is handed the list through Submit, and can ask it about visibility, size on screen and
 * skin palettes. Gathering repeats at coarser detail until the triangles fit the budget, and only
 * then are the items sorted. The list holds the camera by reference, so the camera must outlive
 * it.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

/// A view with more than this is gathered again with everything a step coarser.
constexpr int kTriangleBudget = 29000;
// The last step is kept even if the view is still over the budget.
constexpr float kDetailSteps[] = {1, 0.8f, 0.62f, 0.48f, 0.36f, 0.25f};

std::vector<Renderer*> renderers;

/// Solid things near to far, so that hidden pixels are skipped; then decals; then what is see-through, far to near.
auto DrawOrder(const DrawList::Item& item) {
  const Blend blend = item.material.blend;
  if (blend == Blend::Opaque || blend == Blend::Cutout) return std::tuple(0, item.material.order, item.distance);
  // With no distance in the key, decals of equal order stay in the order submitted.
  if (blend == Blend::Decal) return std::tuple(1, item.material.order, 0.0f);
  return std::tuple(2, item.material.order, -item.distance);
}

}  // namespace

void Renderer::OnEnable() { renderers.push_back(this); }
void Renderer::OnDisable() { std::erase(renderers, this); }

DrawList::DrawList(const Camera& camera, float aspect)
    : camera(camera),
      viewProjection(camera.Projection(aspect) * camera.View()),
      eye(camera.Object().Position()),
      facing(camera.Facing()) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    // The planes are w + x, w - x, w + y and so on, each at least zero inside the view.
    const Vec4 plane = rows[3] + rows[i / 2] * (i % 2 == 0 ? 1.0f : -1.0f);
    // A normal of length one makes the dot product in Sees a distance in metres, comparable with a
    // radius.
    planes[i] = plane / Length(Vec3(plane));
  }
  for (const float step : kDetailSteps) {
    detail = step;
    Gather();
    if (TriangleCount() <= kTriangleBudget) break;
  }
  std::ranges::stable_sort(items, {}, DrawOrder);
}

void DrawList::Gather() {
  items.clear();
  shadows.clear();
  // Walks a copy, so that a Submit that enables or disables a renderer does not upset the loop.
  for (Renderer* renderer : std::vector(renderers))
    if (renderer->layers & camera.layers) renderer->Submit(*this);
}

int DrawList::TriangleCount() const {
  int count = 0;
  for (const std::vector<Item>* list : {&items, &shadows})
    for (const Item& item : *list) count += item.mesh->Data().TriangleCount();
  return count;
}

bool DrawList::Sees(Vec4 sphere) const {
  // A sphere is dropped only when it lies wholly outside one plane, so some just off a corner
  // still pass.
  return std::ranges::all_of(planes, [&](Vec4 plane) { return glm::dot(plane, Vec4(Vec3(sphere), 1)) >= -sphere.w; });
}

float DrawList::ScreenFraction(Vec4 sphere) const {
  // Full screen, a radius of 1 where the view is 10 metres high gives 0.2, and 0.096 at the step
  // of 0.48.
  return 2 * sphere.w * detail * camera.viewport.w / ViewHeightAt(sphere);  // An inset needs less detail.
}

float DrawList::ViewHeightAt(Vec3 point) const { return 2 * std::max(camera.HalfHeight(Distance(eye, point)), 1e-3f); }

const std::vector<Mat4>* DrawList::PaletteOf(Skin& skin) {
  // The first request for a skin makes a null entry, which is filled through the reference and
  // outlasts repeated gathering.
  const std::vector<Mat4>*& palette = palettes[&skin];
  if (!palette) palette = &skin.Palette();
  return palette;
}

void DrawList::Add(Item item, Vec3 centre) {
  item.distance = Distance(eye, centre);
  items.push_back(std::move(item));
}

}  // namespace taviq
