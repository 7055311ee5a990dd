/*
 * Shows the match's chat by polling its store every frame and adding at most one unseen line as a
 * row. Ids already shown are kept in two lists, one per side, because the same id can occur on
 * both. Typed text and emoji go to the network manager, and own lines get their rows from the
 * store like the opponent's. The toggle button governs the window: its change signal opens and
 * closes it.
 */
#include "multiplayer/chat_messenger_ui.h"

#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/storage/prefs.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "framework/core/global_helper.h"
#include "framework/game_mode.h"
#include "framework/resource_items.h"
#include "multiplayer/bot_client.h"
#include "multiplayer/chat_messenger.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

NetworkEventManager* Network() {
  return NetworkEventManager::IsInstatiated() ? NetworkEventManager::Instance() : nullptr;
}

// A null or inactive object, or one without a Rect, contains no point.
bool Contains(const SceneObject* object, Vec2 point) {
  const auto* rect = object ? object->Get<ui::Rect>() : nullptr;
  return rect && object->IsActive() && rect->ScreenBounds().Contains(point);
}

}  // namespace

void ChatMessengerUI::OnCreate() {
  SceneObject& root = Object();
  chatBtn = GlobalHelper::FindChild<ui::Toggle>(root, "chatBtn");
  window = GlobalHelper::FindChildObject(root, "BG");
  messagesHolder = GlobalHelper::FindChildObject(root, "MessagesHolder");
  preview = GlobalHelper::FindChildObject(root, "OnlinePopup");
  chatWindow = GlobalHelper::FindChild<ui::ScrollView>(root, "ChatWindow");
  messageInput = GlobalHelper::FindChild<ui::TextField>(root, "messageInput");
  if (chatBtn) {
    notification = GlobalHelper::FindChildObject(chatBtn->Object(), "Notification");
    tip = GlobalHelper::FindChildObject(chatBtn->Object(), "TutorialTip");
    chatBtn->changed.Connect(this, [this](bool on) { OpenWindow(on); });
  }
  if (auto* send = GlobalHelper::FindChild<ui::Button>(root, "SendBtn"))
    send->clicked.Connect(this, [this] { SendTyped(); });
  if (messageInput)
    messageInput->editEnded.Connect(this, [this](const std::string&) {
      // Editing can end in other ways than with Enter, and those must not send a half-written
      // text.
      if (input::EnterPressed()) SendTyped();
    });
  if (SceneObject* emoji = GlobalHelper::FindChildObject(root, "Emoji")) {
    for (ui::Button* button : emoji->GetAllInChildren<ui::Button>(Inactive::Include)) {
      // The button's object is named after its emoji's index, so the button "4" sends ":%4". The
      // name is captured by value because the handler outlives the loop.
      button->clicked.Connect(this, [this, name = button->Object().name] {
        const std::optional<int> index = ParseInt(name);
        if (index && *index >= 0 && *index < std::ssize(emojiList) && Network()) Send(emojiPrefix + name);
      });
    }
  }
  OnChatEnabled(false);
  tutorialTipDisplayed = prefs::GetInt(tipKey) == 1;
}

// With ten emoji ":%4" gives 4, while ":%12" and ":%x" give -1 and show as plain text. Callers
// index emojiList with the result, so the range test matters for lines that come from the
// opponent.
int ChatMessengerUI::EmojiOf(const std::string& text) const {
  if (!text.starts_with(emojiPrefix)) return -1;
  const std::optional<int> index = ParseInt(text.substr(std::string_view(emojiPrefix).size()));
  return index && *index >= 0 && *index < std::ssize(emojiList) ? *index : -1;
}

void ChatMessengerUI::OnChatEnabled(bool on) {
  // Message ids start again at 0 when a chat opens. If the shown ids were kept, the first lines of
  // the next chat would count as shown already.
  lastMessageShownIndex = -1;
  existing_messages.clear();
  opponent_existing_messages.clear();
  SetActive(preview, false);
  isPicLoaded = false;
  if (!on) {
    if (messagesHolder) messagesHolder->DestroyChildren();
    // Set silently, so the change signal does not run; the window is therefore hidden by its own
    // call.
    if (chatBtn) chatBtn->SetOnSilently(false);
    SetActive(window, false);
    if (chatBtn) chatBtn->SetObjectActive(false);
  }
}

void ChatMessengerUI::OpenWindow(bool open) {
  SetActive(window, open);
  if (open) SetActive(notification, false);
}

void ChatMessengerUI::SendTyped() {
  if (!messageInput) return;
  const std::string text = messageInput->GetText();
  if (!ValidateMessage(text)) return;
  Send(text);
  // The field keeps its text when validation refuses it; only a line handed to Send empties it.
  messageInput->SetText("");
}

void ChatMessengerUI::Send(const std::string& text) {
  if (NetworkEventManager* network = Network()) network->SendPrivateMessage(text);
}

void ChatMessengerUI::OnFrame() {
  if (!chatBtn) return;
  if (!IsMode(GameMode::MultiPlayer)) return chatBtn->SetObjectActive(false);
  NetworkEventManager* network = Network();
  // The chat store is looked up until it is found, and the button stays hidden for that frame too.
  if (!messenger) {
    messenger = network ? network->GetMessenger() : nullptr;
    return chatBtn->SetObjectActive(false);
  }
  const bool isOpen = messenger->IsChatEnabled();
  chatBtn->SetObjectActive(isOpen);
  if (!isOpen) {
    // Clears up once after the chat has closed. The three tests find traces of the last chat, so
    // the rows are not destroyed again on each closed frame.
    if (!existing_messages.empty() || !opponent_existing_messages.empty() || isPicLoaded) OnChatEnabled(false);
    return;
  }
  if (!isPicLoaded) LoadOpponentPicture();
  // A touch that lifts outside the window and its button closes the window.
  const input::Pointer& pointer = input::Primary();
  // The button is excluded because a touch on it already switches the toggle. Switching the toggle
  // off here closes the window through OpenWindow.
  if (window && window->IsActive() && pointer.released && !Contains(window, pointer.position) &&
      !Contains(&chatBtn->Object(), pointer.position))
    chatBtn->SetOn(false);
  ShowNewLine();
}

