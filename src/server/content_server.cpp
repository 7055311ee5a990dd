#include "server/content_server.h"

#include <httplib.h>

#include <atomic>
#include <cctype>

namespace taviq {
namespace {

constexpr size_t kWorkerThreads = 4;
constexpr int kNotFound = 404;
/// Connections waiting to be accepted. The library listens with room for 5, and past that a burst of clients each
/// lose a second to the retried connection.
constexpr int kBacklog = 4096;

/// The library's default also sets SO_REUSEPORT, which would let two servers share one port without either noticing.
void ReuseAddressOnly(socket_t socket) {
  const int on = 1;
  setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
}

}  // namespace

ContentServer::ContentServer(const std::vector<std::string>& contentFolders, Clock clock)
    : library(contentFolders),
      clock(clock ? std::move(clock) : [] { return std::time(nullptr); }),
      http(std::make_unique<httplib::Server>()) {
  http->new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  http->set_socket_options([this](socket_t socket) {
    ReuseAddressOnly(socket);
    listening = socket;
  });
  http->set_tcp_nodelay(true);
  http->set_payload_max_length(mostBodyBytesAnywhere);
  http->set_keep_alive_max_count(1);  // an idle connection would hold a worker, and the shutdown with it
  http->set_keep_alive_timeout(1);
  http->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Mounted services answer through the routes, which see the bodies that this handler comes too early for.
    for (const std::string& prefix : mounted)
      if (request.path.starts_with(prefix) &&
          (request.path.size() == prefix.size() || request.path[prefix.size()] == '/'))
        return httplib::Server::HandlerResponse::Unhandled;
    if (request.method != "GET" && request.method != "HEAD") return httplib::Server::HandlerResponse::Unhandled;
    if (const auto document = library.Fetch(request.path, this->clock())) {
      response.set_content(document->body, document->mediaType.c_str());
    } else {
      response.status = kNotFound;
    }
    return httplib::Server::HandlerResponse::Handled;
  });
}

ContentServer::~ContentServer() {
  if (!listener.joinable()) return;
  http->stop();
  listener.join();
}

void ContentServer::Mount(std::string prefix, Handler handler, size_t mostBodyBytes) {
  std::string pattern;
  for (const char c : prefix) {
    if (!std::isalnum(static_cast<unsigned char>(c))) pattern += '\\';
    pattern += c;
  }
  pattern += "(/.*)?";
  http->Get(pattern, handler);
  http->Post(pattern, handler);
  http->Put(pattern, handler);
  http->Delete(pattern, handler);
  mounted.push_back(std::move(prefix));
  mostBodyBytesAnywhere = std::max(mostBodyBytesAnywhere, mostBodyBytes);
  http->set_payload_max_length(mostBodyBytesAnywhere);
}

bool ContentServer::Start(const std::string& host, int port) {
  if (listener.joinable()) return false;
  if (port == 0) {
    port = http->bind_to_any_port(host.c_str());
  } else if (!http->bind_to_port(host.c_str(), port)) {
    return false;
  }
  if (port <= 0) return false;
  boundPort = port;
  if (listening >= 0) ::listen(listening, kBacklog);  // listening again only widens the backlog

  // A server that is not yet running ignores stop(), so wait until it is.
  const auto ended = std::make_shared<std::atomic<bool>>(false);
  listener = std::thread([this, ended] {
    http->listen_after_bind();
    *ended = true;
  });
  while (!http->is_running() && !*ended) std::this_thread::yield();
  return !*ended;
}

}  // namespace taviq
