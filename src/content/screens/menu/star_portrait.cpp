/*
 * Stands a batsman, a light and a camera in a studio of their own and hands that camera to a
 * window in the menu. StarPortrait makes the picture, and its ModelWindow callback calls
 * AddStudio, which calls AddStar for the figure.
 */
#include "content/screens/menu/star_portrait.h"

#include "content/cricketer/cricketer.h"
#include "content/cricketer/kit_textures.h"
#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "engine/render/camera.h"
#include "frontend/main_menu/model_window.h"

namespace taviq::content {
namespace {

constexpr Color kShirt = Color::Hex(0x1f6fe0);
constexpr Color kTrim = Color::Hex(0xff8c1a);
// The eye is about 4.7 units from the aim and a little higher, 1.25 against 0.96, so the camera
// looks slightly down.
constexpr Vec3 kEye{0.9f, 1.25f, 4.6f};
constexpr Vec3 kAim{0, 0.96f, 0};

/// An animator starts over when it wakes, so the pose is struck afterwards.
class Showcase : public Component {
  void OnStart() override { Object().Get<Animator>()->Play("Showcase"); }
};

void AddStar(SceneObject& studio) {
  SceneObject& figure = studio.AddChild("PlayerModel");
  const Outfit outfit = BuildCricketer(figure).outfit;
  const TexturePtr kit = KitTexture(kShirt, kShirt.Shade(0.8f), kTrim, KitPattern::Shoulders);
  outfit.Equip(PlayerRole::PT_Batsman);
  outfit.Wear({.shirt = kit, .trousers = kit, .badge = {}, .pads = kShirt.Shade(0.6f), .jacket = {}});
  outfit.ShowFace(FaceType::SpecificPlayer, {});
  outfit.ShowNumberPlates(false);
  outfit.ShowBat(0);
  // Showcase uses the Animator of this same object without a check, so BuildCricketer has to have
  // set the figure up.
  figure.Add<Showcase>();
}

Camera& AddStudio() {
  SceneObject& studio = SceneObject::Create("StarStudio");
  AddStar(studio);
  Environment& light = studio.Add<Environment>();
  light.shadowOpacity = 0;  // it would be cut off at the edge of the window
  light.skyLight = {0.74f, 0.76f, 0.84f};
  light.groundLight = {0.6f, 0.6f, 0.68f};
  light.toSun = {0.35f, 0.75f, 0.55f};

  Camera& camera = studio.AddChild("Camera", kEye).Add<Camera>();
  camera.Object().LookAt(kAim);
  camera.fieldOfView = 25;
  camera.overInterface = true;
  // The camera starts switched off and draws nothing until it is enabled.
  camera.SetEnabled(false);
  return camera;
}

}  // namespace

Node StarPortrait() {
  return Picture("Star", "", 380, 600).Blocking().With<ModelWindow>([](ModelWindow& window) {
    window.camera = AddStudio();
  });
}

}  // namespace taviq::content
