/*
 * Keeps at most one message at a time for others to read with `GetMessage`; a new one overwrites
 * it, with a warning but no queue.
 */
#include "contests/message_system.h"

#include "engine/core/log.h"

namespace taviq {

void MessageSystem::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  sendingMessage.reset();
}

void MessageSystem::RegisterMessage(const std::optional<MessageSyntax>& message) {
  if (!message) {
    log::Warn("[MessageSystem] - Null message passed for RegisterMessage");
    return;
  }
  if (sendingMessage) log::Warn("[MessageSystem] - Previous message is not yet discarded");
  sendingMessage = message;
  // An unexpected addressee is only logged; the message is held by now and stays so.
  if (message->MessageTo != MessageIntender::ApplicationState && message->MessageTo != MessageIntender::UIManager)
    log::Warn("[MessageSystem] - {}, Corresponding state object is not found", EnumName(message->MessageTo));
}

void MessageSystem::ResendUnUsedMessages(const std::vector<MessageSyntax>& messages) {
  // Given three messages, the second and third each warn, and only the third is left.
  for (const MessageSyntax& message : messages) RegisterMessage(message);
}

}  // namespace taviq
