/*
 * Edits a line of text from the keyboard, one field at a time, with `editing` naming the field
 * that has the input. Each frame that field applies the typed characters to a copy and hands it to
 * `SetText`, which updates the label and emits `changed` if the text differs.
 */
#include "engine/ui/text_field.h"

#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "engine/ui/utf8.h"

namespace taviq::ui {
namespace {

Ref<TextField> editing;

std::vector<Character> CharactersOf(std::string_view text) {
  std::vector<Character> characters;
  while (!text.empty()) characters.push_back(TakeCharacter(text));
  return characters;
}

}  // namespace

bool IsTyping() { return editing != nullptr; }

void TextField::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  ShowText();
  changed.Emit(text);
}

bool TextField::IsEditing() const { return editing == this; }

void TextField::BeginEditing() {
  // The other field ends first, while `editing` still names it; otherwise its `EndEditing` would
  // return without a signal.
  if (editing && !IsEditing()) editing->EndEditing();
  editing = this;
  ShowText();
}

void TextField::EndEditing() {
  if (!IsEditing()) return;
  // Cleared before the signal, so a listener finds the editing over and can begin another field.
  editing = nullptr;
  ShowText();
  editEnded.Emit(text);
}

void TextField::OnClick() {
  if (IsUsable()) BeginEditing();
}

void TextField::OnFrame() {
  if (!IsEditing()) return;
  std::string edited = text;
  const bool isErasing = input::KeyPressed(input::Key::Backspace);
  // The first key replaces a suggestion as a whole, and Backspace clears it.
  if (isSuggestion && (isErasing || !input::TypedText().empty())) {
    isSuggestion = false;
    edited.clear();
  } else if (isErasing && !text.empty()) {
    // Removes all bytes of the last character, two for an "é" in UTF-8.
    edited.resize(text.size() - CharactersOf(text).back().bytes.size());
  }
  for (const Character& typed : CharactersOf(input::TypedText())) {
    // The limit counts characters, not bytes.
    const bool isFull = characterLimit > 0 && std::ssize(CharactersOf(edited)) >= characterLimit;
    if (!isFull && Allows(typed.code)) edited += typed.bytes;
  }
  SetText(edited);

  // Comes after the text is stored, so letters typed in the same frame as Enter reach `editEnded`.
  const bool pressedElsewhere = input::Primary().pressed && !GetRect().ContainsScreenPoint(input::Primary().position);
  if (pressedElsewhere || input::EnterPressed() || input::BackPressed()) EndEditing();
}

void TextField::OnDisable() {
  Control::OnDisable();
  EndEditing();
}

bool TextField::Allows(char32_t character) const {
  if (character < ' ' || (accepts && !accepts(character))) return false;
  if (content == Content::Any) return true;
  // Also keeps the argument of `isdigit` and `isalnum` within the range they are defined for.
  if (character > '~') return false;
  if (content == Content::Digits) return std::isdigit(character);
  return std::isalnum(character) || std::string_view("@._-+").find(character) != std::string_view::npos;
}

void TextField::ShowText() {
  if (placeholder) placeholder->SetEnabled(text.empty() && !IsEditing());
  if (!label) return;
  // Typed tags must appear as they are and not act as markup.
  label->markup = false;
  label->showsCaret = IsEditing();
  label->SetText(text);
}

}  // namespace taviq::ui
