/*
 * Keeps the lines of one chat in the order of their time stamps and counts the seconds it has been
 * open. Closing it refuses new lines but keeps the old ones.
 */
#include "multiplayer/chat_messenger.h"

#include <algorithm>

#include "engine/core/time.h"

namespace taviq {

void ChatMessenger::EnableChat(bool on) {
  enableChat = on;
  if (on) ResetMessages();
}

void ChatMessenger::ResetMessages() {
  MessageIndex = 0;
  messages.clear();
  timeElapsedSinceStart = 0;
}

void ChatMessenger::OnFrame() {
  if (enableChat) timeElapsedSinceStart += time::Delta();
}

bool ChatMessenger::AddMessage(const PrivateMessage& line) {
  if (!enableChat) return false;
  messages.push_back(line);
  // A line that arrives late moves to its place: stamps 3, 8 and then 5 end as 3, 5, 8.
  std::ranges::stable_sort(messages, {}, &PrivateMessage::timeStamp);
  return true;
}

std::optional<PrivateMessage> ChatMessenger::GetMessageByIndex(int id) const {
  const auto found = std::ranges::find(messages, id, &PrivateMessage::id);
  if (found == messages.end()) return std::nullopt;
  return *found;
}

}  // namespace taviq
