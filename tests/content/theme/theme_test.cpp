/*
 * Builds a small sample screen from the theme's building blocks and checks what a layout relies
 * on: links that are set before a component wakes, copies with links of their own, controls that
 * are large enough and uncovered, and dialogs that shut off what lies behind them. The fixture
 * builds that screen anew for each test. A separate test loads the icons, tiles and flags and
 * looks for blank ones.
 */
#include "content/theme/theme.h"

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/storage/files.h"
#include "engine/ui/inspect.h"
#include "engine/ui/widgets.h"
#include "framework/enums.h"

namespace taviq::content {
namespace {

struct Sample : Component {
  // Notes the links at the moment of waking; a look at them after the build could not tell whether
  // they came too late.
  void OnCreate() override { wokeLinked = label && popUp && tabs.size() == 2; }

  Ref<ui::Text> label;
  Ref<SceneObject> popUp;
  // Both tabs bind to this one vector, which gathers them in layout order: "First" at 0, "Second"
  // at 1.
  std::vector<Ref<ui::Toggle>> tabs;
  bool wokeLinked = false;
};

Node SampleLayout() {
  const Node tabs =
      Tabs("Tabs", {Tab("First", "ONE").On().Bind(&Sample::tabs), Tab("Second", "TWO").Bind(&Sample::tabs)});
  const Node options = Panel("Options", {Setting("Music", Switch("Music")), Setting("Crowd", Slider("Crowd")),
                                         Setting("Hints", CheckBox("Hints")), TextBox("Name", "Team name"),
                                         Segments("Level", {Choice("Easy", "EASY"), Choice("Hard", "HARD")})});
  const Node tiles = Grid("Tiles", 2, Nodes(4, Tile("Tile", "art/tiles/story", "STORY").Fill().AsButton()));
  return Screen("Sample", {.title = "SAMPLE", .footer = {PrimaryButton("Done", "DONE").Bind(&Sample::label)}},
                {tabs, Row({options, Node(tiles).Fill()}).Fill()})
      .Add({Dialog("PopUp", "SURE?", {PrimaryButton("Yes", "YES")}).Hidden()})
      .With<Sample>([](Sample& sample) { sample.popUp = Named(sample, "PopUp"); });
}

class ThemeTest : public testing::Test {
 protected:
  std::vector<std::string> Reachable() const {
    std::vector<std::string> names;
    for (const ui::ControlInfo& control : ui::Controls())
      if (!control.covered) names.push_back(control.name);
    return names;
  }

  // Must stay above `sample`: members are set up in order, and building the canvas needs a running
  // engine.
  Engine engine;
  Sample& sample = *Canvas("Canvas", {SampleLayout()}).Build(nullptr).GetInChildren<Sample>();
};

TEST_F(ThemeTest, AComponentIsLinkedBeforeItWakesAndACopyHasLinksOfItsOwn) {
  ASSERT_TRUE(sample.wokeLinked);
  EXPECT_EQ(sample.label->GetText(), "DONE");

  // The copy hangs under the same parent, so a tab group shared with the original would show in
  // the checks below.
  const Sample& copy = *sample.Object().Clone(sample.Object().Parent()).Get<Sample>();
  copy.tabs[1]->SetOn(true);
  EXPECT_FALSE(copy.tabs[0]->IsOn());
  EXPECT_TRUE(sample.tabs[0]->IsOn());
}

TEST_F(ThemeTest, EveryControlIsLargeEnoughAndWithinReachAtEveryAspectRatio) {
  for (const IVec2& screen : {IVec2(1280, 720), IVec2(1024, 768), IVec2(1600, 720)}) {
    application::SetScreenSize(screen);
    for (const ui::ControlInfo& control : ui::Controls()) {
      SCOPED_TRACE(control.name);
      const Vec2 size = control.control->GetRect().Size();
      const ui::Bounds whole{Vec2(0), screen};
      EXPECT_FALSE(control.covered);
      EXPECT_GE(std::min(size.x, size.y), 47.99f);
      EXPECT_TRUE(whole.Contains(control.bounds.min) && whole.Contains(control.bounds.max));
    }
  }
}

TEST_F(ThemeTest, ADialogBlocksTheScreenBehindIt) {
  sample.popUp->SetActive(true);
  // The list must match exactly, so a single control of the screen behind that is still within
  // reach fails the test.
  EXPECT_THAT(Reachable(), testing::ElementsAre("Yes"));
}

TEST_F(ThemeTest, ALinkToAMissingObjectIsReported) {
  const int errors = log::Count(log::Level::Error);
  const Ref<ui::Text> missing = Named(sample, "Misspelt");
  EXPECT_FALSE(missing);
  EXPECT_EQ(log::Count(log::Level::Error), errors + 1);
}

TEST(ArtTest, EverySideHasAFlagAndEveryPictureDraws) {
  std::vector<std::string> paths = resources::List("art/icons");
  for (const std::string& tile : resources::List("art/tiles")) paths.push_back(tile);
  for (const Nation nation : EnumValues<Nation>())
    if (nation != Nation::None) paths.push_back("art/teams/" + EnumName(nation));

  for (const std::string& path : paths) {
    const TexturePtr picture = Texture::Load(path);
    ASSERT_TRUE(picture) << path;
    const uint8_t* bytes = picture->Pixels().Data();
    // Reads four bytes to a pixel, 4 * 64 * 64 = 16384 for a picture of 64 by 64; one byte that is
    // not zero is enough.
    EXPECT_TRUE(std::any_of(bytes, bytes + 4 * picture->Size().x * picture->Size().y, std::identity())) << path;
  }
}

}  // namespace
}  // namespace taviq::content
