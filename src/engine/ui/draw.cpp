#include "engine/core/application.h"
#include "engine/ui/painter.h"
#include "engine/ui/parts.h"
#include "engine/ui/ui.h"

namespace taviq::ui {
namespace {

/// How far shadows, slants and outlines may reach beyond a rectangle, in canvas units.
constexpr float kOverhang = 48;
constexpr float kFaintestAlpha = 0.004f;

std::unique_ptr<Painter> painter;

glm::mat3 Scaling(float factor, Vec2 about = {}) {
  return {Vec3(factor, 0, 0), Vec3(0, factor, 0), Vec3(about * (1 - factor), 1)};
}

glm::mat3 LocalTransform(const SceneObject& object) {
  const Vec3 scale = object.LocalScale();
  const Quat rotation = object.LocalRotation();
  return {Vec3(Vec2(rotation * kRight) * scale.x, 0), Vec3(Vec2(rotation * kUp) * scale.y, 0),
          Vec3(Vec2(object.LocalPosition()), 1)};
}

Bounds OnScreen(const Bounds& area, const glm::mat3& toScreen) {
  const Vec2 centre = toScreen * Vec3(area.Centre(), 1);
  const Vec2 reach = (glm::abs(Vec2(toScreen[0])) * area.Size().x + glm::abs(Vec2(toScreen[1])) * area.Size().y) / 2.f;
  return {centre - reach, centre + reach};
}

void DrawGraphic(const Graphic& graphic, const Bounds& area, const Painter::Placement& placement) {
  const Color tint = placement.tint * graphic.tint.Now();
  if (tint.a * graphic.color.a < kFaintestAlpha) return;
  if (OnScreen(area.Grown(kOverhang), placement.toScreen).Intersection(placement.clip).Empty()) return;
  painter->placement = {placement.toScreen, tint, placement.clip};
  graphic.Paint(*painter, area);
}

void DrawTree(const SceneObject& object, Painter::Placement placement) {
  const Parts parts(object);
  placement.toScreen *= LocalTransform(object);
  if (parts.group) placement.tint.a *= parts.group->alpha;
  if (placement.tint.a < kFaintestAlpha || glm::determinant(placement.toScreen) == 0) return;

  if (parts.graphic || parts.control) {
    const Bounds area = parts.rect->LocalBounds();
    if (parts.control) {
      placement.tint = placement.tint * parts.control->Tint();
      placement.toScreen *= Scaling(parts.control->Scale(), area.Centre());
    }
    if (parts.graphic) DrawGraphic(*parts.graphic, area, placement);
  }
  if (parts.clip) placement.clip = placement.clip.Intersection(OnScreen(parts.ClipBounds(), placement.toScreen));
  if (placement.clip.Empty()) return;
  for (const SceneObject* child : object.Children())
    if (child->ActiveSelf()) DrawTree(*child, placement);
}

}  // namespace

void Draw() {
  UpdateLayout();
  if (!painter) painter = std::make_unique<Painter>();
  const Painter::Placement screen{Scaling(CanvasScale()), colors::kWhite, {Vec2(0), application::ScreenSize()}};
  for (const Canvas* canvas : Canvas::All()) DrawTree(canvas->Object(), screen);
  painter->Flush();
}

void ReleaseGraphics() { painter.reset(); }

}  // namespace taviq::ui
