#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// The contest zone's records that outlive a restart: users, friends, requests, gifts, challenges, points and the
/// boards of weeks gone by. Each write is on disk before its call returns. Calls may come from several threads, and
/// several server processes may share one store: each rule that reads before it writes is kept by one call.
namespace taviq::server {

namespace redis {
class Client;
}

struct ContestUser {
  int32_t id = 0;  ///< Positive; given by the store.
  /// How the user signed in, unique: "social:" + social id, "games:" + games-service id + ":" + device, or
  /// "computer:" + a name of the server's own.
  std::string identity;
  std::string deviceId;
  std::string displayName;
  std::string imageUrl;
  std::string email;
  bool isComputer = false;
  int32_t challengesWon = 0;
  int32_t coinsEarned = 0;
};

struct ContestGift {
  int64_t id = 0;  ///< Given by the store.
  int32_t senderId = 0;
  int32_t receiverId = 0;
  int32_t itemId = 0;
  int32_t quantity = 0;
  int64_t sentAt = 0;  ///< Unix seconds.
  bool claimed = false;
};

struct ContestChallenge {
  int32_t id = 0;  ///< Given by the store.
  int32_t senderId = 0;
  int32_t receiverId = 0;
  int32_t bet = 0;
  int32_t target = 0;
  int32_t overs = 0;
  std::string teamA;
  std::string teamB;
  std::string status;  ///< "SENT", "REJECTED" or "COMPLETED"
  int32_t winnerId = 0;
  bool claimed = false;  ///< The sender has claimed his bet back.
  int64_t sentAt = 0;
};

/// One user's week.
struct ContestEntry {
  int32_t week = 0;
  int32_t userId = 0;
  int32_t points = 0;
  /// Completed since the last clear, in order; among them a -1 for each share bonus of the week, which no clear
  /// takes away.
  std::vector<int32_t> tasks;
  std::vector<int32_t> pointPieces;  ///< Every award of the week, cleared or not.
  int64_t updatedAt = 0;             ///< When the points last grew; the earlier of two equal scores ranks first.
  /// Unix seconds by which the points claimed so far could have been earned at the pace of the task list whose
  /// fingerprint is `paceList`; 0 for none. Another list starts afresh.
  double earnedBy = 0;
  int64_t paceList = 0;
};

struct BoardRow {
  int32_t rank = 0;
  int32_t userId = 0;
  std::string name;
  std::string imageUrl;
  int32_t points = 0;
  int32_t reward = 0;
};

class ContestStore {
 public:
  virtual ~ContestStore() = default;

  /// Returns the user with his id; when the identity has a user already, that user as stored.
  virtual ContestUser AddUser(ContestUser user) = 0;
  /// Writes what a user tells of himself: device, name, picture and e-mail. His counters change only by CountWin.
  virtual void SaveUser(const ContestUser& user) = 0;
  /// One more challenge won, and the coins that it brought.
  virtual void CountWin(int32_t userId, int32_t coins) = 0;
  virtual std::optional<ContestUser> FindUser(int32_t id) = 0;
  /// Those of `ids` who are users, in that order: one read for a whole list.
  virtual std::vector<ContestUser> FindUsers(const std::vector<int32_t>& ids) = 0;
  virtual std::optional<ContestUser> FindUserByIdentity(const std::string& identity) = 0;
  /// The first user with that e-mail, ignoring case.
  virtual std::optional<ContestUser> FindUserByEmail(const std::string& email) = 0;
  /// The latest user who signed in from the device.
  virtual std::optional<ContestUser> FindUserByDevice(const std::string& deviceId) = 0;
  /// The last `count` users made, the newest first: one read of an index, however many users there are.
  virtual std::vector<ContestUser> NewestUsers(size_t count) = 0;
  /// How many users there are, without reading them.
  virtual int32_t UserCount() = 0;

  virtual void AddFriends(int32_t a, int32_t b) = 0;
  virtual bool AreFriends(int32_t a, int32_t b) = 0;
  virtual std::vector<int32_t> FriendsOf(int32_t id) = 0;

