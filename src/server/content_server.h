#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/content_library.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace taviq {

/// Serves a ContentLibrary over HTTP, on threads of its own, from Start until it is destroyed.
class ContentServer {
 public:
  /// Gives the time that dated documents are filled with. It is called on the server's threads.
  using Clock = std::function<std::time_t()>;

  /// Without a clock the system's is used.
  explicit ContentServer(const std::vector<std::string>& contentFolders, Clock clock = {});
  ~ContentServer();

  /// Answers a request of any method under a path prefix; it is called on the server's threads.
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  /// Before Start: requests for `prefix` itself or below it go to `handler` in place of the content, with bodies of up
  /// to `mostBodyBytes`.
  void Mount(std::string prefix, Handler handler, size_t mostBodyBytes = 0);

  /// Port 0 takes any free one. False when the address cannot be bound.
  bool Start(const std::string& host, int port = 0);
  int Port() const { return boundPort; }

 private:
  server::ContentLibrary library;
  std::vector<std::string> mounted;     ///< Their prefixes.
  size_t mostBodyBytesAnywhere = 1024;  ///< The content itself takes no bodies.
  Clock clock;
  std::unique_ptr<httplib::Server> http;
  std::thread listener;
  int boundPort = 0;
  int listening = -1;  ///< The listening socket, once bound.
};

}  // namespace taviq
