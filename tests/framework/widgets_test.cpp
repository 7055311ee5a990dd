/*
 * Checks three widgets: a carousel that wraps round, a strip of pages, and a list whose clicks
 * fill a fixed number of slots. Each is built from content nodes on a fresh stage and then looked
 * up in the scene. Gestures and clicks go through the driver, and the carousel and the strip are
 * given time to settle before their positions are read.
 */
#include "content/theme/picker.h"
#include "framework/stage.h"
#include "framework/widgets/circular_scroll.h"
#include "framework/widgets/list_item.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/scroll_view_canvas.h"
#include "frontend/grid_template.h"

namespace taviq {
namespace {

using namespace content;
using Ids = std::vector<int>;

class CarouselTest : public StageTest {
 protected:
  static constexpr int kItems = 6;

  CarouselTest() {
    Nodes items;
    for (int i = 0; i < kItems; ++i) items.push_back(PickerItem(std::to_string(i), 200, 160, {Title("Label", "x")}));
    Stage({WithArrows("Pick", Picker("Picker", items)).Size(940, 200).At(Anchor::Centre)});
    scroll = scenes::FindFirst<CircularScroll>();
    // Connected once the stage has loaded, so reported stays empty until the signal next fires.
    scroll->Object().Get<ScrollController>()->highlighted.Connect(
        [this](CircularItem& item) { reported = item.Object().name; });
  }

  // Works only for items named by number; stoi throws on the "New" items of the rebuild test.
  int Selected() const { return std::stoi(scroll->GetHighlightedItem()->name); }
  /// The selection is in the middle, marked and reported, and the window is full on both sides of it.
  void ExpectAtRest() {
    game.Wait(3);
    const ui::Bounds window = scroll->Object().Get<ui::Rect>()->ScreenBounds();
    EXPECT_NEAR(scroll->GetSelectedItem()->GetRect().ScreenBounds().Centre().x, window.Centre().x, 0.1f);
    EXPECT_EQ(reported, scroll->GetHighlightedItem()->name);
    int inView = 0;
    for (const CircularItem* item : scroll->items) {
      const bool selected = item == scroll->GetSelectedItem();
      EXPECT_EQ(item->Object().Child("HighLight")->IsActive(), selected);
      EXPECT_NEAR(item->GetScale(), selected ? 1 : 0.9f, 0.001f);
      inView += !item->GetRect().ScreenBounds().Intersection(window).Empty();
    }
    // The selected item and two on each side; the sixth is out of view.
    EXPECT_EQ(inView, 5);
  }

