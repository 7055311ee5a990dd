/*
 * Builds the whole drag race in code: the strip and its surroundings, the start lights, the bikes,
 * the camera and the read-outs. The strip's measures and colours come from a stored bundle;
 * without them the scene is just a notice and a way back to the menu. `DragRaceDirector` is the
 * hub, and it is given the objects it works with as they are made. Its race has to begin before
 * the bikes are added, because the rivals come from it, and the buttons are connected once the
 * canvas exists.
 */
#include "content/minigames/drag_race_scene.h"

#include "content/minigames/bike_models.h"
#include "content/theme/theme.h"
#include "data/save_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/render/camera.h"
#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/bundle.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/downloads/asset_bundle_manager.h"
#include "framework/game_consts.h"
#include "minigames/drag_race_bikes_menu.h"
#include "minigames/drag_race_director.h"
#include "minigames/drag_race_rules.h"
#include "minigames/drag_race_run.h"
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
constexpr float kTreeAt = 4;         ///< Metres down the strip, beside it on the left.
constexpr float kGroove = 0.6f;      ///< Of the way from the strip's middle to a lane's.
constexpr float kStandSpacing = 12;  ///< Metres of each block of the grandstand.
constexpr float kDial = 250;         ///< Of the rev counter, canvas units.

constexpr Color kRivalSuits[] = {Color::Hex(0xd8283c), Color::Hex(0x1f8a4c), Color::Hex(0x8a55ea)};
constexpr Color kCrowd[] = {Color::Hex(0xd8283c), Color::Hex(0x2f74ee), Color::Hex(0xf2f2f2), Color::Hex(0xffc533),
                            Color::Hex(0x1f8a4c)};

// `color` overwrites the tint in `look`, so a caller uses `look` for the other settings. The size
// is built into the mesh, which leaves the object's scale at 1.
SceneObject& Slab(const char* name, Vec3 centre, Vec3 size, Color color, Material look = {}) {
  SceneObject& slab = SceneObject::Create(name);
  slab.SetPosition(centre);
  look.tint = color;
  slab.Add<MeshRenderer>(Mesh::Make([size](Geometry& g) { g.Box({}, size); }), look);
  return slab;
}

// The size's y becomes the length along z. Flats overlap, so they are told apart by `order` as
// well as by small steps in height: ground 0, tarmac 1, lines and rubber 2, finish 3.
SceneObject& Flat(const char* name, Vec3 centre, Vec2 size, Color color, int order) {
  SceneObject& flat = SceneObject::Create(name);
  flat.SetPosition(centre);
  flat.SetLocalScale({size.x, 1, size.y});
  flat.Add<MeshRenderer>(Mesh::FlatSquare(), Material{.tint = color, .blend = Blend::Decal, .order = order});
  return flat;
}

/// Where the bikes run: in the groove of each lane, nearer the middle of the strip than the lane's own middle.
std::vector<float> LaneCentres(const DragStrip& strip) {
  // With a width of 8 and two lanes, each lane is 4 wide with its middle at -2 or 2, and the
  // groove pulls the bikes in to -1.2 and 1.2. Lane 0 is the one furthest towards -x.
  const float lane = strip.width / static_cast<float>(strip.lanes);
  std::vector<float> centres;
  for (int i = 0; i < strip.lanes; ++i)
    centres.push_back(kGroove * (-strip.width / 2 + lane * (static_cast<float>(i) + 0.5f)));
  return centres;
}

