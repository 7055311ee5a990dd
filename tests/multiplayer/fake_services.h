#pragma once

#include <httplib.h>

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace taviq {

/// A web server on loopback that answers each path with a canned body and notes every request, as
/// "METHOD target" (the path with its query as sent).
class FakeServices {
 public:
  using Reply = std::function<std::string(const httplib::Request&)>;

  FakeServices() {
    const auto handle = [this](const httplib::Request& ask, httplib::Response& reply) {
      Reply answer;
      {
        const std::scoped_lock lock(mutex);
        noted.push_back(ask.method + " " + ask.target);
        forms.push_back(ask.params);
        const auto found = answers.find(ask.path);
        if (found != answers.end()) answer = found->second;
      }
      if (!answer) {
        reply.status = 404;
        return;
      }
      reply.set_content(answer(ask), "application/json");
    };
    server.Get(".*", handle);
    // Read as a stream, a form of any size reaches the handler.
    server.Post(".*",
                [handle](const httplib::Request& ask, httplib::Response& reply, const httplib::ContentReader& reader) {
                  std::string body;
                  reader([&](const char* data, size_t length) {
                    body.append(data, length);
                    return true;
                  });
                  httplib::Request parsed = ask;
                  httplib::detail::parse_query_text(body, parsed.params);
                  handle(parsed, reply);
                });
    server.Delete(".*", handle);
    port = server.bind_to_any_port("127.0.0.1");
    listener = std::jthread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~FakeServices() { server.stop(); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }

  void Answer(const std::string& path, std::string body) {
    Answer(path, [body = std::move(body)](const httplib::Request&) { return body; });
  }
  void Answer(const std::string& path, Reply answer) {
    const std::scoped_lock lock(mutex);
    answers[path] = std::move(answer);
  }
  /// The requests so far whose target starts with `prefix`.
  std::vector<std::string> Requests(const std::string& prefix = {}) const {
    const std::scoped_lock lock(mutex);
    std::vector<std::string> found;
    for (const std::string& request : noted)
      if (request.find(prefix) != std::string::npos) found.push_back(request);
    return found;
  }
  /// The form or query fields of the last request to that path.
  httplib::Params LastFields(const std::string& path) const {
    const std::scoped_lock lock(mutex);
    for (size_t i = noted.size(); i-- > 0;)
      if (noted[i].find(path) != std::string::npos) return forms[i];
    return {};
  }
  void Forget() {
    const std::scoped_lock lock(mutex);
    noted.clear();
    forms.clear();
  }

 private:
  mutable std::mutex mutex;
  std::map<std::string, Reply> answers;
  std::vector<std::string> noted;
  std::vector<httplib::Params> forms;
  httplib::Server server;
  int port = 0;
  std::jthread listener;
};

}  // namespace taviq
