#pragma once

#include <functional>
#include <string>
#include <vector>

#include "contests/score_replies.h"
#include "engine/scene/component.h"

namespace taviq {

/// The web contest's scripts: a signed score upload, the all-time and daily top lists, the player's rank in each, and
/// the contest's status with a message for the winners. One sits in each stadium and one in the menu, each with state
/// of its own.
///
/// Every routine sends one request and reads its reply; a reply that is not in its form counts as a failed transport.
class CustomScores : public Component {
 public:
  using ContestStatus = WebContestStatus;
  using UserDetails = ScoreListEntry;
  enum class eStatus { NONE, STARTED, FAILED, SUCCESS };

  /// Told whether the list was fetched.
  using Callback = std::function<void(bool)>;

  static constexpr const char* kUserNameKey = "l$fgF2w&yrZ";
  /// Followed by the user name.
  static constexpr const char* kEmailKey = "$";
  static constexpr const char* kNameless = "UNKN0WN PLAYER";
  /// A player below this place is shown after the top of a list.
  static constexpr int kListed = 10;

  CustomScores();

  /// The contest user name as the player registered it; empty until then.
  static std::string Username();
  /// The contest e-mail address of that user name; empty until registered.
  static std::string Email();

  /// Uploads a score signed with the salt; an empty name goes as "UNKN0WN PLAYER". Both ranks follow.
  void SubmitScore(int newScore, std::string user, std::string email);
  void GetAllTimeScore(Callback onFetched);
  void GetDailyTimeScore(Callback onFetched);
  /// The player's rank and score of all time, and of the day, by the registered e-mail.
  void GetPlayerWeeklyScore();
  void GetPlayerDailyScore();
  Routine GetContestDetails(std::string email);
  /// Starts `GetContestDetails` with `emailId`.
  void GetContestInfo();
  void ResetCallbacks();

  /// The MD5 of a text in lower-case hex; a score is signed with that of name + score + `privateKey`.
  std::string Md5Sum(const std::string& text) const;

  // The six scripts.
  std::string AddScoreURL, RankURL, dailyURL, TopScoresURL, Top10ScoresURL, infoURL;
  /// The signing salt that the server shares; a secret that is never logged.
  std::string privateKey;

  ContestStatus currentStatus = ContestStatus::NONE;
  std::string winnerMessage;
  eStatus status = eStatus::NONE;
  // Of the last submission.
  int highscore = 0;
  std::string username = kNameless;
  std::string emailId;
  /// Of the last rank reply of either kind; -1 until the server has told it.
  int rank = -1;
  int score = -1;
  int dailyRank = -1;
  std::vector<UserDetails> users;
  std::vector<UserDetails> dailyUsers;
  Callback _onSuccessEvent;
  Callback _onDailyEvent;

 private:
  void OnCreate() override;
  void OnEnable() override;

  Routine AddScore(std::string name, int points, std::string email);
  Routine GrabRank(std::string email);
  Routine GrabDailyRank(std::string email);
  Routine GetTopScores();
  Routine GetDailyTopScores();
  /// Fills a list from a reply, with the player after the top when he is below it.
  bool FillList(std::vector<UserDetails>& list, const std::string& reply, int playerRank) const;
};

}  // namespace taviq
