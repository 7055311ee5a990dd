/*
 * Routes each HTTP request to the mounted service whose prefix matches its path, or else to the
 * content library. The body limit, the lane, the screen and the answer all find their mount
 * through MountOf, so they agree on it. The list of mounts has no lock, so it must be complete
 * before Start lets the server's threads read it.
 */
#include "server/content_server.h"

#include <httplib.h>

namespace taviq {
namespace {

constexpr int kNotFound = 404, kMethodNotAllowed = 405;

}  // namespace

ContentServer::ContentServer(const std::vector<std::string>& contentFolders, Clock clock,
                             server::http::ServingLimits limits)
    : library(contentFolders),
      clock(clock ? std::move(clock) : [] { return std::time(nullptr); }),
      http([this](const httplib::Request& request, httplib::Response& response) { return Answer(request, response); },
           [this](std::string_view path) {
             const Mounted* mount = MountOf(path);
             return mount ? mount->mostBodyBytes : kSmallBodyBytes;
           },
           limits,
           [this](std::string_view path) {
             const Mounted* mount = MountOf(path);
             // Lane 0 is shared by the content and the quick mounts.
             return mount ? mount->lane : 0;
           }) {}

ContentServer::~ContentServer() = default;

void ContentServer::Mount(std::string prefix, Handler handler, size_t mostBodyBytes, Pace pace, Screen screen) {
  mounted.push_back({std::move(prefix), std::move(handler), mostBodyBytes, pace == Pace::Waits ? http.AddLane() : 0,
                     std::move(screen)});
  // Only a server with a screen has large bodies wait for a worker's look at them.
  if (mounted.back().screen)
    http.ScreenWith([this](const httplib::Request& head, httplib::Response& refusal) {
      // Looked up anew for each request, since a pointer kept from here would dangle once a later
      // mount made the vector grow. Paths without a screen pass.
      const Mounted* mount = MountOf(head.path);
      return !mount || !mount->screen || mount->screen(head, refusal);
    });
}

void ContentServer::MountOnTheSpot(std::string prefix, server::http::HttpServer::OnTheSpot handler,
                                   size_t mostBodyBytes) {
  mounted.push_back({std::move(prefix), {}, mostBodyBytes, http.AddLaneOnTheSpot(std::move(handler))});
}

bool ContentServer::Start(const std::string& host, int port) { return http.Start(host, port); }

const ContentServer::Mounted* ContentServer::MountOf(std::string_view path) const {
  // The first match wins, so mounting order matters. The prefix "/api" takes "/api" and "/api/x"
  // but not "/apis".
  for (const Mounted& mount : mounted)
    if (path.starts_with(mount.prefix) && (path.size() == mount.prefix.size() || path[mount.prefix.size()] == '/'))
      return &mount;
  return nullptr;
}

server::http::HttpServer::SharedBody ContentServer::Answer(const httplib::Request& request,
                                                           httplib::Response& response) const {
  if (const Mounted* mount = MountOf(request.path)) {
    // A mount made by MountOnTheSpot has an empty handler, and calling an empty std::function
    // throws.
    if (mount->handler) mount->handler(request, response);
    return nullptr;
  }
  if (request.method != "GET" && request.method != "HEAD") {
    response.status = kMethodNotAllowed;
    response.set_header("Allow", "GET, HEAD");
    return nullptr;
  }
  std::optional<server::Document> document = library.Fetch(request.path, clock());
  if (!document) {
    response.status = kNotFound;
    return nullptr;
  }
  response.set_header("Content-Type", document->mediaType);
  // Hands on the shared pointer, so the bytes of a cached archive are not copied here.
  return std::move(document->body);
}

}  // namespace taviq
