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
}

namespace taviq {

/// Serves a ContentLibrary over HTTP, on threads of its own, from Start until it is destroyed.
class ContentServer {
 public:
  /// Gives the time that dated documents are filled with. It is called on the server's threads.
  using Clock = std::function<std::time_t()>;

  /// Without a clock the system's is used.
  explicit ContentServer(const std::vector<std::string>& contentFolders, Clock clock = {});
  ~ContentServer();

  /// Port 0 takes any free one. False when the address cannot be bound.
  bool Start(const std::string& host, int port = 0);
  int Port() const { return boundPort; }

 private:
  server::ContentLibrary library;
  Clock clock;
  std::unique_ptr<httplib::Server> http;
  std::thread listener;
  int boundPort = 0;
};

}  // namespace taviq
