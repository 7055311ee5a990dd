#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "framework/core/singleton.h"

namespace taviq {

/// One real match of the cricket-score service.
struct MatchDetails {
  struct BatsmanAttributeDetails {
    int playerID = 0;
    std::string name;
    std::string dismissalInfo;
    int runs = 0;
    int balls = 0;
    int fours = 0;
    int sixs = 0;
    float strikRate = 0;
  };
  struct BowlerAttributeDetails {
    float over = 0;
    int maidan = 0;
    int run = 0;
    int wickets = 0;
    int playerID = 0;
    std::string name;
    float economy = 0;
  };

  MatchDetails(int id, std::string date, std::string teamA, std::string teamB, bool started)
      : unique_id(id), date(std::move(date)), teamA(std::move(teamA)), teamB(std::move(teamB)), matchStarted(started) {}

  int unique_id = 0;
  std::string date;
  std::string teamA;
  std::string teamB;
  bool matchStarted = false;
  std::string winnerTeam;
  std::string teamAScore;
  std::string teamBScore;
  std::string description;
  std::vector<BatsmanAttributeDetails> teamABattingCard, teamBBattingCard;
  std::vector<BowlerAttributeDetails> teamABowlingCard, teamBBowlingCard;
};

/// The client of the outside world's cricket scores: the Twenty20 matches of the list, and the live score and the
/// scorecard of the match in `RequestMatchID`. Nothing in the game reads these records yet; they stay here.
class ScoreFeedManager : public SingleTon<ScoreFeedManager> {
 public:
  /// The reply's text and the download's progress, 1 when whole.
  using Handler = std::function<void(const std::string& reply, float progress)>;

  /// The match that the list reply asks a scorecard for, whatever the list held.
  static constexpr int kFeaturedMatchId = 1136575;

  void RequestUpComingMatchs();
  void RequestCricketScore(const std::optional<std::string>& uniqueID);
  void RequestFantasySummary(const std::optional<std::string>& uniqueID);
  void RequestFantasySquad(const std::optional<std::string>& uniqueID, Handler handler);
  /// The reply is fetched and not read.
  void RequestPlayerStat(const std::optional<std::string>& playerID);
  void SendRequestToScoreFeed(const std::string& url, Handler handler);

  // The reply handlers; each acts only on a whole reply.
  void FetchUpComingMatchData(const std::string& reply, float progress);
  void FetchCricketScoreData(const std::string& reply, float progress);
  void FetchMatchSummary(const std::string& reply, float progress);

  static std::vector<MatchDetails::BatsmanAttributeDetails> GetBatsmanAttributeList(const Json& scores);
  static std::vector<MatchDetails::BowlerAttributeDetails> GetBowlerAttributeList(const Json& scores);

  int RequestMatchID() const { return requestMatchID; }
  void RequestMatchID(int id) { requestMatchID = id; }

  std::map<int, MatchDetails> twenty20Matches;

 private:
  void OnCreate() override;
  Routine DownloadResponse(std::string url, Handler handler);
  /// The address of a request, with every query value escaped; the key goes in but never into the log.
  std::string Address(const char* path, const char* idName = nullptr, const std::string& id = {}) const;
  MatchDetails* Requested();

  int requestMatchID = 0;
};

}  // namespace taviq
