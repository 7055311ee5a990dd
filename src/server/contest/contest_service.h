#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "server/address_allowance.h"
#include "server/contest/contest_calendar.h"
#include "server/contest/served_tasks.h"
#include "server/store/contest_store.h"

namespace taviq::server {

class ComputerUsers;
class Store;

/// The rules of the contest: who a login is, friends, gifts, coin-bet challenges, points and the weekly boards, all
/// as one user who is always the session's own. It trusts no id that a message names: a social id must be an account
/// of the social network signed in from the same device, and every act is checked against the records.
///
/// Calls come from one thread at a time. `Tick` lets the computer users act and archives a week that has ended; the
/// zone calls it before each request.
class ContestService {
 public:
  using Clock = std::function<std::time_t()>;
  /// The text of the task list that the content server serves the game at a moment; none while it serves none.
  using TaskList = std::function<std::optional<std::string>(std::time_t)>;

  // Limits of what a client can send.
  static constexpr int32_t kGiftItem = 0;  ///< coins
  static constexpr int32_t kGiftCoins = 500;
  static constexpr int32_t kLeastBet = 300;
  /// A stake that a player can have saved from his matches, prizes and gifts: the game keeps coins on the device,
  /// where the server cannot see them.
  static constexpr int32_t kMostBet = 50'000;
  /// Runs that a real innings makes in an over at the most: a six off each ball. A ball bowled again (a no-ball or a
  /// wide) gives a run more now and then, but never so often that it outweighs the balls of an innings that go for
  /// less than six.
  static constexpr int32_t kMostRunsPerOver = 6 * 6;
  static constexpr int32_t kMostTarget = 50 * kMostRunsPerOver;  ///< runs, in the most overs offered
  /// Runs off one delivery at the most: a six off a no-ball.
  static constexpr int32_t kMostRunsPerDelivery = 7;
  /// Wickets that end an innings before its overs do.
  static constexpr int32_t kWicketsInAnInnings = 10;
  /// What one delivery takes the game at the least: the bowler's run-up, the ball's flight and the shot, and the
  /// batsman's tap for the next ball. A quick match under the expert's autoplay takes 13 to 17 s a delivery.
  static constexpr int64_t kLeastDeliverySeconds = 5;
  /// A sender gives each friend one gift a day, as the game's list of whom he can give to offers them.
  static constexpr int64_t kGiftSeconds = 24 * 60 * 60;
  static constexpr size_t kMostNameBytes = 64;
  static constexpr size_t kMostTextBytes = 512;
  static constexpr size_t kTopRows = 10;
  static constexpr size_t kRowsAround = 2;  ///< on either side of the user, in his own board
  static constexpr int32_t kShareBonusTask = -1;
  /// The least time in which a player goes through the served list once, bonuses and all: its matches alone take
  /// longer. Claims come no faster, after a first round at once.
  static constexpr double kLeastRoundSeconds = 3600;
  static constexpr size_t kRandomPlayers = 10;

  /// Login error codes.
  static constexpr int kNotRegistered = 2;
  static constexpr int kNotThisDevicesAccount = 6;
  static constexpr int kBadRegistration = 7;
  /// The login's address has registered as many users as it may for now.
  static constexpr int kTooManyRegistrations = 8;

  struct Identity {
    std::string deviceId;
    std::string socialId;                    ///< empty for none
    std::string gamesServiceId;              ///< empty for none
    std::optional<std::string> displayName;  ///< present only in a registration
    std::string imageUrl;
    std::string email;
    std::string address;  ///< Of the client, whose registrations are counted.
  };
  /// A refusal's code, or the user; neither for a guest.
  struct LoginResult {
    int refusal = 0;
    std::optional<ContestUser> user;
  };
  struct ChallengeOffer {
    int32_t opponentId = 0;
    int32_t target = 0;
    int32_t overs = 0;
    int32_t bet = 0;
    std::string teamA;
    std::string teamB;
  };
  struct Boards {
    std::vector<BoardRow> top;     ///< best first
    std::vector<BoardRow> around;  ///< the user and his neighbours, best first; his own row has rank -1 unranked
  };

  /// `registrationsPerMinute`: new users that one address may register at once, and again each minute; 0 for no
  /// limit.
  ContestService(ContestStore& records, Store& accounts, Clock clock, TaskList tasks, int registrationsPerMinute = 0);
  ~ContestService();

  void Tick();
  std::time_t Now() const { return clock(); }

  /// With no social or games-service id, a guest.
  LoginResult Login(const Identity& identity);
  /// A login that names only a device: its latest user, or a guest.
  LoginResult LoginByDevice(const std::string& deviceId);

  ContestCalendar Calendar() const { return CalendarAt(clock()); }
  const std::vector<int32_t>& PrizeMoney() const { return prizeMoney; }
  int32_t TotalPrize() const;
  /// Everybody registered, the computer users too.
  int32_t UserCount();

  std::optional<ContestUser> User(int32_t id) { return records.FindUser(id); }
  /// The users of the first kMostListed ids, in their order, at once.
  std::vector<ContestUser> UsersOf(std::vector<int32_t> ids);
  bool UpdateEmail(int32_t userId, const std::string& email);
  bool UpdateProfile(int32_t userId, const std::string& displayName, const std::string& imageUrl);

