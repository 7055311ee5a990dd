#pragma once

#include <asio/steady_timer.hpp>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "server/game/zone.h"

namespace taviq::server {

class ContestService;
namespace game {
class Worker;
}

/// The contest's requests on the game server: a login by device with the social or games-service ids that the
/// service checks, then extension requests that name what to do in "request_type". Every request is answered once,
/// under its own command, with every key its answer has, empty lists and texts included; a guest gets the answer of
/// one who may do nothing. Whatever user a request names, it acts as the connection's own. While the records cannot be
/// reached, a login is refused and a request fails, and the zone carries on.
///
/// The same requests serve a second edition's zone, whose bare login names only a device and whose guests' logins
/// answer without a "name".
///
/// Logins and requests are answered on `work`, a thread beside the game server's, since each is the database's work;
/// the connection reads nothing more until its answer is out. Zones of one service share one worker, on which each
/// client address has its share: the requests of one that asks on many connections wait behind each other, not in
/// front of everybody else's. The first
/// edition's zone lets the service's computer users act on the same worker every `tickSeconds`, between requests and
/// never before one, so that what they do costs no request its time.
class ContestZone : public game::Zone {
 public:
  static constexpr const char* kName = "Qrx";
  static constexpr const char* kPendroName = "Pendro";
  static constexpr const char* kPing = "PING";
  static constexpr const char* kGuestPrefix = "Guest_";
  /// The login refusal while the records cannot be reached.
  static constexpr int kRecordsAway = 9;

  static constexpr double kTickSeconds = 1;

  ContestZone(ContestService& service, std::shared_ptr<game::Worker> work, std::string zoneName = kName,
              double tickSeconds = kTickSeconds);

  const std::string& Name() const override { return name; }
  void Login(game::Connection& connection, const std::string& userName, const std::string& password,
             const net::Object& params) override;
  void Request(game::Connection& connection, net::Message message, const net::Object& body) override;
  void Left(game::Connection&) override {}
  void Start(const asio::any_io_executor& executor) override;
  void Stop() override;

  /// The answer to one extension request of user `me` (0 for a guest): its parameters, as they are sent back.
  net::Object Answer(int32_t me, const std::string& command, const net::Object& params);

 private:
  using Handler = std::function<void(int32_t me, const net::Object& params, net::Object& answer)>;

  void LogIn(game::Connection& connection, const std::string& userName, const net::Object& params);
  void AddHandlers();
  void AnswerLogin(game::Connection& connection, const std::string& userName, const net::Object& params);
  void AnswerRequest(game::Connection& connection, const net::Object& body);
  net::Object ContestInfo();
  void TickLater(double seconds);

  ContestService& service;
  const std::shared_ptr<game::Worker> work;
  const std::string name;
  const bool isPendro;
  std::map<std::string, Handler> handlers;  ///< By "request_type".
  int32_t guestsMade = 0;
  const double tickSeconds;
  std::unique_ptr<asio::steady_timer> ticker;  ///< On `work`; before it in the members' order, so gone first.
};

}  // namespace taviq::server
