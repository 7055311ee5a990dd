#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"

/// Requests that never block; http and https only.
///
///     const http::Request request = http::Get(url);
///     co_await request.Finished();
///     if (request.Ok()) Use(request.Body());
namespace taviq::http {

struct Limits {
  float timeoutSeconds = 30;  ///< Real time.
  size_t maxBytes = size_t{64} << 20;
};

struct Transfer;

/// A shared handle to a transfer, which is abandoned when its last handle goes. It changes only between frames.
class Request {
 public:
  explicit Request(std::shared_ptr<Transfer> transfer) : transfer(std::move(transfer)) {}

  bool IsDone() const;
  Wait Finished() const;
  /// Done, with a whole body and a status of 2xx.
  bool Ok() const;
  /// Done, with a whole body, whatever its status: the server answered.
  bool Arrived() const;
  /// Empty unless it failed.
  const std::string& Error() const;
  int Status() const;
  const std::string& Body() const;
  /// 0..1.
  float Progress() const;

 private:
  std::shared_ptr<Transfer> transfer;
};

using Fields = std::vector<std::pair<std::string, std::string>>;

Request Get(std::string_view url, Limits limits = {});
Request PostForm(std::string_view url, const Fields& fields, Limits limits = {});
Request Post(std::string_view url, const std::string& body, std::string_view contentType, Limits limits = {});
Request Delete(std::string_view url, Limits limits = {});
/// Escapes a text to stand as one query value or one path segment.
std::string EscapePart(std::string_view text);

bool IsWebUrl(std::string_view url);
/// Sends requests for links that start with `origin` to `address`; with an empty address they fail at once.
void MapOrigin(std::string origin, std::string address);
/// Whether a mapped origin's server can be reached.
bool IsOnline();

// For the main loop.
/// Moves transfers on. On a simulated clock it waits for young ones, so that they take no simulated time.
void Poll(bool simulatedClock);

}  // namespace taviq::http
