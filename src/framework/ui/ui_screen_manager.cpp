/*
 * Moves between the screens below its object and keeps the history for going back. `GoToScreen`
 * does the switching: it closes the current screen, opens the target and remembers both, unless
 * they opt out. `currentScreen` changes at once, while the closing animation may still be playing.
 * `previousScreens` holds each id at most once, oldest first, and the other navigation methods
 * work on that order.
 */
#include "framework/ui/ui_screen_manager.h"

#include <utility>

#include "engine/anim/animator.h"
#include "engine/core/ranges.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"
#include "framework/core/singleton.h"
#include "framework/ui/screen_animation.h"

namespace taviq {
namespace {

constexpr float kToastSeconds = 2;

// Outlives the manager, so a main menu loaded again later skips TapToPlay.
bool hasShownTapToPlay = false;

/// False for a screen with no closing animation left to play.
bool StartClosing(UIScreen& screen) {
  screen.SetOpen(false);
  return screen.animator && !screen.animator->IsInState(kCloseState);
}

void MoveJustAbove(SceneObject& object, const SceneObject& sibling) {
  if (object.Parent() != sibling.Parent()) return;
  const bool comesFromBelow = object.SiblingIndex() < sibling.SiblingIndex();
  // Leaving a lower place shifts the sibling down by one. From 1 with the sibling at 4, index 4 is
  // already just above it; from 6, it takes 5.
  object.SetSiblingIndex(sibling.SiblingIndex() + (comesFromBelow ? 0 : 1));
}

}  // namespace

UIScreenManager* UIScreenManager::Instance() { return SceneInstance<UIScreenManager>(); }

void UIScreenManager::OnCreate() {
  // Screens start inactive, so a search of active objects would miss them.
  for (UIScreen* screen : Object().GetAllInChildren<UIScreen>(Inactive::Include)) allScreens.emplace_back(screen);
  if (mainMenu) screenToStart = std::exchange(hasShownTapToPlay, true) ? UIScreenID::MainMenu : UIScreenID::TapToPlay;
  GoToScreen(screenToStart);
}

void UIScreenManager::OnFrame() {
  if (!input::BackPressed() || !considerDeviceBackBtn) return;
  const UIScreen* screen = GetCurrentScreen();
  // A screen that is still opening or already closing ignores the back key.
  if (!screen || !screen->canvasGroup || !screen->canvasGroup->interactable) return;

  // If the action itself changes the screen, the ids differ and no second step back follows.
  const UIScreenID escaped = currentScreen;
  // A copy, since the action may clear the screen's own.
  if (const std::function<void()> escape = screen->onEscape) escape();
  if (!screen->canGoBack) {
    previousScreens.clear();
  } else if (previousScreens.size() >= 2 && currentScreen == escaped) {
    // Reached only with two remembered screens, so the key does not trigger the main menu fallback
    // in `GoBack`.
    GoBack();
  }
}

void UIScreenManager::GoToScreen(UIScreenID screen, bool disableCurrentScreen) {
  if (screen == currentScreen) return;
  const UIScreenID leftId = currentScreen;
  // After `HideCurrentScreen` this looks up `NONE`, so a screen with that id has to exist or
  // nothing opens.
  UIScreen* left = RequireScreen(leftId);
  UIScreen* target = RequireScreen(screen);
  if (!left || !target) return;

  left->SetInteractable(false);
  target->SetInteractable(false);
  if (!StartClosing(*left)) {
    if (disableCurrentScreen && leftId != UIScreenID::NONE) {
      left->SetObjectActive(false);
    } else {
      // The old screen stays visible here, so the new one has to lie over it.
      MoveJustAbove(target->Object(), left->Object());
    }
  }

  // Activation comes first: on a first opening it runs `OnCreate`, which provides the animator
  // that `SetOpen` needs.
  target->SetObjectActive(true);
  target->SetOpen(true);
  // Without an animator, the screen's `OnFrame` would never enable input.
  if (!target->animator || target->animator->IsInState(kOpenState)) target->SetInteractable(true);

  // The left screen goes in first, so going from A to B to C gives A, B, C.
  if (left->addToPrevStack) Remember(leftId);
  if (target->addToPrevStack) Remember(screen);
  currentScreen = screen;
}

void UIScreenManager::GoBack() {
  const UIScreenID left = currentScreen;
  if (previousScreens.size() < 2) {
    GoToScreen(UIScreenID::MainMenu);
  } else {
    // With A, B, C remembered, leaving C opens B. A screen that was never remembered counts as
    // past the end, so leaving it opens the last entry.
    const int place = Includes(previousScreens, left) ? IndexOf(previousScreens, left) : Count(previousScreens);
    if (place > 0) GoToScreen(previousScreens[place - 1]);
    if (left == UIScreenID::MainMenu) return;
  }
  // Comes after `GoToScreen`, which may have just remembered the screen being left.
  std::erase(previousScreens, left);
}

void UIScreenManager::HideCurrentScreen() {
  UIScreen* screen = RequireScreen(currentScreen);
  if (!screen) return;
  if (!StartClosing(*screen)) screen->SetObjectActive(false);
  screen->SetInteractable(false);
  // Remembered even if it opts out of the history, so that `GoBack` can find it.
  Remember(currentScreen);
  currentScreen = UIScreenID::NONE;
}

void UIScreenManager::EnableOrDisableInput(UIScreenID screen, bool value) {
  const UIScreen* found = GetScreen(screen);
  if (found && found->canvasGroup) found->canvasGroup->blocksPointer = value;
}

void UIScreenManager::ShowToastMessage(std::string_view message) {
  SceneObject* toast = toastPanel.empty() ? nullptr : templates::Instantiate(toastPanel, &Object());
  if (!toast) return;
  ui::SetText(toast->GetInChildren<ui::Text>(), message);
  toast->Destroy(kToastSeconds);
}

UIScreen* UIScreenManager::GetScreen(UIScreenID screen) const {
  for (UIScreen* candidate : allScreens) {
    if (candidate && candidate->screenID == screen) return candidate;
  }
  return nullptr;
}

UIScreen* UIScreenManager::RequireScreen(UIScreenID screen) const {
  UIScreen* found = GetScreen(screen);
  if (!found) {
    log::Error("[UI Framework] - Could not find the screen : {} : please make sure the screen exists",
               EnumName(screen));
  }
  return found;
}

bool UIScreenManager::IsPrevScreenThis(UIScreenID screen) const {
  // The last entry is usually the current screen, so the one before it is compared.
  return previousScreens.size() >= 2 && previousScreens.end()[-2] == screen;
}

void UIScreenManager::SwapScreens() {
  if (previousScreens.size() < 2) {
    log::Warn("[UI Framework] - There are not two screens to swap");
    return;
  }
  // A, B, C becomes A, C, B: going back from C then opens A. The screen on show does not change.
  std::swap(previousScreens.end()[-1], previousScreens.end()[-2]);
}

void UIScreenManager::Remember(UIScreenID screen) {
  // A second visit keeps the old place, so moving back and forth does not lengthen the history.
  if (!Includes(previousScreens, screen)) previousScreens.push_back(screen);
}

void OpenScreen(UIScreenID screen, bool disableCurrentScreen) {
  if (UIScreenManager* screens = UIScreenManager::Instance()) screens->GoToScreen(screen, disableCurrentScreen);
}

}  // namespace taviq
