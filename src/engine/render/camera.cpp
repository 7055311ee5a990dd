/*
 * Turns an object's position and aim into view and projection matrices, and converts points
 * between the world and screen pixels. Running cameras stand in one shared list from OnEnable to
 * OnDisable; All() sorts a copy of it and Main() picks from that. Projection and HalfHeight share
 * one picture angle, and View and ScreenToWorld one Facing, so a pixel and what is drawn there
 * agree only while they keep to the same helpers.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/core/application.h"
#include "engine/scene/scene_object.h"

namespace taviq {
namespace {

std::vector<Camera*> cameras;
Ref<Environment> environment;

/// The camera's part of the screen in pixels: left, bottom, width, height.
Vec4 PixelRect(const Camera& camera) {
  const Vec2 screen(application::ScreenSize());
  return camera.viewport * Vec4(screen, screen);
}

float PictureRadians(const Camera& camera) {
  // The clamp keeps the tangent of half this angle positive and finite.
  return Clamp(camera.fieldOfView + camera.extraBelow + camera.extraAbove, 0.5f, 170) * kDegToRad;
}

}  // namespace

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> sorted = cameras;
  // Stable, so cameras of equal order stay in the order they were enabled.
  std::ranges::stable_sort(sorted, {}, &Camera::order);
  return sorted;
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : All())
    if (camera->FillsScreen()) main = camera;
  return main;
}

bool Camera::FillsScreen() const { return viewport == Vec4(0, 0, 1, 1) && !overInterface && !seeThrough; }

// With a field of 60 and 20 extra below, the picture spans 80 degrees and tilts down by 10, so its
// top edge stays 30 degrees above the aim.
Quat Camera::Facing() const { return Object().Rotation() * AngleAxis((extraBelow - extraAbove) / 2, kRight); }

float Camera::HalfHeight(float distance) const {
  return orthographic ? orthographicSize : distance * std::tan(PictureRadians(*this) / 2);
}

Mat4 Camera::View() const { return glm::inverse(Compose(Object().Position(), Facing())); }

Mat4 Camera::Projection(float aspect) const {
  if (!orthographic) return glm::perspectiveLH_NO(PictureRadians(*this), aspect, nearPlane, farPlane);
  const Vec2 half = Vec2(aspect, 1) * orthographicSize;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  WorldToScreen(std::span(&point, 1));
  return point;
}

void Camera::WorldToScreen(std::span<Vec3> points) const {
  const Vec4 rect = PixelRect(*this);
  const Mat4 view = View();
  for (Vec3& point : points) {
    const Vec3 local = view * Vec4(point, 1);
    const float half = HalfHeight(local.z);
    // A perspective point level with the eye has no height to divide by and goes to the middle.
    // Behind the eye the half height is negative, which mirrors x and y; the negative z tells.
    const Vec2 fromCentre = half == 0 ? Vec2() : Vec2(local) / half * (rect.w / 2);
    point = {Vec2(rect) + Vec2(rect.z, rect.w) / 2.0f + fromCentre, local.z};
  }
}

Vec3 Camera::ScreenToWorld(Vec3 at) const {
  const Vec4 rect = PixelRect(*this);
  const Vec2 fromCentre = Vec2(at) - Vec2(rect) - Vec2(rect.z, rect.w) / 2.0f;
  return Object().Position() + Facing() * Vec3(fromCentre / (rect.w / 2) * HalfHeight(at.z), at.z);
}

Ray Camera::ScreenRay(Vec2 pixels) const {
  constexpr float kFurther = 100;
  // Two points under the same pixel give the direction, which also holds for an orthographic view,
  // where rays start apart and run parallel.
  const Vec3 origin = ScreenToWorld({pixels, nearPlane});
  return {origin, Normalized(ScreenToWorld({pixels, nearPlane + kFurther}) - origin)};
}

void Camera::OnEnable() { cameras.push_back(this); }
void Camera::OnDisable() { std::erase(cameras, this); }

const Environment& Environment::Current() {
  static const Environment plainDay;
  // The last one enabled stays referenced after it stops, so whether it runs is checked on each
  // call.
  return environment && environment->IsRunning() ? *environment : plainDay;
}

void Environment::OnEnable() { environment = this; }

}  // namespace taviq
