#include "engine/core/application.h"
#include "engine/ui/arranger.h"
#include "engine/ui/inspect.h"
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

/// Each walk hands an object the bounds of the nearest rectangle above it (`Rect::ParentBounds`), so that finding its
/// own costs one step and not one for each level above it.
Bounds WithinParent(const Parts& parts, const Bounds& parentArea) {
  return parts.rect ? parts.rect->BoundsWithin(parentArea) : parentArea;
}

/// The bounds that a walk from `canvas` starts within.
Bounds Above(const Canvas& canvas) { return canvas.GetRect().ParentBounds(); }

void DrawTree(const SceneObject& object, Painter::Placement placement, const Bounds& parentArea) {
  const Parts parts(object);
  placement.toScreen *= LocalTransform(object);
  if (parts.group) placement.tint.a *= parts.group->alpha;
  if (placement.tint.a < kFaintestAlpha || glm::determinant(placement.toScreen) == 0) return;

  const Bounds area = WithinParent(parts, parentArea);
  if (parts.graphic || parts.control) {
    if (parts.control) {
      placement.tint = placement.tint * parts.control->Tint();
      placement.toScreen *= Scaling(parts.control->Scale(), area.Centre());
    }
    if (parts.graphic) DrawGraphic(*parts.graphic, area, placement);
  }
  if (parts.clip) placement.clip = placement.clip.Intersection(OnScreen(parts.ClipBounds(), placement.toScreen));
  if (placement.clip.Empty()) return;
  for (const SceneObject* child : object.Children())
    if (child->ActiveSelf()) DrawTree(*child, placement, area);
}

/// Follows `DrawTree`, and notes where each graphic that it would paint lands instead of painting it.
void FindPainted(const SceneObject& object, Painter::Placement placement, const SceneObject* panel,
                 const Bounds& parentArea, std::vector<PaintedArea>& found) {
  const Parts parts(object);
  placement.toScreen *= LocalTransform(object);
  if (parts.group) placement.tint.a *= parts.group->alpha;
  if (placement.tint.a < kFaintestAlpha || glm::determinant(placement.toScreen) == 0) return;

  const Bounds area = WithinParent(parts, parentArea);
  // By its size, so that a shade that slides in is a shade all the way.
  const Vec2 size = OnScreen(area, placement.toScreen).Size() + 1.f;
  if (!panel && (size.x < application::ScreenSize().x || size.y < application::ScreenSize().y)) panel = &object;
  if (parts.graphic || parts.control) {
    if (parts.control) {
      placement.tint = placement.tint * parts.control->Tint();
      placement.toScreen *= Scaling(parts.control->Scale(), area.Centre());
    }
    const Graphic* graphic = parts.graphic;
    if (graphic && placement.tint.a * graphic->tint.Now().a * graphic->color.a >= kFaintestAlpha) {
      const Bounds painted = OnScreen(graphic->PaintedArea(area), placement.toScreen).Intersection(placement.clip);
      if (!painted.Empty()) found.push_back({&object, panel, painted});
    }
  }
  if (parts.clip) placement.clip = placement.clip.Intersection(OnScreen(parts.ClipBounds(), placement.toScreen));
  if (placement.clip.Empty()) return;
  for (const SceneObject* child : object.Children())
    if (child->ActiveSelf()) FindPainted(*child, placement, panel, area, found);
}

}  // namespace

std::vector<PaintedArea> PaintedAreas() {
  // As a hit test does: a game that asks every frame lays out again only what changed.
  Arranger::Settle();
  std::vector<PaintedArea> found;
  const Painter::Placement screen{Scaling(CanvasScale()), colors::kWhite, {Vec2(0), application::ScreenSize()}};
  for (const Canvas* canvas : Canvas::All()) FindPainted(canvas->Object(), screen, nullptr, Above(*canvas), found);
  return found;
}

void Draw() {
  UpdateLayout();
  if (!painter) painter = std::make_unique<Painter>();
  const Painter::Placement screen{Scaling(CanvasScale()), colors::kWhite, {Vec2(0), application::ScreenSize()}};
  for (const Canvas* canvas : Canvas::All()) DrawTree(canvas->Object(), screen, Above(*canvas));
  painter->Flush();
}

void ReleaseGraphics() { painter.reset(); }

}  // namespace taviq::ui