  /// Each of these lists shows at most kMostListed, read at most that many users: a stranger who asks a player again
  /// and again, or many who ask him, make no request of his cost more. Friends go by id, requests oldest first.
  std::vector<ContestUser> Friends(int32_t userId);
  std::vector<ContestUser> RequestsFrom(int32_t userId);
  std::vector<ContestUser> RequestsTo(int32_t userId);
  static constexpr size_t kMostListed = 100;
  bool SendFriendRequest(int32_t from, int32_t to);
  bool SendFriendRequestByEmail(int32_t from, const std::string& email);
  bool RespondToFriendRequest(int32_t userId, int32_t from, bool accepted);
  /// Comma-separated social ids, the first kMostSocialFriends of them, of accounts on the social network: each user
  /// among them (by that identity, or on that account's device) becomes his friend. A user of the games service has
  /// the friends of his device's social account.
  bool AddSocialFriends(int32_t userId, const std::string& socialIds);
  static constexpr size_t kMostSocialFriends = 100;  ///< The game names at most 50.
  /// Up to kRandomPlayers users who are not yet friends: the newest of the last kMostUsersRead players made, then
  /// the computer users.
  std::vector<ContestUser> RandomPlayers(int32_t userId);
  static constexpr size_t kMostUsersRead = 64;
  /// Friends without a gift of the user's waiting.
  std::vector<ContestUser> GiftableFriends(int32_t userId);

  std::vector<ContestGift> GiftsFrom(int32_t userId) { return records.PendingGiftsFrom(userId); }
  std::vector<ContestGift> GiftsTo(int32_t userId) { return records.PendingGiftsTo(userId); }
  bool SendGift(int32_t from, int32_t to, int32_t itemId, int32_t quantity);
  /// Claims the gift waiting from `from`; true once.
  bool AcceptGift(int32_t userId, int32_t from);

  /// Only a challenge that the game can make: overs it offers, a stake of kLeastBet to kMostBet, and a target that an
  /// innings of those overs can reach. A computer user pays from nothing, so a challenge to one comes no sooner after
  /// the sender's last challenge than the innings that set its target takes (`LeastInningsSeconds`): whatever target
  /// a client claims, each win costs the time of a real match.
  std::optional<ContestChallenge> SendChallenge(int32_t from, const ChallengeOffer& offer);
  /// The least time in which a player can bat an innings of `overs` that makes `target`: the overs bowled out, or all
  /// out sooner, a wicket off each of kWicketsInAnInnings deliveries and the runs off the others.
  static int64_t LeastInningsSeconds(int32_t target, int32_t overs);
  /// Only the opponent rejects, and only a challenge still sent.
  bool RejectChallenge(int32_t userId, int32_t challengeId);
  /// Only the opponent reports his match; the winner is he when he won, else the challenger.
  bool SetChallengeWinner(int32_t userId, int32_t challengeId, bool hasWon);
  /// Only the challenger, once, of a challenge rejected or won by him.
  bool ClaimChallengeReward(int32_t userId, int32_t challengeId);
  /// The newest kMostListed, newest first: one who challenges a player again and again fills no answer of his.
  std::vector<ContestChallenge> ChallengesFrom(int32_t userId) {
    return records.NewestChallengesFrom(userId, kMostListed);
  }
  std::vector<ContestChallenge> ChallengesTo(int32_t userId) { return records.NewestChallengesTo(userId, kMostListed); }

  /// This week's, with the tasks completed since the last clear.
  ContestEntry Entry(int32_t userId);
  /// This week's place, -1 unranked.
  int32_t Rank(int32_t userId);
  /// Only what the game can send: a task of the list served now, in the entry's week, with its reward, once until the
  /// tasks are cleared; or the share bonus (task kShareBonusTask), which is the reward of a task that offers it, once
  /// for each link that the user shared on the social network this week. And only as fast as the game earns them:
  /// the list's points, with its bonuses, once every kLeastRoundSeconds.
  bool AddCompletedTask(int32_t userId, int32_t taskId, int32_t points);
  /// The completed tasks start afresh; the points stay.
  bool ClearCompletedTasks(int32_t userId);
  Boards CurrentBoards(int32_t userId);
  Boards PreviousBoards(int32_t userId);
  /// "YYYY-MM-DD hh:mm:ss", UTC.
  std::string ServerTime() const;

 private:
  friend class ComputerUsers;

  std::optional<ContestUser> Register(const std::string& identity, const Identity& given);
  /// The week's whole board, and `count` rows of it from place `first`.
  std::vector<BoardRow> Ranked(int32_t week);
  std::vector<BoardRow> RankedPart(int32_t week, size_t first, size_t count);
  /// Board rows of entries in ranking order, the first at place `first`.
  std::vector<BoardRow> RowsOf(const std::vector<ContestEntry>& entries, size_t first);
  Boards BoardsOf(std::vector<BoardRow> rows, int32_t userId);
  bool Befriend(int32_t a, int32_t b);
  void Archive();
  const std::vector<ServedTask>& ServedTasks(std::time_t now);
  int32_t SharesSince(const ContestUser& user, std::time_t since);
  /// When `points` more keep the entry within what the game can earn, what its `earnedBy` becomes with them.
  std::optional<double> Earned(const ContestEntry& entry, int32_t points, std::time_t now);

  ContestStore& records;
  Store& accounts;
  Clock clock;
  TaskList taskList;
  std::string taskText;  ///< The list as last read, its tasks, and its fingerprint for the entries' pace.
  std::vector<ServedTask> tasks;
  int64_t taskListPrint = 0;
  std::vector<int32_t> prizeMoney;
  int32_t archivedBefore = 0;  ///< Weeks before this one are archived.
  std::unique_ptr<ComputerUsers> computers;
  AddressAllowance registrations;
};

}  // namespace taviq::server
