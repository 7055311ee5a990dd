#include <arpa/inet.h>
#include <poll.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/text.h"
#include "engine/storage/files.h"
#include "fuzz/targets.h"
#include "server/content_server.h"
#include "server/document_template.h"

namespace taviq {
namespace {

using Input = FuzzTarget::Input;
using Texts = std::vector<std::string>;

/// A request that announces more than it sends is never answered.
constexpr int kPatienceMilliseconds = 50;
/// A word of the project settings, which lie just outside the server's folder.
constexpr const char* kSecret = "gameType";

std::string Exchange(int port, const std::string& request) {
  const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  pollfd line{.fd = socket(AF_INET, SOCK_STREAM, 0), .events = POLLIN};
  // Closing with a reset keeps thousands of connections from using up the ports.
  const linger atOnce{.l_onoff = 1, .l_linger = 0};
  setsockopt(line.fd, SOL_SOCKET, SO_LINGER, &atOnce, sizeof atOnce);
  std::string answer;
  if (connect(line.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    send(line.fd, request.data(), request.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    char piece[4096];
    for (ssize_t got = 0; poll(&line, 1, kPatienceMilliseconds) > 0 && (got = read(line.fd, piece, sizeof piece)) > 0;)
      answer.append(piece, got);
  }
  close(line.fd);
  return answer;
}

void Request(Input input) {
  static ContentServer server({resources::Folders().front() + "/server"});
  if (server.Port() == 0) server.Start("127.0.0.1");
  if (Contains(Exchange(server.Port(), input + "\r\n\r\n"), kSecret)) std::abort();
}

Texts Requests() {
  return {"GET /taviq/config.json HTTP/1.1\r\nHost: a\r\nRange: bytes=10-20\r\nAccept-Encoding: gzip",
          "GET /taviq/time.txt?a=1&b=%20 HTTP/1.1\r\nRange: bytes=0-5, 7-9, -3\r\nConnection: close",
          "HEAD /Kestova.zip HTTP/1.0",
          "GET /taviq/%2e%2e/../ProjectSettings.json HTTP/1.1",
          "POST /taviq HTTP/1.1\r\nContent-Type: multipart/form-data; boundary=x\r\nContent-Length: 4\r\n\r\n",
          "PUT / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\na\r\n0"};
}

}  // namespace

std::vector<FuzzTarget> ServerTargets() {
  return {{.name = "server-request", .samples = Requests, .read = Request},
          {.name = "server-template",
           .samples = [] { return Texts{"{{now %d/%m/%Y}} and {{now+3 %H}}, {{now-1 %10y}}"}; },
           .read = [](Input input) { server::FillTemplate(input, std::time(nullptr)); }}};
}

}  // namespace taviq