/// A stepped stand down the right of the strip, full of people in every colour, under a roof.
void BuildStand(const DragStrip& strip) {
  const float side = strip.width / 2 + 5;
  // The fixed seed gives the same crowd in every race.
  RandomSource looks(7);
  for (float z = -kRunUp; z < strip.length + 40; z += kStandSpacing) {
    for (int tier = 0; tier < 4; ++tier) {
      // Each tier is a solid block from the ground up, hence the centre at half its height. The
      // first is 1.2 high and the fourth 4.5, so each row looks over the one in front.
      const float x = side + 1.5f + 2.2f * static_cast<float>(tier), height = 1.2f + 1.1f * static_cast<float>(tier);
      Slab("Stand", {x, height / 2, z + kStandSpacing / 2}, {2.2f, height, kStandSpacing - 0.3f}, Color::Hex(0x9aa3b5));
      // Seats run from 0.6 to 10.5 m into the block, ten to a tier and forty to a block. Blocks
      // are 0.3 m shorter than their spacing, which leaves a gap between them.
      for (float seat = 0.6f; seat < kStandSpacing - 0.6f; seat += 1.1f)
        Slab("Crowd", {x - 0.5f, height + 0.35f, z + seat}, {0.6f, 0.7f, 0.7f}, kCrowd[looks.Int(0, 5)]);
    }
    Slab("StandRoof", {side + 5, 7.4f, z + kStandSpacing / 2}, {10, 0.3f, kStandSpacing}, Color::Hex(0xe8ecf2));
  }
  // The lamps stand on the other side from the stand, one every 60 m. Their heads are unlit
  // material, so they look bright whatever the sun does.
  for (float z = 40; z < strip.length + 40; z += 60) {
    Slab("LightPole", {-side, 5, z}, {0.3f, 10, 0.3f}, kInk);
    Slab("LightHead", {-side + 0.6f, 10, z}, {1.6f, 0.5f, 0.8f}, Color::Hex(0xfff4c8), Material{.lit = false});
  }
}

/// The lights beside the start that start the race, facing the riders: for each lane three ambers over a green.
void BuildTree(const DragStrip& strip, DragRaceDirector& director) {
  // The columns are centred on `x`: two lanes put them 0.25 to either side, and one lane puts its
  // column right on it.
  const float columns = static_cast<float>(strip.lanes), x = -strip.width / 2 - 2.2f;
  Slab("TreePole", {x, 1.5f, kTreeAt + 0.2f}, {0.2f, 3, 0.2f}, kInk);
  Slab("TreeHousing", {x, 2.4f, kTreeAt + 0.14f}, {0.5f * columns + 0.25f, 2, 0.16f}, kInk);
  for (int lane = 0; lane < strip.lanes; ++lane) {
    const float column = x + 0.5f * (static_cast<float>(lane) - (columns - 1) / 2);
    for (int light = 0; light < 4; ++light) {
      // The lights sit at heights 3.1, 2.65, 2.2 and 1.75, inside the housing, which spans 1.4 to
      // 3.4. They stand out from its front, towards the riders at smaller z, and start in the dark
      // ink colour.
      SceneObject& lamp = Slab("TreeLight", {column, 3.1f - 0.45f * static_cast<float>(light), kTreeAt},
                               {0.34f, 0.34f, 0.12f}, kInk, Material{.lit = false});
      (light < 3 ? director.treeAmbers : director.treeGreens).push_back(lamp.Get<MeshRenderer>());
    }
  }
}

/// Low hills and a town on the horizon, lost in the haze.
void BuildSkyline(const DragStrip& strip) {
  // Every building and hill draws from this one source in turn, so an extra draw anywhere changes
  // all that follow it.
  RandomSource looks(11);
  for (float x = -300; x < 300; x += 14) {
    const float height = looks.Float(6, 26), z = strip.length + looks.Float(160, 240);
    Slab("Skyline", {x, height / 2, z}, {looks.Float(8, 13), height, 10}, Color::Hex(0x8d9bb3));
  }
  for (const float side : {-1.f, 1.f})
    for (float z = -40; z < strip.length + 200; z += 70)
      Slab("Hill", {side * looks.Float(90, 140), 5, z}, {60, 10 + looks.Float(0, 12), 80}, Color::Hex(0x9fb889));
}

