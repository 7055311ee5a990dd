/*
 * Keeps an allowance for each address that refills steadily and pays one per granted call, under
 * one mutex.
 */
#include "server/address_allowance.h"

#include <algorithm>

namespace taviq::server {

double AddressAllowance::Wait(const std::string& address) {
  if (perMinute <= 0) return 0;
  const auto now = std::chrono::steady_clock::now();
  const double most = perMinute;
  const double perSecond = most / 60;
  const std::lock_guard lock(mutex);
  if (allowances.size() >= kMostAddresses)
    std::erase_if(allowances, [&](const auto& held) {
      // A full allowance equals a new one, so dropping it loses nothing.
      return held.second.left + std::chrono::duration<double>(now - held.second.at).count() * perSecond >= most;
    });
  Allowance& allowance = allowances.try_emplace(address, Allowance{most, now}).first->second;
  allowance.left =
      std::min(most, allowance.left + std::chrono::duration<double>(now - allowance.at).count() * perSecond);
  allowance.at = now;
  if (allowance.left >= 1) {
    allowance.left -= 1;
    return 0;
  }
  // At 30 a minute, 0.25 left gives 0.75 / 0.5, a wait of 1.5 seconds.
  return (1 - allowance.left) / perSecond;
}

}  // namespace taviq::server
