#pragma once

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/net/wire.h"
#include "server/game/connection.h"
#include "server/game/game_server.h"
#include "server/game/zone.h"

namespace taviq {

/// A contest zone that knows no contest: it takes any login but "unregistered" (error 2, or every login while
/// `refuseAll`), answers it with the name it assigned, and answers each request with what the test has put for its
/// command, or else with what it carried; either way plus a double and a long, which a client must drop.
class EchoZone : public server::game::Zone {
 public:
  explicit EchoZone(std::string zoneName) : name(std::move(zoneName)) {}

  const std::string& Name() const override { return name; }
  void Login(server::game::Connection& connection, const std::string& userName, const std::string&,
             const net::Object& params) override {
    ++logins;
    {
      const std::lock_guard lock(mutex);
      lastLogin = params;
    }
    if (userName == "unregistered" || refuseAll) {
      net::Object refusal;
      refusal.PutInt("code", 2);
      refusal.PutText("reason", "not registered");
      connection.Send(net::Message::LoginRefused, refusal);
      return;
    }
    connection.userId = ++usersMade;
    connection.userName = userName;
    connection.zone = name;
    net::Object data = params;
    data.PutInt("userId", connection.userId);
    data.PutText("displayName", userName);
    data.PutText("imageUrl", "");
    data.PutText("assignedLoginName", userName);
    if (!userName.starts_with("Guest_")) data.PutText("name", userName);
    net::Object done;
    done.PutText("zone", name);
    done.PutInt("id", connection.userId);
    done.PutText("name", userName);
    done.PutObject("params", data);
    connection.Send(net::Message::LoginDone, done);
  }
  void Request(server::game::Connection& connection, net::Message message, const net::Object& body) override {
    if (message != net::Message::Extension) return;
    const std::string command = body.GetText("command").value_or("");
    if (command == "PING") ++pings;
    net::Object params = body.GetObject("params").value_or(net::Object());
    {
      const std::lock_guard lock(mutex);
      ++asked[command];
      last[command] = params;
      if (const auto canned = answers.find(command); canned != answers.end()) params = canned->second;
    }
    params.PutDouble("foreignDouble", 2.5);
    params.PutLong("foreignLong", 1LL << 40);
    net::Object answer;
    answer.PutText("command", command);
    answer.PutObject("params", params);
    connection.Send(net::Message::ExtensionAnswer, answer);
  }
  void Left(server::game::Connection&) override {}

  void Put(const std::string& command, net::Object answer) {
    const std::lock_guard lock(mutex);
    answers[command] = std::move(answer);
  }
  net::Object LastLogin() {
    const std::lock_guard lock(mutex);
    return lastLogin;
  }
  /// What the last request of that command carried.
  net::Object Last(const std::string& command) {
    const std::lock_guard lock(mutex);
    return last[command];
  }
  int Asked(const std::string& command) {
    const std::lock_guard lock(mutex);
    return asked[command];
  }

  std::atomic<int> logins = 0;
  std::atomic<int> pings = 0;
  std::atomic<bool> refuseAll = false;

 private:
  const std::string name;
  std::atomic<int> usersMade = 0;
  std::mutex mutex;
  std::map<std::string, net::Object> answers;
  std::map<std::string, int> asked;
  std::map<std::string, net::Object> last;
  net::Object lastLogin;
};

/// A game server on loopback with one echo zone.
struct EchoServer {
  explicit EchoServer(const std::string& zoneName) { Start(zoneName, 0); }
  /// A new zone on a new server at the same port, as after a restart.
  void StartAgain() {
    const int port = server->Port();
    const std::string zoneName = zone->Name();
    server.reset();
    Start(zoneName, port);
  }
  void Start(const std::string& zoneName, int port) {
    auto made = std::make_unique<EchoZone>(zoneName);
    zone = made.get();
    std::vector<std::unique_ptr<server::game::Zone>> zones;
    zones.push_back(std::move(made));
    server = std::make_unique<server::game::GameServer>(std::move(zones));
    server->Start("127.0.0.1", port);
  }
  EchoZone* zone = nullptr;
  std::unique_ptr<server::game::GameServer> server;
};

}  // namespace taviq
