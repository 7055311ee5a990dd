/*
 * Exercises the chat panel from both ends of a match connection. The fixture registers a scene
 * holding just the panel, starts a match over a loopback link and keeps pointers to both. Incoming
 * lines are queued on the link as protocol frames, and outgoing ones are read back from the frames
 * it has sent. A line appears in the panel only after some frames have run, which is why the tests
 * wait after each action.
 */
#include <gtest/gtest.h>

#include "content/scenes/common_objects.h"
#include "content/screens/online/online_screens.h"
#include "drive/driver.h"
#include "engine/core/text.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "framework/game_manager.h"
#include "multiplayer/chat_messenger.h"
#include "multiplayer/chat_messenger_ui.h"
#include "multiplayer/loopback_client.h"
#include "multiplayer/network_event_manager.h"

namespace taviq {
namespace {

/// The chat panel over a bare scene, in a match against a person behind a `LoopbackClient`.
class ChatPanelTest : public testing::Test {
 protected:
  // The scene is registered while the driver's options are being built, so it exists by the time
  // the driver opens it as its first scene.
  static GameOptions OnAStage() {
    scenes::Register("ChatStage", [] { content::ChatPanelLayout().Build(content::AddCommonObjects()); });
    return {.engine = {}, .edition = {}, .server = {}, .offline = true, .firstScene = "ChatStage"};
  }
  // The link is added before the client starts, so that the match runs over it. The player logs in
  // as 3 and the opponent is 7; these numbers appear as the sender in the chat frames.
  ChatPanelTest() {
    game.Step();
    GameManager::Instance()->gameMode = GameMode::MultiPlayer;
    NetworkEventManager& network = *NetworkEventManager::Instance();
    link = &network.Object().Add<LoopbackClient>();
    game.Step();  // the chat store comes with the protocol's first frame
    network.CreateSocket("3", {});
    EXPECT_TRUE(network.StartClient("7"));
    game.Wait(0.5f);
    // May be null if the scene did not build, so each test asserts it before using the helpers,
    // which dereference it.
    panel = scenes::FindFirst<ChatMessengerUI>();
  }
  /// A line from the opponent, whose number on the server is 7.
  void Receive(int id, const std::string& text) {
    // Builds the same frame that a remote device would send: the tag, the message as text and a
    // closing field, parted by '#'.
    link->addMessageToQueue("PMSG#" + PrivateMessage{.id = id, .user = 7, .message = text, .timeStamp = 1}.ToText() +
                            "#0");
  }
  SceneObject* Find(std::string_view name) const { return panel->Object().Find(name); }
  // A missing object counts as not shown, so a false result does not tell absent from hidden.
  bool IsShown(std::string_view name) const { return Find(name) && Find(name)->IsActive(); }
  std::vector<SceneObject*> Rows() const { return Find("MessagesHolder")->Children(); }