void BuildStrip(const DragStrip& strip, const Bundle& bundle) {
  // The tarmac is centred on the middle of the race, so the 90 extra metres are split evenly: it
  // runs from 45 m before the start to 45 m past the finish.
  const float length = strip.length + kRunUp + 60, middle = strip.length / 2;
  Flat("Ground", {0, 0, middle}, {600, length + 600}, strip.ground, 0);
  Flat("Tarmac", {0, 0.01f, middle}, {strip.width, length}, strip.tarmac, 1);
  const float lane = strip.width / static_cast<float>(strip.lanes);
  // There is one line more than there are lanes, so that both outer edges get one too.
  for (int line = 0; line <= strip.lanes; ++line)
    Flat("LaneLine", {-strip.width / 2 + lane * line, 0.02f, middle}, {kLineWidth, length}, strip.lines, 2);
  Flat("StartLine", {0, 0.02f, 0}, {strip.width, 0.6f}, strip.lines, 2);
  // The rubber laid down by burnouts, darkest where the bikes launch.
  for (const float centre : LaneCentres(strip))
    for (int streak = 0; streak < 4; ++streak)
      Flat("Rubber", {centre, 0.015f, 4.f + 9.f * static_cast<float>(streak)}, {0.5f, 9},
           Color::Hex(0x15161a).WithAlpha(0.7f - 0.15f * static_cast<float>(streak)), 2);
  // Sixteen squares side by side alternate between the tarmac's and the lines' colour. They have
  // the highest order and cover the lane lines where they cross.
  for (int square = 0; square < 16; ++square)
    Flat("Finish", {-strip.width / 2 + strip.width * (square + 0.5f) / 16, 0.02f, strip.length},
         {strip.width / 16, 1.2f}, square % 2 ? strip.lines : strip.tarmac, 3);
  for (const float side : {-1.f, 1.f}) {
    for (float z = -kRunUp; z < strip.length + 60; z += 8) {
      // Counting in barrier lengths from the run-up's start makes the first one coloured, the
      // second white and so on.
      const bool isRed = static_cast<int>((z + kRunUp) / 8) % 2 == 0;
      Slab("Barrier", {side * (strip.width / 2 + 1), kBarrierHeight / 2, z + 4}, {0.5f, kBarrierHeight, 8},
           isRed ? strip.barrier : colors::kWhite);
    }
    // A board every hundred metres, and the finish posts.
    for (float z = 100; z < strip.length; z += 100)
      Slab("DistanceBoard", {side * (strip.width / 2 + 2), 1.6f, z}, {0.2f, 1.2f, 1.6f}, colors::kWhite);
    Slab("FinishPost", {side * (strip.width / 2 + 1.6f), 2, strip.length}, {0.4f, 4, 0.4f}, strip.barrier);
  }

  // The gantry over the start, with the bundle's banner.
  for (const float side : {-1.f, 1.f})
    Slab("GantryLeg", {side * (strip.width / 2 + 2), kGantryHeight / 2, 2}, {0.5f, kGantryHeight, 0.5f}, kInk);
  Slab("GantryBeam", {0, kGantryHeight, 2}, {strip.width + 4.5f, 0.6f, 0.6f}, kInk);
  // The banner is optional: with no name in the strip, or no texture under it, the gantry stays
  // bare.
  if (TexturePtr banner = strip.banner.empty() ? nullptr : bundle.LoadTexture(strip.banner)) {
    SceneObject& sign = SceneObject::Create("Banner");
    sign.SetPosition({0, kGantryHeight + 1.3f, 1.9f});
    sign.SetLocalScale({8, 2, 1});
    sign.Add<MeshRenderer>(Mesh::UprightSquare(), Material{.texture = banner, .lit = false, .doubleSided = true});
  }
  BuildStand(strip);
  BuildSkyline(strip);

  Environment& light = SceneObject::Create("Environment").Add<Environment>();
  light.toSun = {-0.45f, 0.7f, -0.5f};
  // The haze takes the same colour as the camera's background, so the far skyline melts into the
  // sky instead of standing out from it.
  light.hazeColor = strip.sky;
  light.hazeDistance = 900;
}

