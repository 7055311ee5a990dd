/*
 * Wires a screen's buttons and toggles to its virtual handlers and ties its input to its
 * animation. `UIScreenManager` switches the object on and calls `SetOpen`; from then on `OnFrame`
 * follows the animator, letting input in midway through the opening and switching the object off
 * after the closing. Without an animator, the manager does both itself.
 */
#include "framework/ui/ui_screen.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "framework/audio/button_sound.h"
#include "framework/ui/cool_down_button.h"
#include "framework/ui/screen_animation.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {
namespace {

constexpr float kTakesInputAt = 0.5f;  // of the opening clip
constexpr float kEntranceZoom = 0.03f;

// The scale eases from 1.03 at the start through 1.0075 halfway to exactly 1.
void Settle(SceneObject& screen, float t) { screen.SetLocalScale(Vec3(1 + kEntranceZoom * (1 - t) * (1 - t))); }

}  // namespace

void UIScreen::OnCreate() {
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include)) Hook(*button);
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>(Inactive::Include)) {
    toggle->changed.Connect(this, [this, toggle](bool value) { OnValueChange(*toggle, value); });
  }
  audioObject = scenes::FindFirst<ButtonSound>();
  canvasGroup = Object().GetOrAdd<ui::InputGroup>();
  canvasGroup->GetRect().SetOffsets({}, {});
  SetUpAnimator();
}

void UIScreen::SetUpAnimator() {
  animator = Object().Get<Animator>();
  if (!requireAnimations) {
    if (animator) animator->DestroyComponent();
    // Cleared so that `IsOpen`, `SetOpen` and the manager treat the screen as one without
    // animation.
    animator = nullptr;
    return;
  }
  if (!animator) {
    animator = Object().Add<Animator>();
    animator->SetGraph(OpenCloseGraph(Settle));
    // Hidden until the opening clip sets alpha, or the screen could show at full strength first.
    canvasGroup->alpha = 0;
  }
  // Read just once, so `isUnscaleTimeAnimation` must be set before `OnCreate` runs.
  animator->realTime = isUnscaleTimeAnimation;
  SetInteractable(false);
}

void UIScreen::OnFrame() {
  if (!animator) return;
  const bool takesInput = IsOpen() && animator->IsInState(kOpenState) && animator->NormalizedTime() > kTakesInputAt;
  // Written anew each frame, so on an animated screen a value from `SetInteractable` lasts only
  // until the next one.
  canvasGroup->interactable = takesInput;
  canvasGroup->blocksPointer = takesInput;
  if (HasClosed(*animator)) SetObjectActive(false);
}

void UIScreen::Hook(ui::Button& button) {
  button.clicked.Connect(this, [this, &button] { OnClick(button); });
}

void UIScreen::OnClick(ui::Button& button) {
  log::Debug("Clicked : [{}]", button.Object().name);
  PlayAudio(ToInt(ButtonSounds::_buttonClick));
  // The cool-down starts before any navigation, and it keeps counting after the screen is hidden.
  if (auto* coolDown = button.Object().Get<CoolDownButton>()) coolDown->StartCoolDown();
  UIScreenManager* screens = UIScreenManager::Instance();
  if (screens && button.Object().name == "Back") screens->GoBack();
}

void UIScreen::PlayAudio(int id) {
  if (audioObject) audioObject->PlayButtonClip(id);
}

ui::Button* UIScreen::GetButton(std::string_view name, bool checkDisabled) const {
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(checkDisabled ? Inactive::Include : Inactive::Skip)) {
    // Where names repeat, the first match is returned.
    if (button->Object().name == name) return button;
  }
  return nullptr;
}

void UIScreen::SetInteractable(bool on) {
  if (canvasGroup) canvasGroup->interactable = on;
}

bool UIScreen::IsOpen() const { return animator && animator->GetBool(kIsOpenParameter); }

void UIScreen::SetOpen(bool open) {
  if (animator) animator->SetBool(kIsOpenParameter, open);
}

}  // namespace taviq
