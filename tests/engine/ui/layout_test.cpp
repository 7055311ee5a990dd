/*
 * Checks where rectangles end up, by comparing bounds, sizes and positions with numbers worked out
 * by hand; nothing is drawn. Tests build a small tree with Place, give it anchors, sizing rules or
 * a Layout, and compare through IsAt, which accepts a distance below 0.6. Several read a Rect
 * straight after a change with no UpdateLayout between, so those getters have to give the settled
 * result themselves.
 */
#include "engine/core/application.h"
#include "interface_fixture.h"

namespace taviq::ui {
namespace {

using LayoutTest = InterfaceTest;

Rect& RectOf(SceneObject& object) { return *object.Get<Rect>(); }

TEST_F(LayoutTest, CornersStayInTheirCornersAtEveryAspectRatio) {
  Rect& rect = RectOf(Place(canvas, "Pause", {}, {100, 50}));
  rect.SetAnchor({1, 1});
  rect.SetPivot({1, 1});
  // With anchor and pivot both at the top right, this is the offset between the two top right
  // corners, and negative values point inwards.
  rect.SetAnchoredPosition({-20, -10});

  struct Case {
    IVec2 screen;
    float scale;
  };
  // The scale is the smaller of the two ratios to 1280 by 720. For 2400 by 1080 these are 1.875
  // and 1.5, so 1.5 wins and the corner lies at (2370, 1065).
  for (const auto& [screen, scale] : {Case{{1280, 720}, 1}, {{1024, 768}, 0.8f}, {{2400, 1080}, 1.5f}}) {
    application::SetScreenSize(screen);
    UpdateLayout();
    EXPECT_THAT(rect.ScreenBounds().max, IsAt(screen.x - 20 * scale, screen.y - 10 * scale));
    EXPECT_THAT(rect.ScreenBounds().Size(), IsAt(100 * scale, 50 * scale));
  }
}

TEST_F(LayoutTest, TheObjectsTransformAndTheAnchoredPositionAreOnePlace) {
  SceneObject& panel = Place(canvas, "Panel", {100, 100}, {400, 200});
  SceneObject& dot = Place(panel, "Dot", {0, 0}, {20, 20});
  EXPECT_THAT(dot.Position(), IsAt(110, 110));

  // A local position counts from the parent's pivot, here the panel's centre, but an anchored one
  // from the anchor at its bottom left. Local (0, 0) is therefore anchored (200, 100), half the
  // panel's size.
  dot.SetLocalPosition({0, 0, 0});
  EXPECT_THAT(RectOf(dot).AnchoredPosition(), IsAt(200, 100));
  UpdateLayout();
  EXPECT_THAT(dot.Position(), IsAt(300, 200));

  // Anchored (300, 100) is local (100, 0). The quarter turn makes it (0, 100), the scale (0, 200),
  // and the panel's centre at (300, 200) brings it to (300, 400). ScreenToLocal has to undo this
  // although the z scale is 0.
  RectOf(dot).SetAnchoredPosition({300, 100});
  panel.SetLocalEuler({0, 0, 90});
  panel.SetLocalScale({2, 2, 0});
  EXPECT_THAT(RectOf(dot).ScreenBounds().Centre(), IsAt(300, 400));
  EXPECT_THAT(RectOf(panel).ScreenToLocal({300, 400}), IsAt(100, 0));
}

TEST_F(LayoutTest, ARowSharesSpareRoomByWeightAndClosesUpOverHiddenChildren) {
  SceneObject& row = Place(canvas, "Row", {0, 0}, {540, 100});
  Layout& layout = row.Add<Layout>(Layout::Flow::Row);
  layout.gap = 10;
  layout.padding = {10, 10, 10, 10};
  SceneObject& fixed = Place(row, "Fixed", {}, {200, 40});
  Rect& narrow = RectOf(Place(row, "Narrow", {}, {0, 0}));
  Rect& wide = RectOf(Place(row, "Wide", {}, {0, 40}));
  narrow.widthRule = narrow.heightRule = wide.widthRule = Sizing::Fill;
  wide.weight = 2;

  // Of 540, the padding takes 20, two gaps 20 and the fixed child 200. The remaining 300 is split
  // 1 to 2 into 100 and 200. A child 40 high is centred in the inner height of 80, so it starts at
  // 30.
  EXPECT_THAT(RectOf(fixed).ScreenBounds().min, IsAt(10, 30));
  EXPECT_THAT(narrow.ScreenBounds().min, IsAt(220, 10));
  EXPECT_THAT(narrow.Size(), IsAt(100, 80));
  EXPECT_THAT(wide.Size(), IsAt(200, 40));

  // A hidden child gives up its gap as well as its width: 540 - 20 - 10 leaves 510, split into 170
  // and 340.
  fixed.SetActive(false);
  EXPECT_THAT(narrow.ScreenBounds().min, IsAt(10, 10));
  EXPECT_THAT(wide.Size(), IsAt(340, 40));
}

TEST_F(LayoutTest, AGridFillsItsRowsFromTheTopLeftAndHugsThem) {
  SceneObject& grid = Place(canvas, "Grid", {0, 300}, {320, 0});
  RectOf(grid).heightRule = Sizing::Hug;
  Layout& layout = grid.Add<Layout>(Layout::Flow::Grid);
  layout.columns = 3;
  layout.gap = 10;
  for (int i = 0; i < 5; ++i) RectOf(Place(grid, "Cell", {}, {0, 50})).widthRule = Sizing::Fill;

  // Columns are (320 - 2 * 10) / 3 = 100 wide, and two rows of 50 with a gap make 110. The grid
  // grows from height 0 about its centre at y = 300, so it spans 245 to 355 and the upper row
  // starts at 305.
  EXPECT_THAT(RectOf(grid).Size(), IsAt(320, 110));
  EXPECT_THAT(RectOf(*grid.Child(2)).ScreenBounds().min, IsAt(220, 305));
  EXPECT_THAT(RectOf(*grid.Child(4)).ScreenBounds().min, IsAt(110, 245));
}

TEST_F(LayoutTest, AColumnGrowsWithItsWrappedText) {
  SceneObject& column = Place(canvas, "Column", {}, {300, 0});
  RectOf(column).heightRule = Sizing::Hug;
  column.Add<Layout>(Layout::Flow::Column);
  Text& text = Place(column, "Text", {}, {}).Add<Text>();
  text.GetRect().widthRule = text.GetRect().heightRule = Sizing::Hug;
  text.wraps = true;
  text.SetText("Short");
  const float oneLine = RectOf(column).Height();

  text.SetText("A message that is too long for a single line");

  // The text hugs its words only up to the column's 300, then wraps, and the hugging column must
  // follow to two lines.
  EXPECT_NEAR(RectOf(column).Height(), 2 * oneLine, 1);
  EXPECT_LE(text.GetRect().Width(), 300);
}

TEST_F(LayoutTest, AWidgetLiftedOutOfALayoutKeepsItsPlaceAndSize) {
  SceneObject& row = Place(canvas, "Row", {100, 100}, {400, 80});
  row.Add<Layout>();
  Place(row, "Other", {}, {150, 80});
  Rect& lifted = RectOf(Place(row, "Lifted", {}, {0, 80}));
  lifted.widthRule = Sizing::Fill;
  SceneObject& overlay = Place(canvas, "Overlay", {}, {1280, 720});
  UpdateLayout();

  // The overlay has no Layout to share out room for the Fill rule, so the width of 400 - 150 = 250
  // settled by the update before the move has to be kept.
  lifted.Object().SetParent(&overlay);
  UpdateLayout();

  EXPECT_THAT(lifted.ScreenBounds().min, IsAt(250, 100));
  EXPECT_THAT(lifted.Size(), IsAt(250, 80));
}

}  // namespace
}  // namespace taviq::ui
