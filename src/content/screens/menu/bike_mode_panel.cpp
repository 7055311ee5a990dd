/*
 * Builds the drag-race page, where a panel for the download and the garage of bikes share one
 * space and only the first is visible to begin with. The bikes are 3D models shown in two ways:
 * each carousel item has a still taken in a studio of its own, while the large window shows a live
 * camera's view of one turntable carrying them all. Every studio is set up by AddBike and
 * AddCamera, which put models and cameras on the same layer. BikesMenu sits on the root, where the
 * showroom looks it up.
 */
#include "content/screens/menu/bike_mode_panel.h"

#include "content/minigames/bike_models.h"
#include "content/screens/match/motions.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/theme/picker.h"
#include "content/theme/theme.h"
#include "engine/render/camera.h"
#include "engine/render/render.h"
#include "engine/render/renderers.h"
#include "engine/ui/widgets.h"
#include "framework/widgets/circular_scroll.h"
#include "frontend/main_menu/model_window.h"
#include "minigames/drag_race_bike_lock.h"
#include "minigames/drag_race_bikes_menu.h"
#include "minigames/drag_race_rules.h"
#include "minigames/drag_race_turntable.h"

namespace taviq::content {
namespace {

using namespace palette;

/// The bikes' studios stand far from everything else, and only their own cameras see them.
constexpr unsigned kStudioLayer = 1u << 6;
constexpr Vec3 kStudioAt{0, -400, 600};
// The showroom is at y = -400 and the photo studios go down from there, the first at -460 and the
// fifth at -700.
constexpr float kStudioSpacing = 60;  ///< Downwards, out of each other's sight.
// Measured from the studio's origin, like the aim below, so every studio gets the same view.
constexpr Vec3 kEye{4.2f, 1.35f, 1.5f};
constexpr Vec3 kAim{0, 0.55f, 0};
constexpr IVec2 kPicturePixels{360, 200};
constexpr Vec2 kItemSize{212, 150};

SceneObject& AddBike(SceneObject& parent, int index) {
  SceneObject& bike = parent.AddChild("bike" + std::to_string(index + 1));
  auto& renderer = bike.Add<MeshRenderer>(BikeMesh(index), Material{.gloss = 0.6f});
  // Without this the model would stay on its default layer, and the studio cameras, which draw
  // only the studio layer, would miss it.
  renderer.layers = kStudioLayer;
  return bike;
}

Camera& AddCamera(SceneObject& studio, bool overInterface) {
  Camera& camera = studio.AddChild("Camera", kEye).Add<Camera>();
  // The target is in world space, so the studio must already be in its final position when this is
  // called; both callers set the position first.
  camera.Object().LookAt(studio.Position() + kAim);
  camera.fieldOfView = 26;
  camera.layers = kStudioLayer;
  camera.overInterface = overInterface;
  // The stills get a clear background so that the carousel item shows around the bike.
  if (!overInterface) camera.background = colors::kClear;
  // Left off here in both cases: stills are drawn on request by CaptureCamera, and the showroom's
  // camera is handed to its ModelWindow.
  camera.SetEnabled(false);
  return camera;
}

/// A still of one bike, for its carousel item, made when it is first drawn.
TexturePtr BikePicture(int index) {
  SceneObject& studio = SceneObject::Create("BikePhoto" + std::to_string(index + 1), nullptr);
  studio.SetPosition(kStudioAt - Vec3(0, kStudioSpacing * (index + 1), 0));
  AddBike(studio, index).SetLocalEuler({0, -20, 0});
  Ref<Camera> camera = AddCamera(studio, false);
  // The painter runs later than this function, so it checks that the camera still exists and
  // returns a single blank pixel if it is gone.
  return Texture::FromPainter(
      [camera] { return camera ? render::CaptureCamera(*camera, kPicturePixels) : Bitmap(1, 1); });
}

/// The chosen bike, turning, in the large window.
Node Showroom() {
  return Picture("SelectedBike", "", 560, 300).Blocking().With<ModelWindow>([](ModelWindow& window) {
    SceneObject& studio = SceneObject::Create("BikeShowroom");
    studio.SetPosition(kStudioAt);
    SceneObject& turntable = studio.AddChild("Turntable");
    auto& turning = turntable.Add<BikeTurntable>();
    // Bikes are added in index order, so a position in this list is also the bike's number. They
    // all stand on the same spot of the turntable.
    for (int i = 0; i < drag_race::kBikes; ++i) turning.bikes.push_back(&AddBike(turntable, i));
    turning.menu = window.Object().GetInParents<BikesMenu>();
    window.camera = AddCamera(studio, true);
    auto& pointer = window.Object().Add<ui::PointerEvents>();
    // The sign is reversed so that a drag to the right gives a negative turn: 100 across becomes
    // Turn(-40).
    pointer.dragged.Connect(&turning,
                            [&turning](const ui::PointerEvent& event) { turning.Turn(-event.delta.x * 0.4f); });
  });
}

Node BikeItem(int index) {
  const drag_race::Bike& bike = drag_race::Bikes()[index];
  // The texture can't be named by a path like other pictures, so it is set once the object exists.
  // The index is captured by value because this runs after BikeItem has returned.
  Node picture = Picture("model", "", 196, 109).Do([index](SceneObject& object) {
    object.Get<ui::Image>()->texture = BikePicture(index);
  });
  return PickerItem(
             bike.item, kItemSize.x, kItemSize.y,
             {picture, Label("", bike.title).FontSize(20),
              Box("Highlight", kGold).Size(150, 4).At(Anchor::Top, 0, 5).Hidden(),
              Disc("Lock", 44, kInk.WithAlpha(0.8f), {Icon("", "lock", 26).Tint(kGold)}).At(Anchor::TopRight, 8, 8)})
      .With<BikeLock>();
}

Node Stat(const char* name, const char* caption) {
  return Column({Row({Label("", caption).Align(Anchor::Left).FillWidth()}), Meter(name, kGold).FillWidth()}).Gap(6);
}

Node BotsPanel() {
  // The header takes the name "0", which lets each row below be named by its rank, "1" to "10".
  Nodes rows{TableHeader({Cell("Name", "", 0), Cell("Score", "", 80)}).Name("0")};
  for (int rank = 1; rank <= 10; ++rank)
    rows.push_back(TableRow(std::to_string(rank), {Cell("Name", "", 0), Cell("Score", "", 80)}).Height(30));
  return Panel("BotsPanel", rows).Gap(3).Padding(14).Width(300);
}

// The error, the progress and the checking row start hidden, leaving the download button as the
// first state.
Node Locked() {
  Node progress = Column("DownloadProgress", {ProgressBar("DownloadBar", "DownloadFill").Width(460).Height(22),
                                              Heading("DownloadProgressTxt", "00%").Tint(kGold)})
                      .Gap(10);
  Node verifying =
      Row("Verifying", {Spinning(Icon("", "spinner", 40).Tint(kGold)), Heading("", "CHECKING THE DOWNLOAD")}).Gap(14);
  Node error = Label("DownloadErrorTxt", "The download failed. Check your connection and try again.").Tint(kRed);
  return Panel("BikeModeLocked",
               {Photo("", "art/tiles/race").Size(340, 210), Title("", "THE DRAG STRIP"),
                Body("", "Five bikes and a quarter mile of tarmac. The strip comes as a download of its own.")
                    .Tint(kMuted),
                PrimaryButton("DownloadDragRaceBundle", "DOWNLOAD", "download"), error.Hidden(), progress.Hidden(),
                verifying.Hidden()})
      .Width(640)
      .Gap(16)
      .Padding(32)
      .At(Anchor::Centre);
}

Node Unlocked() {
  Node details = Column({Section("STATS"), Stat("prop1", "TOP SPEED"), Stat("prop2", "ACCELERATION"),
                         Stat("prop3", "GRIP"), Spacer(), PrimaryButton("BikePlay", "PLAY", "play").FillWidth(),
                         RewardButton("BikeBuy", "BUY \n3000").FillWidth().Height(88)})
                     .Gap(14)
                     .Width(280)
                     .FillHeight();
  Node viewer = Column({Title("bikeTitle", "RAZD 350CC").Tint(kGold), Showroom()}).Gap(4).Fill();
  Node top = Row({viewer, Panel("", {details}).FillHeight(), BotsPanel().FillHeight()}).Gap(18).Fill();
  // The items are listed by hand, while the showroom loops up to drag_race::kBikes. A new bike
  // needs an item here too, or it would be on the turntable with no way to pick it.
  Node carousel = Picker("BikeScroll", {BikeItem(0), BikeItem(1), BikeItem(2), BikeItem(3), BikeItem(4)})
                      .Height(kItemSize.y + 20)
                      .With<CircularScroll>([](CircularScroll& scroll) { scroll.duplicate = true; });
  return Column("BikeModeUnlocked", {top, WithArrows("Bikes", carousel)}).Gap(12).Fill().Hidden();
}

}  // namespace

Node BikeModePanel() {
  const ScreenFrame frame{.title = "DRAG RACE", .back = "BackToMenu", .corner = {CoinCounter()}};
  return Screen("BikeModePanel", frame, {Group("", {Locked(), Unlocked()}).Fill()}).With<BikesMenu>();
}

}  // namespace taviq::content
