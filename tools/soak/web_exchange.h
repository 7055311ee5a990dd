#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

// Blocking requests of the server's web services on loopback, for the trials that check what a server kept.
namespace taviq {

struct HttpAnswer {
  int status = 0;
  std::string body;
};

/// Binds `fd` to the loopback address `from` for its connect, which picks the port: for this destination alone. A port
/// bound before the connect would be barred to every other connection of the machine, and an attack's thousands of
/// them (with those closed lately, for a minute) would leave none to the other clients here, any other trial's too.
bool BindSource(int fd, const char* from);

/// One request on a connection of its own, which the server closes after its answer; none when nothing answers within
/// `patienceSeconds`. A POST carries `form` as a URL-encoded form. `from` is a loopback address of the client's.
std::optional<HttpAnswer> Http(int port, const std::string& method, const std::string& target,
                               const std::string& form = {}, int patienceSeconds = 5, const char* from = nullptr);
/// The body of a 200 answer, read as JSON; none for any other answer or none at all.
std::optional<nlohmann::json> HttpJson(int port, const std::string& method, const std::string& target,
                                       const std::string& form = {});

}  // namespace taviq
