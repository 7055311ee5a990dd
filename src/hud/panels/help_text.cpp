/*
 * Shows help over the match by switching named child objects on and off. The text line and the tap
 * prompt exclude each other, and a full-screen batting picture can cover both. SetBattingHelp
 * opens and closes that picture, keeping the time scale, the picture and the match controls in
 * step. OnFrame places the prompt anew and closes the picture at the next touch.
 */
#include "hud/panels/help_text.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "framework/core/singleton.h"
#include "framework/ui/children.h"
#include "hud/hud.h"

namespace taviq {

HelpText* HelpText::Instance() { return SceneInstance<HelpText>(Inactive::Include); }

void HelpText::ShowText(const std::string& text, bool enableTapToContinue) {
  ShowChild(this, "TapToContinue", !text.empty() && enableTapToContinue);
  EnableHelp(!text.empty() && !enableTapToContinue);
  // With the prompt in use the text is not written, so the hidden line keeps its old words.
  if (!enableTapToContinue) WriteText(this, "HelpBG", text);
}

void HelpText::EnableHelp(bool val) { ShowChild(this, "HelpBG", val); }
void HelpText::EnableWaitingText(bool isVisible) { ShowChild(this, "waitingText", isVisible); }

void HelpText::ShowBattingHelp(BattingControlsType controlType) {
  if (controlType == BattingControlsType::None) return;
  // Each type other than Swipe gets the analog picture.
  const TexturePtr& picture = controlType == BattingControlsType::Swipe ? swipeHelpImg : analogHelpImg;
  if (auto* image = ChildWith<ui::Image>(this, "HelpImg"); image && picture) image->texture = picture;
  SetBattingHelp(controlType);
}

void HelpText::SetCloseUp(bool isOn) {
  isCloseUp = isOn;
  PlacePrompt();
}

void HelpText::PlacePrompt() {
  // Whatever has stopped the game wants something other than a tap.
  const bool isPrompting = time::Scale() > 0;
  // At most one of the two prompts shows, and neither while the time scale is 0, as it is under
  // the batting picture.
  ShowChild(this, "Prompt", isPrompting && !isCloseUp);
  ShowChild(this, "PromptAside", isPrompting && isCloseUp);
}

void HelpText::OnFrame() {
  PlacePrompt();
  // The check that the picture is open matters: without it a touch would set the time scale back
  // to 1 during some other pause.
  if (input::Primary().pressed && IsChildShown(this, "BattingHelpBG")) SetBattingHelp(BattingControlsType::None);
}

void HelpText::SetBattingHelp(BattingControlsType shown) {
  const bool isOpen = shown != BattingControlsType::None;
  time::SetScale(isOpen ? 0 : 1);
  ShowChild(this, "BattingHelpBG", isOpen);
  ShowChild(this, "SwipeTextSetup", shown == BattingControlsType::Swipe);
  ShowChild(this, "AnalogTextSetup", shown == BattingControlsType::Tap);
  if (HUD* hud = HUD::Instance()) {
    hud->ShowControl(HUD::ControlType::BattingControls, !isOpen);
    hud->ShowControl(HUD::ControlType::BowlingControls, !isOpen);
  }
}

}  // namespace taviq
