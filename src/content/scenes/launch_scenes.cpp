/*
 * Registers the builders of the first scene, the intro, the menu and the loading scene, along with
 * the overlay templates. The first scene sets up what lasts for the whole run. The intro hands its
 * version checker and server timer to Logos, while the menu starts from AddCommonObjects and hangs
 * its screens on the object that returns. MarkBranded tags the logos of both, so that a sponsor's
 * picture can take their place.
 */
#include "content/scenes/launch_scenes.h"

#include "content/scenes/common_objects.h"
#include "content/screens/launch/launch_screens.h"
#include "content/screens/launch/overlays.h"
#include "content/screens/menu/menu_screens.h"
#include "content/screens/services/service_pages.h"
#include "content/theme/theme.h"
#include "contests/custom_scores.h"
#include "engine/audio/audio.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/scenes/level_load_manager.h"
#include "framework/startup/bundle_version_checker.h"
#include "framework/startup/game_version.h"
#include "framework/startup/server_time.h"
#include "framework/ui/ui_helper.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/branding/branding.h"
#include "frontend/launch/logos.h"

namespace taviq::content {
namespace {

constexpr const char* kStoreLink = "https://store.taviq.invalid/taviq-cricket";
constexpr float kMenuMusicVolume = 0.45f;

/// A downloaded sponsor's picture of that placement, when there is one, stands in for this artwork.
void MarkBranded(SceneObject* art, BrandPlacement placement) {
  // A missing picture is skipped here, but the callers go through the panel around it first, so
  // that panel must exist under its name.
  if (art) art->Add<Brandeditem>().itemType = placement;
}

/// What is kept for the whole run belongs here: this is the one scene that is never loaded again.
void BuildFirstScene() {
  GameManager::Instance();
  UIHelper::Instance();
  AddServices();
  Canvas("Canvas", {PermissionsLayout()}).Build(nullptr);
}

void BuildIntro() {
  BundleVersionChecker& checker = SceneObject::Create("BundleVersionChecker").Add<BundleVersionChecker>();
  checker.currentVersion = GameVersion();
  checker.storeLink = kStoreLink;

  Logos& logos = *Canvas("Canvas", {LogosLayout()}).Build(nullptr).GetInChildren<Logos>();
  logos.bundleVersionChecker = checker;
  logos.serverTimerGetter = SceneObject::Create("ServerTimerGetter").Add<ServerTimerGetter>();
  MarkBranded(logos.Object().Find("GameLogo")->Child("Logo"), BrandPlacement::Splash);
}

void BuildMenu() {
  // Comes first, since the screens below are built on the object it returns and the backdrop on
  // its base screen.
  SceneObject& screens = AddCommonObjects();
  screens.Get<UIScreenManager>()->mainMenu = true;
  screens.AddChild("ContestScores").Add<CustomScores>();
  Backdrop().Build(screens.Child(kBaseScreen));
  OpeningLayout().Hidden().Build(screens);
  AddMenuScreens(screens);
  MarkBranded(screens.Find("TapToPlay")->Child("Logo"), BrandPlacement::Splash);
  MarkBranded(screens.Find("HomePanel")->Find("Logo"), BrandPlacement::MainMenu);
  // The parent is the canvas, so these pop-ups are siblings of the screen manager and not screens
  // below it.
  VersionPopUpsLayout().Build(screens.Parent());

  AudioSource& music = SceneObject::Create("Music").Add<AudioSource>();
  music.clip = Sound::Load("sounds/menu_music");
  music.volume = kMenuMusicVolume;
  music.loop = true;
  music.playOnEnable = true;
}

void BuildLoading() {
  SceneObject::Create("LevelLoadManager").Add<LevelLoadManager>();
  // Loading takes the picture tables alone and builds no event bus or screen manager.
  AddResources();
  Canvas("Canvas", {LoadingLayout()}).Build(nullptr);
}

}  // namespace

void RegisterLaunchScenes() {
  scenes::Register(SceneNames::kFirst, BuildFirstScene);
  scenes::Register(SceneNames::kIntro, BuildIntro);
  scenes::Register(SceneNames::kMainMenu, BuildMenu);
  scenes::Register(SceneNames::kLoading, BuildLoading);
  RegisterOverlayTemplates();
}

}  // namespace taviq::content
