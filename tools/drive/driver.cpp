/*
 * Turns what a player would do into input events and engine frames, and answers questions about
 * the screen from what the UI shows. Time moves on only through Step, so waits, gestures and
 * conditions alike run afterFrame once a frame. Positions stay fractions of the screen until Touch
 * scales them to pixels. A failing call stores its reason through Fail, and an outer call may
 * replace it with a more specific one.
 */
#include "drive/driver.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/application.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/render/render.h"
#include "engine/scene/scenes.h"
#include "engine/ui/control.h"
#include "engine/ui/inspect.h"
#include "engine/ui/scroll_view.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {
namespace {

using Kind = input::Event::Kind;

/// Long enough for any opening animation.
constexpr float kSettleSeconds = 0.6f;
constexpr float kArrivalSeconds = 1.5f;

bool IsPressable(const ui::ControlInfo& control) { return control.interactable && !control.covered; }

/// Of the active controls with this name, the one that a player would most likely mean.
std::optional<ui::ControlInfo> FindControl(std::string_view name) {
  // Usable outweighs the other two together: a usable but covered control scores at least 4, a
  // disabled, uncovered one in a scroll view 3. On a tie the first one found stays.
  const auto rank = [](const ui::ControlInfo& c) {
    return 4 * c.interactable + 2 * !c.covered + (c.scrollView ? 1 : 0);
  };
  std::optional<ui::ControlInfo> best;
  for (ui::Control* control : scenes::FindAll<ui::Control>()) {
    if (control->Object().name != name || !control->IsRunning()) continue;
    const ui::ControlInfo info = ui::Inspect(*control);
    if (!best || rank(info) > rank(*best)) best = info;
  }
  return best;
}

Vec2 ScreenSize() { return application::ScreenSize(); }

}  // namespace

std::string ScreenDump::ToJson() const {
  const nlohmann::ordered_json object{{"scene", scene}, {"screen", screen}, {"texts", texts}, {"controls", controls}};
  // Text that is not valid UTF-8 gets a replacement character here; the default handler would
  // throw. The indent of -1 keeps the dump on one line.
  return object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Driver::Driver(const GameOptions& options) : game(options) {}

void Driver::Step() {
  game.engine.Step(draws);
  if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
  // At 60 frames a second, 0.6 s makes 36 steps. Zero or a negative time makes none.
  for (int frames = RoundToInt(seconds * static_cast<float>(application::TargetFrameRate())); frames > 0; --frames)
    Step();
}

bool Driver::Until(const std::function<bool()>& condition, float seconds) {
  // The condition is tested before each step and before the time limit, so one that already holds
  // costs no frame, and one met on the last frame still counts.
  for (const float start = time::RealNow(); !condition(); Step()) {
    if (application::IsQuitting()) return Fail("the game has quit");
    if (time::RealNow() - start >= seconds) return Fail(fmt::format("still waiting after {} s", seconds));
  }
  return true;
}

bool Driver::UntilScreen(UIScreenID screen, float seconds) {
  if (!Until([&] { return Screen() == screen; }, seconds))
    return Fail(fmt::format("the screen {} did not open in {} s", EnumName(screen), seconds));
  Wait(kSettleSeconds);
  return true;
}

bool Driver::UntilText(std::string_view piece, float seconds) {
  return Until([&] { return Shows(piece); }, seconds) || Fail(fmt::format("'{}' did not show in {} s", piece, seconds));
}

bool Driver::Press(std::string_view name) {
  std::optional<ui::ControlInfo> control;
  // More than a test: each try may scroll and spend a frame. The control is looked up again
  // afterwards because scrolling outdates its cover and touch point. The last result also words
  // the failure below.
  const auto arrived = [&] {
    control = FindControl(name);
    if (control && control->covered && control->scrollView) {
      control->scrollView->ScrollTo(control->control->GetRect());
      Step();
      control = FindControl(name);
    }
    return control && IsPressable(*control);
  };
  if (!Until(arrived, kArrivalSeconds))
    return Fail(fmt::format("'{}' is {}", name, !control ? "hidden" : control->interactable ? "covered" : "disabled"));
  // The touch point is in pixels, and Touch multiplies by the screen size again.
  Tap(control.value().touchPoint / ScreenSize());
  return true;
}

void Driver::Touch(Kind kind, Vec2 at) {
  input::Push({.kind = kind, .position = at * ScreenSize(), .finger = usesMouse ? input::Event::kMouse : 0});
  Step();
}

void Driver::Tap(Vec2 at) {
  Touch(Kind::PointerDown, at);
  Touch(Kind::PointerUp, at);
  Step();
}

void Driver::Swipe(Vec2 from, Vec2 to) {
  // One frame for each of the four touches; kSwipeFrames must match, as Hands::Bat times its
  // stroke by it.
  Touch(Kind::PointerDown, from);
  Touch(Kind::PointerMove, Lerp(from, to, 0.5f));
  Touch(Kind::PointerMove, to);
  Touch(Kind::PointerUp, to);
}

void Driver::Type(std::string_view text) {
  input::Push({.kind = Kind::Text, .text = std::string(text)});
  Step();
}

void Driver::Back() {
  for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
    input::Push({.kind = kind, .key = input::Key::Back});
    Step();
  }
}

UIScreenID Driver::Screen() const {
  const UIScreenManager* screens = UIScreenManager::Instance();
  return screens ? screens->currentScreen : UIScreenID::NONE;
}

bool Driver::Shows(std::string_view piece) const {
  return std::ranges::any_of(ui::VisibleTexts(), [&](const std::string& text) { return Contains(text, piece); });
}

bool Driver::CanPress(std::string_view name) const {
  const std::optional<ui::ControlInfo> control = FindControl(name);
  return control && IsPressable(*control);
}

ScreenDump Driver::Dump() const {
  ScreenDump dump{scenes::Current(), EnumName(Screen()), ui::VisibleTexts(), {}};
  for (const ui::ControlInfo& control : ui::Controls())
    if (IsPressable(control)) dump.controls.push_back(control.name);
  return dump;
}

bool Driver::Shot(const std::string& file) {
  if (!game.engine.EnsureGraphics()) return Fail(game.engine.Failure());
  return render::CaptureScreen().SavePng(file) || Fail("cannot write " + file);
}

bool Driver::Fail(std::string_view reason) {
  // The screen is described at the moment of failure, and any earlier reason is overwritten.
  failure = fmt::format("{}\non the screen: {}", reason, Dump().ToJson());
  return false;
}

}  // namespace taviq