// The save writes a bike as "bike1" while the rules look it up as "bike_1", hence the underscore.
// The clamp keeps the result usable as an index into the bikes, whatever the lookup returns.
int ChosenBike() {
  const std::string chosen = SaveManager::GetString(Prefs::kCurrentBike, "bike1");
  return std::clamp(drag_race::IndexOf(Replace(chosen, "bike", "bike_")), 0, drag_race::kBikes - 1);
}

// The object returned is the bike, in spite of its variable's name. The rider is its child and
// goes wherever it is moved.
SceneObject& AddBike(int bike, Color suit, Color helmet, Vec3 at) {
  SceneObject& rider = SceneObject::Create("Bike");
  rider.SetPosition(at);
  rider.Add<MeshRenderer>(BikeMesh(bike), Material{.gloss = 0.6f}).castsShadow = true;
  rider.AddChild("Rider").Add<MeshRenderer>(RiderMesh(suit, helmet), Material{.gloss = 0.3f}).castsShadow = true;
  return rider;
}

// ---- The read-outs

/// A part of the dial's sweep, as an arc of `color`.
Node Arc(float fromRevs, float toRevs, Color color, float thickness) {
  // Revs 0 to 1 cover 240 of the circle's 360 degrees. An arc is turned to where it starts, 120
  // for revs 0, 0 for 0.5 and -120 for 1, and the fill is its share of the whole circle, so the
  // full sweep fills two thirds.
  constexpr float kSweep = 240;
  return Ring("", kDial - 18, thickness, color)
      .At(Anchor::Centre)
      .Rotated(kSweep / 2 - kSweep * fromRevs)
      .Do([amount = kSweep * (toRevs - fromRevs) / 360](SceneObject& object) {
        object.Get<ui::Image>()->fillAmount = amount;
      });
}

Node RevCounter() {
  // The bar is 91 long and its middle is 45.5 above the group's, so its lower end sits exactly at
  // the dial's centre. Turning the small group therefore swings the needle about the hub, which is
  // drawn later and covers that end.
  Node needle = Group("Needle", {Box("", kRed).Size(6, kDial / 2 - 34).At(Anchor::Centre, 0, kDial / 4 - 17)})
                    .Size(2, 2)
                    .At(Anchor::Centre)
                    .Bind(&DragRaceDirector::needle);
  // The speed sits in the gap at the bottom that the needle never sweeps.
  return Group("RevCounter",
               {Disc("Dial", kDial, kInk.WithAlpha(0.88f)), Ring("", kDial, 6, kGold).At(Anchor::Centre),
                Arc(0, 1, kWhite.WithAlpha(0.25f), 10), Arc(drag_race::kLaunchLow, drag_race::kLaunchHigh, kSky, 14),
                Arc(drag_race::kPerfectShift, drag_race::kLateShift, kGreen, 14),
                Arc(drag_race::kLateShift, 1, kRed, 14), Caption("", "REVS").Tint(kMuted).At(Anchor::Centre, 0, 44),
                needle, Disc("Hub", 22, kGold).At(Anchor::Centre),
                Title("Speed", "0").FontSize(52).At(Anchor::Centre, 0, -52).Bind(&DragRaceDirector::speedTxt),
                Caption("", "KM/H").Tint(kMuted).At(Anchor::Centre, 0, -88)})
      .Size(kDial);
}

Node GearReadOut() {
  return Plate("GearPlate", {Column({Caption("", "GEAR").Tint(kMuted),
                                     Title("Gear", "N").Tint(kGold).FontSize(72).Bind(&DragRaceDirector::gearTxt)})});
}

Node Lights() {
  Nodes lamps;
  // Every lamp is bound to the same member, so their order in the row is the order the director
  // knows them by.
  for (int i = 0; i < 4; ++i)
    lamps.push_back(Disc("Lamp" + std::to_string(i + 1), 40, kInk).Bind(&DragRaceDirector::lamps));
  return Plate("Lights", {Row(std::move(lamps)).Gap(12)});
}

