#include "content/minigames/drag_race_scene.h"

#include "content/minigames/bike_models.h"
#include "content/theme/theme.h"
#include "data/save_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/bundle.h"
#include "engine/ui/button.h"
#include "framework/downloads/asset_bundle_manager.h"
#include "framework/game_consts.h"
#include "minigames/drag_race_rules.h"
#include "minigames/drag_race_strip.h"
#include "minigames/drag_race_turntable.h"

namespace taviq::content {
namespace {

using namespace palette;

constexpr float kRunUp = 30;         ///< Metres of tarmac behind the start line.
constexpr float kLineWidth = 0.25f;  ///< Of the lane lines, metres.
constexpr float kBarrierHeight = 0.9f;
constexpr float kGantryHeight = 5.5f;
constexpr float kEngineVolume = 0.35f;

SceneObject& Slab(const char* name, Vec3 centre, Vec3 size, Color color, Material look = {}) {
  SceneObject& slab = SceneObject::Create(name);
  slab.SetPosition(centre);
  look.tint = color;
  slab.Add<MeshRenderer>(Mesh::Make([size](Geometry& g) { g.Box({}, size); }), look);
  return slab;
}

SceneObject& Flat(const char* name, Vec3 centre, Vec2 size, Color color, int order) {
  SceneObject& flat = SceneObject::Create(name);
  flat.SetPosition(centre);
  flat.SetLocalScale({size.x, 1, size.y});
  flat.Add<MeshRenderer>(Mesh::FlatSquare(), Material{.tint = color, .blend = Blend::Decal, .order = order});
  return flat;
}

void BuildStrip(const DragStrip& strip, const Bundle& bundle) {
  const float length = strip.length + kRunUp + 60, middle = strip.length / 2;
  Flat("Ground", {0, 0, middle}, {600, length + 600}, strip.ground, 0);
  Flat("Tarmac", {0, 0.01f, middle}, {strip.width, length}, strip.tarmac, 1);
  const float lane = strip.width / static_cast<float>(strip.lanes);
  for (int line = 0; line <= strip.lanes; ++line)
    Flat("LaneLine", {-strip.width / 2 + lane * line, 0.02f, middle}, {kLineWidth, length}, strip.lines, 2);
  Flat("StartLine", {0, 0.02f, 0}, {strip.width, 0.6f}, strip.lines, 2);
  for (int square = 0; square < 16; ++square)
    Flat("Finish", {-strip.width / 2 + strip.width * (square + 0.5f) / 16, 0.02f, strip.length},
         {strip.width / 16, 1.2f}, square % 2 ? strip.lines : strip.tarmac, 3);
  for (const float side : {-1.f, 1.f}) {
    for (float z = -kRunUp; z < strip.length + 60; z += 8) {
      const bool isRed = static_cast<int>((z + kRunUp) / 8) % 2 == 0;
      Slab("Barrier", {side * (strip.width / 2 + 1), kBarrierHeight / 2, z + 4}, {0.5f, kBarrierHeight, 8},
           isRed ? strip.barrier : colors::kWhite);
    }
  }

  // The gantry over the start, with its lights and the bundle's banner.
  for (const float side : {-1.f, 1.f})
    Slab("GantryLeg", {side * (strip.width / 2 + 2), kGantryHeight / 2, 2}, {0.5f, kGantryHeight, 0.5f}, kInk);
  Slab("GantryBeam", {0, kGantryHeight, 2}, {strip.width + 4.5f, 0.6f, 0.6f}, kInk);
  for (int light = 0; light < 3; ++light)
    Slab("Light", {-1.2f + 1.2f * light, kGantryHeight - 0.8f, 1.7f}, {0.5f, 0.5f, 0.2f}, light == 2 ? kGreen : kOrange,
         Material{.lit = false});
  if (TexturePtr banner = strip.banner.empty() ? nullptr : bundle.LoadTexture(strip.banner)) {
    SceneObject& sign = SceneObject::Create("Banner");
    sign.SetPosition({0, kGantryHeight + 1.3f, 1.9f});
    sign.SetLocalScale({8, 2, 1});
    sign.Add<MeshRenderer>(Mesh::UprightSquare(), Material{.texture = banner, .lit = false, .doubleSided = true});
  }

  Environment& light = SceneObject::Create("Environment").Add<Environment>();
  light.toSun = {-0.45f, 0.7f, -0.5f};
  light.hazeColor = strip.sky;
  light.hazeDistance = 900;
  Camera& camera = SceneObject::Create("Camera", nullptr).Add<Camera>();
  // Behind and beside the bike in the left lane, down the strip.
  const float leftLane = -strip.width / 4;
  camera.Object().SetPosition({leftLane + 3.2f, 1.7f, -4.2f});
  camera.Object().LookAt({leftLane - 0.4f, 0.9f, 6});
  camera.fieldOfView = 46;
  camera.background = strip.sky;
}

int ChosenBike() {
  const std::string chosen = SaveManager::GetString(Prefs::kCurrentBike, "bike1");
  return std::clamp(drag_race::IndexOf(Replace(chosen, "bike", "bike_")), 0, drag_race::kBikes - 1);
}

void BuildRace() {
  SceneObject& exit = SceneObject::Create("DragRaceExit");
  DragRaceExit& leave = exit.Add<DragRaceExit>();
  const std::shared_ptr<Bundle> bundle = AssetBundleManager::GetStoredBundle(Prefs::kDragRaceAssetBundleURL);
  const std::optional<DragStrip> strip = bundle ? DragStrip::Of(*bundle) : std::nullopt;
  const int bike = ChosenBike();

  Node back = PrimaryButton("DragRaceBack", "MENU", "home");
  Node caption = Plate("", {Heading("", strip ? strip->title : "DRAG STRIP").Tint(kGold),
                            Heading("BikeTitle", drag_race::Bikes()[bike].title)});
  Nodes hud{caption.At(Anchor::TopLeft, kMargin, 20), back.At(Anchor::TopRight, kMargin, 16)};
  if (strip) {
    BuildStrip(*strip, *bundle);
    SceneObject& rider = SceneObject::Create("Bike");
    rider.SetPosition({-strip->width / 4, 0, 0});
    rider.Add<MeshRenderer>(BikeMesh(bike), Material{.gloss = 0.6f}).castsShadow = true;
    AudioSource& engine = rider.Add<AudioSource>();
    engine.clip = Sound::Load("sounds/engine_loop");
    engine.loop = true;
    engine.volume = kEngineVolume;
    engine.playOnEnable = true;
  } else {
    log::Warn("The drag race was loaded without its bundle");
    hud.insert(hud.begin(), Backdrop());
    hud.push_back(Panel("", {Heading("", "THE DRAG STRIP IS NOT DOWNLOADED")}).Width(640).At(Anchor::Centre));
  }
  SceneObject& canvas = Canvas("Canvas", hud).Build(nullptr);
  canvas.Find("DragRaceBack")->Get<ui::Button>()->clicked.Connect(&leave, &DragRaceExit::Leave);
}

}  // namespace

void RegisterDragRaceScene() { scenes::Register(SceneNames::kDragRace, BuildRace); }

}  // namespace taviq::content
