#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "multiplayer/rules/chat_line.h"

namespace taviq {

/// The chat of one online match: both players' lines, ordered by their authors' clocks. It sits beside the match
/// protocol, which opens it when a match client starts and closes it when it stops.
class ChatMessenger : public Component {
 public:
  using PrivateMessage = taviq::PrivateMessage;

  /// Opening also empties it.
  void EnableChat(bool on);
  void ResetMessages();
  bool IsChatEnabled() const { return enableChat; }
  const std::vector<PrivateMessage>& GetMessages() const { return messages; }
  /// Seconds of scaled time since the chat opened.
  float GetTimeElapsed() const { return timeElapsedSinceStart; }
  /// False while closed. Lines with the same stamp keep the order in which they came.
  bool AddMessage(const PrivateMessage& line);
  /// The first line in the list with that id, whoever wrote it.
  std::optional<PrivateMessage> GetMessageByIndex(int id) const;

  int MessageIndex = 0;  ///< The id of the next own line.

 private:
  void OnStart() override { ResetMessages(); }
  void OnFrame() override;

  std::vector<PrivateMessage> messages;
  float timeElapsedSinceStart = 0;
  bool enableChat = false;
};

}  // namespace taviq
