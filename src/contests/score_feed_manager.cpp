/*
 * Downloads cricket match data as JSON and folds it into records kept by match id. A request
 * method builds an address and hands it, with a reply handler, to a routine that downloads the
 * text and passes it on. The list reply creates the records, picks the featured match and asks for
 * its scorecard. Score and scorecard replies are written to the record that `requestMatchID` names
 * when they arrive, so that id has to be set first and stay put until then.
 */
#include "contests/score_feed_manager.h"

#include <sstream>

#include "engine/core/log.h"
#include "engine/net/http.h"
#include "framework/online_links.h"

namespace taviq {
namespace {

/// Cuts at every occurrence of either separator.
std::vector<std::string> Cut(const std::string& text, const std::vector<std::string>& separators) {
  // Starting with one empty part means the result is never empty: text without a separator comes
  // back whole. Separators must not be empty, as an empty one would match without moving `at`
  // forward.
  std::vector<std::string> parts{""};
  for (size_t at = 0; at < text.size();) {
    bool cut = false;
    for (const std::string& separator : separators) {
      if (text.compare(at, separator.size(), separator) != 0) continue;
      parts.emplace_back();
      at += separator.size();
      cut = true;
      break;
    }
    if (!cut) parts.back() += text[at++];
  }
  return parts;
}

/// The last word of the part that holds a "/", which is a side's runs and wickets.
void TakeScore(const std::string& part, std::string& score) {
  // For "India 120/3 (15.2 ov)" this takes "120/3". Without such a word `score` keeps its earlier
  // value.
  std::istringstream words(part);
  for (std::string word; words >> word;)
    if (word.find('/') != std::string::npos) score = word;
}

bool IsWhole(float progress) { return progress >= 1; }

}  // namespace

void ScoreFeedManager::OnCreate() {
  SetDoNotDestroyOnLoad(true);
  RequestUpComingMatchs();
}

std::string ScoreFeedManager::Address(const char* path, const char* idName, const std::string& id) const {
  // The key is always the first parameter, so the optional id can simply be joined with "&".
  // Escaping keeps an "&" or "=" inside a value from starting another parameter.
  std::string url = ScoreFeedRoot() + path + "?apikey=" + http::EscapePart(ScoreFeedApiKey());
  if (idName) url += std::string("&") + idName + "=" + http::EscapePart(id);
  return url;
}

void ScoreFeedManager::RequestUpComingMatchs() {
  // The handler captures `this`, so the manager has to outlive the download.
  SendRequestToScoreFeed(Address("/api/matches"),
                         [this](const std::string& reply, float progress) { FetchUpComingMatchData(reply, progress); });
}

// `uniqueID` goes only into the address. The handler finds its record through `requestMatchID`, so
// callers set both to the same match.
void ScoreFeedManager::RequestCricketScore(const std::optional<std::string>& uniqueID) {
  if (!uniqueID || uniqueID->empty()) return log::Error("ScoreFeedManager - RequestCricketScore, uniqueID is null");
  SendRequestToScoreFeed(Address("/api/cricketScore", "unique_id", *uniqueID),
                         [this](const std::string& reply, float progress) { FetchCricketScoreData(reply, progress); });
}

void ScoreFeedManager::RequestFantasySummary(const std::optional<std::string>& uniqueID) {
  if (!uniqueID || uniqueID->empty()) return log::Error("ScoreFeedManager - RequestFantasySummary, uniqueID is null");
  SendRequestToScoreFeed(Address("/api/fantasySummary", "unique_id", *uniqueID),
                         [this](const std::string& reply, float progress) { FetchMatchSummary(reply, progress); });
}

void ScoreFeedManager::RequestFantasySquad(const std::optional<std::string>& uniqueID, Handler handler) {
  if (!uniqueID || uniqueID->empty()) return log::Error("ScoreFeedManager - RequestFantasySquad, uniqueID is null");
  // The caller's handler gets the raw text, and is not called at all when the id is missing or the
  // download fails.
  SendRequestToScoreFeed(Address("/api/fantasySquad", "unique_id", *uniqueID), std::move(handler));
}

void ScoreFeedManager::RequestPlayerStat(const std::optional<std::string>& playerID) {
  if (!playerID || playerID->empty()) return log::Error("ScoreFeedManager - RequestPlayerStat, playerID is null");
  // An empty handler is allowed here because `DownloadResponse` tests it before the call.
  SendRequestToScoreFeed(Address("/api/playerStats", "pid", *playerID), {});
}

void ScoreFeedManager::SendRequestToScoreFeed(const std::string& url, Handler handler) {
  StartRoutine(DownloadResponse(url, std::move(handler)));
}

// The parameters are taken by value because the routine is suspended during the transfer, when
// references to the caller's strings could already dangle. The handler runs at most once, for a
// successful reply with a body; every failure ends in the log.
Routine ScoreFeedManager::DownloadResponse(std::string url, Handler handler) {
  if (url.empty()) {
    log::Error("DownloadResponse : URL is empty");
    co_return;
  }
  const http::Request request = http::Get(url);
  co_await request.Finished();
  // When the request has no error text, the status code is logged in its place, as in "status
  // 404".
  if (!request.Ok()) {
    // The error names the transfer's trouble, never the address, which holds the key.
    log::Error("DownloadResponse ERROR : {}",
               request.Error().empty() ? "status " + std::to_string(request.Status()) : request.Error());
    co_return;
  }
  if (request.Body().empty()) {
    log::Error("DownloadResponse : RESPONSE IS EMPTY");
    co_return;
  }
  if (handler) handler(request.Body(), request.Progress());
}

// Null when the list held no such match. The pointer stays good while other matches are added,
// since a `std::map` does not move its elements.
MatchDetails* ScoreFeedManager::Requested() {
  const auto found = twenty20Matches.find(requestMatchID);
  return found == twenty20Matches.end() ? nullptr : &found->second;
}

void ScoreFeedManager::FetchUpComingMatchData(const std::string& reply, float progress) {
  if (!IsWhole(progress)) return;
  for (const Json& match : Json::Parse(reply)["matches"].Items()) {
    if (match["type"].String() != "Twenty20") continue;
    // A duplicate leaves the whole method: matches added before it stay, but the featured match is
    // neither selected nor requested.
    const int id = match["unique_id"].Int();
    // A list that names a match twice is read no further.
    if (twenty20Matches.contains(id)) return log::Error("ScoreFeedManager - match {} is listed twice", id);
    twenty20Matches.emplace(id, MatchDetails(id, match["date"].String(), match["team-1"].String(),
                                             match["team-2"].String(), match["matchStarted"].Bool()));
  }
  // The id is set before the request because `FetchMatchSummary` looks up its record by it. If the
  // list lacked this match, the scorecard is dropped on arrival.
  RequestMatchID(kFeaturedMatchId);
  RequestFantasySummary(std::to_string(kFeaturedMatchId));
}

void ScoreFeedManager::FetchCricketScoreData(const std::string& reply, float progress) {
  if (!IsWhole(progress)) return;
  const Json score = Json::Parse(reply);
  MatchDetails* record = Requested();
  // The description is stored before the score is looked at, so a reply without a score still
  // updates it. An empty one keeps the old text.
  if (const std::string description = score["description"].String(); !description.empty() && record)
    record->description = description;
  const std::string text = score["score"].String();
  if (text.empty()) return;
  // "India 120/3 v Australia 98/7" gives two sides. The spaces in the separators keep a "v" inside
  // a team name from cutting it.
  const std::vector<std::string> sides = Cut(text, {" v ", " V "});
  // Anything but exactly two sides leaves both scores as they were. The first side is taken to be
  // `teamA`.
  if (sides.size() != 2 || !record) return;
  TakeScore(sides[0], record->teamAScore);
  TakeScore(sides[1], record->teamBScore);
}

// Designated initialisers must follow the order of the struct's fields, so a new field goes in at
// its declared place.
std::vector<MatchDetails::BatsmanAttributeDetails> ScoreFeedManager::GetBatsmanAttributeList(const Json& scores) {
  std::vector<MatchDetails::BatsmanAttributeDetails> lines;
  for (const Json& line : scores.Items())
    lines.push_back({.playerID = line["pid"].Int(),
                     .name = line["batsman"].String(),
                     .dismissalInfo = line["dismissal-info"].String(),
                     .runs = line["R"].Int(),
                     .balls = line["B"].Int(),
                     .fours = line["4s"].Int(),
                     .sixs = line["6s"].Int(),
                     .strikRate = line["SR"].Float()});
  return lines;
}

// In cricket notation 3.4 overs means three overs and four balls, so `over` cannot be summed as a
// plain decimal.
std::vector<MatchDetails::BowlerAttributeDetails> ScoreFeedManager::GetBowlerAttributeList(const Json& scores) {
  std::vector<MatchDetails::BowlerAttributeDetails> lines;
  for (const Json& line : scores.Items())
    lines.push_back({.over = line["O"].Float(),
                     .maidan = line["M"].Int(),
                     .run = line["R"].Int(),
                     .wickets = line["W"].Int(),
                     .playerID = line["pid"].Int(),
                     .name = line["bowler"].String(),
                     .economy = line["Econ"].Float()});
  return lines;
}

void ScoreFeedManager::FetchMatchSummary(const std::string& reply, float progress) {
  if (!IsWhole(progress)) return;
  MatchDetails* record = Requested();
  if (!record) return;
  const Json data = Json::Parse(reply)["data"];
  // An empty piece is refused because `find` reports it at position 0 of every title.
  const auto holds = [](const std::string& title, const std::string& piece) {
    return !piece.empty() && title.find(piece) != std::string::npos;
  };
  for (const Json& entry : data["bowling"].Items()) {
    // With India as `teamA`, "Bowling To India" fills `teamBBowlingCard`. A title that names
    // neither side is skipped.
    const std::string title = entry["title"].String();
    // The side that bowled is the other one.
    auto* card = holds(title, "Bowling To " + record->teamA)   ? &record->teamBBowlingCard
                 : holds(title, "Bowling To " + record->teamB) ? &record->teamABowlingCard
                                                               : nullptr;
    auto lines = GetBowlerAttributeList(entry["scores"]);
    // A card is replaced as a whole, and only by a list with lines in it, so an empty list keeps
    // the previous card.
    if (card && !lines.empty()) *card = std::move(lines);
  }
  for (const Json& entry : data["batting"].Items()) {
    const std::string title = entry["title"].String();
    // A batting title names the side that batted, so here the card belongs to the named team
    // itself.
    auto* card = holds(title, record->teamA)   ? &record->teamABattingCard
                 : holds(title, record->teamB) ? &record->teamBBattingCard
                                               : nullptr;
    auto lines = GetBatsmanAttributeList(entry["scores"]);
    if (card && !lines.empty()) *card = std::move(lines);
  }
}

}  // namespace taviq
