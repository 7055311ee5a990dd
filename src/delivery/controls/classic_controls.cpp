/*
 * Turns presses and direction toggles of the classic panel into shots. TapToHit picks the kind of
 * shot on the press and reports the shot on the release; TapControl plays it in the direction
 * chosen last and then disarms itself until the batsman is ready again. The wheel keeps its
 * direction in step with the panel above it through Choose.
 */
#include "delivery/controls/classic_controls.h"

#include "delivery/controls/batting_controls_ui.h"
#include "delivery/controls/shot_input.h"
#include "delivery/controls/tap_batting_control.h"
#include "delivery/play_context.h"
#include "engine/input/input.h"
#include "engine/ui/widgets.h"
#include "framework/effects/particle_manager.h"
#include "framework/game_manager.h"
#include "framework/ui/children.h"

namespace taviq {
namespace {

constexpr float kTapParticleMetres = 10;

// Parses what follows the first underscore, so "ShotToggle_UpLeft" gives "UpLeft", which needs its
// own case because the enum spells it Upleft. A name without an underscore is parsed whole, since
// npos + 1 is 0.
std::optional<SwipeDirection> DirectionOf(const ui::Toggle& toggle) {
  const std::string& name = toggle.Object().name;
  const std::string word = name.substr(name.find('_') + 1);
  return word == "UpLeft" ? SwipeDirection::Upleft : ParseEnum<SwipeDirection>(word);
}

}  // namespace

bool TapToHit::Update() {
  const input::Pointer& pointer = input::Primary();
  // Presses over the interface are ignored except in a tutorial. The release counts only after an
  // accepted press, and the exchange lets it count once, even if canTakeTapInput was cleared in
  // between.
  if (!pointer.pressed || !canTakeTapInput || (ui::PointerIsOverInterface() && !play::IsTutorial())) {
    return pointer.released && std::exchange(isPressed, false);
  }
  const ShotType type = shot_input::TypeOfTapAt(pointer.position);
  shot_input::Select(type);
  if (ParticleManager* effects = ParticleManager::Instance()) {
    effects->ShowTapParticle(pointer.position, kTapParticleMetres, type == ShotType::LOFT);
  }
  isPressed = true;
  return false;
}

void ClassicButtonControl::OnStart() {
  // The first toggle is set before the handlers are connected, so the starting direction goes
  // through Choose once, in the call below.
  if (!classicInputButtons.empty()) classicInputButtons.front()->SetOn(true);
  Choose(SwipeDirection::Up);
  for (ui::Toggle* toggle : classicInputButtons) {
    toggle->changed.Connect(this, [this, toggle](bool isOn) {
      // Toggles going off are ignored; a name that cannot be parsed keeps the present direction.
      if (isOn) Choose(DirectionOf(*toggle).value_or(swipeDir));
    });
  }
}

void ClassicButtonControl::Choose(SwipeDirection direction) {
  swipeDir = direction;
  shot_input::ReportChosenDirection(direction);
  if (auto* panel = Object().GetInParents<BattingControlsUI>()) panel->swipeDirection = direction;
}

void ClassicButtonControl::SwithDirectionTo(SwipeDirection direction) {
  for (ui::Toggle* toggle : classicInputButtons) toggle->SetOn(DirectionOf(*toggle) == direction);
}

void ClassicButtonControl::SetInteractability(bool isOn) {
  if (SceneObject* wheel = Child(this, "ShotDirectionGroup")) wheel->GetOrAdd<ui::InputGroup>().interactable = isOn;
}

void TapControl::OnCreate() {
  for (const auto* choice : Object().GetAllInChildren<TapControlDirectionToggle>(Inactive::Include)) {
    ui::Toggle* toggle = choice->Object().Get<ui::Toggle>();
    if (!toggle) continue;
    toggle->changed.Connect(this, [this, choice](bool isOn) {
      if (isOn) currentSelectedDir = choice->direction;
    });
  }
}

void TapControl::OnBatsmanReady() {
  if (GameManager::Instance()->BattingControlType() == BattingControlsType::Tap) tap.canTakeTapInput = true;
}

void TapControl::OnFrame() {
  if (!tap.Update()) return;
  shot_input::PlayTappedShot(currentSelectedDir);
  tap.canTakeTapInput = false;
}

}  // namespace taviq
