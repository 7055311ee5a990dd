/*
 * Hides or opens small notices by timers and saved flags. Blinker works on time alone, while
 * FirstTimeImage and OptionalTutorial remember through SaveManager that they have had their turn.
 */
#include "frontend/widgets/notices.h"

#include "data/save_manager.h"
#include "engine/core/text.h"
#include "framework/ui/ui_pop_up_manager.h"

namespace taviq {

void Blinker::OnStart() {
  Invoke(&Blinker::Disable, timeToDisable);
  if (isBlinkRequired) InvokeRepeating(&Blinker::BlinkAnimation, 0, blinkRate);
}

void Blinker::Disable() {
  // The repeating blink has to be cancelled too, or its next toggle would make the object visible
  // again.
  CancelAllInvokes();
  SetObjectActive(false);
}

void FirstTimeImage::OnCreate() {
  constexpr const char* kSeenKey = "ZorlContestFirstTimeImage";
  if (SaveManager::GetBool(kSeenKey)) return SetObjectActive(false);
  auto* button = Object().GetInChildren<ui::Button>();
  // The picture counts as seen when its button is pressed, not when it appears, so without a
  // button it stays up and nothing is saved.
  if (!button) return;
  button->clicked.Connect(this, [this] {
    SaveManager::SetBool(kSeenKey, true);
    SetObjectActive(false);
  });
}

void OptionalTutorial::OnCreate() {
  if (helpButton) helpButton->clicked.Connect(this, &OptionalTutorial::ShowHelp);
  // The key is made from the object's name, so tutorials on objects of the same name share one
  // first showing. It is saved already at creation, and the answer is kept in a member for
  // OnStart.
  const std::string shownKey = Object().name + "OptionalTutorial";
  showPopHelpOnBegin = !SaveManager::GetBool(shownKey);
  SaveManager::SetBool(shownKey, true);
}

void OptionalTutorial::OnStart() {
  if (showPopHelpOnBegin) ShowHelp();
}

void OptionalTutorial::ShowHelp() {
  // Every full stop is replaced, so "Bat. Run." becomes two lines with the second starting with a
  // space, and a number such as 3.5 would be split as well.
  if (UIPopUpManager* popUps = UIPopUpManager::Instance()) popUps->ShowInfo("Overview", Replace(message, ".", "\n"));
}

}  // namespace taviq
