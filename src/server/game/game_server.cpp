#include "server/game/game_server.h"

#include <spdlog/spdlog.h>

namespace taviq::server::game {

GameServer::GameServer(std::vector<std::unique_ptr<Zone>> zones, ConnectionLimits limits)
    : acceptor(io), acceptPause(io), zones(std::move(zones)), limits(limits) {}

GameServer::~GameServer() {
  io.stop();
  if (thread.joinable()) thread.join();
}

bool GameServer::Start(const std::string& host, int port) {
  if (thread.joinable()) return false;
  std::error_code error;
  const asio::ip::address address = asio::ip::make_address(host, error);
  if (error) return false;
  const asio::ip::tcp::endpoint endpoint(address, static_cast<uint16_t>(port));
  acceptor.open(endpoint.protocol(), error);
  if (!error) acceptor.set_option(asio::socket_base::reuse_address(true), error);
  if (!error) acceptor.bind(endpoint, error);
  if (!error) acceptor.listen(asio::socket_base::max_listen_connections, error);
  if (error) {
    spdlog::warn("The game server cannot listen on {}:{}: {}", host, port, error.message());
    return false;
  }
  boundPort = acceptor.local_endpoint().port();
  Accept();
  thread = std::thread([this] { io.run(); });
  return true;
}

void GameServer::Accept() {
  acceptor.async_accept([this](std::error_code error, asio::ip::tcp::socket socket) {
    if (error) {
      if (error == asio::error::operation_aborted) return;
      // Out of files, say: the connection waits in the backlog, and accepting again at once would only spin.
      acceptPause.expires_after(std::chrono::milliseconds(100));
      acceptPause.async_wait([this](std::error_code paused) {
        if (!paused) Accept();
      });
      return;
    }
    auto connection = std::make_shared<Connection>(std::move(socket), ++connectionsMade, limits);
    connections[connection->Number()] = connection;
    connection->Start(
        [this](Connection& from, net::Message message, const net::Object& body) { OnRequest(from, message, body); },
        [this](Connection& closed) { OnClosed(closed); });
    Accept();
  });
}

Zone* GameServer::ZoneOf(const Connection& connection) const {
  for (const auto& zone : zones)
    if (zone->Name() == connection.zone) return zone.get();
  return nullptr;
}

void GameServer::OnRequest(Connection& connection, net::Message message, const net::Object& body) {
  Zone* zone = connection.zone.empty() ? nullptr : ZoneOf(connection);
  switch (message) {
    case net::Message::Login: {
      net::Object refusal;
      const std::string zoneName = body.GetText("zone").value_or("");
      Zone* wanted = nullptr;
      for (const auto& candidate : zones)
        if (candidate->Name() == zoneName) wanted = candidate.get();
      if (zone) {
        refusal.PutInt("code", net::refusal::kAlreadyLoggedIn);
        refusal.PutText("reason", "already logged in");
      } else if (!wanted) {
        refusal.PutInt("code", net::refusal::kNoSuchZone);
        refusal.PutText("reason", "no such zone");
      } else {
        wanted->Login(connection, body.GetText("user").value_or(""), body.GetText("password").value_or(""),
                      body.GetObject("params").value_or(net::Object()));
        return;
      }
      connection.Send(net::Message::LoginRefused, refusal);
      return;
    }
    case net::Message::Logout:
      if (zone) zone->Left(connection);
      connection.userId = -1;
      connection.userName.clear();
      connection.zone.clear();
      connection.room.clear();
      connection.Send(net::Message::LogoutDone, {});
      return;
    default:
      break;
  }
  if (zone) return zone->Request(connection, message, body);
  // Not logged in: a request that waits for an answer gets one that says so.
  if (message == net::Message::JoinRoom) {
    net::Object refusal;
    refusal.PutText("room", body.GetText("room").value_or(""));
    refusal.PutInt("code", net::refusal::kNotLoggedIn);
    connection.Send(net::Message::RoomRefused, refusal);
  } else if (message == net::Message::Extension) {
    net::Object answer, params;
    params.PutText("error", "not logged in");
    answer.PutText("command", body.GetText("command").value_or(""));
    answer.PutObject("params", params);
    connection.Send(net::Message::ExtensionAnswer, answer);
  }
}

void GameServer::OnClosed(Connection& connection) {
  if (Zone* zone = connection.zone.empty() ? nullptr : ZoneOf(connection)) zone->Left(connection);
  connections.erase(connection.Number());
}

}  // namespace taviq::server::game
