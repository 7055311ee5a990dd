/*
 * Drives the downloaded artwork end to end: a small document and its pictures go out over a local
 * server, the game fetches them, and the scenes are then searched for the artwork that should show
 * them. The state shared between steps is the Branding instance, its record in the preferences and
 * the picture files in the data folder. Publishing has to come before a scene is loaded, because
 * the scene tests compare what is running with what was fetched.
 */
#include "frontend/branding/branding.h"

#include <set>

#include "engine/render/renderers.h"
#include "engine/scene/scenes.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "framework/game_consts.h"
#include "frontend/menu_fixture.h"
#include "match/in_game_manager.h"
#include "server/content_server.h"

namespace taviq {
namespace {

class BrandingTest : public MenuTest {
 protected:
  /// Serves a document whose hoarding has this name, with its pictures, and has the game fetch it.
  void Publish(int version, std::string_view hoarding) {
    // The hoarding name goes into the document as given, while h.png is always among the files
    // written below. A refused name such as "x/../h.png" is therefore refused for its form, not
    // because there is no such picture.
    files::Write("site/corvane_branding.json",
                 fmt::format(R"({{"Version": {}, "Splash": "s.png", "MainMenu": "m.png", "Boundary": "b.png",
                                  "Hoarding": "{}"}})",
                             version, hoarding));
    // Each picture is as wide as the version number, so a test can tell by the width which version
    // a texture came from: version 4 gives 4 pixels.
    for (const char* name : {"s", "m", "b", "h"})
      files::Write(fmt::format("site/{}.png", name), Bitmap(version, 2).EncodePng());
    // The server lives until the end of this method, so the wait for the download has to stay
    // inside it.
    ContentServer server({files::DataFolder() + "/site"});
    ASSERT_TRUE(server.Start("127.0.0.1"));
    Branding& branding = *Branding::Instance();
    branding.rootUrl = fmt::format("http://127.0.0.1:{}/", server.Port());
    branding.LoadFromPlayerPrefs();
    branding.StartRoutine(branding.DownloadVersionFile());
    game.Wait(2);
  }

  /// The placements of the marked artwork that is running, each of which must show its downloaded picture.
  static std::set<BrandPlacement> ShownPlacements() {
    std::set<BrandPlacement> placements;
    for (const Brandeditem* item : scenes::FindAll<Brandeditem>()) {
      const SceneObject& art = item->Object();
      const auto* image = art.Get<ui::Image>();
      // Marked artwork is either a UI image or a mesh in the world; the renderer is read when
      // there is no image.
      const TexturePtr shown = image ? image->texture : art.Get<Renderer>()->material.texture;
      EXPECT_EQ(shown, Branding::Instance()->GetTextureByType(item->itemType)) << art.Path();
      placements.insert(item->itemType);
    }
    return placements;
  }
};

TEST(BrandingNameTest, OnlyAPlainFileNameIsAccepted) {
  EXPECT_TRUE(Branding::IsPlainFileName("board-2.png"));
  // An underscore is refused too: the record joins version and names with underscores, so a name
  // holding one could not be told from two names.
  for (const char* name : {"", " ", "..", "../prefs.db", "/etc/passwd", "a\\b.png", "a_b.png", "http://x/a.png"})
    EXPECT_FALSE(Branding::IsPlainFileName(name)) << name;
}

TEST_F(BrandingTest, AVersionIsRecordedOnlyOnceAllItsPicturesAreStored) {
  Publish(3, "x/../h.png");
  EXPECT_FALSE(prefs::Has("Cm@Lc3rM"));
  EXPECT_EQ(Branding::Instance()->GetTextureByType(BrandPlacement::Hoarding), nullptr);

  Publish(4, "h.png");
  EXPECT_EQ(prefs::GetString("Cm@Lc3rM"), "4_s.png_m.png_b.png_h.png");
  const TexturePtr hoarding = Branding::Instance()->GetTextureByType(BrandPlacement::Hoarding);
  ASSERT_NE(hoarding, nullptr);
  EXPECT_EQ(hoarding->Size().x, 4);

  // With version 4 already recorded, publishing it again fetches nothing, so the removed picture
  // stays away.
  files::Remove("branding/s.png");
  Publish(4, "h.png");
  EXPECT_FALSE(files::Exists("branding/s.png"));
}

TEST_F(BrandingTest, ADownloadedPictureShowsWhereverItsPlacementIsMarked) {
  using enum BrandPlacement;
  Publish(5, "h.png");
  scenes::Load(SceneNames::kIntro);
  game.Wait(2);
  EXPECT_EQ(ShownPlacements(), std::set{Splash});

  scenes::Load(SceneNames::kMainMenu);
  Reach(Screen::MainMenu);
  EXPECT_EQ(ShownPlacements(), std::set{MainMenu});

  Settings().gameMode = GameMode::Exibition;
  Settings().LoadLevel(Scenes::InGameStadiumA_DAY);
  ASSERT_TRUE(game.Until([] { return InGameManager::Instance() != nullptr; })) << game.Failure();
  game.Wait(1);
  EXPECT_EQ(ShownPlacements(), (std::set{Boundary, Hoarding}));
}

}  // namespace
}  // namespace taviq
