#pragma once

#include <cstdint>
#include <string>

#include "multiplayer/match_maker.h"

namespace taviq {

/// The computer opponent: it answers the protocol's asks on the device itself.
class BotClient {
 public:
  static inline const std::string BOT_USER = "X*|$|*x";
  static constexpr int32_t BOT_ID = -100;
  /// Of the current name in `namesList`; pictures are picked by it.
  static inline int NameIndex = -1;

  /// A new user with a name and career figures of its own.
  MatchMaker::UserDetails GetUser();
  void OnMessageReceived(const std::string& name, const std::string& data, int index);
  /// The per-frame step, while the opponent is the bot.
  void Update();
};

}  // namespace taviq
