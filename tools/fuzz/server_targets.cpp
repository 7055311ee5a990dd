#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/net/wire.h"
#include "engine/storage/files.h"
#include "fuzz/targets.h"
#include "server/companion_server.h"
#include "server/document_template.h"

namespace taviq {
namespace {

using Input = FuzzTarget::Input;
using Texts = std::vector<std::string>;

/// A request that announces more than it sends is never answered.
constexpr int kPatienceMilliseconds = 50;
/// A word of the project settings, which lie just outside the server's folder.
constexpr const char* kSecret = "gameType";

std::string Exchange(int port, const std::string& request) {
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  pollfd line{.fd = socket(AF_INET, SOCK_STREAM, 0), .events = POLLIN};
  // Closing with a reset keeps thousands of connections from using up the ports.
  const linger atOnce{.l_onoff = 1, .l_linger = 0};
  setsockopt(line.fd, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
  std::string answer;
  if (connect(line.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    send(line.fd, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    char piece[4096];
    for (ssize_t got = 0; poll(&line, 1, kPatienceMilliseconds) > 0 && (got = read(line.fd, piece, sizeof piece)) > 0;)
      answer.append(piece, got);
  }
  close(line.fd);
  return answer;
}

/// The whole server, with its records in memory.
CompanionServer& Server() {
  static CompanionServer& server = []() -> CompanionServer& {
    auto* made = new CompanionServer(
        {.contentFolders = {resources::Folders().front() + "/server"}, .webPort = 0, .gamePort = 0});
    made->Start();
    return *made;
  }();
  return server;
}

void Request(Input input) {
  if (Contains(Exchange(Server().WebPort(), input + "\r\n\r\n"), kSecret)) std::abort();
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
  return frames;
}

/// Frames as a client sends them, header and all, to the game server.
void GameRequests(Input input) { Exchange(Server().GamePort(), input); }

Texts GameSessions() {
  Texts sessions;
  std::string session;
  for (const std::string& frame : Frames()) {
    std::string header(net::kHeaderBytes, '\0');
    for (size_t i = 0; i < net::kHeaderBytes; ++i) header[i] = static_cast<char>(frame.size() >> (8 * (3 - i)));
    session += header + frame;
  }
  sessions.push_back(session);
  return sessions;
}

Texts Requests() {
  return {"GET /taviq/config.json HTTP/1.1\r\nHost: a\r\nRange: bytes=10-20\r\nAccept-Encoding: gzip",
          "GET /taviq/time.txt?a=1&b=%20 HTTP/1.1\r\nRange: bytes=0-5, 7-9, -3\r\nConnection: close",
          "HEAD /Kestova.zip HTTP/1.0",
          "GET /taviq/%2e%2e/../ProjectSettings.json HTTP/1.1",
          "POST /taviq HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\nContent-Length: 4\r\n\r\n",
          "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0",
          "POST /matchmaking/RegisterUser HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n"
          "Content-Length: 31\r\n\r\nuniqueId=a&displayName=b&portNum=1",
          "GET /matchmaking/GetServers?userId=1&&friendIds=-1,2 HTTP/1.1",
          "GET /matchmaking/RespondToJoinRequest?userId=1&&clientUserId=2&&acceptStatus=1 HTTP/1.1",
          "POST /graph/login HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\nContent-Length: 18\r\n\r\n"
          "deviceId=d&name=n",
          "GET /graph/me/apprequests?access_token=00 HTTP/1.1",
          "DELETE /graph/1 HTTP/1.1",
          "GET /graph/100000001/picture HTTP/1.1",
          "GET /gameserver.json HTTP/1.1"};
}

}  // namespace

std::vector<FuzzTarget> ServerTargets() {
  return {{.name = "server-request", .samples = Requests, .read = Request},
          {.name = "game-frame", .samples = Frames, .read = Frame},
          {.name = "game-server", .samples = GameSessions, .read = GameRequests},
          {.name = "server-template",
           .samples = [] { return Texts{"{{now %d/%m/%Y}} and {{now+3 %H}}, {{now-1 %10y}}"}; },
           .read = [](Input input) { server::FillTemplate(input, std::time(nullptr)); }}};
}

}  // namespace taviq
