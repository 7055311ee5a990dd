/*
 * Connects buttons and toggles to the panels they control. SlideUI and TogglePanels do their
 * wiring once in OnStart and pair things by position, whereas ModeToggle sets both its tabs and
 * both its panels on each choice.
 */
#include "frontend/widgets/panel_switches.h"

#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/ui/image.h"
#include "framework/ui/ui_screen.h"

namespace taviq {

void SlideUI::OnStart() {
  constexpr int kSlides = 4;
  UIScreen* screen = Object().GetInParents<UIScreen>();
  for (int i = 0; i < kSlides; ++i) {
    // A gap in the templates costs only its own slide; the later ones are still built.
    if (!HasIndex(teams, i) || !teams[i]) {
      log::Warn("{} has no template {}", Object().Path(), i);
      continue;
    }
    SceneObject& slide = teams[i]->Clone(&Object());
    // The copy takes the template's name because screens tell their buttons apart by object name.
    // Hooking it to the screen is needed as the button did not exist before.
    slide.name = teams[i]->name;
    slide.SetActive(true);
    if (auto* button = slide.Get<ui::Button>(); button && screen) screen->Hook(*button);
  }
}

void ModeToggle::Choose(bool isOnline) {
  if (onlineBtn) onlineBtn->GetOrAdd<ui::Image>().texture = isOnline ? yellowImg : whiteImg;
  if (offlineBtn) offlineBtn->GetOrAdd<ui::Image>().texture = isOnline ? whiteImg : yellowImg;
  SetActive(onlineModePanel, isOnline);
  SetActive(offlineModePanel, !isOnline);
}

void TogglePanels::OnStart() {
  const SceneObject* toggles = Object().Find(toggleGroupName);
  const SceneObject* panels = Object().Find(panelParentName);
  if (!toggles || !panels) {
    log::Warn("{} lacks its toggles or its panels", Object().Path());
    return;
  }
  // The panels set the count, so surplus toggles stay unconnected. An `activeIndex` outside the
  // range starts with every panel hidden.
  for (int i = 0; i < panels->ChildCount(); ++i) {
    SceneObject* panel = panels->Child(i);
    panel->SetActive(i == activeIndex);
    if (auto* toggle = toggles->Child(i) ? toggles->Child(i)->Get<ui::Toggle>() : nullptr) {
      // The toggle's new value goes directly to SetActive, so a panel is hidden when its own
      // toggle goes off. Nothing here sets the toggles themselves, so `activeIndex` should name
      // the one that starts switched on.
      toggle->changed.Connect(panel, &SceneObject::SetActive);
    } else {
      log::Warn("{} has no toggle for {}", Object().Path(), panel->name);
    }
  }
}

}  // namespace taviq
