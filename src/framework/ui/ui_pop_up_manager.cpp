/*
 * Makes pop-ups from one template as children of the manager's object and hands each its content.
 * No list of them is kept: the active children are the record, and each panel removes itself.
 */
#include "framework/ui/ui_pop_up_manager.h"

#include <algorithm>

#include "framework/core/singleton.h"
#include "framework/ui/ui_popup_panel.h"

namespace taviq {

UIPopUpManager* UIPopUpManager::Instance() { return SceneInstance<UIPopUpManager>(); }

bool UIPopUpManager::IsShowing() {
  // Its own pop-ups, and the dialogs that services lay over it.
  return Instance() && std::ranges::any_of(Instance()->Object().Children(), [](const SceneObject* child) {
           // A destroyed child can stay in the list for a while and must not count; one still
           // playing its closing animation does.
           return child->ActiveSelf() && !child->IsBeingDestroyed();
         });
}

void UIPopUpManager::ShowPopup(Popup popup) {
  SceneObject* object = templates::Instantiate(kTemplate, &Object());
  UIPopupPanel* panel = object ? object->Get<UIPopupPanel>() : nullptr;
  if (!panel) return;
  // The panel is stretched over its new parent before `Setup` fills it and starts its opening.
  object->GetOrAdd<ui::Rect>().Stretch();
  panel->Setup(std::move(popup));
}

void UIPopUpManager::ShowInfo(std::string title, std::string message, Action closeEvent) {
  ShowPopup({.type = UIPopupType::Info,
             .title = std::move(title),
             .message = std::move(message),
             .closeEvent = std::move(closeEvent)});
}

void UIPopUpManager::ShowPrompt(std::string title, std::string message, Action yesEvent, Action noEvent) {
  ShowPopup({.type = UIPopupType::Prompt,
             .title = std::move(title),
             .message = std::move(message),
             .yesEvent = std::move(yesEvent),
             .noEvent = std::move(noEvent)});
}

}  // namespace taviq
