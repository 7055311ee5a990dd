/*
 * Checks the two texts of the form, hands them to MultiplayerUIDManager and shows the outcome in
 * the message line. The fields are looked up once in OnStart, and a click does nothing until both
 * are there. Refusals from IsValid and the manager's answer through OnCreation both end in
 * ShowMsg.
 */
#include "multiplayer/unique_id_creation_ui.h"

#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/core/global_helper.h"
#include "multiplayer/multiplayer_uid_manager.h"

namespace taviq {
namespace {

constexpr size_t kLeastLetters = 3;
constexpr Color kErrorColor = Color::Hex(0xe8394a);
constexpr Color kSuccessColor = Color::Hex(0x3ac26b);

}  // namespace

void UniqueIDCreationUI::OnStart() {
  _emailField = GlobalHelper::FindChild<ui::TextField>(Object(), "Email");
  _uIDField = GlobalHelper::FindChild<ui::TextField>(Object(), "UID");
  _errorMsgText = GlobalHelper::FindChild<ui::Text>(Object(), "ErrorTxt");
}

void UniqueIDCreationUI::OnClickCreateButton() {
  if (!_emailField || !_uIDField || !MultiplayerUIDManager::Instance) return;
  const std::string email = _emailField->GetText(), uid = _uIDField->GetText();
  // The e-mail is checked first and a failure stops there, so the message is about one field at a
  // time.
  if (!IsValid(email) || !IsValid(uid)) return;
  MultiplayerUIDManager::Instance->CreateNewUID(email, uid,
                                                [this](bool ok, const std::string& text) { OnCreation(ok, text); });
}

bool UniqueIDCreationUI::IsValid(const std::string& text) {
  // Tested before the length, which an empty text would also fail, so that it gets its own
  // message.
  if (text.empty()) {
    ShowMsg("You cannot leave any field empty...", true);
    return false;
  }
  if (text.size() < kLeastLetters) {
    ShowMsg("Minimum you should have is 3 letters...", true);
    return false;
  }
  return true;
}

void UniqueIDCreationUI::ShowMsg(const std::string& text, bool isError) {
  if (!_errorMsgText) return;
  _errorMsgText->color = isError ? kErrorColor : kSuccessColor;
  _errorMsgText->SetText(text);
}

}  // namespace taviq