  /// False when the same request is already waiting.
  virtual bool AddFriendRequest(int32_t from, int32_t to) = 0;
  /// False when there was no such request.
  virtual bool DeleteFriendRequest(int32_t from, int32_t to) = 0;
  virtual std::vector<int32_t> FriendRequestsFrom(int32_t id) = 0;
  virtual std::vector<int32_t> FriendRequestsTo(int32_t id) = 0;
  /// The `most` that have waited longest for `id`, oldest first: a bounded read of a list that anyone can grow.
  virtual std::vector<int32_t> FirstFriendRequestsTo(int32_t id, size_t most) = 0;

  /// Returns the gift with its id; nothing when an unclaimed gift from the same sender to the same receiver waits.
  virtual std::optional<ContestGift> AddGift(ContestGift gift) = 0;
  virtual std::optional<ContestGift> PendingGift(int32_t senderId, int32_t receiverId) = 0;
  /// True only for the one call that finds the gift unclaimed.
  virtual bool ClaimGift(int64_t id) = 0;
  /// Unclaimed, oldest first.
  virtual std::vector<ContestGift> PendingGiftsFrom(int32_t senderId) = 0;
  virtual std::vector<ContestGift> PendingGiftsTo(int32_t receiverId) = 0;
  /// When the sender last sent the receiver a gift, claimed or not.
  virtual std::optional<int64_t> LastGiftAt(int32_t senderId, int32_t receiverId) = 0;

  virtual ContestChallenge AddChallenge(ContestChallenge challenge) = 0;
  virtual std::optional<ContestChallenge> FindChallenge(int32_t id) = 0;
  /// Writes the status and the winner only while the stored status is still `expectedStatus`; false otherwise.
  virtual bool SettleChallenge(int32_t id, const std::string& expectedStatus, const std::string& status,
                               int32_t winnerId) = 0;
  /// True only for the one call that finds it unclaimed.
  virtual bool ClaimChallenge(int32_t id) = 0;
  /// Newest first.
  virtual std::vector<ContestChallenge> ChallengesFrom(int32_t senderId) = 0;
  virtual std::vector<ContestChallenge> ChallengesTo(int32_t receiverId) = 0;
  /// The `most` newest of ChallengesFrom, newest first.
  virtual std::vector<ContestChallenge> NewestChallengesFrom(int32_t senderId, size_t most) = 0;
  /// The `most` newest of ChallengesTo, newest first.
  virtual std::vector<ContestChallenge> NewestChallengesTo(int32_t receiverId, size_t most) = 0;
  virtual std::vector<ContestChallenge> ChallengesWithStatus(const std::string& status) = 0;

  /// An empty entry when the user has none that week.
  virtual ContestEntry Entry(int32_t week, int32_t userId) = 0;
  /// Writes `entry` only while the stored one is still `stored`, as Entry returned it; false when another write came
  /// between, after which the caller reads again.
  virtual bool SaveEntry(const ContestEntry& entry, const ContestEntry& stored) = 0;
  /// The week's entries with points, best first: more points, then the earlier `updatedAt`, then the lower user id.
  virtual std::vector<ContestEntry> Ranking(int32_t week) = 0;
  /// Up to `count` entries of Ranking(week) from place `first` (0 is the best), read without the others, so that
  /// what a request shows of a board costs the same however many are on it.
  virtual std::vector<ContestEntry> RankingPart(int32_t week, size_t first, size_t count) = 0;
  /// The user's place in Ranking(week), 0 the best; none without points that week.
  virtual std::optional<size_t> PlaceInRanking(int32_t week, int32_t userId) = 0;
  /// How many entries Ranking(week) holds.
  virtual size_t RankedCount(int32_t week) = 0;

  /// A week's final board, once; later calls for the same week change nothing.
  virtual void SaveBoard(int32_t week, const std::vector<BoardRow>& rows) = 0;
  /// Nothing when the week has not been archived.
  virtual std::optional<std::vector<BoardRow>> Board(int32_t week) = 0;
};

/// A store in the SQLite file at `path`, made when missing; with an empty path, one in memory that ends with it.
/// Throws when the file cannot be opened or is not a store.
std::unique_ptr<ContestStore> OpenSqliteContestStore(const std::string& path);

/// A store in the Redis server that `client` talks to, which must outlive it. Every write is acknowledged by Redis,
/// and so in its append-only file, before the call returns. Throws redis::Error while Redis cannot be reached.
std::unique_ptr<ContestStore> OpenRedisContestStore(redis::Client& client);

}  // namespace taviq::server
