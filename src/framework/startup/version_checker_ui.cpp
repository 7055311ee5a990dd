/*
 * Leads the player through at most two pop-ups, using what BundleVersionInfo holds when each one
 * opens. OnStart tries the update pop-up and falls back to CheckComingSoon; closing a pop-up
 * through Back leads there as well. While shown is set, OnFrame keeps the back key from the other
 * screens, and when nothing is left to show the component disables itself.
 */
#include "framework/startup/version_checker_ui.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/startup/bundle_version_info.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {
namespace {

constexpr const char* kHolder = "VersionChecker";

void LetScreensTakeBackKey(bool let) {
  if (UIScreenManager* screens = UIScreenManager::Instance()) screens->considerDeviceBackBtn = let;
}

}  // namespace

void VersionCheckerUI::OnStart() {
  const BundleVersionInfo& info = *BundleVersionInfo::Instance();
  if (info.canShowUpdatePopup && Show("UpdatePopup", info.versionInfotexture, info.versionUpdateMessage)) {
    // Set only once the pop-up is really up, so that a missing one cannot block Back.
    isForced = info.updateType == UpdateType::FORCEUPDATE;
    SetActive(shown->Find("Skip"), !isForced);
  } else {
    CheckComingSoon();
  }
}

void VersionCheckerUI::OnFrame() {
  if (!shown) return;
  // Repeated each frame while a pop-up is up; Hide gives the key back.
  LetScreensTakeBackKey(false);
  if (input::BackPressed()) Back();
}

void VersionCheckerUI::CheckComingSoon() {
  const BundleVersionInfo& info = *BundleVersionInfo::Instance();
  if (info.ComingSoonPopupRequired() && Show("ComingSoonPopup", info.comingSoonInfotexture, info.comingSoonMessage)) {
    // Saved as soon as the notice opens. When Back comes through here again, the notice is no
    // longer required and the component switches off.
    info.MarkComingSoonShown();
  } else {
    SetEnabled(false);
  }
}

bool VersionCheckerUI::Show(std::string_view popupName, const TexturePtr& picture, std::string_view message) {
  SceneObject* holder = Object().Find(kHolder);
  shown = GlobalHelper::FindChildObject(holder, popupName);
  if (!shown) {
    log::Warn("{} has no {}", Object().Path(), popupName);
    return false;
  }
  for (ui::Button* button : shown->GetAllInChildren<ui::Button>(Inactive::Include)) {
    button->clicked.Connect(this, [this, button] { OnClick(button->Object().name); });
  }
  auto* image = GlobalHelper::FindChild<ui::Image>(shown, "BG");
  auto* label = GlobalHelper::FindChild<ui::Text>(shown, "Message_Txt");
  if (image && picture) image->texture = picture;
  ui::SetText(label, message);
  // The message stands in for the picture: it is visible only when there is no picture or no place
  // to put it.
  SetActive(label, !image || !picture);
  holder->SetActive(true);
  shown->SetActive(true);
  return true;
}

void VersionCheckerUI::Hide() {
  SetActive(shown, false);
  SetActive(Object().Find(kHolder), false);
  shown = nullptr;
  LetScreensTakeBackKey(true);
}

void VersionCheckerUI::OnClick(std::string_view buttonName) {
  if (buttonName == "ForceUpdate") {
    application::OpenUrl(BundleVersionInfo::Instance()->storeLink);
  } else if (buttonName == "Skip" || buttonName == "Close" || buttonName == "ComingSoonOk") {
    Back();
  }
}

void VersionCheckerUI::Back() {
  // A forced update stays up: neither the back key nor a button can close it.
  if (isForced) return;
  Hide();
  CheckComingSoon();
}

}  // namespace taviq
