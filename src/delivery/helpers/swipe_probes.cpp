/*
 * Shows how touches are read, in two separate ways. SwipeDirTest listens for swipe events and
 * switches the SwipeDirArrowUI objects below it, while SwipeTestScript reads the raw touches
 * itself and writes them to a text and the log.
 */
#include "delivery/helpers/swipe_probes.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/game_events.h"

namespace taviq {
namespace {

std::string Describe(Vec2 point) { return fmt::format("({:.1f}, {:.1f})", point.x, point.y); }

}  // namespace

// Remembers the image's own texture, which HighLight(false) puts back, so this has to run before
// the first HighLight.
void SwipeDirArrowUI::OnStart() { normalSprite = Object().GetOrAdd<ui::Image>().texture; }

void SwipeDirArrowUI::HighLight(bool isOn) {
  isHighLighted = isOn;
  Object().GetOrAdd<ui::Image>().texture = isOn ? highLightSprite : normalSprite;
}

void SwipeDirTest::OnStart() { events::AddListener(this, &SwipeDirTest::OnSwipe); }

void SwipeDirTest::OnDisable() { events::RemoveListener(this, &SwipeDirTest::OnSwipe); }

void SwipeDirTest::OnSwipe(const SwipeEvent& event) {
  for (SwipeDirArrowUI* arrow : Object().GetAllInChildren<SwipeDirArrowUI>()) {
    // Each arrow is set on every event, which also puts out the one lit before. The test for None
    // keeps arrows left at their default direction dark.
    arrow->HighLight(event.swipeDirection != SwipeDirection::None && arrow->arrowDir == event.swipeDirection);
  }
}

void SwipeTestScript::OnStart() {
  if (!statusText) log::Error("Please assign statusText");
}

void SwipeTestScript::OnFrame() {
  if (input::Touches().empty()) return;
  const input::Touch& touch = input::Touches().front();
  if (touch.phase == input::TouchPhase::Began) {
    initPos = touch.position;
    Show("Touch Began:" + Describe(initPos));
  } else if (touch.phase == input::TouchPhase::Ended) {
    // From (10, 20) to (40, 60) the magnitude shown is 50. `initPos` dates from the Began phase,
    // and the phases in between write nothing.
    Show(fmt::format("Touch Begun:{},Touch Ended:{},Magnitude : {}", Describe(initPos), Describe(touch.position),
                     Distance(initPos, touch.position)));
  }
}

void SwipeTestScript::Show(const std::string& status) {
  ui::SetText(statusText, status);
  log::Info("{}", status);
}

}  // namespace taviq
