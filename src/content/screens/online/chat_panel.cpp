/*
 * Lays out the chat of an online match: a round button at the right edge, the window with
 * messages, emoji and a text box, and a bubble for a message that arrives. ChatPanelLayout puts
 * them in one group under ChatMessengerUI and gives it the two line templates, the emoji textures
 * and the default portrait. The window, the bubble, the tip and the notification badge start
 * hidden.
 */
#include <array>

#include "content/screens/menu/menu_widgets.h"
#include "content/screens/online/online_screens.h"
#include "content/theme/style.h"
#include "content/theme/theme.h"
#include "multiplayer/chat_messenger_ui.h"

namespace taviq::content {
namespace {

using namespace palette;

/// Pictures in colour, which need no tint, each sent by its place in this list.
constexpr std::array<const char*, 8> kEmoji{"heart", "fire", "trophy", "star_on", "crown", "medal", "ball", "bat"};
constexpr float kButtonSize = 76;
constexpr float kWindowWidth = 470;

Node Line(std::string name, bool isOwn) {
  // A line carries both a picture and a text; the picture starts hidden, so a fresh line is a text
  // message.
  Node words = Row("words", {Picture("emoji", "", 44, 44).Hidden(), Label("msg").Wrapped()}).Gap(8);
  Node bubble = style::Shaped(words.Padding(14, 8).HugWidth(), {.radius = 14}, isOwn ? kBlue : kRaised);
  // The spacer takes up the free width, which pushes the player's own bubble to the right and the
  // opponent's to the left.
  Nodes row = isOwn ? Nodes{Spacer(), bubble} : Nodes{bubble, Spacer()};
  return Row(std::move(name), std::move(row)).FillWidth().HugHeight(52);
}

Node ChatButton() {
  Node tip =
      Bubble("TutorialTip", {Label({}, "CHAT WITH YOUR OPPONENT")}).At(Anchor::Right, kButtonSize + 12, 0).Hidden();
  return Disc("chatBtn", kButtonSize, kNavy,
              {Photo("pic", AvatarPicture(-1)).Size(kButtonSize - 10),
               Badge("Notification", "!").At(Anchor::TopRight, -4, -4).Hidden(), tip})
      .AsToggle();
}

Node ChatWindow() {
  Nodes emoji;
  // The button's name is its place in kEmoji, and emojiList is filled in the same order, so button
  // "3" and emojiList[3] are both star_on.
  for (size_t i = 0; i < kEmoji.size(); ++i) emoji.push_back(IconButton(std::to_string(i), kEmoji[i], 48));
  return Panel(
             "BG",
             {Section("CHAT"), List("ChatWindow", "MessagesHolder").Height(250), Row("Emoji", std::move(emoji)).Gap(4),
              Row({TextBox("messageInput", "Say something").FillWidth(), IconButton("SendBtn", "next")}).Gap(8)})
      .Width(kWindowWidth)
      .Padding(16, 12)
      .Gap(10)
      .Blocking()
      .At(Anchor::Right, kMargin + kButtonSize + 16, -40)
      .Hidden();
}

}  // namespace

Node ChatPanelLayout() {
  // Set in by the button's margin and width plus 16, so it stands clear of the button.
  Node preview = Bubble("OnlinePopup", {Picture("emoji", "", 56, 56).Hidden(), Label("Text")})
                     .At(Anchor::Right, kMargin + kButtonSize + 16, 120)
                     .Hidden();
  return Group("ChatPanel", {ChatButton().At(Anchor::Right, kMargin, 120), preview, ChatWindow(),
                             Templates({Line("MyLine", true).Bind(&ChatMessengerUI::myLineTemplate),
                                        Line("OpponentLine", false).Bind(&ChatMessengerUI::opponentLineTemplate)})})
      .With<ChatMessengerUI>([](ChatMessengerUI& chat) {
        for (const char* icon : kEmoji) chat.emojiList.push_back(Texture::Load(std::string("art/icons/") + icon));
        chat.defaultProfilePic = Texture::Load(AvatarPicture(-1));
      });
}

}  // namespace taviq::content