Node Progress(int runners) {
  Nodes rows;
  // `BuildRace` looks the fills up by these names, so both places must number them alike. Runner 0
  // is the player, whose bar is gold.
  for (int i = 0; i < runners; ++i)
    rows.push_back(
        Row({Label("Racer" + std::to_string(i), "").FontSize(20).Width(96).Bind(&DragRaceDirector::progressNames),
             ProgressBar("Progress" + std::to_string(i), "Fill" + std::to_string(i), 0, i == 0 ? kGold : kSky)
                 .Width(300)
                 .Height(14)})
            .Gap(10));
  return Panel("Progress", std::move(rows)).Gap(6).Padding(14, 10);
}

Node Result() {
  // Both buttons are found by name when the scene is wired up, so a new name here needs the same
  // change in `BuildRace`.
  Node buttons =
      Row({SecondaryButton("RaceMenu", "MENU", "home"), PrimaryButton("RaceAgain", "RACE AGAIN", "replay")}).Gap(24);
  return Dialog("RaceResult", {.title = "", .titleName = "ResultTitle", .close = "", .width = 640},
                {Icon("WinnersCup", "trophy", 84).Bind(&DragRaceDirector::winnersCup),
                 Body("ResultRows").FontSize(30).Bind(&DragRaceDirector::resultRows),
                 Heading("ResultRank").Tint(kGold).Bind(&DragRaceDirector::rankTxt), buttons})
      .Hidden()
      .Bind(&DragRaceDirector::resultPanel);
}

Nodes RaceHud(const DragStrip& strip, int bike) {
  Node caption =
      Plate("", {Heading("", strip.title).Tint(kGold), Heading("BikeTitle", drag_race::Bikes()[bike].title)});
  // Throttle and shift share a group so that the director can handle them as one. The throttle
  // itself is bound to the director, while the shift button has its click connected later.
  Node controls =
      Group("RaceControls", {RoundButton("Shift", "SHIFT", "arrow_up", kBlue, 190).At(Anchor::BottomLeft, kMargin, 24),
                             RoundButton("Throttle", "THROTTLE", "speed", kGreen, 190)
                                 .At(Anchor::BottomRight, kMargin, 24)
                                 .Bind(&DragRaceDirector::throttle)})
          .Stretch()
          .Bind(&DragRaceDirector::controls);
  // The gear's plate is placed 215 to the right of the middle, because the dial beside it takes up
  // the first 125.
  return {caption.At(Anchor::TopLeft, kMargin, 20),
          PrimaryButton("DragRaceBack", "MENU", "home").At(Anchor::TopRight, kMargin, 16),
          Column({Lights(), Progress(strip.lanes)}).Gap(8).At(Anchor::Top, 0, 14),
          Plate("HintPlate", {Body("Hint").FontSize(24).Bind(&DragRaceDirector::hintTxt)}).At(Anchor::Top, 0, 172),
          Banner("Countdown", "").FontSize(150).At(Anchor::Centre, 0, 40).Bind(&DragRaceDirector::countdownTxt),
          Title("ShiftFlash", "").FontSize(56).Outlined().At(Anchor::Centre, 0, -60).Bind(&DragRaceDirector::shiftTxt),
          RevCounter().At(Anchor::Bottom, 0, 16),
          GearReadOut().At(Anchor::Bottom, kDial / 2 + 90, 40),
          controls,
          Result()};
}

