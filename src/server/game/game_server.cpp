#include "server/game/game_server.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/log_limit.h"

namespace taviq::server::game {
namespace {

/// Threads when the caller leaves it to the server: enough that a slow one never holds the others up, few enough to
/// leave the machine's other services their cores.
int DefaultThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 4); }

/// How long a connection may be on its way to a login before a newcomer at the cap may take its place.
constexpr auto kLoginGrace = std::chrono::seconds(2);

}  // namespace

GameServer::GameServer(std::vector<std::unique_ptr<Zone>> zones, ConnectionLimits limits, int threads,
                       Cap mostConnections)
    : acceptor(io),
      acceptPause(io),
      leaving(asio::make_strand(io)),
      zones(std::move(zones)),
      limits(limits),
      threadCount(threads > 0 ? threads : DefaultThreads()),
      mostConnections(std::move(mostConnections)) {}

GameServer::~GameServer() {
  io.stop();
  for (std::thread& thread : threads) thread.join();
  for (const auto& zone : zones) zone->Stop();
}

bool GameServer::Start(const std::string& host, int port) {
  if (!threads.empty()) return false;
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
  for (const auto& zone : zones) zone->Start(io.get_executor());
  Accept();
  for (int thread = 0; thread < threadCount; ++thread) threads.emplace_back([this] { io.run(); });
  return true;
}

size_t GameServer::Connections() const {
  const std::lock_guard lock(mutex);
  return connections.size();
}

void GameServer::Accept() {
  // Each connection's socket has a strand of its own.
  acceptor.async_accept(asio::make_strand(io), [this](std::error_code error, asio::ip::tcp::socket socket) {
    if (error) {
      if (error == asio::error::operation_aborted) return;
      // Out of files, say: the connection waits in the backlog, and accepting again at once would only spin.
      acceptPause.expires_after(std::chrono::milliseconds(100));
      acceptPause.async_wait([this](std::error_code paused) {
        if (!paused) Accept();
      });
      return;
    }
    std::shared_ptr<Connection> connection;
    {
      const std::lock_guard lock(mutex);
      PassOverSettled();
      if (mostConnections && connections.size() >= mostConnections(connections.size()) && !MakeRoom()) {
        LogLimited(spdlog::level::warn, "The game server is full: {} connections, all logged in or about to",
                   connections.size());
        std::error_code ignored;
        socket.close(ignored);
        return Accept();
      }
      connection = std::make_shared<Connection>(std::move(socket), ++connectionsMade, limits, &queuedInAll);
      connections[connection->Number()] = connection;
      strangers.emplace_back(connection->Number(), std::chrono::steady_clock::now());
    }
    connection->Start(
        [this](Connection& from, net::Message message, const net::Object& body) { OnRequest(from, message, body); },
        [this](Connection& closed) { OnClosed(closed); });
    Accept();
  });
}

void GameServer::PassOverSettled() {
  while (!strangers.empty()) {
    const auto found = connections.find(strangers.front().first);
    if (found != connections.end() && !found->second->LoggedIn()) return;
    strangers.pop_front();
  }
}

bool GameServer::MakeRoom() {
  if (strangers.empty() || strangers.front().second > std::chrono::steady_clock::now() - kLoginGrace) return false;
  connections.at(strangers.front().first)->Close("not logged in, and the server is full");
  strangers.pop_front();
  PassOverSettled();
  return true;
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
  if (Zone* zone = connection.zone.empty() ? nullptr : ZoneOf(connection)) {
    // Connections that end together, say the thousands of a client process that ends, leave their zone one at a time
    // on a strand of their own: the server's other threads go on relaying meanwhile, where they would all queue for
    // the zone's lock. An ended connection keeps its user, and a new login of that user takes over from it as ever.
    asio::post(leaving, [zone, gone = connection.shared_from_this()] { zone->Left(*gone); });
  }
  const std::lock_guard lock(mutex);
  connections.erase(connection.Number());
}

}  // namespace taviq::server::game
