#pragma once

#include <optional>
#include <vector>

#include "contests/message_syntax.h"
#include "framework/core/singleton.h"

namespace taviq {

/// Holds one outgoing message for the state or screen that it is addressed to.
class MessageSystem : public SingleTon<MessageSystem> {
 public:
  using MessageIntender = MessageSyntax::MessageIntender;

  /// Holds the message in place of any earlier one; an absent message changes nothing.
  void RegisterMessage(const std::optional<MessageSyntax>& message);
  /// Each in turn, so that the last one ends held.
  void ResendUnUsedMessages(const std::vector<MessageSyntax>& messages);
  const std::optional<MessageSyntax>& GetMessage() const { return sendingMessage; }
  void Reset() { sendingMessage.reset(); }
  void ResetVariables() { sendingMessage.reset(); }

  std::optional<MessageSyntax> sendingMessage;
  std::optional<MessageSyntax> requestMessage;

 private:
  void OnCreate() override;
};

}  // namespace taviq
