#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

/// Draws the world as seen along its object's +z, while it is running. The interface is drawn over all cameras.
class Camera : public Component {
 public:
  /// The full-screen camera that is drawn last; null when there is none.
  static Camera* Main();
  /// Those that are running, in the order drawn.
  static std::vector<Camera*> All();

  float fieldOfView = 60;  ///< Vertical, in degrees.
  /// Degrees that the picture takes in below and above the field of view, which leaves the object's own aim alone.
  float extraBelow = 0, extraAbove = 0;
  float nearPlane = 0.3f;
  float farPlane = 1500;
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view, in metres.
  Vec4 viewport{0, 0, 1, 1};   ///< Left, bottom, width and height as parts of the screen.
  int order = 0;               ///< Higher is drawn later.
  unsigned layers = 1;
  std::optional<Color> background;  ///< Takes the place of the sky.
  /// Draws over the interface instead of under it, on no background: for a figure in a menu.
  bool overInterface = false;
  /// Draws on no background, over the cameras before it: for effects on a layer of their own.
  bool seeThrough = false;

  /// Whether it hides every camera that is drawn before it.
  bool FillsScreen() const;
  /// Towards the middle of the picture.
  Quat Facing() const;
  /// Half the height of the picture at this distance, in metres.
  float HalfHeight(float distance) const;
  Mat4 View() const;
  Mat4 Projection(float aspect) const;
  /// Screen pixels in x and y; z is the distance in front of the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  /// The same for each point in place, with the view worked out once for all of them.
  void WorldToScreen(std::span<Vec3> points) const;
  Vec3 ScreenToWorld(Vec3 pixelsAndDistance) const;
  Ray ScreenRay(Vec2 pixels) const;

  void OnEnable() override;
  void OnDisable() override;
};

/// The sky, light and haze of a scene. The one enabled last counts; without any, it is a plain bright day.
class Environment : public Component {
 public:
  static const Environment& Current();

  Vec3 toSun{-0.4f, 0.8f, -0.45f};
  Color sunColor{0.62f, 0.59f, 0.52f};
  Color skyLight{0.60f, 0.64f, 0.72f};     ///< Ambient, on what faces up.
  Color groundLight{0.42f, 0.45f, 0.38f};  ///< Ambient, on what faces down.
  float shadowOpacity = 0.35f;
  /// A panorama: once round the horizon across, from the zenith at the top to the horizon at the bottom.
  TexturePtr sky;
  Color hazeColor{0.75f, 0.85f, 0.95f};
  float hazeDistance = 2000;  ///< Metres at which the haze would hide everything.

  void OnEnable() override;
};

}  // namespace taviq
