/*
 * Turns scene components into entries of one camera's `DrawList`. Each `Submit` works out where
 * its object is drawn, enlarges it if `holdsSizeBeyond` asks for that, and adds meshes with a
 * material and a matrix. Rigid and skinned meshes, blobs, text and trails share the small matrix
 * helpers at the top. Trails also gather points after movement, which their `Submit` later joins
 * into a ribbon.
 */
#include "engine/render/renderers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_layout.h"

namespace taviq {
namespace {

// Every matrix and trail point here goes through this, so that they agree on the offset that
// physics adds for drawing.
Vec3 DrawnPosition(const SceneObject& object) { return object.Position() + physics::DrawOffsetOf(object); }

Vec3 ScaleOf(const Mat4& m) { return {Length(Vec3(m[0])), Length(Vec3(m[1])), Length(Vec3(m[2]))}; }

// Facing the camera replaces the rotation but keeps the object's scale, read from the lengths of
// the matrix columns.
Mat4 DrawnMatrix(const SceneObject& object, const DrawList& list, bool facesCamera) {
  Mat4 matrix = object.WorldMatrix();
  if (facesCamera) matrix = Compose({}, list.facing, ScaleOf(matrix));
  matrix[3] = Vec4(DrawnPosition(object), 1);
  return matrix;
}

/// Also brings it a little way up the line of sight, so that what lay on the ground does not grow into it.
Mat4 Magnified(Mat4 matrix, float factor, Vec3 eye) {
  constexpr float kMetresPerFactor = 0.6f;
  if (factor == 1) return matrix;
  // Scales the three axes and leaves the position alone, so it grows about its origin. A factor of
  // 1.5 then brings it 0.3 m nearer to the eye.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= factor;
  matrix[3] = Vec4(MoveTowards(Vec3(matrix[3]), eye, (factor - 1) * kMetresPerFactor), 1);
  return matrix;
}

// Takes the largest scale so that the sphere still covers an unevenly stretched mesh: a radius of
// 0.5 scaled by (1, 3, 2) becomes 1.5.
Vec4 Transformed(Vec4 sphere, const Mat4& matrix) {
  const Vec3 scale = ScaleOf(matrix);
  return {Vec3(matrix * Vec4(Vec3(sphere), 1)), sphere.w * std::max({scale.x, scale.y, scale.z})};
}

const TexturePtr& SoftDisc() {
  static const TexturePtr texture = Texture::FromPainter([] {
    return Bitmap::Paint(64, 64,
                         [](Vec2 uv) { return colors::kWhite.WithAlpha(Smooth((1 - 2 * Length(uv - 0.5f)) * 1.3f)); });
  });
  return texture;
}

}  // namespace

float Renderer::Magnification(const DrawList& list, Vec3 point) const {
  // If it holds its size beyond 20 m, a view 30 m tall at the point gives 1.5, and one of 10 m
  // gives 1.
  return holdsSizeBeyond ? std::max(1.0f, list.ViewHeightAt(point) / *holdsSizeBeyond) : 1;
}

// Each stored matrix leads from the skin's model space to the space of one bone as posed now.
// Binding again replaces the earlier skeleton.
void Skin::Bind(const std::vector<SceneObject*>& skeleton) {
  bones.assign(skeleton.begin(), skeleton.end());
  inverseBind.clear();
  for (const SceneObject* bone : skeleton)
    inverseBind.push_back(glm::inverse(bone->WorldMatrix()) * Object().WorldMatrix());
}

const std::vector<Mat4>& Skin::Palette() {
  palette.resize(inverseBind.size());
  // A bone still in its bound pose relative to the skin's object yields that object's own world
  // matrix, so the mesh keeps its shape. The entry of a bone that is gone keeps its last matrix.
  for (size_t i = 0; i < palette.size(); ++i)
    if (bones[i]) palette[i] = bones[i]->WorldMatrix() * inverseBind[i];
  return palette;
}

MeshRenderer::MeshRenderer(MeshPtr mesh, Material look) {
  SetMesh(std::move(mesh));
  material = std::move(look);
}

void MeshRenderer::Submit(DrawList& list) {
  const bool skinned = skin && !skin->bones.empty() && skin->bones[0];
  if (levels.empty() || !levels[0].mesh || material.tint.a <= 0) return;
  // Whatever it may come to need is made with the scene's first frame, rather than as a hitch in play.
  for (const Level& level : levels)
    if (level.mesh) level.mesh->Data();
  if (material.texture) material.texture->GlHandle();

  Mat4 model = skinned ? skin->Object().WorldMatrix() : DrawnMatrix(Object(), list, facesCamera);
  model = Magnified(model, Magnification(list, model[3]), list.eye);
  // Bones may carry a figure away from its object, so its sphere follows the first bone instead of
  // the mesh's bounds.
  const Vec4 sphere = skinned ? Vec4(skin->bones[0]->Position(), skin->radius * ScaleOf(model).y)
                              : Transformed(levels[0].mesh->Bounds(), model);
  // A shadow may reach into the view from something that is just outside it.
  const bool shadowSeen = castsShadow && list.Sees({Vec3(sphere), 2 * sphere.w});
  const bool seen = list.Sees(sphere);
  if (!seen && !shadowSeen) return;

  const float fraction = list.ScreenFraction(sphere);
  // Takes the first threshold that is met, so they must fall along the list. With 0.3, 0.1 and 0,
  // a fraction of 0.2 picks the second level, and its shadow uses the third. Below the last
  // threshold neither is drawn.
  const auto level =
      std::ranges::find_if(levels, [&](const Level& each) { return fraction >= each.minScreenFraction; });
  if (level == levels.end() || !level->mesh) return;
  const std::vector<Mat4>* palette = skinned ? list.PaletteOf(*skin) : nullptr;
  if (seen) list.Add({level->mesh, material, model, palette}, sphere);
  if (shadowSeen) {
    const auto coarser = level + 1 == levels.end() ? level : level + 1;
    if (coarser->mesh) list.shadows.push_back({coarser->mesh, {}, model, palette});
  }
}

void BlobShadow::Submit(DrawList& list) {
  const Vec3 position = DrawnPosition(Object());
  // The ground is the plane y = 0. At 20 m with a `fadeHeight` of 40 this is 0.5: the patch is
  // twice as wide and has two thirds of its opacity.
  const float height = Clamp01(position.y / fadeHeight);
  const Vec3 onGround = WithY(position, 0);
  const float size = radius * std::max(Lerp(1, 3, height), Magnification(list, onGround));
  if (!list.Sees({onGround, size})) return;
  constexpr int kOverMarkings = 100;
  material.texture = SoftDisc();
  material.tint = colors::kBlack.WithAlpha(opacity * Lerp(1, 1 / 3.0f, height));
  material.blend = Blend::Decal;
  material.lit = false;
  material.order = kOverMarkings;
  list.Add({Mesh::FlatSquare(), material, Compose(onGround, {}, Vec3(2 * size))}, onGround);
}

void WorldText::Submit(DrawList& list) {
  constexpr float kPixels = 96;
  if (text.empty()) return;
  // Repaints only when the text has changed. Empty text has already returned, so the first text
  // differs from `painted` and gets its texture.
  if (std::exchange(painted, text) != text) {
    material.texture = Texture::FromBitmap(ui::PaintText(text, {.font = ui::Font::Heading, .size = kPixels}));
    material.texture->repeats = false;
    material.blend = Blend::Alpha;
    material.lit = false;
  }
  // Turns pixels into metres: a texture of 480 by 96 at a height of 0.5 becomes 2.5 by 0.5.
  const Vec2 size = Vec2(material.texture->Size()) * (height / kPixels);
  const Mat4 model = DrawnMatrix(Object(), list, facesCamera) * Compose({}, {}, Vec3(size, 1));
  list.Add({Mesh::UprightSquare(), material, model}, model[3]);
}

Trail::Trail() { material = {.blend = Blend::Alpha, .lit = false, .doubleSided = true}; }

void Trail::OnEnable() {
  Renderer::OnEnable();
  // Old points would otherwise stretch the ribbon from where the object was before.
  Clear();
}

void Trail::OnAfterMovement() {
  constexpr float kLeastStep = 0.02f;
  const float now = time::Now();
  // Points expire even while the object stands still, so the trail runs out behind it. The least
  // step keeps a resting object from piling up points in one place, which would give the ribbon no
  // direction.
  std::erase_if(points, [&](const Point& point) { return now - point.time > seconds; });
  const Vec3 position = DrawnPosition(Object());
  if (points.empty() || Distance(points.back().position, position) > kLeastStep) points.push_back({position, now});
}

void Trail::Submit(DrawList& list) {
  if (points.size() < 2) return;
  MeshPtr ribbon = Mesh::Make([&](Geometry& geometry) {
    const size_t last = points.size() - 1;
    for (size_t i = 0; i <= last; ++i) {
      const Vec3 at = points[i].position;
      const float age = (time::Now() - points[i].time) / seconds;
      // Uses the neighbours on both sides, or the point itself at either end, so that bends are
      // shared between segments.
      const Vec3 along = points[std::min(i + 1, last)].position - points[i > 0 ? i - 1 : 0].position;
      const float width = Lerp(startWidth, endWidth, age) * Magnification(list, at);
      // At right angles to both the path and the line of sight, which turns the ribbon's flat side
      // to this camera.
      const Vec3 across = Normalized(glm::cross(along, at - list.eye)) * (width / 2);
      const Color color = Lerp(startColor, endColor, age);
      const uint32_t n = geometry.Add({.position = at - across, .uv = {age, 0}, .color = color});
      geometry.Add({.position = at + across, .uv = {age, 1}, .color = color});
      // Joins this pair of vertices to the one before: at the second point `n` is 2, giving
      // triangles 0, 1, 2 and 2, 1, 3.
      if (i > 0) geometry.indices.insert(geometry.indices.end(), {n - 2, n - 1, n, n, n - 1, n + 1});
    }
  });
  ribbon->Data();
  list.Add({std::move(ribbon), material}, points.back().position);
}

}  // namespace taviq
