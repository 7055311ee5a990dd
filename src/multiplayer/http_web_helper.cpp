/*
 * Sends web requests as routines, so the calls return at once and the callback hears the result
 * later; it also finds the device's own network address.
 */
#include "multiplayer/http_web_helper.h"

#include "engine/core/log.h"
#include "engine/net/interfaces.h"

namespace taviq {

void HttpWebHelper::Get(const std::string& url, Callback callback) {
  StartRoutine(Run(http::Get(url), std::move(callback)));
}

void HttpWebHelper::Post(const std::string& url, const Pairs& pairs, Callback callback) {
  StartRoutine(Run(http::PostForm(url, pairs), std::move(callback)));
}

void HttpWebHelper::Post(const std::string& url, const std::string& bytes, Callback callback) {
  StartRoutine(Run(http::Post(url, bytes, "application/x-www-form-urlencoded"), std::move(callback)));
}

Routine HttpWebHelper::Run(http::Request request, Callback callback) {
  co_await request.Finished();
  // An error status is an answer too: the caller's reading of the body decides.
  if (request.Arrived()) {
    // Requests can overlap and share this field. It is set just before the callback runs, so it
    // matches there, but later it may hold another request's answer.
    getLastResponse = request.Body();
    if (callback) callback(true, request.Body());
  } else {
    log::Warn("Match making: {}", request.Error());
    if (callback) callback(false, request.Error());
  }
}

std::optional<std::string> IPManager::GetIP(ADDRESSFAM family) {
  const bool ipv6 = family == ADDRESSFAM::IPv6;
  if (ipv6 && !net::SupportsIpv6()) return std::nullopt;
  const std::vector<std::string> addresses = net::UnicastAddresses(ipv6);
  return addresses.empty() ? "" : addresses.back();
}

}  // namespace taviq
