#include "framework/ui/ui_pop_up_manager.h"

#include "framework/core/singleton.h"
#include "framework/ui/ui_popup_panel.h"

namespace taviq {

UIPopUpManager* UIPopUpManager::Instance() { return SceneInstance<UIPopUpManager>(); }

bool UIPopUpManager::IsShowing() { return Instance() && Instance()->Object().GetInChildren<UIPopupPanel>(); }

void UIPopUpManager::ShowPopup(Popup popup) {
  SceneObject* object = templates::Instantiate(kTemplate, &Object());
  UIPopupPanel* panel = object ? object->Get<UIPopupPanel>() : nullptr;
  if (!panel) return;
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
