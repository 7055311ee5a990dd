#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taviq::server {

/// Who holds which user id, from which address, and who is about, shared by the web services and the game server, on
/// any thread. One process keeps it in memory; several share it (see ARCHITECTURE.md).
///
/// An id counts only once the match-making service has handed it to a device; from then on it is accepted only from
/// the address that registered it, until a registration from elsewhere takes it over.
class Presence {
 public:
  /// Seconds; tests set their own.
  using Clock = std::function<double()>;

  virtual ~Presence() = default;

  /// The id now belongs to `address`, and was seen now.
  virtual void Register(int32_t id, std::string address) = 0;
  virtual bool IsIssuedTo(int32_t id, std::string_view address) const = 0;
  /// The id made a request of the web service.
  virtual void Seen(int32_t id) = 0;
  /// IsIssuedTo and, when it is, Seen, at once.
  virtual bool SeenFrom(int32_t id, std::string_view address) {
    if (!IsIssuedTo(id, address)) return false;
    Seen(id);
    return true;
  }
  /// Seconds since the id's last request of the web service; none for an id never seen.
  virtual std::optional<double> SecondsSinceSeen(int32_t id) const = 0;
  /// The id logged out of the web service: it is not about until it registers again.
  virtual void Forget(int32_t id) = 0;

  /// The game server's login and disconnect of an id.
  virtual void SetConnected(int32_t id, bool connected) = 0;
  virtual bool IsConnected(int32_t id) const = 0;
  /// Called, on the caller's thread, each time an id loses its game-server connection.
  virtual void OnDisconnect(std::function<void(int32_t)> listener) = 0;

  struct Activity {
    std::optional<double> secondsSinceSeen;
    bool connected = false;
  };
  /// SecondsSinceSeen and IsConnected of many ids at once, in their order.
  virtual std::vector<Activity> ActivityOf(const std::vector<int32_t>& ids) const {
    std::vector<Activity> activity;
    for (const int32_t id : ids) activity.push_back({SecondsSinceSeen(id), IsConnected(id)});
    return activity;
  }

  /// At most `count` of the ids seen since they last registered, those whose last request of the web service is the
  /// latest first: the ones about, and some silent for a while.
  virtual std::vector<int32_t> MostRecentlySeen(size_t count) const = 0;

  virtual double Now() const = 0;
};

/// The id that a text stands for: a positive decimal, written as the server writes it ("7", never "07" or "+7").
std::optional<int32_t> ParseUserId(std::string_view text);

/// An address as the server compares it: an IPv4 one in dotted form, also when it came over IPv6.
std::string NormalAddress(std::string_view address);

}  // namespace taviq::server