void ChatMessengerUI::LoadOpponentPicture() {
  if (!MatchMaker::IsInstatiated()) return;
  const MatchMaker& maker = *MatchMaker::Instance();
  auto* picture = GlobalHelper::FindChild<ui::Image>(chatBtn->Object(), "pic");
  TexturePtr shown = defaultProfilePic;
  if (maker.IsBot()) {
    const ResourceItems* items = ResourceItems::Instance();
    // It is -1 until a computer opponent has been made, and there may be fewer pictures than
    // names; in both cases the default picture stays.
    const int index = BotClient::NameIndex;
    if (items && index >= 0 && index < std::ssize(items->botImages))
      shown = items->botImages[static_cast<size_t>(index)];
  } else if (maker.opponentdetails) {
    if (TexturePtr decoded = MatchMaker::CreateDisplayPic({0.5f, 0.5f}, maker.opponentdetails->profilePicData))
      shown = decoded;
  }
  if (picture) picture->texture = shown;
  // Set even when the default picture is used, so decoding is not tried again on every frame of
  // this chat.
  isPicLoaded = true;
  if (tutorialTipDisplayed) return;
  // This flag stops a second tip in this session, while the stored value is written by HideTip. A
  // game left within those 1.5 seconds shows the tip again next time.
  tutorialTipDisplayed = true;
  SetActive(tip, true);
  Invoke(&ChatMessengerUI::HideTip, kTipSeconds);
}

void ChatMessengerUI::HideTip() {
  SetActive(tip, false);
  prefs::SetInt(tipKey, 1);
}

void ChatMessengerUI::ShowNewLine() {
  const int myId = Network() ? Network()->GetMyChatId() : -1;
  for (const ChatMessenger::PrivateMessage& line : messenger->GetMessages()) {
    const bool isOwn = line.user == myId;
    std::vector<int>& shown = isOwn ? existing_messages : opponent_existing_messages;
    if (Includes(shown, line.id)) continue;
    // Marked before the row is made, so a line whose row cannot be built is passed over and does
    // not hold up those after it.
    shown.push_back(line.id);
    AddRow(line.message, isOwn);
    const bool isClosed = !window || !window->ActiveSelf();
    if (!isOwn && isClosed && line.id > lastMessageShownIndex) {
      lastMessageShownIndex = line.id;
      ShowPreview(line.message);
      SetActive(notification, true);
      // Without this the earlier timer would cut the new preview short: a line that comes 2
      // seconds after another would vanish after 1 second.
      CancelInvoke(&ChatMessengerUI::HidePreview);
      Invoke(&ChatMessengerUI::HidePreview, kPreviewSeconds);
    }
    return;  // one row a frame
  }
}

void ChatMessengerUI::ShowPreview(const std::string& text) {
  if (!preview) return;
  SetActive(preview, true);
  // A sticker shows as itself, as it does in the window.
  const int emoji = EmojiOf(text);
  SceneObject* picture = GlobalHelper::FindChildObject(*preview, "emoji");
  SetActive(picture, emoji >= 0);
  if (auto* image = picture ? picture->Get<ui::Image>() : nullptr; image && emoji >= 0)
    image->texture = emojiList[static_cast<size_t>(emoji)];
  if (auto* words = GlobalHelper::FindChild<ui::Text>(*preview, "Text")) {
    words->SetText(emoji >= 0 ? "" : text);
    // Words and sticker share the popup, so showing one has to hide the other left from an earlier
    // line.
    words->Object().SetActive(emoji < 0);
  }
}

void ChatMessengerUI::HidePreview() { SetActive(preview, false); }

void ChatMessengerUI::AddRow(const std::string& text, bool isOwn) {
  const SceneObject* source = isOwn ? myLineTemplate.Get() : opponentLineTemplate.Get();
  if (!source || !messagesHolder) return;
  SceneObject& row = source->Clone(messagesHolder);
  row.SetActive(true);
  row.SetLocalScale(Vec3(1));
  const int emoji = EmojiOf(text);
  SceneObject* picture = GlobalHelper::FindChildObject(row, "emoji");
  SetActive(picture, emoji >= 0);
  if (auto* image = picture ? picture->Get<ui::Image>() : nullptr; image && emoji >= 0)
    image->texture = emojiList[static_cast<size_t>(emoji)];
  auto* message = GlobalHelper::FindChild<ui::Text>(row, "msg");
  const std::string shown = emoji >= 0 ? "" : text;
  if (message) {
    message->SetText(shown);
    message->Object().SetActive(!shown.empty());
  }
  // Delayed because the row has only just been cloned; the scroll runs once the list has had time
  // to take it in.
  Invoke(&ChatMessengerUI::ScrollToNewest, kScrollDelaySeconds);
}

void ChatMessengerUI::ScrollToNewest() {
  if (chatWindow) chatWindow->SetNormalizedPosition({0, 0});
}

}  // namespace taviq
