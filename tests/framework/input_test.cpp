/*
 * Checks how pointer movement becomes tap, swipe and drag events. One test asks InputManager for
 * directions from plain vectors; the other performs whole swipes on a staged game and compares
 * what a listening TouchLog wrote down. Events are queued, so a swipe is followed by a short wait
 * before the log is read.
 */
#include <cmath>

#include "framework/input/input_manager.h"
#include "framework/stage.h"

namespace taviq {
namespace {

using Lines = std::vector<std::string>;

struct TouchLog : Component {
  void OnEnable() override {
    events::AddListener(this, &TouchLog::OnTap);
    events::AddListener(this, &TouchLog::OnSwipe);
    events::AddListener(this, &TouchLog::OnDrag);
  }
  void OnTap(const TAPEvent&) { lines.push_back("tap"); }
  void OnSwipe(const SwipeEvent& e) { lines.push_back(EnumName(e.swipeLength) + " " + EnumName(e.swipeDirection)); }
  void OnDrag(const DragEvent& e) {
    const char* line = e.dragEnd ? "end" : "drag";
    // How many drag events arrive depends on the number of frames, so a run of equal lines is kept
    // as one.
    if (lines.empty() || lines.back() != line) lines.push_back(line);
  }

  Lines lines;
};

class InputManagerTest : public StageTest {
 protected:
  Lines Swipe(Vec2 to) {
    // Each swipe gets a new log, which therefore holds the lines of that gesture alone.
    TouchLog& log = SceneObject::Create("Log").Add<TouchLog>();
    game.Swipe({0.5f, 0.5f}, to);
    game.Wait(0.2f);
    return log.lines;
  }
};

TEST_F(InputManagerTest, AxesTakeTwentyFiveDegreesAndShortMovesHaveNoDirection) {
  const InputManager& input = *InputManager::Instance();
  // A direction within 25 degrees of an axis belongs to it: 25 is still Right and 26 is not, and
  // Up begins at 65. That leaves 40 degrees for each diagonal.
  const std::pair<float, SwipeDirection> cases[] = {
      {25, SwipeDirection::Right},   {26, SwipeDirection::UpRight},    {66, SwipeDirection::Up},
      {135, SwipeDirection::Upleft}, {180, SwipeDirection::Left},      {225, SwipeDirection::DownLeft},
      {270, SwipeDirection::Down},   {315, SwipeDirection::DownRight},
  };
  for (const auto& [degrees, direction] : cases) {
    EXPECT_EQ(input.GetSwipeDir(Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)) * 50.f), direction);
  }
  // A move of 15 is too short to count unless the second argument lifts the limit; a move of zero
  // length has no direction even then.
  EXPECT_EQ(input.GetSwipeDir({15, 0}), SwipeDirection::None);
  EXPECT_EQ(input.GetSwipeDir({15, 0}, true), SwipeDirection::Right);
  EXPECT_EQ(input.GetSwipeDir({0, 0}, true), SwipeDirection::None);
}

TEST_F(InputManagerTest, AFingerAlwaysReportsItsReleaseAndTheMouseOnlyOnceItMayDrag) {
  Stage();
  InputManager& input = *InputManager::Instance();
  // A finger gets its "end" although no drag was reported. The mouse stays silent until canDrag is
  // set, and canTakeInput overrides both.
  EXPECT_EQ(Swipe({0.2f, 0.5f}), (Lines{"tap", "Long Left", "end"}));
  game.usesMouse = true;
  EXPECT_EQ(Swipe({0.2f, 0.5f}), Lines{});
  input.canDrag = true;
  EXPECT_EQ(Swipe({0.5f, 0.6f}), (Lines{"drag", "tap", "Short Up", "end"}));
  input.canTakeInput = false;
  EXPECT_EQ(Swipe({0.5f, 0.6f}), Lines{});
}

}  // namespace
}  // namespace taviq
