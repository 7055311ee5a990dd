#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "contests/score_replies.h"
#include "engine/core/text.h"
#include "engine/net/game_link.h"
#include "engine/net/wire.h"
#include "engine/storage/files.h"
#include "fuzz/targets.h"
#include "fuzz/wire_samples.h"
#include "server/companion_server.h"
#include "server/contest/contest_zone.h"
#include "server/document_template.h"
#include "server/game/cricket_zone.h"
#include "server/http/request_reader.h"

namespace taviq {
namespace {

using Input = FuzzTarget::Input;
using Texts = std::vector<std::string>;

/// A request that announces more than it sends is never answered.
constexpr int kPatienceMilliseconds = 50;
/// A word of the project settings, which lie just outside the server's folder.
constexpr const char* kSecret = "gameType";

/// Sends the request and reads the answer. A client that says it has no more to send (`isWhole`) is answered, and
/// closed, at once, where an HTTP client that keeps its end open waits out the server's patience.
std::string Exchange(int port, const std::string& request, bool isWhole = false) {
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  pollfd line{.fd = socket(AF_INET, SOCK_STREAM, 0), .events = POLLIN};
  // Closing with a reset keeps thousands of connections from using up the ports.
  const linger atOnce{.l_onoff = 1, .l_linger = 0};
  setsockopt(line.fd, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
  std::string answer;
  if (connect(line.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    send(line.fd, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (isWhole) shutdown(line.fd, SHUT_WR);
    char piece[4096];
    for (ssize_t got = 0; poll(&line, 1, kPatienceMilliseconds) > 0 && (got = read(line.fd, piece, sizeof piece)) > 0;)
      answer.append(piece, got);
  }
  close(line.fd);
  return answer;
}

/// The body of an HTTP answer, read as JSON.
nlohmann::json AnswerOf(const std::string& answer) {
  const size_t body = answer.find("\r\n\r\n");
  return nlohmann::json::parse(body == std::string::npos ? "" : answer.substr(body + 4), nullptr, false);
}

/// The whole server, with its records in memory, and an account of this machine's on it: a user id that the match
/// making issued to loopback and an access token of the social network, so that inputs reach past the checks of who
/// is asking.
struct FuzzedServer {
  FuzzedServer() : server({.contentFolders = {resources::Folders().front() + "/server"}, .webPort = 0, .gamePort = 0}) {
    server.Start();
    const auto post = [&](const std::string& path, const std::string& form) {
      return AnswerOf(Exchange(server.WebPort(),
                               fmt::format("POST {} HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                                           "Content-Length: {}\r\nConnection: close\r\n\r\n{}",
                                           path, form.size(), form)));
    };
    userId = post("/matchmaking/RegisterUser", "uniqueId=fuzz-device&displayName=Fuzz").value("userId", "");
    const nlohmann::json account = post("/graph/login", "deviceId=fuzz-device&name=Fuzz");
    token = account.value("access_token", "");
    socialId = account.value("id", "");
  }

  /// The input with "$USER" and "$TOKEN" standing for the account's.
  std::string Filled(std::string input) const {
    for (const auto& [name, value] :
         {std::pair<std::string_view, const std::string&>("$USER", userId), {"$TOKEN", token}})
      for (size_t at = 0; (at = input.find(name, at)) != std::string::npos; at += value.size())
        input.replace(at, name.size(), value);
    return input;
  }

  CompanionServer server;
  std::string userId, token, socialId;
};

FuzzedServer& Fuzzed() {
  static FuzzedServer& fuzzed = *new FuzzedServer;
  return fuzzed;
}

CompanionServer& Server() { return Fuzzed().server; }

/// No request may reach the settings beside the server's folder, and none may break an answer (to it, or to the
/// requests after it that read what it stored).
void Request(Input input) {
  const std::string answer = Exchange(Server().WebPort(), Fuzzed().Filled(input) + "\r\n\r\n", true);
  if (Contains(answer, kSecret) || answer.starts_with("HTTP/1.1 500")) std::abort();
}

/// The web server's reader of requests alone, and of the forms and multipart bodies that it hands on.
void ReadHttpRequest(Input input) {
  constexpr size_t kMostBodyBytes = 4096;
  const server::http::RequestReader reader = server::http::ReadRequest(input, kMostBodyBytes);
  const server::http::Message& request = reader.Request();
  request.KeepsAlive();
  request.ExpectsContinue();
  server::http::Unescape(request.target, true);
  server::http::FormFields(request.target.substr(std::min(request.target.find('?'), request.target.size())));
  server::http::FormFields(request.body);
  if (const std::optional<std::string> boundary = server::http::Boundary(request.Header("Content-Type")))
    server::http::MultipartParts(request.body, *boundary);
}

/// Whatever a frame decodes to is written back to the same frame.
void Frame(Input input) {
  const auto decoded = net::DecodePayload(input);
  if (!decoded) return;
  if (net::EncodeFrame(decoded->first, decoded->second).substr(net::kHeaderBytes) != input) std::abort();
}

Texts Frames() {
  net::Object login, params, entry;
  login.PutText("zone", "CricketZone");
  login.PutText("user", "1");
  login.PutText("password", "");
  entry.PutInt("points", 7);
  entry.PutBoolArray("won", {true, false});
  params.PutText("request_type", "Leaderboard");
  params.PutObjectArray("topLeaderboard", {entry, entry});
  params.PutFloat("score", 1.5f);
  login.PutObject("params", params);
  net::Object message;
  message.PutInt("to", 2);
  message.PutText("text", "ASKTURN#0#3");
  Texts frames;
  for (const auto& [type, body] :
       {std::pair(net::Message::Login, login), std::pair(net::Message::PrivateMessage, message)})
    frames.push_back(net::EncodeFrame(type, body).substr(net::kHeaderBytes));
  // Thousands of distinct keys, which a search of those read so far would read in the square of their count.
  std::string keys{static_cast<char>(net::Message::Extension), static_cast<char>(2000 >> 8),
                   static_cast<char>(2000 & 0xFF)};
  for (int i = 0; i < 2000; ++i)
    keys += std::string{'\2', static_cast<char>(1 + i / 255), static_cast<char>(1 + i % 255), '\0'};
  frames.push_back(keys);
  return frames;
}

/// Frames as a client sends them, header and all, to the game server.
void GameRequests(Input input) { Exchange(Server().GamePort(), input, true); }

std::string WholeFrame(net::Message message, const net::Object& body) { return net::EncodeFrame(message, body); }

std::string LoginFrame(const std::string& zone, const std::string& user, const net::Object& params = {}) {
  net::Object login;
  login.PutText("zone", zone);
  login.PutText("user", user);
  login.PutText("password", "");
  login.PutObject("params", params);
  return WholeFrame(net::Message::Login, login);
}

std::string JoinFrame() {
  net::Object join;
  join.PutText("room", server::game::CricketZone::kRoom);
  return WholeFrame(net::Message::JoinRoom, join);
}

/// Frames of a player who has logged in to the match zone with the id issued to him, and joined its room.
void CricketZoneRequests(Input input) {
  Exchange(Server().GamePort(), LoginFrame(server::game::CricketZone::kName, Fuzzed().userId) + JoinFrame() + input,
           true);
}

Texts CricketZoneSessions() {
  net::Object message, ping;
  message.PutInt("to", 1);
  message.PutText("text", "ASKTURN#0#3");
  ping.PutText("command", "CM_PING");
  ping.PutObject("params", {});
  // A chat line, and a text longer than any match frame, which share the addressee's budget for such.
  net::Object chat, longText;
  chat.PutInt("to", 1);
  chat.PutText("text", "PMSG#0_1_hello~there_1.50");
  longText.PutInt("to", 1);
  longText.PutText("text", std::string(5000, 'x'));
  return {WholeFrame(net::Message::PrivateMessage, message) + WholeFrame(net::Message::Extension, ping) + JoinFrame() +
              WholeFrame(net::Message::Logout, {}),
          JoinFrame() + WholeFrame(net::Message::PrivateMessage, chat) +
              WholeFrame(net::Message::PrivateMessage, longText) + WholeFrame(net::Message::PrivateMessage, message)};
}

/// Typed requests of the contest, from a player who has logged in to its zone (and so registered) from this device.
void ContestZoneRequests(Input input) {
  net::Object registration;
  registration.PutText("displayName", "Fuzz");
  registration.PutText("socialId", Fuzzed().socialId);
  Exchange(Server().GamePort(), LoginFrame(server::ContestZone::kName, "fuzz-device", registration) + input, true);
}

std::string ContestRequest(const std::string& type, net::Object params) {
  params.PutText("request_type", type);
  net::Object body;
  body.PutText("command", server::ContestZone::kName);
  body.PutObject("params", std::move(params));
  return WholeFrame(net::Message::Extension, body);
}

Texts ContestZoneSessions() {
  net::Object friendId = WireObject({{"friendId", 1}});
  friendId.PutBool("hasAccepted", true);
  const net::Object gift = WireObject({{"friendId", 1}, {"itemId", 0}, {"quantity", 500}});
  const net::Object challenge = WireObject({{"opponentId", 1}, {"score", 42}, {"overs", 2}, {"bet", 300}},
                                           {{"teamA", "India"}, {"teamB", "Australia"}});
  // The served list's task 3 for its reward, and a share bonus of the reward of task 1, whose end offers the share.
  net::Object task = WireObject({{"taskId", 3}, {"contestPoints", 40}, {"challengeId", 1}});
  task.PutBool("hasWon", true);
  const net::Object bonus = WireObject({{"taskId", -1}, {"contestPoints", 50}});
  const net::Object email = WireObject({}, {{"emailId", "fuzz@taviq.invalid"},
                                            {"friendEmail", "asha@taviq.invalid"},
                                            {"socialFriends", "100000001,100000002"}});
  const net::Object user = WireObject({{"userId", 1}});
  Texts sessions(3);
  for (const auto& [type, params] :
       std::initializer_list<std::pair<const char*, net::Object>>{{"fetch", user},
                                                                  {"update", email},
                                                                  {"sendReq", friendId},
                                                                  {"sendReq", email},
                                                                  {"response", friendId},
                                                                  {"addSocialFriends", email},
                                                                  {"friendList", {}},
                                                                  {"randomPlayerList", {}},
                                                                  {"getFriends", {}},
                                                                  {"pendingdReq", {}}})
    sessions[0] += ContestRequest(type, params);
  for (const auto& [type, params] :
       std::initializer_list<std::pair<const char*, net::Object>>{{"sendGift", gift},
                                                                  {"pendingGifts", {}},
                                                                  {"acceptGift", gift},
                                                                  {"sendChallenge", challenge},
                                                                  {"getChallenges", {}},
                                                                  {"rejectChallenge", task},
                                                                  {"setChallengeWinner", task},
                                                                  {"claimReward", task}})
    sessions[1] += ContestRequest(type, params);
  for (const auto& [type, params] :
       std::initializer_list<std::pair<const char*, net::Object>>{{"playerContestInfo", {}},
                                                                  {"addTask", task},
                                                                  {"addTask", bonus},
                                                                  {"clearTasks", {}},
                                                                  {"curLeaderboard", {}},
                                                                  {"prevLeaderboard", {}},
                                                                  {"currentContest", {}},
                                                                  {"serverTime", {}}})
    sessions[2] += ContestRequest(type, params);
  // A client that never plays: every task, a clear, and round again, faster than the list can be played.
  sessions.emplace_back();
  for (int round = 0; round < 3; ++round) {
    for (const auto& [id, points] : {std::pair{1, 50}, {2, 30}, {3, 40}})
      sessions.back() += ContestRequest("addTask", WireObject({{"taskId", id}, {"contestPoints", points}}));
    sessions.back() += ContestRequest("addTask", bonus) + ContestRequest("clearTasks", {});
  }
  return sessions;
}

/// What a game server sends, read by the game's own client of it, which turns it into events.
void ServerFrames(Input input) {
  static const int listener = [] {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    listen(socket, 4);
    return socket;
  }();
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &size);
  net::GameClient client;
  client.Connect("127.0.0.1", ntohs(bound.sin_port));
  const int line = accept(listener, nullptr, nullptr);
  send(line, input.data(), input.size(), MSG_NOSIGNAL);
  close(line);
  for (bool isLost = false; !isLost;) {
    for (const net::Event& event : client.TakeEvents()) {
      isLost = isLost || event.type == net::Event::Type::ConnectionLost;
      client.FindUser(event.user.name);
    }
    if (!isLost) poll(nullptr, 0, 1);
  }
}

Texts ServerFrameSamples() {
  net::Object done, joined, entered, from, answer, params;
  done.PutText("zone", "CricketZone");
  done.PutInt("id", 3);
  done.PutText("name", "3");
  params.PutBool("success", true);
  done.PutObject("params", params);
  joined.PutText("room", "Game");
  joined.PutIntArray("ids", {3, 4});
  joined.PutTextArray("names", {"3", "4"});
  entered.PutText("room", "Game");
  entered.PutInt("id", 5);
  entered.PutText("name", "5");
  from.PutInt("from", 4);
  from.PutText("name", "4");
  from.PutText("text", "ASKTURN#0#3");
  answer.PutText("command", "CM_PING");
  answer.PutObject("params", params);
  return {WholeFrame(net::Message::LoginDone, done) + WholeFrame(net::Message::RoomJoined, joined) +
          WholeFrame(net::Message::UserEntered, entered) + WholeFrame(net::Message::MessageFrom, from) +
          WholeFrame(net::Message::UserLeft, entered) + WholeFrame(net::Message::ExtensionAnswer, answer)};
}

Texts GameSessions() {
  Texts sessions;
  std::string session;
  for (const std::string& frame : Frames()) {
    std::string header(net::kHeaderBytes, '\0');
    for (size_t i = 0; i < net::kHeaderBytes; ++i) header[i] = static_cast<char>(frame.size() >> (8 * (3 - i)));
    session += header + frame;
  }
  sessions.push_back(session);
  // More than a login's worth before a login: a frame larger than one, and one ping too many.
  net::Object large, ping;
  large.PutText("padding", std::string(9000, 'p'));
  ping.PutText("command", "CM_PING");
  std::string pings = WholeFrame(net::Message::Extension, large);
  sessions.push_back(pings);
  pings.clear();
  for (int i = 0; i < 17; ++i) pings += WholeFrame(net::Message::Extension, ping);
  sessions.push_back(pings);
  return sessions;
}

Texts Requests() {
  return {"GET /taviq/config.json HTTP/1.1\r\nHost: a\r\nRange: bytes=10-20\r\nAccept-Encoding: gzip",
          "GET /taviq/time.txt?a=1&b=%20 HTTP/1.1\r\nRange: bytes=0-5, 7-9, -3\r\nConnection: close",
          "HEAD /Kestova.zip HTTP/1.0", "GET /taviq/%2e%2e/../ProjectSettings.json HTTP/1.1",
          "POST /taviq HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\nContent-Length: 4\r\n\r\n",
          "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0",
          "POST /matchmaking/RegisterUser HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 31\r\n\r\nuniqueId=a&displayName=b&portNum=1",
          "GET /matchmaking/GetServers?userId=1&&friendIds=-1,2 HTTP/1.1",
          "GET /matchmaking/RespondToJoinRequest?userId=1&&clientUserId=2&&acceptStatus=1 HTTP/1.1",
          "POST /graph/login HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 18\r\n\r\n"
          "deviceId=d&name=n",
          "GET /graph/me/apprequests?access_token=00 HTTP/1.1", "DELETE /graph/1 HTTP/1.1",
          "GET /graph/100000001/picture HTTP/1.1", "GET /gameserver.json HTTP/1.1",
          "GET /matchmaking/GetJoinRequests?userId=$USER HTTP/1.1",
          "GET /matchmaking/GetServers?userId=$USER&&friendIds=100000001,-1 HTTP/1.1",
          "GET /matchmaking/JoinGame?userId=$USER&&hostUserId=1 HTTP/1.1",
          "GET /matchmaking/ClearSentRequests?userId=$USER HTTP/1.1",
          "POST /matchmaking/Logout HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 11\r\n\r\nuserId=$USER",
          "GET /graph/me?access_token=$TOKEN&fields=id,name,email HTTP/1.1",
          "GET /graph/me/friends?access_token=$TOKEN&limit=5 HTTP/1.1",
          "GET /graph/me/picture?access_token=$TOKEN HTTP/1.1",
          "POST /graph/me/feed HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 44\r\n\r\naccess_token=$TOKEN&link=http://a&name=b",
          "POST /graph/apprequests HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 50\r\n\r\naccess_token=$TOKEN&to=&message=m&data={\"a\":1}",
          "GET /graph/me/apprequests?access_token=$TOKEN HTTP/1.1",
          "POST /graph/me/picture HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=b\r\nContent-Length: 120\r\n"
          "\r\n--b\r\nContent-Disposition: form-data; name=\"access_token\"\r\n\r\n$TOKEN\r\n--b\r\n"
          "Content-Disposition: form-data; name=\"image\"; filename=\"a.png\"\r\n\r\n\x89PNG\r\n--b--",
          "GET /taviq/Contest/AddScore.php?name=Fuzz&score=120&email=fuzz@taviq.invalid&hash=" +
              SignScore("Fuzz", 120, ServerOptions().webContestSalt) + " HTTP/1.1",
          // Recut where the signature does not tell: a score the game cannot make, and another's e-mail.
          "GET /taviq/Contest/AddScore.php?name=Fuzz%201&score=20&email=fuzz@taviq.invalid&hash=" +
              SignScore("Fuzz", 120, ServerOptions().webContestSalt) + " HTTP/1.1",
          "GET /taviq/Contest/AddScore.php?name=Fuzz&score=0120&email=other@taviq.invalid&hash=" +
              SignScore("Fuzz", 120, ServerOptions().webContestSalt) + " HTTP/1.1",
          "GET /gameserver.json HTTP/1.1\r\nHost: attacker.invalid:80",
          "POST /graph/apprequests HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 1054\r\n\r\naccess_token=$TOKEN&to=&message=" +
              std::string(1024, 'm'),
          "GET /taviq/Contest/GetRank.php?email=fuzz@taviq.invalid HTTP/1.1",
          "GET /taviq/Contest/GetDailyTopRank.php?email=a HTTP/1.1", "GET /taviq/Contest/TopScores.php HTTP/1.1",
          "GET /taviq/Contest/DailyTopScores.php HTTP/1.1", "GET /taviq/Contest/CricketDetails.php HTTP/1.1",
          "GET /taviq/GameData/Contest.json HTTP/1.1",
          "GET /taviq/Trivia/TriviaConfig.json HTTP/1.1\r\nIf-None-Match: \"x\"", "GET /taviq/dragrace.zip HTTP/1.1",
          // Texts that are not UTF-8, where they come in and where they are read back.
          "POST /matchmaking/RegisterUser HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 65\r\n\r\nuniqueId=%FF&displayName=%FF%C3%28&socialId=%FE&imageString=5%23A",
          "GET /matchmaking/GetServers?userId=$USER&&friendIds=%FE,%FF HTTP/1.1",
          "GET /matchmaking/GetServers?userId=$USER&&friendIds= HTTP/1.1",
          "GET /matchmaking/JoinGame?userId=$USER&&hostUserId=%FF1 HTTP/1.1",
          "POST /graph/login HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 32\r\n\r\n"
          "deviceId=%FF%FE&name=%FFRahul%80",
          "POST /graph/apprequests HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 61\r\n\r\naccess_token=$TOKEN&to=&message=%FF&data=%C3&title=%E2%82",
          "POST /graph/me/feed HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 62\r\n\r\naccess_token=$TOKEN&link=%FF&name=%C0%AF&caption=%ED%A0%80"};
}

}  // namespace

std::vector<FuzzTarget> ServerTargets() {
  return {{.name = "server-request", .samples = Requests, .read = Request},
          {.name = "http-request",
           .samples =
               [] {
                 Texts requests;
                 for (const std::string& request : Requests()) requests.push_back(request + "\r\n\r\n");
                 return requests;
               },
           .read = ReadHttpRequest},
          {.name = "game-frame", .samples = Frames, .read = Frame},
          {.name = "game-server", .samples = GameSessions, .read = GameRequests},
          {.name = "cricket-zone", .samples = CricketZoneSessions, .read = CricketZoneRequests},
          {.name = "contest-zone", .samples = ContestZoneSessions, .read = ContestZoneRequests},
          {.name = "game-client", .samples = ServerFrameSamples, .read = ServerFrames},
          {.name = "server-template",
           .samples = [] { return Texts{"{{now %d/%m/%Y}} and {{now+3 %H}}, {{now-1 %10y}}"}; },
           .read = [](Input input) { server::FillTemplate(input, std::time(nullptr)); }}};
}

}  // namespace taviq
