/*
 * Tests the gliding of a scroll bar that two arrow buttons move. Step is checked by itself as
 * plain arithmetic on one frame; the fixture then builds a bar with its arrows and runs engine
 * frames until the press has played out. The handler's two selected flags tell whether a move is
 * still under way.
 */
#include "contests/screens/scroll_button_handler.h"

#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace taviq {
namespace {

using Handler = ScrollButtonHandler;

// The time passed by reference is the share of the move done, not seconds. A frame of 0.1 s is
// half of the 0.2 s move: 0.2 + 0.3 * 0.5 = 0.35. The share must go past 1, not just reach it,
// before the move ends and the share returns to 0. Step itself does not limit the value, hence
// -0.1.
TEST(ScrollButtonStep, MovesLinearlyAndEndsOnTheFrameAfterTheWholeMove) {
  float time = 0;
  Handler::Glide glide = Handler::Step(0.2f, 0.3f, time, 0.1f);
  EXPECT_FLOAT_EQ(*glide.value, 0.35f);
  EXPECT_FALSE(glide.arriving);
  glide = Handler::Step(0.2f, -0.3f, time, 0.1f);  // half way on: to the left
  EXPECT_FLOAT_EQ(time, 1);
  EXPECT_FALSE(glide.value) << "a frame that lands exactly on the end changes nothing";
  glide = Handler::Step(0.2f, -0.3f, time, 0.01f);
  EXPECT_TRUE(glide.arriving);
  EXPECT_FLOAT_EQ(*glide.value, -0.1f);
  EXPECT_EQ(time, 0);
}

/// A bar with its two arrows, as a screen holds them.
class ScrollButtonHandlerTest : public testing::Test {
 protected:
  ScrollButtonHandlerTest() {
    bar = &list.AddChild("Scrollbar Horizontal").Add<ui::ScrollBar>();
    left = &list.AddChild("LeftArrow").Add<ui::Button>();
    right = &list.AddChild("RightArrow").Add<ui::Button>();
    handler = &list.Add<Handler>();
  }
  /// Frames until the move is over, at most a second's worth.
  float Glide() {
    // Adds up nominal frame lengths instead of reading a clock, so the result does not depend on
    // the machine's speed. The limit of 1 s keeps a move that never ends from hanging the test.
    float seconds = 0;
    for (; (handler->leftArrowSelected || handler->rightArrowSelected) && seconds < 1;
         seconds += 1.0f / static_cast<float>(application::TargetFrameRate()))
      engine.Step();
    return seconds;
  }

  Engine engine;
  SceneObject& list = SceneObject::Create("Friends");
  ui::ScrollBar* bar;
  ui::Button* left;
  ui::Button* right;
  Handler* handler;
};

TEST_F(ScrollButtonHandlerTest, APressMovesThreeTenthsInAFifthOfASecondAndAnEndStopsIt) {
  const struct {
    float start;
    bool toTheRight;
    float end;
    float barValue;
    bool leftShown, rightShown;
  } cases[] = {
      {0.3f, true, 0.6f, 0.6f, true, true},
      {0.6f, false, 0.3f, 0.3f, true, true},
      {0.9f, true, 0.95f, 0.9f, true, false},  // stopped as soon as it reaches the end
      {0.1f, false, 0.05f, 0.1f, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << (c.toTheRight ? " right" : " left"));
    bar->SetValue(c.start);
    (c.toTheRight ? right : left)->OnClick();
    const float seconds = Glide();
    // Equal figures mark a move that ran its full length. In the other two cases the bar stops
    // early and barValue keeps the start, such as 0.9.
    if (c.end == c.barValue) {
      EXPECT_NEAR(bar->Value(), c.end, 1e-5f);
      EXPECT_NEAR(seconds, 0.2f, 0.05f);
    } else {
      // Negating both sides turns "at most 0.05" into the same comparison. The bar moves 1.5 a
      // second, so it overshoots the limit by less than one frame's share of that.
      EXPECT_GE(c.toTheRight ? bar->Value() : -bar->Value(), c.toTheRight ? c.end : -c.end);
      EXPECT_LT(std::abs(bar->Value() - c.end), 0.1f);
    }
    EXPECT_FLOAT_EQ(handler->barValue, c.barValue);
    EXPECT_EQ(list.Find("LeftArrow")->ActiveSelf(), c.leftShown);
    EXPECT_EQ(list.Find("RightArrow")->ActiveSelf(), c.rightShown);
  }
}

}  // namespace
}  // namespace taviq
