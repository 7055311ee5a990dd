/*
 * Builds small scenes on the shared canvas, draws them and checks pixels of the captured screen.
 * Tests call Capture, which replaces the fixture's frame, and then read that frame through Pixel
 * or LongestStroke, so a change to the scene shows up only after another Capture. Pixel
 * coordinates count from the bottom left, as the positions given to Place do.
 */
#include "engine/render/render.h"
#include "interface_fixture.h"

namespace taviq::ui {
namespace {

class DrawingTest : public InterfaceTest {
 protected:
  void SetUp() override { ASSERT_TRUE(engine.EnsureGraphics()) << engine.Failure(); }

  void Capture() { frame = render::CaptureScreen(); }
  // The bitmap's rows run the other way from the canvas: in a frame 720 high, y = 0 reads row 719.
  Color Pixel(int x, int y) const { return frame.Get(x, frame.Height() - 1 - y); }

  /// The longest unbroken run of bright pixels along any row.
  int LongestStroke(const Bounds& area) const {
    int longest = 0;
    // A run starts again at 0 on each row, so strokes that merely touch the edges of neighbouring
    // rows are not joined.
    for (int y = area.min.y; y < area.max.y; ++y)
      for (int x = area.min.x, run = 0; x < area.max.x; ++x)
        longest = std::max(longest, run = Pixel(x, y).r > 0.4f ? run + 1 : 0);
    return longest;
  }

  Bitmap frame;
};

TEST_F(DrawingTest, APressedButtonDarkensAndShrinksWithItsHindiLabel) {
  SceneObject& object = Place(canvas, "Play", {100, 100}, {400, 100});
  Image& face = object.Add<Image>();
  face.color = colors::kBlue;
  face.shape.radius = 30;
  object.Add<Button>().pressedScale = 0.9f;
  Text& label = Place(object, "Text", {}, {400, 100}).Add<Text>();
  label.fontSize = 48;
  label.SetText("क्रिकेट");

  Capture();
  // The face spans x 100 to 500. Halfway up its side the rounding has no effect, so the edge is
  // sharp there, while (103, 103) is about 38 from the corner's centre at (130, 130), outside the
  // radius of 30.
  EXPECT_EQ(Pixel(100, 150), colors::kBlue);
  EXPECT_EQ(Pixel(99, 150), colors::kBlack);
  EXPECT_EQ(Pixel(103, 103), colors::kBlack);
  // The letters of a Hindi word hang from one line, which the boxes of missing glyphs would not.
  EXPECT_GT(LongestStroke(label.GetRect().ScreenBounds()), 0.9f * label.NaturalSize().x);

  Press({300, 150});
  Capture();
  // Shrinking to 0.9 about the centre at x = 300 moves the left edge from 100 to 120, so 110 is
  // now background and 140 is still face.
  EXPECT_EQ(Pixel(110, 150), colors::kBlack);
  EXPECT_NEAR(Pixel(140, 150).b, 0.84f, 0.02f);
}

TEST_F(DrawingTest, ClipsFillsAndGroupsLimitWhatIsDrawn) {
  SceneObject& window = Place(canvas, "Window", {100, 100}, {100, 100});
  window.Add<Clip>();
  window.Add<InputGroup>().alpha = 0.5f;
  Place(window, "Wide", {0, 0}, {300, 100}).Add<Image>();
  Image& dial = Place(canvas, "Dial", {500, 100}, {100, 100}).Add<Image>();
  dial.fill = Image::Fill::Clockwise;
  dial.fillAmount = 0.75f;

  Capture();
  // White at half alpha over black gives 0.5, and the 300 wide child is cut where the window ends,
  // at x = 200.
  EXPECT_NEAR(Pixel(199, 150).r, 0.5f, 0.02f);
  EXPECT_EQ(Pixel(200, 150), colors::kBlack);
  // The fill starts at the top and goes clockwise, so three quarters leave the upper left quarter
  // of the dial empty.
  EXPECT_EQ(Pixel(575, 175), colors::kWhite);
  EXPECT_EQ(Pixel(525, 125), colors::kWhite);
  EXPECT_EQ(Pixel(525, 175), colors::kBlack);
}

TEST_F(DrawingTest, APictureIsUprightAndKeepsItsProportions) {
  Place(canvas, "Flag", {100, 100}, {400, 100}).Add<Image>().texture = Texture::FromSvg(
      R"(<svg width="2" height="2"><rect width="2" height="2" fill="blue"/><rect width="2" height="1" fill="red"/></svg>)");
  Capture();
  // The square picture is fitted into the 400 by 100 box as 100 by 100 in the middle, x 250 to
  // 350, which leaves 245 bare. Red is the upper half, above y = 150.
  EXPECT_EQ(Pixel(300, 151), colors::kRed);
  EXPECT_EQ(Pixel(300, 148), colors::kBlue);
  EXPECT_EQ(Pixel(245, 150), colors::kBlack);
}

TEST_F(DrawingTest, EarlierTextSurvivesWhenLaterTextOverflowsTheAtlas) {
  Text& first = Place(canvas, "First", {0, 600}, {300, 100}).Add<Text>();
  first.fontSize = 60;
  first.SetText("T");
  Capture();
  const int stroke = LongestStroke(first.GetRect().ScreenBounds());

  for (int i = 0; i < 60; ++i) {
    Text& huge = Place(canvas, "Huge", {0, 0}, {1280, 500}).Add<Text>();
    huge.fontSize = 300;
    huge.SetText(std::to_string(1000 + i));
  }
  Capture();
  // Without this check two blank captures would agree with strokes of 0.
  EXPECT_GT(stroke, 20);
  EXPECT_EQ(LongestStroke(first.GetRect().ScreenBounds()), stroke);
}

}  // namespace
}  // namespace taviq::ui
