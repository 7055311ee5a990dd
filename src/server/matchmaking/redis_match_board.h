#pragma once

#include <string>

#include "server/matchmaking/match_board.h"

namespace taviq::server {

namespace redis {
class Client;
}

/// The match maker's board that several server processes share through Redis. A change holds the lock
/// `taviq:matchmaking:lock` (which lapses by itself should its process die), reads the board (of the registered, only
/// those within its reach), and writes back only what it changed, all at once:
/// - `taviq:registered` hashes each registered id to how to reach it (its picture stays with its account);
/// - `taviq:invitation:FROM:TO` holds an invitation's order and status, and `taviq:invitations` orders them; an
///   invitation's key lapses by itself `kInvitationSeconds` after it last changed, an accepted one `kPairedSeconds`
///   after, so that nothing is left behind once every process has gone;
/// - `taviq:withdrawn` holds the withdrawn pairs "FROM:TO", `taviq:pairings` hashes each paired id to its partner;
/// - `taviq:registrations` and `taviq:invitations:made` count, for the orders.
class RedisMatchBoard : public MatchBoard {
 public:
  static constexpr int kInvitationSeconds = 10 * 60;
  static constexpr int kPairedSeconds = 6 * 60 * 60;
  /// A change that holds the lock longer than this has lost it; one that waits longer for it fails.
  static constexpr int kLockMilliseconds = 5000;

  explicit RedisMatchBoard(redis::Client& redis);

  /// Throws redis::Error when Redis cannot be reached or the lock cannot be had.
  void Apply(const Change& change, const Reach& reach) override;

 private:
  struct Read;
  Read Load(const Reach& reach);
  void Save(const Read& before, const MatchState& after);

  redis::Client& redis;
};

}  // namespace taviq::server
