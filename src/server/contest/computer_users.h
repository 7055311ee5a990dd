#pragma once

#include <cstdint>
#include <ctime>
#include <vector>

namespace taviq::server {

class ContestService;

/// Users of the server's own, so that one player on a fresh install has friends, gifts, challenges and a living
/// leaderboard. They keep to the rules of every user: they accept friend requests, send each friend a gift a day,
/// take up the challenges sent to them and play them at once, and earn points through the week at a steady rate.
class ComputerUsers {
 public:
  /// Registers those that the records do not hold yet.
  explicit ComputerUsers(ContestService& service);

  /// What each of them has to do by now; the server asks before each request, so that they answer at once.
  void Act(std::time_t now);
  /// A new user hears from the first of them.
  void Welcome(int32_t userId);
  bool IsComputer(int32_t id) const;

  /// The runs that a computer user makes in a challenge: 5 to 9 an over, the same for the same challenge.
  static int32_t RunsFor(int32_t challengeId, int32_t overs);

 private:
  struct Player {
    int32_t id = 0;
    float pointsPerHour = 0;
  };

  void AcceptRequests(const Player& player);
  void PlayChallenges(const Player& player);
  void SendGifts(const Player& player, std::time_t now);
  void Score(const Player& player, std::time_t now);

  ContestService& service;
  std::vector<Player> players;
};

}  // namespace taviq::server