  // First among the members, because the engine must be running before the constructor body
  // touches scenes or managers.
  Driver game{OnAStage()};
  LoopbackClient* link = nullptr;
  ChatMessengerUI* panel = nullptr;
};

TEST_F(ChatPanelTest, ALineArrivesUnchangedAndPreviewsWhileTheWindowIsClosed) {
  ASSERT_TRUE(panel);
  EXPECT_TRUE(IsShown("chatBtn"));
  // The text holds both '_' and '#', the characters that separate fields in a frame. Without
  // escaping it would be cut apart on arrival.
  Receive(0, "a_b#c");
  game.Wait(0.2f);
  ASSERT_EQ(Rows().size(), 1);
  EXPECT_EQ(Rows()[0]->Find("msg")->Get<ui::Text>()->GetText(), "a_b#c");
  EXPECT_TRUE(IsShown("OnlinePopup"));
  EXPECT_EQ(Find("OnlinePopup")->GetInChildren<ui::Text>()->GetText(), "a_b#c");
  EXPECT_TRUE(IsShown("Notification"));
  // Just over three seconds is enough for the preview to close by itself, while the notification
  // mark must remain.
  game.Wait(3.1f);
  EXPECT_FALSE(IsShown("OnlinePopup"));
  EXPECT_TRUE(IsShown("Notification")) << "it stays until the window opens";

  ASSERT_TRUE(game.Press("chatBtn")) << game.Failure();
  game.Wait(0.2f);
  EXPECT_TRUE(IsShown("BG"));
  EXPECT_FALSE(IsShown("Notification"));
  // An emoji shows as its picture, and the preview of a closed window shows the line's text.
  Receive(1, ":%2");
  // This number has no picture in the list, so the row must fall back to plain text rather than
  // show an empty image.
  Receive(2, ":%99");
  game.Wait(0.3f);
  ASSERT_EQ(Rows().size(), 3);
  const SceneObject* emoji = Rows()[1]->Find("emoji");
  EXPECT_TRUE(emoji->IsActive());
  EXPECT_EQ(emoji->Get<ui::Image>()->texture, panel->emojiList[2]);
  EXPECT_FALSE(Rows()[1]->Find("msg")->IsActive());
  EXPECT_EQ(Rows()[2]->Find("msg")->Get<ui::Text>()->GetText(), ":%99") << "no such emoji: its text shows";
  EXPECT_FALSE(IsShown("OnlinePopup")) << "with the window open there is no preview";

  // What the player sends goes to the opponent escaped, and shows as his own line.
  ASSERT_TRUE(game.Press("3")) << game.Failure();
  game.Wait(0.2f);
  // The expected prefix reads as message id 0, sender 3 and text ":%3", the code of the emoji just
  // pressed. It stops before the time stamp, which varies.
  EXPECT_NE(
      std::ranges::find_if(link->sent, [](const std::string& frame) { return frame.starts_with("PMSG#0_3_:%3_"); }),
      link->sent.end());
  // Three received lines and the player's own.
  EXPECT_EQ(Rows().size(), 4);

  // Ending the match must both hide the button and empty the list, or the next opponent would meet
  // old lines.
  NetworkEventManager::Instance()->StopClient(false);
  game.Wait(0.2f);
  EXPECT_FALSE(IsShown("chatBtn"));
  EXPECT_TRUE(Rows().empty());
}

TEST_F(ChatPanelTest, AStickerPreviewsAsItsPictureAndEitherEnterKeySendsTheTypedLine) {
  ASSERT_TRUE(panel);
  Receive(0, ":%1");
  game.Wait(0.2f);
  ASSERT_TRUE(IsShown("OnlinePopup"));
  const SceneObject* sticker = Find("OnlinePopup")->Find("emoji");
  EXPECT_TRUE(sticker->IsActive());
  EXPECT_EQ(sticker->Get<ui::Image>()->texture, panel->emojiList[1]);
  EXPECT_FALSE(game.Shows(":%")) << "the code of a sticker is never shown";
  // Lets the sticker's preview run out, so that the same popup is used again and must switch from
  // picture to text.
  game.Wait(3.1f);
  Receive(1, "well bowled");
  game.Wait(0.2f);
  EXPECT_FALSE(Find("OnlinePopup")->Find("emoji")->IsActive());
  EXPECT_EQ(Find("OnlinePopup")->GetInChildren<ui::Text>()->GetText(), "well bowled");

  ASSERT_TRUE(game.Press("chatBtn")) << game.Failure();
  // Both keys go through the same steps, with different words so that the second pass cannot be
  // satisfied by the first one's frame.
  for (const auto& [key, words] : {std::pair{input::Key::Enter, "one"}, {input::Key::KeypadEnter, "two"}}) {
    ASSERT_TRUE(game.Press("messageInput")) << game.Failure();
    game.Type(words);
    // Press and release get a frame each, so the input system sees a complete keystroke and no key
    // stays held into the next pass.
    for (const auto kind : {input::Event::Kind::KeyDown, input::Event::Kind::KeyUp}) {
      input::Push({.kind = kind, .key = key});
      game.Step();
    }
    game.Wait(0.2f);
    EXPECT_NE(std::ranges::find_if(link->sent,
                                   [&](const std::string& frame) {
                                     // The underscores on both sides make the typed word a whole
                                     // field: "_one_" does not match a longer text that merely
                                     // contains it.
                                     return frame.starts_with("PMSG#") &&
                                            Contains(frame, std::string("_") + words + "_");
                                   }),
              link->sent.end())
        << words;
    // If the field kept its text, the second pass would send "onetwo" or the like.
    EXPECT_EQ(Find("messageInput")->GetInChildren<ui::TextField>()->GetText(), "") << words;
  }
}

}  // namespace
}  // namespace taviq
