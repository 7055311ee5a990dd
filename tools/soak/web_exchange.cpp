#include "soak/web_exchange.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/text.h"

namespace taviq {

bool BindSource(int fd, const char* from) {
  sockaddr_in source{.sin_family = AF_INET};
  if (inet_pton(AF_INET, from, &source.sin_addr) != 1) return false;
  const int late = 1;
  return setsockopt(fd, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late) == 0 &&
         bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source) == 0;
}

std::optional<HttpAnswer> Http(int port, const std::string& method, const std::string& target, const std::string& form,
                               int patienceSeconds, const char* from) {
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  if (from) BindSource(line, from);
  const timeval patience{.tv_sec = patienceSeconds, .tv_usec = 0};
  setsockopt(line, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(line, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  std::string answer;
  if (connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    std::string request = fmt::format("{} {} HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n", method, target);
    if (method == "POST")
      request += fmt::format("Content-Type: application/x-www-form-urlencoded\r\nContent-Length: {}\r\n", form.size());
    request += "\r\n" + form;
    if (send(line, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())) {
      char piece[4096];
      for (ssize_t got; (got = read(line, piece, sizeof piece)) > 0;) answer.append(piece, got);
    }
  }
  close(line);
  const size_t body = answer.find("\r\n\r\n");
  int status = 0;
  if (body == std::string::npos || std::sscanf(answer.c_str(), "HTTP/1.%*d %d", &status) != 1) return std::nullopt;
  // An answer cut short, as by a server that was killed while writing it, is no answer.
  const std::string head = ToLower(answer.substr(0, body));
  const size_t length = head.find("\r\ncontent-length:");
  if (length != std::string::npos &&
      std::strtoul(head.c_str() + length + std::strlen("\r\ncontent-length:"), nullptr, 10) != answer.size() - body - 4)
    return std::nullopt;
  return HttpAnswer{status, answer.substr(body + 4)};
}

std::optional<nlohmann::json> HttpJson(int port, const std::string& method, const std::string& target,
                                       const std::string& form) {
  const std::optional<HttpAnswer> answer = Http(port, method, target, form);
  if (!answer || answer->status != 200) return std::nullopt;
  nlohmann::json read = nlohmann::json::parse(answer->body, nullptr, false);
  if (read.is_discarded()) return std::nullopt;
  return read;
}

}  // namespace taviq
