#pragma once

#include <cstdint>
#include <string>

namespace taviq {

struct ServerKillOptions {
  int kills = 50;
  int writers = 6;      ///< Clients that write records, in pairs of friends.
  int loadClients = 0;  ///< Simulated players of the load beside them, in matches and in the contest.
  uint64_t seed = 1;
  std::string program;  ///< The taviq-server to start.
  /// Keeps the records in a redis-server of the trial's own in place of a data folder, and kills it together with the
  /// server at every other kill.
  bool onRedis = false;
  /// Stops the server with SIGTERM, as a rolling restart does, in place of SIGKILL: each stop must end the process by
  /// itself, with status 0, within a few seconds.
  bool terminates = false;
};

/// Starts a standalone server on a data folder of its own and kills it at random moments (SIGKILL) while clients write
/// accounts, friends, gifts, challenges, contest points and web-contest scores, and while the load plays beside them;
/// then starts it again on the same folder and ports. After each start every record whose write was answered must be
/// there, once, and the clients must find the server again and log in as before. Prints what it did; true when
/// nothing was lost. On Redis, the same holds across kills of Redis.
bool SurvivesServerKills(const ServerKillOptions& options);

}  // namespace taviq
