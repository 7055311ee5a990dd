#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "server/matchmaking/match_board.h"
#include "server/matchmaking/match_making.h"

namespace asio {
class io_context;
}  // namespace asio

namespace taviq::server {

class RedisPresence;

namespace redis {
class AsyncClient;
class Client;
}  // namespace redis

/// The match maker's board that several server processes share through Redis, a few keys a user:
/// - `taviq:user:ID` hashes the user's profile ("profile"), its partner ("partner"), and each invitation it sent
///   ("s:TO") and was sent ("r:FROM"), with its status, order, time and the other end's name;
/// - `taviq:picture:ID` holds its picture, which only the lists read;
/// - `taviq:social:SOCIALID` is the set of ids registered with that social id.
/// A change WATCHes the hash of each user as it first reads it and writes back what it changed in one MULTI/EXEC,
/// which fails, and the change runs again, when another process wrote one of them meanwhile. So nothing is locked:
/// a process that dies in the middle of a change leaves it undone and holds up nobody. A read reads its own keys.
/// Each key lapses `kUserSeconds` after its user's last change, so that nothing is left once every process has gone.
class RedisMatchBoard : public MatchBoard {
 public:
  static constexpr int kUserSeconds = 24 * 60 * 60;
  /// A change that meets another change of the same users this many times in a row gives up.
  static constexpr int kMostAttempts = 64;

  /// Polls that wait on no thread take a connection of their own to the same Redis, for each loop they are begun on.
  explicit RedisMatchBoard(redis::Client& redis);
  ~RedisMatchBoard() override;

  /// Throws redis::Error when Redis cannot be reached, or the users keep changing under the change.
  void Apply(const Change& change) override;
  MatchUser Read(int32_t id) override;
  std::vector<Listing> Listings(const std::vector<int32_t>& ids) override;
  std::vector<std::string> Pictures(const std::vector<int32_t>& ids) override;
  std::vector<int32_t> WithSocialIds(const std::vector<std::string>& socialIds) override;

  /// What a poll reads, for `MatchMaking::ReadPollsWith`, in one round trip of plain commands that writes nothing: the
  /// check of the id's address in the keys of `presence`, a `RedisPresence` on the same Redis, the poller's hash, and
  /// presence's word on those it names (a second round trip only when it names someone it did not name at its last
  /// poll). The poller is marked seen by presence's next batch (RedisPresence::SeenSoon). Throws redis::Error when
  /// Redis cannot be reached.
  std::optional<MatchMaking::PollRead> Poll(RedisPresence& presence, int32_t id, std::string_view address);
  /// The same poll begun on a thread that runs `loop`, which waits for none of it: `done` is called on that thread
  /// with what it read, or with nothing read when Redis could not be reached or did not answer in time.
  void Poll(asio::io_context& loop, RedisPresence& presence, int32_t id, std::string_view address,
            std::function<void(MatchMaking::LaterRead)> done);

 private:
  class Watched;
  class Named;

  redis::Client& redis;
  std::shared_ptr<redis::AsyncClient> later;  ///< To the same Redis, for the polls that wait on no thread.
  std::shared_ptr<Named> named;               ///< Whom each poller named at its last poll.
};

}  // namespace taviq::server
