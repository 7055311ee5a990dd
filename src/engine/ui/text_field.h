#pragma once

#include <functional>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace taviq::ui {

/// One line of typed text. A tap starts the typing; Enter, the back key or a press elsewhere ends it.
class TextField : public Control {
 public:
  enum class Content { Any, Digits, Email };

  Ref<Text> label;
  Ref<Graphic> placeholder;  ///< Shown while it is empty.
  Content content = Content::Any;
  int characterLimit = 0;  ///< 0 for none.
  /// The text is only offered, as a name would be: the first key typed replaces it, and a backspace clears it.
  bool isSuggestion = false;
  std::function<bool(char32_t)> accepts;  ///< If set, is asked about each typed character.
  Signal<const std::string&> changed;     ///< By the player or by code.
  Signal<const std::string&> editEnded;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view value);
  bool IsEditing() const;
  void BeginEditing();
  void EndEditing();

  void OnClick() override;
  void OnFrame() override;
  void OnDisable() override;

 private:
  bool Allows(char32_t character) const;
  void ShowText();

  std::string text;
};

}  // namespace taviq::ui
