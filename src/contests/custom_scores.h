#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// The score tables of the web contest. No score server answers: the status stays `NONE` and the tables empty.
class CustomScores : public Component {
 public:
  enum class ContestStatus { NONE, COMINGSOON, AVAILABLE, CLOSED, LOADING };

  struct UserDetails {
    int rank = 0;
    std::string username;
    int score = 0;
  };

  /// Told whether the table was fetched.
  using Callback = std::function<void(bool)>;

  static constexpr const char* kUserNameKey = "l$fgF2w&yrZ";
  /// Followed by the user name.
  static constexpr const char* kEmailKey = "$";

  // As the player registered them; empty until then.
  static std::string Username();
  static std::string Email();

  void SubmitScore(int newScore, std::string user, std::string email);
  Routine GetContestDetails(std::string email);
  void GetAllTimeScore(const Callback& onFetched);
  void GetDailyTimeScore(const Callback& onFetched);

  ContestStatus currentStatus = ContestStatus::NONE;
  std::string winnerMessage;
  // Of the last submission.
  int highscore = 0;
  std::string username;
  std::string emailId;
  // The player's place in a table; -1 until the server has told it.
  int rank = -1;
  int score = -1;
  std::vector<UserDetails> users;
  std::vector<UserDetails> dailyUsers;
};

}  // namespace taviq
