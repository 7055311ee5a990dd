/*
 * Builds three small overlays, a pop-up, a toast and a button's cool-down cover, and registers
 * each builder under a template key. The builders are handed over as functions, so a tree is made
 * when a template is asked for, not at registration.
 */
#include "content/screens/launch/overlays.h"

#include "content/theme/theme.h"
#include "engine/anim/animator.h"
#include "framework/ui/cool_down_button.h"
#include "framework/ui/screen_animation.h"
#include "framework/ui/ui_popup_panel.h"

namespace taviq::content {
namespace {

// Carries every part a pop-up may need, including all three buttons, each bound to a
// `UIPopupPanel` member. It starts transparent through its group's alpha instead of being hidden.
Node PopUpLayout() {
  return Dialog("POP_UP",
                {
                    Title("PopUpTitle").Tint(palette::kGold).Bind(&UIPopupPanel::title),
                    Picture("PopUpIcon", "", 96, 96).Bind(&UIPopupPanel::icon),
                    Body("Message").Bind(&UIPopupPanel::message),
                    Caption("TimeLeft").Bind(&UIPopupPanel::timeLeft),
                    Row({SecondaryButton("No", "NO").Bind(&UIPopupPanel::noButton),
                         PrimaryButton("Yes", "YES").Bind(&UIPopupPanel::yesButton),
                         PrimaryButton("Close", "OK").Bind(&UIPopupPanel::closeButton)}),
                })
      .With<UIPopupPanel>()
      .With<ui::InputGroup>([](ui::InputGroup& group) { group.alpha = 0; })
      .With<Animator>([](Animator& animator) {
        animator.SetGraph(OpenCloseGraph());
        animator.realTime = true;
      });
}

Node ToastLayout() { return Group("Toast", {Bubble("Bubble", {Label("Text")}).At(Anchor::Bottom, 0, 120)}); }

Node CoolDownLayout() {
  return Box("CoolDownFiller", palette::kNavy.WithAlpha(0.7f), {Heading("Timer").At(Anchor::Right, 14)});
}

}  // namespace

void RegisterOverlayTemplates() {
  // Registration has to come before the first request for any of these keys.
  RegisterTemplate(UIPopUpManager::kTemplate, PopUpLayout);
  RegisterTemplate(kToastTemplate, ToastLayout);
  RegisterTemplate(CoolDownButton::kFillerTemplate, CoolDownLayout);
}

}  // namespace taviq::content
