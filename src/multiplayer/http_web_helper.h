#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/net/http.h"
#include "engine/scene/component.h"

namespace taviq {

/// Every request to the match-making service goes through this. A callback hears (true, body) when the server
/// answered, whatever its status, and (false, error) when the network failed; exactly once, between frames.
class HttpWebHelper : public Component {
 public:
  using Callback = std::function<void(bool ok, const std::string& text)>;
  using Pairs = http::Fields;

  void Get(const std::string& url, Callback callback);
  /// A form with one field per pair, in order.
  void Post(const std::string& url, const Pairs& pairs, Callback callback);
  /// The bytes as a form's body.
  void Post(const std::string& url, const std::string& bytes, Callback callback);
  void ResetCallback() {}

  /// The body of the last answer that arrived, whichever request it answered.
  std::string getLastResponse;

 private:
  Routine Run(http::Request request, Callback callback);
};

/// The device's own address, for the registration.
struct IPManager {
  enum class ADDRESSFAM { IPv4, IPv6 };
  /// The last address of that family over all interfaces; empty when there is none, and none for IPv6 on a system
  /// without it.
  static std::optional<std::string> GetIP(ADDRESSFAM family);
};

}  // namespace taviq
