#include "soak/slow_clients.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <netdb.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

namespace taviq {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kLineEvery = 3s;            ///< How often a slow sender sends a header line.
constexpr int kSmallReceiveBuffer = 4096;  ///< Of a stalled reader, so that the server's writes to it fill up soon.
constexpr auto kAskEvery = 20ms;           ///< The ordinary client's pace.
constexpr auto kBaseline = 3s;
constexpr auto kPatience = 5s;  ///< For one ordinary request.
/// The server gives up on a request's headers after 10 s; a sender is seen cut off on its next line at the latest.
constexpr auto kCutOffBy = 10s + kLineEvery + 1s;
constexpr double kMostSlowdown = 2, kAlwaysFineMs = 20;

int Connect(const std::string& host, int port, int receiveBuffer = 0) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return -1;
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  if (receiveBuffer) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
  if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

bool SendAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

struct Exchanged {
  int status = 0;  ///< 0 when there was no whole answer in time.
  std::string body;
};

/// One request on a connection of its own, which the server closes after the answer.
Exchanged Exchange(const std::string& host, int port, const std::string& target) {
  Exchanged result;
  const int fd = Connect(host, port);
  if (fd < 0) return result;
  std::string answer;
  if (SendAll(fd, fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\nConnection: close\r\n\r\n", target, host))) {
    const auto until = Clock::now() + kPatience;
    pollfd line{.fd = fd, .events = POLLIN};
    char piece[65536];
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      if (left <= 0 || poll(&line, 1, static_cast<int>(left)) <= 0) {
        answer.clear();  // too late counts as no answer
        break;
      }
      const ssize_t got = read(fd, piece, sizeof piece);
      if (got <= 0) break;
      answer.append(piece, static_cast<size_t>(got));
    }
  }
  close(fd);
  const size_t head = answer.find("\r\n\r\n");
  if (answer.size() < 12 || head == std::string::npos) return result;
  result.status = std::atoi(answer.c_str() + 9);
  result.body = answer.substr(head + 4);
  return result;
}

/// Milliseconds of each request of the ordinary client over `span`, and how many had no answer or a wrong one.
std::pair<std::vector<double>, int> AskFor(const SlowClientsOptions& options, const std::string& userId,
                                           Clock::duration span) {
  const std::string targets[] = {"/taviq/time.txt", "/matchmaking/GetJoinRequests?userId=" + userId,
                                 "/taviq/config.json", "/gameserver.json"};
  std::vector<double> took;
  int failed = 0;
  const auto until = Clock::now() + span;
  for (size_t i = 0; Clock::now() < until; ++i) {
    const auto asked = Clock::now();
    if (Exchange(options.host, options.webPort, targets[i % std::size(targets)]).status != 200) ++failed;
    took.push_back(std::chrono::duration<double, std::milli>(Clock::now() - asked).count());
    std::this_thread::sleep_until(asked + kAskEvery);
  }
  return {took, failed};
}

std::pair<double, double> P99AndMost(std::vector<double> took) {
  if (took.empty()) return {0, 0};
  std::ranges::sort(took);
  return {took[static_cast<size_t>(0.99 * static_cast<double>(took.size() - 1))], took.back()};
}

/// Whether the server has answered or closed this connection; it is then closed here too.
bool WasCutOff(int& fd) {
  if (fd < 0) return true;
  pollfd line{.fd = fd, .events = POLLIN};
  if (poll(&line, 1, 0) <= 0) return false;
  close(fd);
  fd = -1;
  return true;
}

}  // namespace

bool SlowClientsReport::Passed() const {
  const bool cutOff = !cutOffDue || sendersCutOff == slowSenders;
  return asked > 0 && failed == 0 && slowedP99 <= std::max(kMostSlowdown * normalP99, kAlwaysFineMs) && cutOff;
}

std::string SlowClientsReport::Text() const {
  return fmt::format(
      "{} slow senders, {} stalled readers of a {} byte download\n"
      "ordinary client: p99 {:.2f} ms, slowest {:.2f} ms before; p99 {:.2f} ms, slowest {:.2f} ms with them, "
      "{} requests, {} failed\n"
      "slow senders cut off by the server: {}{}\n",
      slowSenders, stalledReaders, downloadBytes, normalP99, normalMost, slowedP99, slowedMost, asked, failed,
      sendersCutOff, cutOffDue ? "" : " (not yet due)");
}

SlowClientsReport RunSlowClients(const SlowClientsOptions& options) {
  SlowClientsReport report;
  const Exchanged registered = Exchange(
      options.host, options.webPort,
      "/matchmaking/RegisterUser?uniqueId=slow-clients-trial&&displayName=Trial&&privateIp=10.0.0.1&&portNum=8080");
  const auto json = nlohmann::json::parse(registered.body, nullptr, false);
  const std::string userId = json.is_object() && json.contains("userId") && json["userId"].is_string()
                                 ? json["userId"].get<std::string>()
                                 : "";
  // Fetched once whole, so that it is ready before anyone stalls on it.
  report.downloadBytes = Exchange(options.host, options.webPort, options.download).body.size();

  const auto [normal, normalFailed] = AskFor(options, userId, kBaseline);
  std::tie(report.normalP99, report.normalMost) = P99AndMost(normal);

  std::vector<int> senders, readers;
  for (int i = 0; i < options.count; ++i) {
    if (i % 2 == 0) {
      const int fd = Connect(options.host, options.webPort);
      if (fd >= 0 && SendAll(fd, "GET /taviq/config.json HTTP/1.1\r\nHost: slow\r\n")) senders.push_back(fd);
    } else {
      const int fd = Connect(options.host, options.webPort, kSmallReceiveBuffer);
      const std::string request = fmt::format("GET {} HTTP/1.1\r\nHost: slow\r\n\r\n", options.download);
      if (fd >= 0 && SendAll(fd, request)) readers.push_back(fd);
    }
  }
  report.slowSenders = static_cast<int>(senders.size());
  report.stalledReaders = static_cast<int>(readers.size());

  const auto slowFrom = Clock::now();
  std::atomic<bool> done = false;
  std::thread dripping([&] {
    for (int lines = 0; !done; ++lines) {
      for (int& fd : senders)
        if (!WasCutOff(fd)) SendAll(fd, fmt::format("X-Line-{}: still coming\r\n", lines));
      for (const auto next = Clock::now() + kLineEvery; !done && Clock::now() < next;)
        std::this_thread::sleep_for(50ms);
    }
  });
  const auto [slowed, slowedFailed] = AskFor(options, userId, std::chrono::seconds(options.seconds));
  done = true;
  dripping.join();

  report.cutOffDue = Clock::now() - slowFrom >= kCutOffBy;
  report.sendersCutOff = static_cast<int>(std::ranges::count_if(senders, WasCutOff));
  for (const int fd : senders)
    if (fd >= 0) close(fd);
  for (const int fd : readers) close(fd);

  std::tie(report.slowedP99, report.slowedMost) = P99AndMost(slowed);
  report.asked = static_cast<int>(normal.size() + slowed.size());
  report.failed = normalFailed + slowedFailed + (userId.empty() ? 1 : 0) + (report.downloadBytes == 0 ? 1 : 0);
  return report;
}

}  // namespace taviq
