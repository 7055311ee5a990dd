/*
 * Components that set the log level, label a corner of the screen or log pointer presses. The two
 * that show text share one helper, which builds a canvas with a label under the component's
 * object.
 */
#include "framework/developer/overlays.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

namespace taviq {
namespace {

constexpr int kOverlaySortOrder = 1000;
constexpr int kUnlimitedFrameRate = 500;
constexpr float kSmoothing = 0.1f;

ui::Text& AddCornerLabel(SceneObject& owner, Vec2 corner) {
  SceneObject& canvas = owner.AddChild("Overlay");
  canvas.Add<ui::Canvas>().sortOrder = kOverlaySortOrder;
  ui::Text& label = canvas.AddChild("Label").Add<ui::Text>();
  // The label fills the canvas, so its alignment alone picks the corner: {1, 0} is the bottom
  // right, {0, 1} the top left.
  label.GetRect().Stretch();
  label.align = corner;
  return label;
}

}  // namespace

void EngineLogManager::OnStart() { log::SetLevel(enableEngineLog ? log::Level::Debug : log::Level::Error); }

void InternalVersionStamp::OnStart() { AddCornerLabel(Object(), {1, 0}).SetText("v" + versionStamp); }

void FPSDisplay::OnStart() {
  application::SetTargetFrameRate(kUnlimitedFrameRate);
  AddCornerLabel(Object(), {0, 1}).color = {0, 0, 0.5f};
}

void FPSDisplay::OnFrame() {
  // Moves a tenth of the way to the newest frame time. From the initial 0, steady 20 ms frames
  // read 2 ms, then 3.8 ms, so the first readings show too high a rate.
  deltaTime = Lerp(deltaTime, time::RealDelta(), kSmoothing);
  ui::SetText(Object().GetInChildren<ui::Text>(),
              fmt::format("{:.1f} ms ({:.0f} fps)", deltaTime * 1000, 1 / deltaTime));
}

void TouchInvestigation::OnFrame() {
  const input::Pointer& pointer = input::Primary();
  if (pointer.pressed) log::Info("TouchBegin pos is ({}, {})", pointer.position.x, pointer.position.y);
  if (pointer.released) log::Info("TouchEnded pos is ({}, {})", pointer.position.x, pointer.position.y);
}

}  // namespace taviq
