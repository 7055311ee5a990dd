#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace taviq {

/// One line of an online match's chat.
struct PrivateMessage {
  int id = 0;    ///< The author's running number of the line, from 0 in each match.
  int user = 0;  ///< The author's user id on the game server.
  std::string message;
  float timeStamp = 0;  ///< The author's chat clock, in seconds.

  /// id "_" user "_" the escaped text "_" the stamp with two decimals.
  std::string ToText() const;
  /// Exactly four fields, else none; a number that does not parse is 0.
  static std::optional<PrivateMessage> Read(std::string_view text);
};

}  // namespace taviq
