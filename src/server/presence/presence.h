#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace taviq::server {

/// Who holds which user id in this run of the server, from which address, and who is about: in memory, shared by the
/// web services and the game server, on any thread.
///
/// An id counts only once the match-making service has handed it to a device in this run; from then on it is accepted
/// only from the address that registered it, until a registration from elsewhere takes it over.
class Presence {
 public:
  /// Seconds on a steady clock; tests set their own.
  using Clock = std::function<double()>;

  explicit Presence(Clock clock = {});

  /// The id now belongs to `address`, and was seen now.
  void Register(int32_t id, std::string address);
  bool IsIssuedTo(int32_t id, std::string_view address) const;
  /// The id made a request of the web service.
  void Seen(int32_t id);
  /// Seconds since the id's last request of the web service; none for an id never seen.
  std::optional<double> SecondsSinceSeen(int32_t id) const;
  /// The id logged out of the web service: it is not about until it registers again.
  void Forget(int32_t id);

  /// The game server's login and disconnect of an id.
  void SetConnected(int32_t id, bool connected);
  bool IsConnected(int32_t id) const;
  /// Called, on the caller's thread, each time an id loses its game-server connection.
  void OnDisconnect(std::function<void(int32_t)> listener);

  double Now() const { return clock(); }

 private:
  struct Holder {
    std::string address;
    std::optional<double> seenAt;
    bool connected = false;
  };

  Clock clock;
  mutable std::mutex mutex;
  std::map<int32_t, Holder> holders;
  std::vector<std::function<void(int32_t)>> disconnectListeners;
};

/// The id that a text stands for: a positive decimal, written as the server writes it ("7", never "07" or "+7").
std::optional<int32_t> ParseUserId(std::string_view text);

/// An address as the server compares it: an IPv4 one in dotted form, also when it came over IPv6.
std::string NormalAddress(std::string_view address);

}  // namespace taviq::server
