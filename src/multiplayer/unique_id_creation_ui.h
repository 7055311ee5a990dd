#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Text;
class TextField;
}  // namespace ui

/// For development: the form that adds an e-mail and a user id to the table of `MultiplayerUIDManager`, with the
/// fields "Email" and "UID" and the message "ErrorTxt" among its descendants.
class UniqueIDCreationUI : public Component {
 public:
  void OnClickCreateButton();
  /// A field needs three letters or more; else the message says why.
  bool IsValid(const std::string& text);
  void ShowMsg(const std::string& text, bool isError);
  void OnCreation(bool ok, const std::string& text) { ShowMsg(text, !ok); }

 private:
  void OnStart() override;

  Ref<ui::TextField> _emailField;
  Ref<ui::TextField> _uIDField;
  Ref<ui::Text> _errorMsgText;
};

}  // namespace taviq
