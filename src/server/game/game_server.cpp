#include "server/game/game_server.h"

#include <fmt/core.h>
#include <spdlog/spdlog.h>

#include <algorithm>

#include "server/log_limit.h"

namespace taviq::server::game {
namespace {

/// Threads when the caller leaves it to the server: enough that a slow one never holds the others up, few enough to
/// leave the machine's other services their cores.
int DefaultThreads() { return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, 4); }

/// How long a connection may be on its way to a login before a newcomer of its own address may take its place.
constexpr auto kLoginGrace = std::chrono::seconds(2);
/// The connections of an address looked at, the oldest first, for the one that gives way: it is among them.
constexpr size_t kLookedAt = 64;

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
      const std::string address = Connection::PeerAddress(socket);
      if (mostConnections && connections.size() >= mostConnections(connections.size()) && !MakeRoom(address)) {
        LogLimited(spdlog::level::warn,
                   "The game server is full: {} connections, none of which gives way to one from {}",
                   connections.size(), address);
        std::error_code ignored;
        socket.close(ignored);
        return Accept();
      }
      Holding& holding = held[address];
      if (!holding.share)
        holding.share =
            std::make_shared<AddressShare>(limits.bytesPerSecondPerAddress, limits.bytesPerSecondPerConnection,
                                           limits.framesPerSecondPerAddress, limits.framesPerSecondPerConnection);
      connection =
          std::make_shared<Connection>(std::move(socket), ++connectionsMade, limits, &queuedInAll, holding.share);
      connections[connection->Number()] = connection;
      ++holding.count;
      holding.order.emplace_back(connection->Number(), std::chrono::steady_clock::now());
      // Those gone are dropped as they come to the front; compacted when they are most of it.
      if (holding.order.size() > 2 * holding.count + kLookedAt)
        std::erase_if(holding.order, [this](const auto& one) { return !connections.contains(one.first); });
    }
    connection->Start(
        [this](Connection& from, net::Message message, const net::Object& body) { OnRequest(from, message, body); },
        [this](Connection& closed) { OnClosed(closed); });
    Accept();
  });
}

bool GameServer::MakeRoom(const std::string& address) {
  const auto own = held.find(address);
  const size_t ownCount = own == held.end() ? 0 : own->second.count;
  auto most = held.end();
  for (auto holding = held.begin(); holding != held.end(); ++holding)
    if (most == held.end() || holding->second.count > most->second.count) most = holding;
  // Another address gives way only while it holds more than the newcomer's would with him.
  const bool fromOthers = most != held.end() && most != own && most->second.count > ownCount + 1;
  Holding* giving = fromOthers ? &most->second : own == held.end() ? nullptr : &own->second;
  if (!giving) return false;
  // The one that gives way: not logged in, else a guest, else a player; the oldest of each. Among its own, a
  // newcomer takes only the place of one that has had its time to log in, or a guest's.
  const auto now = std::chrono::steady_clock::now();
  std::shared_ptr<Connection> chosen;
  int chosenRank = 3;
  size_t looked = 0;
  while (!giving->order.empty() && !connections.contains(giving->order.front().first)) giving->order.pop_front();
  for (const auto& [number, since] : giving->order) {
    const auto found = connections.find(number);
    if (found == connections.end()) continue;
    const Connection& candidate = *found->second;
    const int rank = !candidate.LoggedIn() ? (fromOthers || since <= now - kLoginGrace ? 0 : 3)
                     : candidate.Guest()   ? 1
                     : fromOthers          ? 2
                                           : 3;
    if (rank < chosenRank) {
      chosen = found->second;
      chosenRank = rank;
      if (rank == 0) break;
    }
    if (++looked == kLookedAt) break;
  }
  if (!chosen) return false;
  chosen->Drop(fmt::format("the server is full, and {} holds {} connections", chosen->Address(), giving->count));
  // It counts no more from now, as if it had gone: it goes once what is queued for it is out.
  Forget(*chosen);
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
  Forget(connection);
}

void GameServer::Forget(const Connection& connection) {
  if (connections.erase(connection.Number()) == 0) return;
  const auto holding = held.find(connection.Address());
  if (holding != held.end() && --holding->second.count == 0) held.erase(holding);
}

}  // namespace taviq::server::game
