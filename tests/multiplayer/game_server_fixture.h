#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "engine/core/application.h"
#include "engine/net/game_link.h"
#include "server/game/cricket_zone.h"
#include "server/game/game_server.h"
#include "server/presence/local_presence.h"
#include "server/relay/local_relay.h"

namespace taviq {

/// A game server of the test's own, which has issued a few user ids to this machine, and the launch settings that
/// lead the game's transport to it. Its users have all invited each other, so each finds the others in the room.
class OwnGameServer {
 public:
  static constexpr const char* kLoopback = "127.0.0.1";

  OwnGameServer() {
    std::vector<std::unique_ptr<server::game::Zone>> zones;
    zones.push_back(
        std::make_unique<server::game::CricketZone>(presence, relay, server::game::MailLimits{}, [](int32_t id) {
          std::vector<int32_t> others;
          for (const int32_t other : kIds)
            if (other != id) others.push_back(other);
          return others;
        }));
    game = std::make_unique<server::game::GameServer>(std::move(zones));
    EXPECT_TRUE(game->Start(kLoopback, 0));
    for (const int32_t id : kIds) presence.Register(id, kLoopback);
  }
  void PointTheGameHere() const {
    application::SetOption(net::kGameServerHostOption, kLoopback);
    application::SetOption(net::kGameServerPortOption, std::to_string(game->Port()));
  }

  static constexpr int32_t kIds[] = {21, 22, 23};

  server::LocalPresence presence;
  server::LocalRelay relay;
  std::unique_ptr<server::game::GameServer> game;
};

/// Another user of that server, on a client of the test's.
struct Peer {
  using Type = net::Event::Type;

  /// Logs in as `id` and joins the room.
  bool Enter(int port, int32_t id) {
    client.Connect(OwnGameServer::kLoopback, port);
    if (!WaitFor(Type::Connection)) return false;
    client.Login(std::to_string(id), "", server::game::CricketZone::kName);
    if (!WaitFor(Type::Login)) return false;
    client.JoinRoom(server::game::CricketZone::kRoom);
    return WaitFor(Type::RoomJoin).has_value();
  }
  /// Waits, in real time, for such an event after those already seen.
  std::optional<net::Event> WaitFor(Type type, std::chrono::milliseconds patience = std::chrono::seconds(5)) {
    const auto giveUp = std::chrono::steady_clock::now() + patience;
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
      for (net::Event& event : client.TakeEvents()) events.push_back(std::move(event));
      for (; seen < events.size(); ++seen)
        if (events[seen].type == type) return events[seen++];
      if (std::chrono::steady_clock::now() > giveUp) return std::nullopt;
    }
  }
  /// The texts that have come from `id` so far.
  std::vector<std::string> MessagesFrom(int32_t id) {
    for (net::Event& event : client.TakeEvents()) events.push_back(std::move(event));
    std::vector<std::string> texts;
    for (const net::Event& event : events)
      if (event.type == Type::PrivateMessage && event.user.id == id) texts.push_back(event.text);
    return texts;
  }

  net::GameClient client;
  std::vector<net::Event> events;
  size_t seen = 0;
};

}  // namespace taviq
