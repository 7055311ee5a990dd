#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/rules/ball_records.h"
#include "multiplayer/rules/bot_rules.h"
#include "multiplayer/rules/team_sheet.h"

namespace taviq {

class IClient;

/// The computer opponent of an online match, shown as a person with a name, a team and career figures. The frames
/// addressed to it never leave the device: it answers the protocol's asks by putting frames into the transport's
/// inbox, claims the guest's role so that the player hosts, and leaves every ball to the player's device, whose
/// computer cricketers play its side.
class BotClient {
 public:
  static inline const std::string BOT_USER = "X*|$|*x";  ///< Its marker id, in place of a user id.
  static constexpr int BOT_ID = -100;                    ///< The opponent id that routes frames to it.
  static constexpr float kTurnSeconds = 3;               ///< It takes this long to be ready for the next ball.
  /// Of the current name in `namesList`, which picks its picture; -1 before the first match against it.
  static inline int NameIndex = -1;
  static constexpr std::array<const char*, 12> namesList = {"Orvik", "Benro", "Cadmi", "Dorvu", "Elsan", "Faryn",
                                                            "Gelto", "Hamir", "Iskov", "Jorla", "Kesty", "Lumar"};
  static constexpr std::array<const char*, 6> Tags = {"Stars", "11", "Riders", "Dragons", "Eleven", "CC"};

  /// A new opponent for the next match: a name, figures, a side and its eleven.
  MatchMaker::UserDetails GetUser();
  void OnMessageReceived(const std::string& name, const std::string& data, int index);
  /// Delivers a frame to the player's transport, with the index of the last frame received.
  void PostMessage(const std::string& text);
  /// Every frame while the player's opponent is the computer.
  void Step();

  MatchMaker::UserDetails userInfo;
  BotStats stats;
  std::string sideName;
  std::vector<int> eleven;
  BowlingAttributes bowlingAttributes;
  BattingAttributes battingAttributes;
  int currentIndex = 0;
  float timer = 0;
  bool isTimerSet = false;

 private:
  void Bowl();
  void Bat();
  std::string Figures() const;
  void GenerateRandomTeam();

  Ref<IClient> opponent;
};

}  // namespace taviq
