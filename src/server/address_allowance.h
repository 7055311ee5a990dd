#pragma once

#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>

namespace taviq::server {

/// So many of a thing that one address may have at once, and again over each minute after: registrations, say, which
/// cost the records for good. Any thread.
class AddressAllowance {
 public:
  /// 0 for no limit.
  explicit AddressAllowance(int perMinute) : perMinute(perMinute) {}

  /// Seconds until the address may have one more; 0 takes one now.
  double Wait(const std::string& address);

  /// Allowances of addresses are forgotten once this many are kept, starting with the full ones.
  static constexpr size_t kMostAddresses = 10000;

 private:
  struct Allowance {
    double left;
    std::chrono::steady_clock::time_point at;
  };

  const int perMinute;
  std::mutex mutex;
  std::unordered_map<std::string, Allowance> allowances;  ///< By address, under `mutex`.
};

}  // namespace taviq::server
