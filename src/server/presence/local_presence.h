/*
 * Declares a presence store held in memory, whose calls share one mutex, a map for looking ids up
 * and a list for the order in which they were seen.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/presence/presence.h"

namespace taviq::server {

/// Presence in this run of one server process, in memory.
class LocalPresence : public Presence {
 public:
  /// Empty takes a steady clock.
  explicit LocalPresence(Clock clock = {});

  void Register(int32_t id, std::string address) override;
  bool IsIssuedTo(int32_t id, std::string_view address) const override;
  void Seen(int32_t id) override;
  std::optional<double> SecondsSinceSeen(int32_t id) const override;
  void Forget(int32_t id) override;

  void SetConnected(int32_t id, bool connected) override;
  bool IsConnected(int32_t id) const override;
  void OnDisconnect(std::function<void(int32_t)> listener) override;
  std::vector<int32_t> MostRecentlySeen(size_t count) const override;

  // Takes no lock, so the clock may be called from several threads at once.
  double Now() const override { return clock(); }

 private:
  // Nothing removes a holder once it is registered; forgetting the id clears only its sighting.
  // `recent` may be followed only while `seenAt` is set.
  struct Holder {
    std::string address;
    std::optional<double> seenAt;
    bool connected = false;
    std::list<int32_t>::iterator recent;  ///< In `recentlySeen`, while it has been seen.
  };
  void MarkSeen(int32_t id, Holder& holder);

  Clock clock;
  // Mutable so that the const queries can lock it too.
  mutable std::mutex mutex;
  std::map<int32_t, Holder> holders;
  std::list<int32_t> recentlySeen;  ///< Latest first.
  std::vector<std::function<void(int32_t)>> disconnectListeners;
};

}  // namespace taviq::server
