#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

#include "server/store/contest_store.h"

namespace taviq::server {

class ContestService;

/// Users of the server's own, so that one player on a fresh install has friends, gifts, challenges and a living
/// leaderboard. They keep to the rules of every user: they accept friend requests, send each friend a gift a day,
/// take up the challenges sent to them and play them at once, and earn points through the week at a steady rate.
///
/// Anyone can send them requests and challenges by the thousand, so no call reads all of them: a request or a
/// challenge is answered as it comes, and `Act` takes up what is left over (say, from a server that stopped first) a
/// bounded batch at a time, and walks their friends a few at a time for the daily gifts.
class ComputerUsers {
 public:
  /// Requests, challenges and friends that one computer user takes up in one `Act`.
  static constexpr size_t kBatch = 4;

  /// Registers those that the records do not hold yet.
  explicit ComputerUsers(ContestService& service);

  /// A share of what each of them has to do by now: the points due, a batch of requests and challenges waiting, and
  /// the gifts of a batch of friends. The server calls it on a timer, away from the requests.
  void Act(std::time_t now);
  /// A new user hears from the first of them.
  void Welcome(int32_t userId);
  bool IsComputer(int32_t id) const;
  std::vector<int32_t> Ids() const;
  /// A user asked `to` to be his friend: a computer user accepts.
  void HearRequest(int32_t from, int32_t to);
  /// Two became friends: a computer user among them sends the other the day's gift.
  void HearFriends(int32_t a, int32_t b, std::time_t now);
  /// A challenge was sent: a computer user plays it at once.
  void HearChallenge(const ContestChallenge& challenge);

  /// The runs that a computer user makes in a challenge: 5 to 9 an over, the same for the same challenge.
  static int32_t RunsFor(int32_t challengeId, int32_t overs);

 private:
  struct Player {
    int32_t id = 0;
    float pointsPerHour = 0;
    std::vector<int32_t> friends;  ///< As last read; read again once walked through.
    size_t nextFriend = 0;         ///< The next of `friends` whose gift is looked at.
  };

  void AcceptRequests(const Player& player);
  void PlayChallenges(const Player& player);
  void SendGifts(Player& player, std::time_t now);
  void SendGift(int32_t from, int32_t to, std::time_t now);
  void Score(const Player& player, std::time_t now);

  ContestService& service;
  std::vector<Player> players;
};

}  // namespace taviq::server