void BuildRace() {
  // The exit is made before the bundle is looked at, since the back button needs it in both
  // outcomes.
  SceneObject& exit = SceneObject::Create("DragRaceExit");
  DragRaceExit& leave = exit.Add<DragRaceExit>();
  const std::shared_ptr<Bundle> bundle = AssetBundleManager::GetStoredBundle(Prefs::kDragRaceAssetBundleURL);
  // A missing bundle and a bundle that yields no strip end up alike, as an empty `strip`.
  const std::optional<DragStrip> strip = bundle ? DragStrip::Of(*bundle) : std::nullopt;
  const int bike = ChosenBike();
  if (!strip) {
    log::Warn("The drag race was loaded without its bundle");
    Nodes hud{Backdrop(),
              Plate("", {Heading("", "DRAG STRIP").Tint(kGold), Heading("BikeTitle", drag_race::Bikes()[bike].title)})
                  .At(Anchor::TopLeft, kMargin, 20),
              PrimaryButton("DragRaceBack", "MENU", "home").At(Anchor::TopRight, kMargin, 16),
              Panel("", {Heading("", "THE DRAG STRIP IS NOT DOWNLOADED")}).Width(640).At(Anchor::Centre)};
    // There is no director to bind to in this case, so nothing in this small HUD uses `Bind`.
    SceneObject& canvas = Canvas("Canvas", hud).Build(nullptr);
    canvas.Find("DragRaceBack")->Get<ui::Button>()->clicked.Connect(&leave, &DragRaceExit::Leave);
    return;
  }

  BuildStrip(*strip, *bundle);
  SceneObject& director = SceneObject::Create("DragRaceDirector");
  DragRaceDirector& race = director.Add<DragRaceDirector>();
  // The director must exist by now, as the tree puts its lamps into the director's lists.
  BuildTree(*strip, race);
  const std::vector<float> lanes = LaneCentres(*strip);
  race.Begin(bike, SaveManager::GetInt(Prefs::kDragRaceRank, BikesMenu::kDefaultRank), strip->lanes, strip->length,
             lanes);
  // `CurrentRace` is dereferenced here, so `Begin` has to come first.
  const drag_race::Race& run = *race.CurrentRace();
  SceneObject& mine = AddBike(bike, kGold, kNavy, {lanes[0], 0, 0});
  // The player is entry 0 and rides in lane 0; rival `i` is entry i + 1 in lane i + 1. There must
  // be a lane for every rival besides the player's. The suits start over after three rivals.
  race.bikes.push_back(&mine);
  for (size_t i = 0; i < run.Rivals().size(); ++i)
    race.bikes.push_back(
        &AddBike(run.Rivals()[i].bike, kRivalSuits[i % std::size(kRivalSuits)], kWhite, {lanes[i + 1], 0, 0}));
  // The engine's loop belongs to the player's bike alone; the rivals make no sound of their own.
  AudioSource& engine = mine.Add<AudioSource>();
  engine.clip = Sound::Load("sounds/engine_loop");
  engine.loop = true;
  engine.volume = kEngineVolume;
  engine.playOnEnable = true;
  race.engineSound = &engine;

  Camera& camera = SceneObject::Create("Camera", nullptr).Add<Camera>();
  camera.fieldOfView = 46;
  camera.background = strip->sky;
  race.cameraRig = &camera.Object();

  // Passing the director here is what lets the `Bind` calls in the HUD reach its members.
  SceneObject& canvas = Canvas("Canvas", RaceHud(*strip, bike)).Build(&director);
  for (const char* name : {"DragRaceBack", "RaceMenu"})
    canvas.Find(name)->Get<ui::Button>()->clicked.Connect(&leave, &DragRaceExit::Leave);
  canvas.Find("Shift")->Get<ui::Button>()->clicked.Connect(&race, &DragRaceDirector::OnShift);
  canvas.Find("RaceAgain")->Get<ui::Button>()->clicked.Connect(&race, &DragRaceDirector::RaceAgain);
  // The dialog's title and the bars' fills are made inside their widgets, where no `Bind` is
  // attached, so they are fetched by name once the canvas is built. The fills go in by runner, to
  // match the names bound in `Progress`.
  race.resultTitle = Named(canvas, "ResultTitle");
  for (int i = 0; i < strip->lanes; ++i) race.progressFills.push_back(Named(canvas, "Fill" + std::to_string(i)));
}

}  // namespace

void RegisterDragRaceScene() { scenes::Register(SceneNames::kDragRace, BuildRace); }

}  // namespace taviq::content
