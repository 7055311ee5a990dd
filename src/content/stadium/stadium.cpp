/*
 * Assembles a venue. BuildStadium looks it up by scene name, sets a root at the centre of the
 * ground and lets each Add function hang its piece under that root, so positions there are
 * relative to the centre. AddPart, Polar and Arc are the tools that the pieces share.
 */
#include "content/stadium/stadium.h"

#include "content/stadium/ground_plan.h"
#include "content/stadium/stadium_parts.h"
#include "content/stadium/stadium_textures.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace taviq::content {
namespace {

void AddSky(SceneObject& root, const Light& light) {
  auto& environment = root.Add<Environment>();
  environment.toSun = light.toSun;
  environment.sunColor = light.sun;
  environment.skyLight = light.skyLight;
  environment.groundLight = light.groundLight;
  environment.shadowOpacity = light.shadowOpacity;
  // The haze takes the colour that SkyTexture paints at the horizon, so that distant land fades
  // into the sky.
  environment.hazeColor = light.horizon;
  environment.hazeDistance = 1500;
  environment.sky = SkyTexture(light);
}

}  // namespace

MeshRenderer& AddPart(SceneObject& parent, std::string name, Material material, std::function<void(Geometry&)> build) {
  return parent.AddChild(std::move(name)).Add<MeshRenderer>(Mesh::Make(std::move(build)), std::move(material));
}

// Bearing 0 points along +z and 90 along +x: Polar(90, {88, 1}) is (88, 1, 0).
Vec3 Polar(float bearing, Vec2 at) {
  return {std::sin(bearing * kDegToRad) * at.x, at.y, std::cos(bearing * kDegToRad) * at.x};
}

Arc Arc::Slice(int index, int count) const {
  const float width = (to - from) / static_cast<float>(count);
  // Both ends use the same sum, so one slice ends exactly where the next starts and their faces
  // meet without a crack.
  return {from + width * static_cast<float>(index), from + width * static_cast<float>(index + 1)};
}

void Arc::Face(Geometry& geometry, Vec2 top, Vec2 bottom, Vec2 uvMin, Vec2 uvMax) const {
  geometry.Quad(Polar(from, top), Polar(to, top), Polar(to, bottom), Polar(from, bottom), uvMin, uvMax);
}

void Arc::Board(Geometry& geometry, Vec2 top, Vec2 bottom, int sponsor) const {
  // The margin keeps a board's neighbours on the sheet from bleeding in.
  constexpr float kMargin = 0.06f;
  // The remainder lets callers pass a running number. With eight sponsors, 11 shows row 3, from
  // 3.06 / 8 to 3.94 / 8 of the sheet.
  const auto row = static_cast<float>(sponsor % kSponsorCount);
  Face(geometry, top, bottom, {0, (row + kMargin) / kSponsorCount}, {1, (row + 1 - kMargin) / kSponsorCount});
}

SceneObject& BuildStadium(std::string_view sceneName) {
  const Venue& venue = VenueOf(sceneName);
  SceneObject& stadium = SceneObject::Create("Stadium");
  SceneObject& root = stadium.AddChild("Venue", ground::kCentre);
  AddSky(root, venue.light);
  AddField(root, venue);
  AddStands(root, venue);
  AddFixtures(root, venue);
  AddScenery(root, venue);
  AddFlagpoles(root, venue);
  return stadium;
}

void RegisterGroundTextures() {
  for (const GroundType type : EnumValues<GroundType>()) {
    Texture::Register("Ground/" + EnumName(type), [type] { return GrassTexture(type); });
    Texture::Register("Ground/" + EnumName(type) + "Pitch", [type] { return PitchTexture(type); });
  }
}

}  // namespace taviq::content