  Ref<CircularScroll> scroll;
  std::string reported;
};

TEST_F(CarouselTest, DragsSnapsAndWrapsBothWays) {
  const int start = Selected();
  for (const int direction : {1, -1}) {
    for (int step = 1; step <= kItems; ++step) {
      const Vec2 end{0.5f - 0.12f * static_cast<float>(direction), 0.5f};
      game.Touch(input::Event::Kind::PointerDown, {0.5f, 0.5f});
      for (int i = 1; i <= 20; ++i) game.Touch(input::Event::Kind::PointerMove, Lerp(Vec2(0.5f), end, i / 10.f));
      game.Touch(input::Event::Kind::PointerUp, end);
      ExpectAtRest();
      // Adding kItems keeps the sum from going below 0: one step back from item 0 gives (0 + 6 -
      // 1) % 6 = 5. Six steps end on start again, so the other direction can count from it too.
      EXPECT_EQ(Selected(), (start + kItems + step * direction) % kItems);
    }
  }
  game.Swipe({0.7f, 0.5f}, {0.3f, 0.5f});
  ExpectAtRest();
}

TEST_F(CarouselTest, ArrowsStepAndCodeCanChoose) {
  // Begins at item 0, so that one step back has to wrap to item 5.
  scroll->CentreOn(*scroll->IntialOrder().front());
  ASSERT_TRUE(game.Press("PickPrev")) << game.Failure();
  ExpectAtRest();
  EXPECT_EQ(Selected(), kItems - 1);
}

TEST_F(CarouselTest, IsRebuiltFromTemplatesWithinOneFrame) {
  SceneObject& prefab = PickerItem("New", 200, 160, {}).Hidden().Build(nullptr);
  scroll->ClearAll();
  scroll->itemPrefabs = {prefab, prefab, prefab};
  // Three templates with duplicate set give six items. No frame runs between clearing and
  // counting, so the old items must already be off the list.
  scroll->duplicate = true;
  scroll->CheckItemAdded();
  EXPECT_EQ(scroll->items.size(), 6u);
  ExpectAtRest();
  EXPECT_EQ(reported, "New");
}

using PagedPanelTest = StageTest;

TEST_F(PagedPanelTest, OneGestureMovesOnePageEitherWay) {
  Stage({Group("Strip").Size(3000, 200).At(Anchor::Left).With<ScrollViewCanvas>([](ScrollViewCanvas& pages) {
    pages.swapScreen = pages.Object().Get<ui::Rect>();
    pages.moveVal = 1000;
  })});
  ScrollViewCanvas& pages = *scenes::FindFirst<ScrollViewCanvas>();
  // The strip holds pages 0 to 2, each 1000 wide. A swipe past either end changes nothing, nor
  // does the one to (0.6, 0.9), which goes 0.1 across but 0.4 vertically.
  const std::pair<Vec2, int> swipes[] = {
      {{0.8f, 0.5f}, 0}, {{0.2f, 0.5f}, 1}, {{0.2f, 0.5f}, 2}, {{0.2f, 0.5f}, 2}, {{0.6f, 0.9f}, 2}, {{0.8f, 0.5f}, 1},
  };
  for (const auto& [to, page] : swipes) {
    game.Swipe({0.5f, 0.5f}, to);
    game.Wait(2);
    EXPECT_EQ(pages.i, page);
    EXPECT_EQ(pages.swapScreen->AnchoredPosition().x, -1000 * page);
  }
}

class ListItemTest : public StageTest {
 protected:
  ListItemTest() {
    Node row = TableRow("Row", {Cell("Item0")}).AsToggle().With<GridTemplate>().Hidden().Bind(&ListItem::gridTemplate);
    Stage({Column({Column({row}).Bind(&ListItem::parentPanel), PrimaryButton("Next", "NEXT").Bind(&ListItem::next)})
               .With<ListItem>([](ListItem& list) { list.itemsNeeded = 2; })});
    list = scenes::FindFirst<ListItem>();
  }

  // Refresh runs twice to show that a repeat does no harm to the rows. The comparison with a
  // std::string goes by text, not by pointer, and is false for the locked row alone.
  void Fill(const std::string& lockedRow = "") {
    list->ClearAll();
    for (const char* id : {"4", "7", "9", "Coach"}) list->AddItem(id, {}, id != lockedRow, false);
    list->Refresh();
    list->Refresh();
  }
  Ids Click(std::string_view row) {
    EXPECT_TRUE(game.Press(row)) << game.Failure();
    return list->SelectedItems();
  }

  Ref<ListItem> list;
};

TEST_F(ListItemTest, EachClickFillsOneSlotUntilAllAreFull) {
  Fill();
  Fill();
  // A slot holds -1 while empty. Coach is not a number and takes no slot; 7 and 9 take the two in
  // turn. With both full, 4 is refused and its toggle goes back off. Clicking 7 again frees its
  // slot without moving 9, and 4 then lands there.
  EXPECT_EQ(Click("Coach"), (Ids{-1, -1}));
  EXPECT_EQ(Click("7"), (Ids{7, -1}));
  EXPECT_FALSE(game.CanPress("Next"));
  EXPECT_EQ(Click("9"), (Ids{7, 9}));
  EXPECT_TRUE(game.CanPress("Next"));
  EXPECT_EQ(Click("4"), (Ids{7, 9}));
  EXPECT_FALSE(scenes::Find("4")->Get<ui::Toggle>()->IsOn());
  EXPECT_EQ(Click("7"), (Ids{-1, 9}));
  EXPECT_EQ(Click("4"), (Ids{4, 9}));
}

TEST_F(ListItemTest, APresetChoiceOnALockedRowCannotBeDisplaced) {
  Fill("7");
  list->SetSelectedItems({7, 9});
  // Both slots were filled by code, so 4 finds none free and the locked 7 keeps its place.
  EXPECT_EQ(Click("4"), (Ids{7, 9}));
}

}  // namespace
}  // namespace taviq
