#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "engine/scene/component.h"

namespace taviq {

class ChatMessenger;
namespace ui {
class ScrollView;
class TextField;
class Toggle;
}  // namespace ui

/// The chat of an online match: a button with the opponent's picture, a window of both players' lines with a text
/// field and emoji, and a preview of the opponent's newest line while the window is closed. The lines themselves
/// belong to the match's chat store.
class ChatMessengerUI : public Component {
 public:
  static constexpr const char* emojiPrefix = ":%";
  static constexpr const char* tipKey = "Lv@wG8k";
  static constexpr float kPreviewSeconds = 3;
  static constexpr float kTipSeconds = 1.5f;
  static constexpr float kScrollDelaySeconds = 0.2f;

  static bool ValidateMessage(const std::string& text) { return !text.empty(); }
  /// The emoji of a line, or -1 for one that shows as text.
  int EmojiOf(const std::string& text) const;

  std::vector<TexturePtr> emojiList;
  TexturePtr defaultProfilePic;
  Ref<SceneObject> myLineTemplate, opponentLineTemplate;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void OnChatEnabled(bool on);
  void OpenWindow(bool open);
  void Send(const std::string& text);
  void SendTyped();
  void ShowNewLine();
  void AddRow(const std::string& text, bool isOwn);
  void LoadOpponentPicture();
  void ShowPreview(const std::string& text);
  void HidePreview();
  void HideTip();
  void ScrollToNewest();

  Ref<ChatMessenger> messenger;
  Ref<ui::Toggle> chatBtn;
  Ref<SceneObject> window, messagesHolder, preview, notification, tip;
  Ref<ui::TextField> messageInput;
  Ref<ui::ScrollView> chatWindow;
  std::vector<int> existing_messages, opponent_existing_messages;
  int lastMessageShownIndex = -1;
  bool isPicLoaded = false;
  bool tutorialTipDisplayed = false;
};

}  // namespace taviq
