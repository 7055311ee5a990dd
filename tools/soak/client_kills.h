#pragma once

#include <cstdint>
#include <string>

namespace taviq {

struct ClientKillOptions {
  int rounds = 50;
  int mostBalls = 30;  ///< Balls that the survivor plays, at most, before the other is stopped.
  uint64_t seed = 1;
  std::string drive;   ///< The taviq-drive to run the installations with.
  std::string server;  ///< The taviq-server to start, one for each round.
};

/// Two installations play an online match against a standalone server, and one of them is killed (SIGKILL) or frozen
/// (SIGSTOP) at a random moment, round after round. The other must show "POOR CONNECTION" while a ball waits on the
/// silence, give the match up on its exit screen with the coins that go with the innings, and reach the main menu;
/// the server must be left with no pairing or invitation between the two. A frozen one, let go again, ends its match
/// too. Prints each round; true when every round ended so.
bool SurvivesClientKills(const ClientKillOptions& options);

}  // namespace taviq
