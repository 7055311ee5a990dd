/*
 * Packs a chat line into four fields joined by '_' and unpacks it again. The message is the one
 * free text among them, so it alone is escaped.
 */
#include "multiplayer/rules/chat_line.h"

#include <fmt/format.h>

#include <vector>

#include "engine/core/text.h"
#include "multiplayer/rules/ball_records.h"
#include "multiplayer/rules/match_frames.h"

namespace taviq {

std::string PrivateMessage::ToText() const {
  return fmt::format("{}_{}_{}_{}", id, user, EscapeField(message), TwoDecimals(timeStamp));
}

std::optional<PrivateMessage> PrivateMessage::Read(std::string_view text) {
  const std::vector<std::string> parts = Split(text, '_');
  if (parts.size() != 4) return std::nullopt;
  // The message is restored only after the split, so characters that it regains cannot change the
  // field count.
  return PrivateMessage{.id = ParseInt(parts[0]).value_or(0),
                        .user = ParseInt(parts[1]).value_or(0),
                        .message = RestoreField(parts[2]),
                        .timeStamp = ParseFloat(parts[3]).value_or(0)};
}

}  // namespace taviq
