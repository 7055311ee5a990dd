/*
 * Checks small menu widgets at their edges: empty or short lists, missing entries, and the exact
 * frame or moment at which a display changes. Most tests build their own scene objects, let the
 * game run and read the result back, while the story text is tested as a plain function.
 */
#include "data/store_manager.h"
#include "engine/ui/image.h"
#include "framework/resource_items.h"
#include "framework/ui/children.h"
#include "frontend/menu_fixture.h"
#include "frontend/widgets/notices.h"
#include "frontend/widgets/panel_switches.h"
#include "frontend/widgets/story_progression_filler.h"

namespace taviq {
namespace {

using MenuWidgetsTest = MenuTest;

TEST(StoryProgressTest, ReadsInTwoDigitsAndSurvivesAnEmptyStory) {
  EXPECT_EQ(StoryProgressText(3, 20), "03 / 20 (15%)");
  EXPECT_EQ(StoryProgressText(20, 20), "20 / 20 (100%)");
  // A story without parts must read as 0 percent and not divide by its total.
  EXPECT_EQ(StoryProgressText(0, 0), "00 / 00 (00%)");
}

TEST_F(MenuWidgetsTest, TheCoinCounterCountsToEachNewTotal) {
  StoreManager& store = *StoreManager::Instance();
  // 300 in 100 frames is 3 a frame, and 250 in 125 is 2. A loss of 250 takes 83 frames of 3 and
  // one for the last coin, 84. The limit of 500 ends the loop if the total is not reached.
  for (const auto& [change, expectedFrames] : {std::pair{300, 100}, {-50, 50}, {250, 125}, {-250, 84}}) {
    store.AddCoins(change);
    int frames = 0;
    for (; frames < 500 && TextOf("CoinsTxt") != std::to_string(store.GetCoins()); ++frames) game.Step();
    EXPECT_EQ(frames, expectedFrames) << change;
  }
}

TEST_F(MenuWidgetsTest, ShortListsOfTemplatesAndTogglesAreSkippedOver) {
  SceneObject& slides = Page().Object().AddChild("Slides");
  slides.Add<SlideUI>().teams = {Page().Find("Options"), nullptr};

  SceneObject& tabs = SceneObject::Create("Tabs");
  auto& first = tabs.AddChild("SubMenuToggles").AddChild("First").Add<ui::Toggle>();
  SceneObject& panels = tabs.AddChild("SubMenuPanel");
  panels.AddChild("One");
  panels.AddChild("Two");
  // Two panels share one toggle, so the active index 1 has no toggle of its own.
  tabs.Add<TogglePanels>().activeIndex = 1;
  game.Step();

  EXPECT_FALSE(panels.Child(0)->ActiveSelf());
  first.SetOn(true);
  EXPECT_TRUE(panels.Child(0)->ActiveSelf());
  ASSERT_EQ(slides.ChildCount(), 1);
  slides.Child(0)->Get<ui::Button>()->clicked.Emit();
  EXPECT_EQ(game.Screen(), Screen::Options);
}

TEST_F(MenuWidgetsTest, ASideBeyondAShortFlagTableKeepsThePictureThatItHad) {
  std::vector<TexturePtr>& flags = ResourceItems::Instance()->teamImagesEdge;
  flags.resize(2);
  auto& image = SceneObject::Create("Flag").Add<ui::Image>();
  const TexturePtr before = image.texture = Texture::Load("art/teams/Custom");
  const int warnings = log::Count(log::Level::Warn);
  // Pakistan comes last because it changes the picture, which the first two must leave as it was.
  for (const auto& [side, shown] :
       {std::pair{Nation::England, before}, {Nation::None, before}, {Nation::Pakistan, flags[1]}}) {
    ShowFlag(&image.Object(), side);
    EXPECT_EQ(image.texture, shown) << EnumName(side);
  }
  EXPECT_EQ(log::Count(log::Level::Warn), warnings + 1);
}

TEST_F(MenuWidgetsTest, ABlinkerComesBackUntilItsTimeIsUp) {
  SceneObject& marker = SceneObject::Create("Marker");
  marker.Add<Blinker>().isBlinkRequired = true;
  // The offset puts each check in the middle of a half-second phase. At 3.75 seconds the marker
  // would be due again, but its time is up and it stays hidden.
  game.Wait(0.25f);
  for (const bool isShown : {false, true, false, true, false, true, false, false}) {
    EXPECT_EQ(marker.ActiveSelf(), isShown);
    game.Wait(0.5f);
  }
}

}  // namespace
}  // namespace taviq
