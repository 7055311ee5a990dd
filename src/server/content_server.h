#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "server/content_library.h"
#include "server/http/http_server.h"

namespace taviq {

/// Serves a ContentLibrary over HTTP, and the web services mounted beside it, on threads of its own from Start until
/// it is destroyed.
class ContentServer {
 public:
  /// Gives the time that dated documents are filled with. It is called on the server's threads.
  using Clock = std::function<std::time_t()>;

  /// The content takes no bodies beyond this; nor does a mount that names no limit of its own.
  static constexpr size_t kSmallBodyBytes = 1024;

  /// Without a clock the system's is used.
  explicit ContentServer(const std::vector<std::string>& contentFolders, Clock clock = {},
                         server::http::ServingLimits limits = {});
  ~ContentServer();

  /// Answers a request of any method under a path prefix; it is called on the server's threads.
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
  /// Whether a mount's handler may wait, on records in a Redis far away say.
  enum class Pace {
    Waits,  ///< It has workers of its own: while it waits, the content and the other mounts are answered.
    Quick,  ///< It never waits, and shares the content's workers.
  };
  /// Looks at the head of a request with a large body before the body is read, on the mount's workers: false refuses
  /// it with the answer made in the response, unread (see server::http::HttpServer::Screen).
  using Screen = std::function<bool(const httplib::Request& head, httplib::Response& refusal)>;
  /// Before Start: requests for `prefix` itself or below it go to `handler` in place of the content, with bodies of up
  /// to `mostBodyBytes` (larger ones are answered 413), screened by `screen` when given.
  void Mount(std::string prefix, Handler handler, size_t mostBodyBytes = kSmallBodyBytes, Pace pace = Pace::Waits,
             Screen screen = {});
  /// Before Start, and before any mount of a shorter prefix that holds `prefix`: requests for it go to `handler`, on
  /// the thread of their connection, which it never holds up (see HttpServer::OnTheSpot).
  void MountOnTheSpot(std::string prefix, server::http::HttpServer::OnTheSpot handler,
                      size_t mostBodyBytes = kSmallBodyBytes);

  /// Port 0 takes any free one. False when the address cannot be bound.
  bool Start(const std::string& host, int port = 0);
  int Port() const { return http.Port(); }
  /// Client connections open now.
  size_t Connections() const { return http.Connections(); }
  size_t IdleConnections() const { return http.IdleConnections(); }
  bool LetAnIdleOneGo() { return http.LetAnIdleOneGo(); }

 private:
  struct Mounted {
    std::string prefix;
    Handler handler;
    size_t mostBodyBytes;
    size_t lane;  ///< Of the server's workers.
    Screen screen;
  };
  const Mounted* MountOf(std::string_view path) const;
  server::http::HttpServer::SharedBody Answer(const httplib::Request& request, httplib::Response& response) const;

  server::ContentLibrary library;
  std::vector<Mounted> mounted;
  Clock clock;
  server::http::HttpServer http;  ///< Last, so that its requests end before what they use.
};

}  // namespace taviq
