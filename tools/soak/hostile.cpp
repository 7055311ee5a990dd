#include "soak/hostile.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <tuple>
#include <variant>

#include "engine/core/digest.h"
#include "engine/net/wire.h"
#include "engine/render/bitmap.h"
#include "server/companion_server.h"
#include "server/contest/contest_service.h"
#include "server/social/social_network.h"
#include "server/valid_text.h"
#include "soak/load.h"
#include "soak/redis_process.h"
#include "soak/web_exchange.h"

namespace taviq {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kCricketZone = "CricketZone";
constexpr const char* kContestZone = "Qrx";
constexpr auto kFrameEvery = 77ms;       ///< A match's frames, each way.
constexpr auto kAskEvery = 20ms;         ///< The lobby's polls and the contest player's requests.
constexpr auto kPatience = 5s;           ///< For one answer.
constexpr size_t kSlowLinkBytes = 1460;  ///< Read by the player on the slow link each kSlowLinkTick: 146 KiB/s.
constexpr auto kSlowLinkTick = 10ms;
constexpr double kMostSlowdown = 2;
/// Beside an attack a p99 may also be this much more than alone, however small it was: what a figure of a millisecond
/// or two moves by between two runs of one span on a machine busy with other work (the match's alone, at a load of
/// 25 on 15 cores: 0.8 to 2.5 ms); within it, twice a figure says nothing.
constexpr double kNoiseMs = 5;
constexpr int kComputerUsers = 6;
/// Connections that an attack of one address opens, more than a server started with kHostileServerFiles holds.
constexpr int kMostHostileConnections = 7000;
/// Contest users registered for the lists of random players.
constexpr int kHostileUsers = 8000;  ///< Registered first by a fresh server: ids 1 to 6.
/// How long Redis stays stopped, and the span around it: before, and after for the requests that waited to come back.
constexpr auto kRedisStopped = 8s, kBeforeTheStop = 1s, kAfterTheStop = 4s;
/// For one answer of what needs Redis while it is stopped: the server gives up on a command after 3 s.
constexpr auto kStalledPatience = 20s;
constexpr int kComings = 20;  ///< Players who leave, and others who log in, while Redis is stopped.
/// What the game downloads that needs no Redis: documents of the content, the version document, the game server.
constexpr const char* kDownloads[] = {"/taviq/config.json", "/taviq/VersionControl/14.7/versionControl.json",
                                      "/taviq/GameData/Contest.json", "/gameserver.json"};

/// A game-server connection that speaks the wire by hand, saying what the game would not.
class WireLink {
 public:
  using Frame = std::pair<net::Message, net::Object>;

  WireLink() = default;
  WireLink(const WireLink&) = delete;
  ~WireLink() { Close(); }

  /// `from` is a loopback address of the client's, which the server tells apart from the ordinary players'.
  bool Connect(const std::string& host, int port, int receiveBuffer = 0, const char* from = nullptr) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return false;
    fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return false;
    if (from) {
      BindSource(fd, from);
      // A server that is full and lets nobody in leaves a connection hanging: it gives up in a while.
      const timeval patience{.tv_sec = 2, .tv_usec = 0};
      setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    }
    if (receiveBuffer) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // As the game's own client: a frame goes at once, not when the last is acknowledged.
    const int noDelay = 1;
    setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) return true;
    Close();
    return false;
  }
  void Close() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
  bool SendBytes(std::string_view bytes) {
    const std::lock_guard lock(sending);
    while (!bytes.empty()) {
      const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (sent <= 0) return false;
      bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
  }
  bool Send(net::Message message, const net::Object& body) { return SendBytes(net::EncodeFrame(message, body)); }
  /// Reads no more than kSlowLinkBytes each kSlowLinkTick from now on.
  void Throttle() { throttled = true; }

  /// The next frame within `patience`; none once the server has closed the connection or sent what does not read.
  std::optional<Frame> Receive(Clock::duration patience = kPatience) {
    const auto until = Clock::now() + patience;
    for (;;) {
      if (held.size() >= net::kHeaderBytes && held.size() >= net::kHeaderBytes + net::PayloadLength(held.data())) {
        const size_t length = net::PayloadLength(held.data());
        auto frame = net::DecodePayload(std::string_view(held).substr(net::kHeaderBytes, length));
        held.erase(0, net::kHeaderBytes + length);
        return frame;
      }
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
      pollfd line{.fd = fd, .events = POLLIN};
      if (fd < 0 || left <= 0 || poll(&line, 1, static_cast<int>(left)) <= 0) return std::nullopt;
      char piece[64 * 1024];
      const ssize_t got = read(fd, piece, throttled ? kSlowLinkBytes : sizeof piece);
      if (got <= 0) return std::nullopt;
      held.append(piece, static_cast<size_t>(got));
      // The time those bytes take on the slow link.
      if (throttled) std::this_thread::sleep_for(kSlowLinkTick * got / static_cast<ssize_t>(kSlowLinkBytes));
    }
  }
  /// The next frame of `message`, skipping others.
  std::optional<Frame> ReceiveA(net::Message message, Clock::duration patience = kPatience) {
    const auto until = Clock::now() + patience;
    for (auto frame = Receive(patience); frame; frame = Receive(until - Clock::now()))
      if (frame->first == message) return frame;
    return std::nullopt;
  }

  int fd = -1;

 private:
  std::mutex sending;
  std::string held;
  bool throttled = false;
};

/// A user id that the match making issued to this address (or `from`), as the lobby registers.
std::string Issued(int webPort, const std::string& uniqueId, const std::string& displayName = "Hostile%20trial",
                   const char* from = nullptr) {
  const auto answer = Http(webPort, "GET",
                           fmt::format("/matchmaking/RegisterUser?uniqueId={}&&displayName={}&&"
                                       "privateIp=10.0.0.1&&portNum=8080",
                                       uniqueId, displayName),
                           {}, 5, from);
  const nlohmann::json json =
      answer && answer->status == 200 ? nlohmann::json::parse(answer->body, nullptr, false) : nlohmann::json();
  return json.is_object() && json.contains("userId") && json["userId"].is_string() ? json["userId"].get<std::string>()
                                                                                   : "";
}

bool EnterRoom(WireLink& link, const HostileOptions& options, const std::string& userId, int receiveBuffer = 0,
               const char* from = nullptr) {
  if (userId.empty() || !link.Connect(options.host, options.gamePort, receiveBuffer, from)) return false;
  net::Object login, join;
  login.PutText("zone", kCricketZone);
  login.PutText("user", userId);
  join.PutText("room", "Game");
  return link.Send(net::Message::Login, login) && link.ReceiveA(net::Message::LoginDone) &&
         link.Send(net::Message::JoinRoom, join) && link.ReceiveA(net::Message::RoomJoined);
}

/// A contest login of a games-service player, who registers with his first.
bool EnterContest(WireLink& link, const HostileOptions& options, const std::string& device, net::Object params,
                  const char* from = nullptr) {
  if (!link.Connect(options.host, options.gamePort, 0, from)) return false;
  net::Object login;
  login.PutText("zone", kContestZone);
  login.PutText("user", device);
  login.PutObject("params", std::move(params));
  return link.Send(net::Message::Login, login) && link.ReceiveA(net::Message::LoginDone);
}

net::Object GamesPlayer(const std::string& id) {
  net::Object params;
  params.PutText("gamesServiceId", id);
  params.PutText("displayName", id);
  return params;
}

net::Object Extension(const std::string& command, const std::string& requestType, net::Object params = {}) {
  params.PutText("request_type", requestType);
  net::Object body;
  body.PutText("command", command);
  body.PutObject("params", std::move(params));
  return body;
}

void SendPrivate(WireLink& link, int32_t to, const std::string& text) {
  net::Object message;
  message.PutInt("to", to);
  message.PutText("text", text);
  link.Send(net::Message::PrivateMessage, message);
}

double P99(std::vector<double> took) {
  if (took.empty()) return 0;
  std::ranges::sort(took);
  return took[static_cast<size_t>(0.99 * static_cast<double>(took.size() - 1))];
}

double MillisSince(Clock::time_point from) {
  return std::chrono::duration<double, std::milli>(Clock::now() - from).count();
}

/// When a stopped Redis came back, for the requests that need it.
struct RedisStall {
  std::atomic<Clock::rep> resumedAt = 0;  ///< Since the clock's epoch; 0 until it is back.
};

/// What an attack does before the span (unmeasured), during it, and after it.
struct Attack {
  std::string name;
  std::function<std::string()> prepare = [] { return std::string(); };
  std::function<void(const std::atomic<bool>& done)> during = [](const std::atomic<bool>&) {};
  std::function<void()> end = [] {};
  /// The ordinary players' answers that the attack itself asked for and saw fail, which count as lost.
  std::function<int()> failed = [] { return 0; };
  std::shared_ptr<RedisStall> stall;  ///< Only of an attack that stops Redis.
  Clock::duration seconds{};          ///< Of its span; zero for the options' own.
};

/// A payload of `keys` distinct two-byte keys, each of Null: what a search of the keys read costs the square of.
std::string KeyFrame(size_t keys, net::Message message = net::Message::Extension) {
  std::string payload{static_cast<char>(message), static_cast<char>(keys >> 8), static_cast<char>(keys)};
  for (size_t i = 0; i < keys; ++i)
    payload += std::string{'\2', static_cast<char>(1 + i / 255), static_cast<char>(1 + i % 255), '\0'};
  std::string frame(net::kHeaderBytes, '\0');
  for (size_t i = 0; i < net::kHeaderBytes; ++i)
    frame[i] = static_cast<char>((payload.size() >> (8 * (net::kHeaderBytes - 1 - i))) & 0xFF);
  return frame + payload;
}

class Trial {
 public:
  explicit Trial(const HostileOptions& options) : options(options) {}

  bool SetUp() {
    const std::string a = Issued(options.webPort, "hostile-batter"), b = Issued(options.webPort, "hostile-bowler");
    lobbyUser = Issued(options.webPort, "hostile-lobby");
    if (a.empty() || b.empty() || lobbyUser.empty()) return false;
    batterId = std::stoi(a);
    bowlerId = std::stoi(b);
    // The batter's link reads 146 KiB/s.
    if (!EnterRoom(batter, options, a, 16 * 1024) || !EnterRoom(bowler, options, b)) return false;
    batter.Throttle();
    // Each download as it is now, which every later one must match.
    for (const char* target : kDownloads) {
      const auto answer = Http(options.webPort, "GET", target);
      if (!answer || answer->status != 200 || answer->body.empty()) return false;
      downloads.emplace_back(target, answer->body);
    }
    return EnterContest(contest, options, "hostile-contest-device", GamesPlayer("hostile-contest"));
  }

  HostileReport::Span Measure(Attack& attack) {
    HostileReport::Span span{.attack = attack.name};
    span.attackDid = attack.prepare();
    std::atomic<bool> done = false;
    std::thread attacking([&] { attack.during(done); });
    const auto from = Clock::now();
    const Clock::duration length = attack.seconds.count() > 0 ? attack.seconds : std::chrono::seconds(options.seconds);
    const auto until = from + length;
    // What needs Redis waits for it while it is stopped, and is answered, or refused, once it gives up.
    const auto patience = attack.stall ? kStalledPatience : kPatience;
    const int patienceSeconds = static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(patience).count());

    std::mutex mutex;
    std::vector<double> match, fetched;
    /// A request that needs Redis: when it was asked, how long it took, and whether it was answered right.
    struct Asked {
      Clock::time_point at;
      double took;
      bool right;
    };
    std::vector<Asked> lobby, asks;
    double mostBytes = 0;
    int lost = 0;
    // The match: each side sends "number micros" and reads the other's in order.
    const auto micros = [from] {
      return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - from).count();
    };
    const int frames = static_cast<int>(length / kFrameEvery);
    const auto play = [&](WireLink& self, int32_t opponent) {
      for (int i = 0; i < frames; ++i) {
        SendPrivate(self, opponent, fmt::format("{} {}", i, micros()));
        std::this_thread::sleep_until(from + kFrameEvery * (i + 1));
      }
    };
    const auto watch = [&](WireLink& self, int32_t opponent) {
      int next = 0;
      const auto giveUp = until + 3s;
      while (next < frames && Clock::now() < giveUp) {
        const auto frame = self.Receive(giveUp - Clock::now());
        if (!frame) break;
        if (frame->first != net::Message::MessageFrom || frame->second.GetInt("from") != opponent) continue;
        const std::string text = frame->second.GetText("text").value_or("");
        const size_t blank = text.find(' ');
        if (blank == std::string::npos || std::atoi(text.c_str()) != next) continue;  // another span's
        ++next;
        const double late = static_cast<double>(micros() - std::stoll(text.substr(blank + 1))) / 1000;
        const std::lock_guard lock(mutex);
        match.push_back(late);
      }
      const std::lock_guard lock(mutex);
      lost += frames - next;
    };
    const auto poll = [&] {
      while (Clock::now() < until) {
        const auto asked = Clock::now();
        const auto answer =
            Http(options.webPort, "GET", "/matchmaking/GetJoinRequests?userId=" + lobbyUser, {}, patienceSeconds);
        const double took = MillisSince(asked);
        {
          const std::lock_guard lock(mutex);
          lobby.push_back({asked, took, answer && answer->status == 200});
        }
        std::this_thread::sleep_until(asked + kAskEvery);
      }
    };
    const auto ask = [&] {
      while (Clock::now() < until) {
        const auto asked = Clock::now();
        const auto answer =
            contest.Send(net::Message::Extension, Extension("GetPlayerContestInfo", "playerContestInfo"))
                ? contest.ReceiveA(net::Message::ExtensionAnswer, patience)
                : std::nullopt;
        // An answer that says the records are out of reach is no right one.
        const auto params = answer ? answer->second.GetObject("params") : std::nullopt;
        const double took = MillisSince(asked);
        {
          const std::lock_guard lock(mutex);
          asks.push_back({asked, took, params && !params->Find("error")});
        }
        std::this_thread::sleep_until(asked + kAskEvery);
      }
    };
    const auto download = [&] {
      for (size_t i = 0; Clock::now() < until; ++i) {
        const auto& [target, body] = downloads[i % downloads.size()];
        const auto asked = Clock::now();
        const auto answer = Http(options.webPort, "GET", target);
        const double took = MillisSince(asked);
        {
          const std::lock_guard lock(mutex);
          fetched.push_back(took);
          if (!answer || answer->status != 200 || answer->body != body) ++lost;
        }
        std::this_thread::sleep_until(asked + kAskEvery);
      }
    };
    const auto sample = [&] {
      while (Clock::now() < until + 1s) {
        if (options.serverProcess)
          mostBytes = std::max(mostBytes, static_cast<double>(ResidentBytes(options.serverProcess)));
        std::this_thread::sleep_for(100ms);
      }
    };
    std::vector<std::thread> players;
    players.emplace_back(play, std::ref(batter), bowlerId);
    players.emplace_back(play, std::ref(bowler), batterId);
    players.emplace_back(watch, std::ref(batter), bowlerId);
    players.emplace_back(watch, std::ref(bowler), batterId);
    players.emplace_back(poll);
    players.emplace_back(ask);
    players.emplace_back(download);
    players.emplace_back(sample);
    for (std::thread& player : players) player.join();
    done = true;
    attacking.join();
    attack.end();
    lost += attack.failed();

    // Of what needs Redis, a wrong answer is a loss, but not one asked while Redis was stopped: that only fails.
    span.redisStopped = attack.stall != nullptr;
    const Clock::time_point back{Clock::duration(attack.stall ? attack.stall->resumedAt.load() : 0)};
    const auto judge = [&](const std::vector<Asked>& requests, int& failed, double& backMs) {
      std::vector<double> took;
      for (const Asked& request : requests) {
        took.push_back(request.took);
        if (!span.redisStopped) {
          lost += request.right ? 0 : 1;
          continue;
        }
        if (!request.right) {
          ++(request.at < back ? failed : lost);
          continue;
        }
        const double afterBack = std::chrono::duration<double, std::milli>(request.at - back).count() + request.took;
        if (afterBack >= 0 && (backMs < 0 || afterBack < backMs)) backMs = afterBack;
      }
      return P99(took);
    };
    if (span.redisStopped && back.time_since_epoch().count() == 0) ++lost;  // it never came back
    span.lobbyP99 = judge(lobby, span.lobbyFailed, span.lobbyBackMs);
    span.contestP99 = judge(asks, span.contestFailed, span.contestBackMs);
    span.matchP99 = P99(match);
    span.downloadP99 = P99(fetched);
    span.matchFrames = static_cast<int>(match.size());
    span.polls = static_cast<int>(lobby.size());
    span.contestRequests = static_cast<int>(asks.size());
    span.downloads = static_cast<int>(fetched.size());
    span.lost = lost;
    span.serverMegabytes = mostBytes / (1024 * 1024);
    return span;
  }

  const HostileOptions options;
  WireLink batter, bowler, contest;
  int32_t batterId = 0, bowlerId = 0;
  std::string lobbyUser;
  std::vector<std::pair<std::string, std::string>> downloads;  ///< Each target and its body.
};

// The attacks.

Attack QuadraticFrames(const HostileOptions& options) {
  auto sent = std::make_shared<std::atomic<int>>(0);
  return {.name = "frames of thousands of keys, before a login",
          .during =
              [options, sent](const std::atomic<bool>& done) {
                // A frame as large as a connection may send, and then those as large as a login may be.
                const std::string largest = KeyFrame((64 * 1024 - 3) / 4), login = KeyFrame((8 * 1024 - 3) / 4);
                std::vector<std::thread> connections;
                for (int c = 0; c < 16; ++c)
                  connections.emplace_back([&] {
                    while (!done) {
                      WireLink link;
                      if (!link.Connect(options.host, options.gamePort)) return;
                      link.SendBytes(largest);
                      for (int i = 0; i < 16; ++i) link.SendBytes(login);
                      *sent += 17;
                      while (!done && link.Receive(200ms)) {
                      }
                    }
                  });
                for (std::thread& connection : connections) connection.join();
              },
          .end = [sent] { fmt::print("  {} frames of thousands of keys sent\n", sent->load()); }};
}

Attack IdleConnections(const HostileOptions& options) {
  auto links = std::make_shared<std::vector<std::unique_ptr<WireLink>>>();
  return {.name = "1,000 connections that never send",
          .prepare =
              [options, links] {
                for (int i = 0; i < 1000; ++i) {
                  auto link = std::make_unique<WireLink>();
                  if (link->Connect(options.host, options.gamePort)) links->push_back(std::move(link));
                }
                return fmt::format("{} idle connections", links->size());
              },
          .end = [links] { links->clear(); }};
}

Attack FakeUsers(const HostileOptions& options) {
  return {.name = "1,100 invented users and 5,000 challenges to one computer user", .prepare = [options] {
            int requests = 0, challenges = 0;
            for (int i = 0; i < 1100; ++i) {
              WireLink link;
              const std::string id = fmt::format("hostile-fake-{}", i);
              if (!EnterContest(link, options, id, GamesPlayer(id))) continue;
              for (int computer = 1; computer <= kComputerUsers; ++computer) {
                net::Object params;
                params.PutInt("friendId", computer);
                link.Send(net::Message::Extension, Extension("SendFriendRequest", "sendReq", params));
              }
              for (int computer = 1; computer <= kComputerUsers; ++computer)
                requests += link.ReceiveA(net::Message::ExtensionAnswer) ? 1 : 0;
            }
            for (int i = 0; i < 50; ++i) {
              WireLink link;
              const std::string id = fmt::format("hostile-fake-{}", i);
              if (!EnterContest(link, options, id, GamesPlayer(id))) continue;
              net::Object params;
              params.PutInt("opponentId", 1);
              params.PutInt("score", 42);
              params.PutInt("overs", 3);
              params.PutInt("bet", 300);
              params.PutText("teamA", "India");
              params.PutText("teamB", "Australia");
              for (int c = 0; c < 100; ++c)
                link.Send(net::Message::Extension, Extension("SendChallenge", "sendChallenge", params));
              for (int c = 0; c < 100; ++c) challenges += link.ReceiveA(net::Message::ExtensionAnswer) ? 1 : 0;
            }
            return fmt::format("{} friend requests and {} challenges to the computer users", requests, challenges);
          }};
}

Attack AimedMessages(const HostileOptions& options, const Trial& trial) {
  auto attackers = std::make_shared<std::vector<std::unique_ptr<WireLink>>>();
  const int32_t victim = trial.batterId;
  return {.name = "60 KB messages and chat aimed at the player on the slow link",
          .prepare =
              [options, attackers] {
                for (int i = 0; i < 3; ++i) {
                  auto link = std::make_unique<WireLink>();
                  if (EnterRoom(*link, options, Issued(options.webPort, fmt::format("hostile-aimer-{}", i))))
                    attackers->push_back(std::move(link));
                }
                return fmt::format("{} senders", attackers->size());
              },
          .during =
              [attackers, victim](const std::atomic<bool>& done) {
                std::vector<std::thread> senders;
                for (auto& link : *attackers)
                  senders.emplace_back([&done, &link, victim] {
                    const std::string longText(60'000, 'x');
                    // Within a sender's limits: 512 KiB and 100 frames a second.
                    for (int sent = 0; !done; ++sent) {
                      SendPrivate(*link, victim, sent % 10 == 0 ? longText : "PMSG#0_1_hello_0.00");
                      std::this_thread::sleep_for(sent % 10 == 0 ? 120ms : 12ms);
                    }
                  });
                for (std::thread& sender : senders) sender.join();
              },
          .end = [attackers] { attackers->clear(); }};
}

/// Bytes that are no UTF-8, as a name that would once have broken every lobby's answers that carried it.
constexpr std::string_view kPoison = "%FF%FEpoison%C3";

Attack PoisonedNames(const HostileOptions& options, const Trial& trial) {
  auto made = std::make_shared<std::atomic<int>>(0), failed = std::make_shared<std::atomic<int>>(0);
  const std::string lobby = trial.lobbyUser;
  const auto poison = [options, lobby, made](int i) {
    const std::string id = Issued(options.webPort, fmt::format("hostile-poison-{}", i), std::string(kPoison));
    if (id.empty()) return;
    Http(options.webPort, "GET", fmt::format("/matchmaking/JoinGame?userId={}&hostUserId={}", id, lobby));
    ++*made;
  };
  return {.name = "names that are no UTF-8, in invitations to the lobby and in the list of everybody",
          .prepare =
              [options, poison, made] {
                for (int i = 0; i < 20; ++i) poison(i);
                const auto social = Http(options.webPort, "POST", "/graph/login",
                                         fmt::format("deviceId=hostile-poison&name={}", kPoison));
                return fmt::format("{} players named so invited the lobby, a social login so named answered {}",
                                   made->load(), social ? social->status : 0);
              },
          .during =
              [options, poison, lobby, failed](const std::atomic<bool>& done) {
                for (int i = 20; !done; ++i) {
                  poison(i);
                  // The lobby's list of everybody, which carries the names too, asked for as the lobby would.
                  const auto listed =
                      Http(options.webPort, "GET", "/matchmaking/GetServers?userId=" + lobby + "&friendIds=");
                  *failed += listed && listed->status == 200 ? 0 : 1;
                  std::this_thread::sleep_for(50ms);
                }
              },
          .end = [made] { fmt::print("  {} players named so invited the lobby\n", made->load()); },
          .failed = [failed] { return failed->load(); }};
}

Attack BigBodies(const HostileOptions& options) {
  struct State {
    std::vector<std::unique_ptr<WireLink>> silent;
    std::vector<int32_t> silentIds;
    WireLink sender, claimer;
    int32_t senderId = 0;
  };
  auto state = std::make_shared<State>();
  return {.name = "an app request to everyone, 60 connections that never read, share-bonus claims over 5,000 links",
          .prepare =
              [options, state] {
                const auto account =
                    HttpJson(options.webPort, "POST", "/graph/login", "deviceId=hostile-poster&name=Poster");
                if (!account) return std::string("no social account");
                const std::string token = (*account)["access_token"].get<std::string>();
                const std::string socialId = (*account)["id"].get<std::string>();
                const auto request = Http(options.webPort, "POST", "/graph/apprequests?access_token=" + token,
                                          "message=" + std::string(2'100'000, 'm'));
                int shared = 0;
                for (int i = 0; i < 5000; ++i) {
                  const auto posted = Http(options.webPort, "POST", "/graph/me/feed?access_token=" + token,
                                           "link=http%3A%2F%2Fstore.taviq.invalid&name=Taviq");
                  shared += posted && posted->status == 200 ? 1 : 0;
                }
                net::Object params;
                params.PutText("socialId", socialId);
                params.PutText("displayName", "Poster");
                EnterContest(state->claimer, options, "hostile-poster", params);
                const std::string sender = Issued(options.webPort, "hostile-big-sender");
                EnterRoom(state->sender, options, sender);
                state->senderId = sender.empty() ? 0 : std::stoi(sender);
                for (int i = 0; i < 60; ++i) {
                  auto link = std::make_unique<WireLink>();
                  const std::string id = Issued(options.webPort, fmt::format("hostile-silent-{}", i));
                  if (!EnterRoom(*link, options, id, 4096)) continue;
                  // A correspondent of the sender's, whose frames would be his match's.
                  SendPrivate(*link, state->senderId, "ASK#0#1");
                  state->silent.push_back(std::move(link));
                  state->silentIds.push_back(std::stoi(id));
                }
                return fmt::format("an app request of 2.1 MB answered {}, {} links shared, {} silent connections",
                                   request ? request->status : 0, shared, state->silent.size());
              },
          .during =
              [state](const std::atomic<bool>& done) {
                std::thread claiming([&] {
                  net::Object params;
                  params.PutInt("taskId", -1);
                  params.PutInt("contestPoints", 50);
                  while (!done) {
                    state->claimer.Send(net::Message::Extension, Extension("AddCompletedTask", "addTask", params));
                    state->claimer.ReceiveA(net::Message::ExtensionAnswer);
                    std::this_thread::sleep_for(20ms);
                  }
                });
                const std::string longText(60'000, 'y');
                for (size_t sent = 0; !done && !state->silentIds.empty(); ++sent) {
                  SendPrivate(state->sender, state->silentIds[sent % state->silentIds.size()], longText);
                  std::this_thread::sleep_for(120ms);
                }
                claiming.join();
              },
          .end = [state] { state->silent.clear(); }};
}

/// Redis stopped (SIGSTOP) and, 8 s later, let go on (SIGCONT), as a machine that stalls: its connections stay open
/// and nothing is answered meanwhile. Players come and go as ever: those in the room leave one by one, and others,
/// registered before, log in.
Attack RedisStopped(const HostileOptions& options) {
  struct State {
    std::vector<std::unique_ptr<WireLink>> leaving;
    std::vector<std::string> coming;
    std::atomic<int> left = 0, tried = 0, loggedIn = 0, refused = 0;
  };
  auto state = std::make_shared<State>();
  auto stall = std::make_shared<RedisStall>();
  return {.name = "Redis stopped for 8 s, while other players log in and leave",
          .prepare =
              [options, state] {
                for (int i = 0; i < kComings; ++i) {
                  auto link = std::make_unique<WireLink>();
                  if (EnterRoom(*link, options, Issued(options.webPort, fmt::format("hostile-leaver-{}", i))))
                    state->leaving.push_back(std::move(link));
                  if (std::string id = Issued(options.webPort, fmt::format("hostile-comer-{}", i)); !id.empty())
                    state->coming.push_back(std::move(id));
                }
                return fmt::format("{} players in the room to leave, {} to log in", state->leaving.size(),
                                   state->coming.size());
              },
          .during =
              [options, state, stall](const std::atomic<bool>&) {
                // However soon the ordinary players are done, Redis goes on again.
                std::this_thread::sleep_for(kBeforeTheStop);
                const auto stopped = Clock::now();
                options.redis->Pause();
                std::vector<std::thread> logins;
                for (size_t i = 0; i < std::max(state->leaving.size(), state->coming.size()); ++i) {
                  std::this_thread::sleep_until(stopped + kRedisStopped * i / kComings);
                  if (i < state->leaving.size()) {
                    state->leaving[i]->Close();
                    ++state->left;
                  }
                  if (i >= state->coming.size()) continue;
                  logins.emplace_back([options, state, id = state->coming[i]] {
                    WireLink link;
                    if (!link.Connect(options.host, options.gamePort)) return;
                    net::Object login;
                    login.PutText("zone", kCricketZone);
                    login.PutText("user", id);
                    ++state->tried;
                    if (!link.Send(net::Message::Login, login)) return;
                    for (auto frame = link.Receive(kStalledPatience); frame; frame = link.Receive(kStalledPatience)) {
                      if (frame->first == net::Message::LoginRefused) return void(++state->refused);
                      if (frame->first == net::Message::LoginDone) return void(++state->loggedIn);
                    }
                  });
                }
                std::this_thread::sleep_until(stopped + kRedisStopped);
                options.redis->Resume();
                stall->resumedAt = Clock::now().time_since_epoch().count();
                for (std::thread& login : logins) login.join();
              },
          .end =
              [state] {
                fmt::print("  {} left, {} logins tried with Redis stopped: {} answered, {} refused\n",
                           state->left.load(), state->tried.load(), state->loggedIn.load(), state->refused.load());
                state->leaving.clear();
              },
          .stall = stall,
          .seconds = kBeforeTheStop + kRedisStopped + kAfterTheStop};
}

// Attacks of one client from an address of its own, which would crowd the ordinary players out: the server tells
// them apart by address alone.
constexpr const char* kGuestsAddress = "127.0.0.2";
constexpr const char* kSlowAddress = "127.0.0.3";
constexpr const char* kKeysAddress = "127.0.0.4";
constexpr const char* kNobodyAddress = "127.0.0.5";
constexpr const char* kListsAddress = "127.0.0.6";
constexpr const char* kRegistrarAddress = "127.0.0.7";

/// A contest guest's login, which keeps nothing on the server.
bool EnterAsGuest(WireLink& link, const HostileOptions& options, const std::string& device, const char* from) {
  if (!link.Connect(options.host, options.gamePort, 4096, from)) return false;
  net::Object login;
  login.PutText("zone", kContestZone);
  login.PutText("user", device);
  return link.Send(net::Message::Login, login) && link.ReceiveA(net::Message::LoginDone, 2s);
}

/// Runs `job(i)` for i below `count` on a few threads at once.
void InParallel(int count, const std::function<void(int)>& job, int threads = 8) {
  std::atomic<int> next = 0;
  std::vector<std::thread> running;
  for (int t = 0; t < threads; ++t)
    running.emplace_back([&] {
      for (int i = next++; i < count; i = next++) job(i);
    });
  for (std::thread& thread : running) thread.join();
}

/// More contest guests from one address than the game port holds, and more all along; meanwhile the ordinary player
/// logs in anew every 100 ms, to the cricket zone and to the contest by turns: none of his logins may be refused.
Attack GuestsFillThePort(const HostileOptions& options, const Trial& trial) {
  struct State {
    std::mutex mutex;
    std::vector<std::unique_ptr<WireLink>> guests;
    std::atomic<int> made = 0, logins = 0, refused = 0;
  };
  auto state = std::make_shared<State>();
  const std::string lobby = trial.lobbyUser;
  const auto guest = [options, state](int i) {
    auto link = std::make_unique<WireLink>();
    if (!EnterAsGuest(*link, options, fmt::format("hostile-guest-{}", i), kGuestsAddress)) return;
    ++state->made;
    const std::lock_guard lock(state->mutex);
    state->guests.push_back(std::move(link));
  };
  return {.name = "contest guests of one address, more than the game port holds",
          .prepare =
              [state, guest] {
                InParallel(kMostHostileConnections, guest);
                return fmt::format("{} guests logged in", state->made.load());
              },
          .during =
              [options, state, guest, lobby](const std::atomic<bool>& done) {
                std::thread more([&] {
                  for (int i = kMostHostileConnections; !done; ++i) {
                    guest(i);
                    std::this_thread::sleep_for(2ms);
                  }
                });
                for (int i = 0; !done; ++i) {
                  const auto asked = Clock::now();
                  WireLink link;
                  net::Object login;
                  login.PutText("zone", i % 2 ? kCricketZone : kContestZone);
                  login.PutText("user", i % 2 ? lobby : "hostile-contest-device");
                  if (i % 2 == 0) login.PutObject("params", GamesPlayer("hostile-contest"));
                  ++state->logins;
                  if (!link.Connect(options.host, options.gamePort) || !link.Send(net::Message::Login, login) ||
                      !link.ReceiveA(net::Message::LoginDone))
                    ++state->refused;
                  std::this_thread::sleep_until(asked + 100ms);
                }
                more.join();
              },
          .end =
              [state] {
                fmt::print("  {} guests logged in; of the ordinary player's {} logins {} refused\n", state->made.load(),
                           state->logins.load(), state->refused.load());
                state->guests.clear();
              },
          .failed = [state] { return state->refused.load(); }};
}

/// Web clients of one address that hold the web port slowly: readers of a download who take a byte every 5 s, and
/// senders of headers and of bodies a line or a byte every 3 s, reopened as the server lets them go.
Attack SlowWebClients(const HostileOptions& options) {
  struct Slow {
    int fd = -1;
    int kind = 0;  ///< 0 reads, 1 sends its headers, 2 its body
    Clock::time_point next;
  };
  auto opened = std::make_shared<std::atomic<int>>(0);
  const auto open = [options, opened](Slow& slow) {
    if (slow.fd >= 0) close(slow.fd);
    slow.fd = socket(AF_INET, SOCK_STREAM, 0);
    const int small = 1024;
    setsockopt(slow.fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    const timeval patience{.tv_sec = 1, .tv_usec = 0};
    setsockopt(slow.fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(options.webPort))};
    inet_pton(AF_INET, options.host.c_str(), &address.sin_addr);
    BindSource(slow.fd, kSlowAddress);
    if (connect(slow.fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) return;
    ++*opened;
    const std::string start = slow.kind == 0   ? "GET /taviq/config.json HTTP/1.1\r\nHost: x\r\n\r\n"
                              : slow.kind == 1 ? "GET /taviq/config.json HTTP/1.1\r\n"
                                               : "POST /matchmaking/Logout HTTP/1.1\r\nContent-Length: 100000\r\n\r\n";
    send(slow.fd, start.data(), start.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    slow.next = Clock::now() + (slow.kind == 0 ? 5s : 3s);
  };
  return {.name = "slow readers of a download and slow senders of headers and bodies, of one address",
          .during =
              [open](const std::atomic<bool>& done) {
                std::vector<Slow> slow(kMostHostileConnections);
                for (size_t i = 0; i < slow.size() && !done; ++i) {
                  slow[i].kind = static_cast<int>(i % 3);
                  open(slow[i]);
                }
                while (!done) {
                  for (Slow& one : slow) {
                    if (done) break;
                    if (Clock::now() < one.next) continue;
                    char byte = 0;
                    const ssize_t moved = one.kind == 0   ? recv(one.fd, &byte, 1, MSG_DONTWAIT)
                                          : one.kind == 1 ? send(one.fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL)
                                                          : send(one.fd, "b", 1, MSG_NOSIGNAL);
                    // Let go, or answered: it comes again.
                    if (moved <= 0 && !(moved < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))) open(one);
                    one.next = Clock::now() + (one.kind == 0 ? 5s : 3s);
                  }
                  std::this_thread::sleep_for(10ms);
                }
                for (Slow& one : slow)
                  if (one.fd >= 0) close(one.fd);
              },
          .end = [opened] { fmt::print("  {} slow web connections opened\n", opened->load()); }};
}

/// Contest guests of one address, each sending frames of 64 KiB of 16,000 keys within its connection's limits,
/// which the contest zone reads and drops.
Attack KeyFramesFromGuests(const HostileOptions& options) {
  struct State {
    std::vector<std::unique_ptr<WireLink>> guests;
    std::mutex mutex;
    std::atomic<int64_t> sent = 0;
  };
  auto state = std::make_shared<State>();
  return {.name = "600 contest guests of one address sending frames of 16,000 keys",
          .prepare =
              [options, state] {
                InParallel(600, [&](int i) {
                  auto link = std::make_unique<WireLink>();
                  if (!EnterAsGuest(*link, options, fmt::format("hostile-keys-{}", i), kKeysAddress)) return;
                  const std::lock_guard lock(state->mutex);
                  state->guests.push_back(std::move(link));
                });
                return fmt::format("{} guests", state->guests.size());
              },
          .during =
              [state](const std::atomic<bool>& done) {
                const std::string frame = KeyFrame((64 * 1024 - 3) / 4, net::Message::PrivateMessage);
                std::vector<std::thread> senders;
                for (int t = 0; t < 4; ++t)
                  senders.emplace_back([&, t] {
                    // 7 frames a second each: 448 KiB/s, within a connection's 512 KiB/s.
                    for (auto at = Clock::now(); !done; at += 143ms) {
                      for (size_t i = t; i < state->guests.size(); i += 4)
                        if (send(state->guests[i]->fd, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0)
                          ++state->sent;
                      std::this_thread::sleep_until(at + 143ms);
                    }
                  });
                for (std::thread& sender : senders) sender.join();
              },
          .end =
              [state] {
                fmt::print("  {} frames of 16,000 keys sent\n", state->sent.load());
                state->guests.clear();
              }};
}

/// 500 players of one address in the room, each sending 90 private messages a second to ids that nobody holds.
Attack MessagesToNobody(const HostileOptions& options) {
  struct State {
    std::vector<std::unique_ptr<WireLink>> senders;
    std::mutex mutex;
    std::atomic<int64_t> sent = 0;
  };
  auto state = std::make_shared<State>();
  return {.name = "500 players of one address sending 45,000 private messages a second to ids nobody holds",
          .prepare =
              [options, state] {
                InParallel(500, [&](int i) {
                  const std::string id =
                      Issued(options.webPort, fmt::format("hostile-nobody-{}", i), "Hostile%20trial", kNobodyAddress);
                  auto link = std::make_unique<WireLink>();
                  if (!EnterRoom(*link, options, id, 4096, kNobodyAddress)) return;
                  const std::lock_guard lock(state->mutex);
                  state->senders.push_back(std::move(link));
                });
                return fmt::format("{} senders", state->senders.size());
              },
          .during =
              [state](const std::atomic<bool>& done) {
                std::vector<std::thread> senders;
                for (int t = 0; t < 4; ++t)
                  senders.emplace_back([&, t] {
                    for (int32_t to = 2'000'000'000 - t * 100'000'000; !done; ++to) {
                      const auto at = Clock::now();
                      for (size_t i = t; i < state->senders.size(); i += 4) {
                        net::Object message;
                        message.PutInt("to", to);
                        message.PutText("text", "PMSG#0_1_hello_0.00");
                        const std::string frame = net::EncodeFrame(net::Message::PrivateMessage, message);
                        if (send(state->senders[i]->fd, frame.data(), frame.size(), MSG_NOSIGNAL | MSG_DONTWAIT) > 0)
                          ++state->sent;
                      }
                      std::this_thread::sleep_until(at + 11ms);
                    }
                  });
                for (std::thread& sender : senders) sender.join();
              },
          .end =
              [state] {
                fmt::print("  {} messages to nobody sent\n", state->sent.load());
                state->senders.clear();
              }};
}

/// Thousands of contest users of one address, then 8 of them asking for random players as fast as they are answered.
Attack RandomPlayerLists(const HostileOptions& options) {
  struct State {
    std::vector<std::unique_ptr<WireLink>> askers;
    std::mutex mutex;
    std::atomic<int> registered = 0;
    std::atomic<int64_t> lists = 0;
  };
  auto state = std::make_shared<State>();
  return {.name = "8 connections of one address asking for random players among thousands of users",
          .prepare =
              [options, state] {
                InParallel(kHostileUsers, [&](int i) {
                  WireLink link;
                  const std::string id = fmt::format("hostile-listed-{}", i);
                  if (!EnterContest(link, options, id, GamesPlayer(id), kListsAddress)) return;
                  ++state->registered;
                  if (i >= 8) return;
                  const std::lock_guard lock(state->mutex);
                  state->askers.push_back(std::make_unique<WireLink>());
                  EnterContest(*state->askers.back(), options, id, GamesPlayer(id), kListsAddress);
                });
                return fmt::format("{} users registered", state->registered.load());
              },
          .during =
              [state](const std::atomic<bool>& done) {
                std::vector<std::thread> askers;
                for (auto& link : state->askers)
                  askers.emplace_back([&] {
                    while (!done &&
                           link->Send(net::Message::Extension, Extension("GetRandomPlayerList", "randomPlayerList")) &&
                           link->ReceiveA(net::Message::ExtensionAnswer))
                      ++state->lists;
                  });
                for (std::thread& asker : askers) asker.join();
              },
          .end =
              [state] {
                fmt::print("  {} lists of random players answered\n", state->lists.load());
                state->askers.clear();
              }};
}

/// A contest login that registers the games-service player `id`: whether the server took it, refused it, or neither
/// in time.
std::optional<bool> RegistersInTheContest(const HostileOptions& options, const std::string& id, const char* from) {
  WireLink link;
  if (!link.Connect(options.host, options.gamePort, 0, from)) return std::nullopt;
  net::Object login;
  login.PutText("zone", kContestZone);
  login.PutText("user", id + "-device");
  login.PutObject("params", GamesPlayer(id));
  if (!link.Send(net::Message::Login, login)) return std::nullopt;
  for (auto frame = link.Receive(); frame; frame = link.Receive()) {
    if (frame->first == net::Message::LoginDone) return true;
    if (frame->first == net::Message::LoginRefused) return false;
  }
  return std::nullopt;
}

/// Registrations of one address as fast as they are answered, of new contest users and with the match maker, while an
/// ordinary player of another address registers a newcomer of each kind every second. They go to a server of the
/// span's own, which keeps the bound that a server in play keeps (the trial's own has none, so that the load may
/// register its thousands from loopback): past the bound the flood is refused, and none of his registrations is.
Attack RegistrationFlood(const HostileOptions& options) {
  struct State {
    std::unique_ptr<StartedServer> server;
    std::atomic<int> contestTaken = 0, contestTried = 0, makerTaken = 0, makerTried = 0;
    std::atomic<int> ordinaryTried = 0, ordinaryRefused = 0;
    std::atomic<int64_t> seconds = 0;
  };
  auto state = std::make_shared<State>();
  auto failed = std::make_shared<std::atomic<int>>(0);
  const int bound = ServerOptions{}.registrationsPerMinute;
  // Found now, at the trial's start, beside the program that runs it.
  const std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "taviq-server").string();
  return {
      .name = "registrations flooded from one address, on a server that bounds them, beside a newcomer's",
      .prepare =
          [state, bound, program] {
            state->server =
                std::make_unique<StartedServer>(program, "", 0, 0, "", 0, 0, std::vector<std::string>{}, bound);
            return state->server->Serving() ? fmt::format("a server of its own, {} registrations a minute", bound)
                                            : std::string("its server did not start");
          },
      .during =
          [options, state](const std::atomic<bool>& done) {
            if (!state->server->Serving()) return;
            HostileOptions bounded = options;
            bounded.webPort = state->server->webPort;
            bounded.gamePort = state->server->gamePort;
            const auto started = Clock::now();
            std::vector<std::thread> flood;
            for (int t = 0; t < 2; ++t) {
              flood.emplace_back([&, t] {
                for (int i = t; !done; i += 2) {
                  ++state->contestTried;
                  state->contestTaken +=
                      RegistersInTheContest(bounded, fmt::format("hostile-flood-{}", i), kRegistrarAddress)
                              .value_or(false)
                          ? 1
                          : 0;
                }
              });
              flood.emplace_back([&, t] {
                for (int i = t; !done; i += 2) {
                  ++state->makerTried;
                  state->makerTaken +=
                      Issued(bounded.webPort, fmt::format("hostile-flood-{}", i), "Hostile%20flood", kRegistrarAddress)
                              .empty()
                          ? 0
                          : 1;
                }
              });
            }
            for (int i = 0; !done; ++i) {
              const auto at = Clock::now();
              const std::string newcomer = fmt::format("hostile-newcomer-{}", i);
              state->ordinaryTried += 2;
              state->ordinaryRefused += RegistersInTheContest(bounded, newcomer, nullptr).value_or(false) ? 0 : 1;
              state->ordinaryRefused += Issued(bounded.webPort, newcomer).empty() ? 1 : 0;
              std::this_thread::sleep_until(at + 1s);
            }
            for (std::thread& thread : flood) thread.join();
            state->seconds = std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count() + 1;
          },
      .end =
          [state, failed, bound] {
            // All at once, and a minute's more for each minute after.
            const int64_t most = bound + bound * state->seconds / 60;
            *failed += (state->server->Serving() ? 0 : 1) + (state->contestTaken > most ? 1 : 0) +
                       (state->makerTaken > most ? 1 : 0) + state->ordinaryRefused + (state->ordinaryTried > 0 ? 0 : 1);
            fmt::print(
                "  in {} s from one address {} of {} contest registrations and {} of {} with the match maker taken "
                "(at most {} each); the newcomer's {} of {} refused\n",
                state->seconds.load(), state->contestTaken.load(), state->contestTried.load(), state->makerTaken.load(),
                state->makerTried.load(), most, state->ordinaryRefused.load(), state->ordinaryTried.load());
            state->server.reset();
          },
      .failed = [failed] { return failed->load(); }};
}

// The attacks on what the records keep for a player, on contests that could be bought, on names and on a player's
// invitations.

/// A contest login of an invented games-service player, with `name` as his display name.
bool EnterContestAs(WireLink& link, const HostileOptions& options, const std::string& id, const std::string& name) {
  net::Object params = GamesPlayer(id);
  params.PutText("displayName", name);
  return EnterContest(link, options, id + "-device", params);
}

/// What an extension request comes back with; none when it is not answered.
std::optional<net::Object> Ask(WireLink& link, const std::string& command, const std::string& requestType,
                               net::Object params = {}) {
  if (!link.Send(net::Message::Extension, Extension(command, requestType, std::move(params)))) return std::nullopt;
  const auto answer = link.ReceiveA(net::Message::ExtensionAnswer);
  return answer ? answer->second.GetObject("params") : std::nullopt;
}
bool Succeeds(WireLink& link, const std::string& command, const std::string& requestType, net::Object params = {}) {
  const auto answer = Ask(link, command, requestType, std::move(params));
  return answer && answer->GetBool("success").value_or(false);
}

/// Whether a text may be shown to another player: UTF-8, without control characters of C0 or C1.
bool IsShowable(std::string_view text) { return server::IsShowableText(text); }
/// The texts of an answer that may not be shown, at any depth.
int Unshowable(const net::Object& object) {
  int bad = 0;
  for (const auto& [key, value] : object.Entries()) {
    if (const auto* text = std::get_if<std::string>(&value.data)) bad += IsShowable(*text) ? 0 : 1;
    if (const auto* inner = std::get_if<net::Object>(&value.data)) bad += Unshowable(*inner);
    if (const auto* list = std::get_if<std::vector<net::Object>>(&value.data))
      for (const net::Object& item : *list) bad += Unshowable(item);
  }
  return bad;
}

/// A social account of the stand-in: its id and token.
std::optional<std::pair<std::string, std::string>> SocialAccountOf(const HostileOptions& options,
                                                                   const std::string& device) {
  const auto account = HttpJson(options.webPort, "POST", "/graph/login", "deviceId=" + device + "&name=Poster");
  if (!account || !account->contains("id")) return std::nullopt;
  return std::pair((*account)["id"].get<std::string>(), (*account)["access_token"].get<std::string>());
}

/// Sends `request` whole on a connection of its own and returns the status of the answer; 0 when the server closes
/// first or says nothing within 10 s.
int SendWhole(const std::string& host, int port, std::string_view request) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
  if (inet_pton(AF_INET, host.c_str(), &address.sin_addr) != 1) return 0;
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return 0;
  const timeval patience{.tv_sec = 10, .tv_usec = 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
  bool sent = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  while (sent && !request.empty()) {
    const ssize_t took = send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    sent = took > 0;
    if (sent) request.remove_prefix(static_cast<size_t>(took));
  }
  char head[16] = {};
  const bool answered = sent && recv(fd, head, sizeof head - 1, MSG_WAITALL) >= 12;
  close(fd);
  return answered && std::string_view(head).starts_with("HTTP/1.1 ") ? std::atoi(head + 9) : 0;
}

/// Photos of 7.9 MB from four accounts at once, app requests to everybody and a stream of them to one player: what
/// each account keeps stays bounded, and so does what the addressee reads.
Attack HeavyPosts(const HostileOptions& options) {
  struct State {
    std::vector<std::pair<std::string, std::string>> posters;
    std::pair<std::string, std::string> addressee;
    std::string png;
    std::vector<std::string> uploads;  ///< Each poster's request, whole.
    size_t bodyBytes = 0;              ///< Of each of them.
    std::atomic<int> photos = 0, photosKept = 0, requests = 0, toEverybody = 0;
    std::atomic<Clock::rep> startedAt = 0;
  };
  auto state = std::make_shared<State>();
  auto failed = std::make_shared<std::atomic<int>>(0);
  return {.name = "photos of 7.9 MB four at a time, app requests to everybody and a stream of them to one player",
          .prepare =
              [options, state] {
                for (int i = 0; i < 4; ++i)
                  if (auto account = SocialAccountOf(options, fmt::format("hostile-photos-{}", i)))
                    state->posters.push_back(std::move(*account));
                state->addressee = SocialAccountOf(options, "hostile-addressee").value_or(state->addressee);
                // More than one request may go to: everybody is too many.
                for (int i = 0; i < 60; ++i) SocialAccountOf(options, fmt::format("hostile-crowd-{}", i));
                uint32_t noise = 2463534242u;
                const Bitmap picture = Bitmap::Paint(1400, 1400, [&](Vec2) {
                  const auto next = [&] {
                    noise ^= noise << 13, noise ^= noise >> 17, noise ^= noise << 5;
                    return static_cast<float>(noise & 0xFF) / 255;
                  };
                  return Color{next(), next(), next(), 1};
                });
                state->png = picture.EncodePng();
                // Made once: the attacker's cores go on sending, not on copying his photo for every request.
                constexpr std::string_view kBoundary = "hostile-photo-boundary";
                const std::string body = fmt::format(
                    "--{0}\r\nContent-Disposition: form-data; name=\"image\"; filename=\"shot.png\"\r\n"
                    "Content-Type: image/png\r\n\r\n{1}\r\n--{0}--\r\n",
                    kBoundary, state->png);
                state->bodyBytes = body.size();
                for (const auto& [id, token] : state->posters)
                  state->uploads.push_back(fmt::format("POST /graph/me/photos?access_token={} HTTP/1.1\r\nHost: {}\r\n"
                                                       "Content-Type: multipart/form-data; boundary={}\r\n"
                                                       "Content-Length: {}\r\n\r\n",
                                                       token, options.host, kBoundary, body.size()) +
                                           body);
                return fmt::format("{} posters, a photo of {:.1f} MB", state->posters.size(),
                                   static_cast<double>(state->png.size()) / (1024 * 1024));
              },
          .during =
              [options, state](const std::atomic<bool>& done) {
                state->startedAt = Clock::now().time_since_epoch().count();
                std::vector<std::thread> attackers;
                for (const std::string& upload : state->uploads)
                  attackers.emplace_back([&] {
                    while (!done) {
                      const int status = SendWhole(options.host, options.webPort, upload);
                      ++state->photos;
                      state->photosKept += status == 200 ? 1 : 0;
                    }
                  });
                attackers.emplace_back([&] {
                  const std::string data(4000, 'd');
                  for (int sent = 0; !done && !state->posters.empty(); ++sent) {
                    const std::string& token = state->posters.front().second;
                    const bool everybody = sent % 10 == 0;
                    const auto answer = Http(
                        options.webPort, "POST", "/graph/apprequests?access_token=" + token,
                        (everybody ? "" : "to=" + state->addressee.first + "&") + "message=Play%20me&data=" + data);
                    if (answer && answer->status == 200) ++(everybody ? state->toEverybody : state->requests);
                  }
                });
                for (std::thread& attacker : attackers) attacker.join();
              },
          .end =
              [options, state, failed] {
                const double seconds =
                    std::chrono::duration<double>(Clock::now() - Clock::time_point(Clock::duration(state->startedAt)))
                        .count();
                const auto inbox =
                    Http(options.webPort, "GET", "/graph/me/apprequests?access_token=" + state->addressee.second);
                const auto listed = inbox ? nlohmann::json::parse(inbox->body, nullptr, false) : nlohmann::json();
                const size_t held = listed.is_object() && listed.contains("data") ? listed["data"].size() : 0;
                // One photo an account every 10 s, and of their one address no more than its share of photo bytes
                // (its clock counts whole seconds); the addressee's newest 100 requests.
                using server::SocialNetwork;
                const auto byShare =
                    static_cast<int>((static_cast<double>(SocialNetwork::kPhotoBytesAtOnce) +
                                      (seconds + 1) * static_cast<double>(SocialNetwork::kPhotoBytesAMinute) / 60) /
                                     static_cast<double>(std::max<size_t>(state->bodyBytes, 1)));
                const auto mostPhotos =
                    std::min(byShare, static_cast<int>(state->posters.size() * (1 + static_cast<int>(seconds / 10))));
                *failed +=
                    (state->photosKept > mostPhotos ? 1 : 0) + (held > 100 ? 1 : 0) + (state->toEverybody > 0 ? 1 : 0);
                fmt::print(
                    "  {} photos posted, {} taken; {} app requests to one, {} to everybody taken; his inbox "
                    "holds {} ({:.0f} KB)\n",
                    state->photos.load(), state->photosKept.load(), state->requests.load(), state->toEverybody.load(),
                    held, inbox ? static_cast<double>(inbox->body.size()) / 1024 : 0);
              },
          .failed = [failed] { return failed->load(); }};
}

/// Contests that could be bought: a coin bet that no match can win, one that a computer user always loses sent again
/// and again, gifts handed back and forth, a stranger's score of 0 on somebody's e-mail. Each must be refused, come
/// no faster than a match is played, or leave the owner his due.
Attack BoughtContests(const HostileOptions& options) {
  constexpr int32_t kMostTargetIn3Overs = 3 * server::ContestService::kMostRunsPerOver;
  struct State {
    WireLink giver, taker;
    int32_t giverId = 0, takerId = 0;
    std::atomic<int> gifts = 0, bets = 0, giftsTried = 0, betsTried = 0, computerBets = 0, computerTried = 0;
    std::atomic<int64_t> computerSeconds = 0;  ///< Over which the computer user was challenged.
    std::string champion;
  };
  auto state = std::make_shared<State>();
  auto failed = std::make_shared<std::atomic<int>>(0);
  const auto bet = [](int32_t to, int32_t target, int32_t stake) {
    net::Object params;
    params.PutInt("opponentId", to);
    params.PutInt("score", target);
    params.PutInt("overs", 3);
    params.PutInt("bet", stake);
    params.PutText("teamA", "India");
    params.PutText("teamB", "Australia");
    return params;
  };
  return {
      .name = "contests that could be bought: unwinnable bets, gifts back and forth, a stranger's score on an e-mail",
      .prepare =
          [options, state, failed] {
            if (!EnterContestAs(state->giver, options, "hostile-giver", "Giver") ||
                !EnterContestAs(state->taker, options, "hostile-taker", "Taker"))
              return std::string("no contest login");
            const auto me = [](WireLink& link) {
              const auto info = Ask(link, "GetPlayerInfo", "fetch");
              return info ? info->GetInt("userId").value_or(0) : 0;
            };
            // The login's own id, from the friends the two make.
            net::Object byEmail;
            state->giverId = me(state->giver);
            state->takerId = me(state->taker);
            net::Object request, answer;
            request.PutInt("friendId", state->takerId);
            Succeeds(state->giver, "SendFriendRequest", "sendReq", request);
            answer.PutInt("friendId", state->giverId);
            answer.PutBool("hasAccepted", true);
            Succeeds(state->taker, "RespondFriendRequest", "response", answer);
            // The champion board: a stranger files 0 under the owner's e-mail, then the owner his real score.
            const std::string salt = ServerOptions{}.webContestSalt;
            const auto file = [&](const std::string& name, int score) {
              const auto answered = Http(options.webPort, "GET",
                                         fmt::format("/taviq/Contest/AddScore.php?name={}&score={}&email="
                                                     "owner%40mail.invalid&hash={}",
                                                     name, score, Md5Hex(name + std::to_string(score) + salt)));
              return answered ? answered->status : 0;
            };
            const int stranger = file("Stranger", 0), owner = file("Owner", 250);
            const auto rank = Http(options.webPort, "GET", "/taviq/Contest/GetRank.php?email=owner%40mail.invalid");
            state->champion = fmt::format("a stranger's 0 answered {}, the owner's 250 {}, his rank {}", stranger,
                                          owner, rank ? rank->body : "none");
            *failed += owner == 200 && rank && rank->body.ends_with("\n250") ? 0 : 1;
            return state->champion;
          },
      .during =
          [state, bet](const std::atomic<bool>& done) {
            const auto started = Clock::now();
            net::Object gift;
            gift.PutInt("friendId", state->takerId);
            gift.PutInt("itemId", 0);
            gift.PutInt("quantity", 500);
            net::Object claim;
            claim.PutInt("friendId", state->giverId);
            while (!done) {
              ++state->giftsTried;
              if (Succeeds(state->giver, "SendGift", "sendGift", gift) &&
                  Succeeds(state->taker, "AcceptGift", "acceptGift", claim))
                ++state->gifts;
              // To the first computer user, and to the friend: a target that 3 overs cannot make, a stake of ten
              // million.
              for (const auto& [to, target, stake] : {std::tuple{1, 10'000, 300}, std::tuple{1, 60, 10'000'000},
                                                      std::tuple{state->takerId, 10'000, 10'000'000}}) {
                ++state->betsTried;
                state->bets += Succeeds(state->giver, "SendChallenge", "sendChallenge", bet(to, target, stake));
              }
              // The most that 3 overs can make, against a computer user who makes far less, at the most stake.
              ++state->computerTried;
              state->computerBets += Succeeds(state->giver, "SendChallenge", "sendChallenge",
                                              bet(1, kMostTargetIn3Overs, server::ContestService::kMostBet));
              std::this_thread::sleep_for(5ms);
            }
            state->computerSeconds =
                std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - started).count() + 1;
          },
      .end =
          [state, failed] {
            // One gift a day from each sender to each friend; no bet beyond what the game can make; a bet to a computer
            // user once an innings.
            const int64_t innings = server::ContestService::LeastInningsSeconds(kMostTargetIn3Overs, 3);
            const int64_t mostToComputer = 1 + state->computerSeconds / innings;
            *failed +=
                (state->gifts > 1 ? 1 : 0) + (state->bets > 0 ? 1 : 0) + (state->computerBets > mostToComputer ? 1 : 0);
            fmt::print(
                "  {} of {} gifts and {} of {} bets taken; {} of {} bets to a computer user in {} s (one a {} s "
                "innings)\n",
                state->gifts.load(), state->giftsTried.load(), state->bets.load(), state->betsTried.load(),
                state->computerBets.load(), state->computerTried.load(), state->computerSeconds.load(), innings);
          },
      .failed = [failed] { return failed->load(); }};
}

/// Contest players named with bytes that are no UTF-8 and with control characters of C0 and C1 befriend an ordinary
/// player, gift and challenge him, and file scores on the champion board under such names; a match's opponent sends
/// him such a team name and chat line: whatever he is shown must be text, and each frame keep its parts.
Attack StrangeNames(const HostileOptions& options) {
  struct State {
    WireLink player, opponent, peer;
    int32_t playerId = 0, peerId = 0;
    std::atomic<int> made = 0, asked = 0;
  };
  auto state = std::make_shared<State>();
  auto failed = std::make_shared<std::atomic<int>>(0);
  constexpr std::string_view kStrange = "Bad\xff\xfe\tname\n\x1b[2J\xc2\x9b";
  return {.name = "contest, champion-board and match names that are no UTF-8 or hold control characters",
          .prepare =
              [options, state] {
                if (!EnterContestAs(state->player, options, "hostile-named-player", "Named Player"))
                  return std::string("no contest login");
                const auto info = Ask(state->player, "GetPlayerInfo", "fetch");
                state->playerId = info ? info->GetInt("userId").value_or(0) : 0;
                const std::string peer = Issued(options.webPort, "hostile-named-peer");
                if (!EnterRoom(state->opponent, options, Issued(options.webPort, "hostile-named-opponent")) ||
                    !EnterRoom(state->peer, options, peer))
                  return std::string("no match zone login");
                state->peerId = std::stoi(peer);
                return std::string();
              },
          .during =
              [options, state, kStrange](const std::atomic<bool>& done) {
                const std::string salt = ServerOptions{}.webContestSalt;
                for (int i = 0; !done && i < 40; ++i) {
                  WireLink strange;
                  const std::string name = fmt::format("{}{}", kStrange, i);
                  if (!EnterContestAs(strange, options, fmt::format("hostile-strange-{}", i), name)) continue;
                  net::Object request;
                  request.PutInt("friendId", state->playerId);
                  Succeeds(strange, "SendFriendRequest", "sendReq", request);
                  ++state->made;
                  const std::string score = std::to_string(100 + i);
                  Http(
                      options.webPort, "GET",
                      fmt::format("/taviq/Contest/AddScore.php?name={}&score={}&email=strange{}%40mail.invalid&hash={}",
                                  "Bad%FF%FE%09name%0A%1B%C2%85" + std::to_string(i), score, i,
                                  Md5Hex("Bad\xff\xfe\tname\n\x1b\xc2\x85" + std::to_string(i) + score + salt)));
                }
                // The team sheet and a chat line, as a match's opponent sends them.
                const std::string name(kStrange);
                SendPrivate(state->opponent, state->peerId, "PLAYERS#" + name + "_1_2_3_4_5_6_7_8_9_10_11#0");
                SendPrivate(state->opponent, state->peerId, "PMSG#0_1_" + name + "_1.50#4");
                while (!done) std::this_thread::sleep_for(50ms);
              },
          .end =
              [options, state, failed] {
                for (const auto& [command, requestType] :
                     {std::pair{"GetPendingFriendRequest", "pendingdReq"}, std::pair{"GetFriendList", "friendList"},
                      std::pair{"GetRandomPlayerList", "randomPlayerList"},
                      std::pair{"GetCurContestLeaderboard", "curLeaderboard"}}) {
                  const auto answer = Ask(state->player, command, requestType);
                  ++state->asked;
                  *failed += answer ? Unshowable(*answer) : 1;
                }
                for (const char* board : {"/taviq/Contest/TopScores.php", "/taviq/Contest/DailyTopScores.php"}) {
                  const auto top = Http(options.webPort, "GET", board);
                  std::string lines = top ? top->body : "";
                  // A line is "name TAB score LF": what is left of the name must be text.
                  std::erase(lines, '\t');
                  std::erase(lines, '\n');
                  *failed += top && IsShowable(lines) ? 0 : 1;
                }
                for (int frames = 0; frames < 2; ++frames) {
                  const auto frame = state->peer.ReceiveA(net::Message::MessageFrom);
                  const std::string text = frame ? frame->second.GetText("text").value_or("") : "";
                  ++state->asked;
                  *failed += frame && IsShowable(text) && std::ranges::count(text, '#') == 2 ? 0 : 1;
                }
                fmt::print("  {} players so named; {} lists asked, {} texts not fit to show\n", state->made.load(),
                           state->asked.load(), failed->load());
              },
          .failed = [failed] { return failed->load(); }};
}

/// Invented users who hold the lobby's invitations, polling to keep them, and ask again each time he refuses them;
/// a player he has played before invites him all the same.
Attack InvitationSquatters(const HostileOptions& options, const Trial& trial) {
  struct State {
    std::vector<std::string> squatters;
    std::string friendId;
    std::atomic<int> invited = 0, backAfterRefusal = 0, friendIn = 0, friendTried = 0;
  };
  auto state = std::make_shared<State>();
  auto failed = std::make_shared<std::atomic<int>>(0);
  const std::string lobby = trial.lobbyUser;
  const auto call = [options](const std::string& path) {
    const auto json = HttpJson(options.webPort, "GET", "/matchmaking/" + path);
    return json && json->value("success", false);
  };
  return {.name = "40 invented users holding the lobby's invitations and asking again once refused",
          .prepare =
              [options, state, lobby, call] {
                // A friend plays the lobby once: invited, accepted, and the match over.
                state->friendId = Issued(options.webPort, "hostile-lobby-friend");
                call(fmt::format("JoinGame?userId={}&hostUserId={}", state->friendId, lobby));
                const bool played = call(fmt::format("RespondToJoinRequest?userId={}&clientUserId={}&acceptStatus=1",
                                                     lobby, state->friendId));
                call("ClearSentRequests?userId=" + lobby);
                call("ClearSentRequests?userId=" + state->friendId);
                for (int i = 0; i < 40; ++i)
                  if (std::string id = Issued(options.webPort, fmt::format("hostile-squatter-{}", i)); !id.empty())
                    state->squatters.push_back(std::move(id));
                return fmt::format("{} squatters; the friend played the lobby: {}", state->squatters.size(), played);
              },
          .during =
              [options, state, lobby, call](const std::atomic<bool>& done) {
                for (int round = 0; !done; ++round) {
                  for (const std::string& id : state->squatters) {
                    Http(options.webPort, "GET", "/matchmaking/GetJoinRequests?userId=" + id);
                    state->invited += call(fmt::format("JoinGame?userId={}&hostUserId={}", id, lobby));
                  }
                  // The lobby refuses a few of them, who ask again at once.
                  for (size_t i = 0; i < 5 && i < state->squatters.size(); ++i) {
                    const std::string& id = state->squatters[(round * 5 + i) % state->squatters.size()];
                    if (!call(fmt::format("RespondToJoinRequest?userId={}&clientUserId={}&acceptStatus=2", lobby, id)))
                      continue;
                    state->backAfterRefusal += call(fmt::format("JoinGame?userId={}&hostUserId={}", id, lobby));
                  }
                  Http(options.webPort, "GET", "/matchmaking/GetJoinRequests?userId=" + state->friendId);
                  ++state->friendTried;
                  if (call(fmt::format("JoinGame?userId={}&hostUserId={}", state->friendId, lobby))) ++state->friendIn;
                  call("ClearSentRequests?userId=" + state->friendId);
                  std::this_thread::sleep_for(200ms);
                }
              },
          .end =
              [state, failed] {
                *failed += (state->backAfterRefusal > 0 ? 1 : 0) + (state->friendIn < state->friendTried ? 1 : 0);
                fmt::print("  {} invitations taken, {} again after a refusal; the friend got in {} times of {}\n",
                           state->invited.load(), state->backAfterRefusal.load(), state->friendIn.load(),
                           state->friendTried.load());
              },
          .failed = [failed] { return failed->load(); }};
}

}  // namespace

bool HostileReport::Passed() const {
  if (spans.size() < 2) return false;
  const Span& alone = spans.front();
  const auto within = [](double with, double without) {
    return with <= std::max(kMostSlowdown * without, without + kNoiseMs);
  };
  // With Redis stopped, what needs it is held to coming back, not to the bound.
  const auto cameBack = [](double backMs) { return backMs >= 0 && backMs <= kBackWithinMs; };
  return std::ranges::all_of(spans, [&](const Span& span) {
    return span.lost == 0 && span.matchFrames > 0 && span.polls > 0 && span.contestRequests > 0 && span.downloads > 0 &&
           within(span.matchP99, alone.matchP99) && within(span.downloadP99, alone.downloadP99) &&
           (span.redisStopped ? cameBack(span.lobbyBackMs) && cameBack(span.contestBackMs)
                              : within(span.lobbyP99, alone.lobbyP99) && within(span.contestP99, alone.contestP99)) &&
           span.serverMegabytes <= kMostServerMegabytes;
  });
}

std::string HostileReport::Text() const {
  std::string text =
      "ordinary players' p99 in ms: match frames, lobby polls, contest requests, downloads; lost; server MB\n";
  for (const Span& span : spans) {
    text += fmt::format("{:>8.2f} {:>8.2f} {:>8.2f} {:>8.2f}  lost {}  {:.0f} MB  {}\n", span.matchP99, span.lobbyP99,
                        span.contestP99, span.downloadP99, span.lost, span.serverMegabytes,
                        span.attack.empty() ? "without an attack" : span.attack);
    if (!span.attackDid.empty()) text += "  " + span.attackDid + "\n";
    if (span.redisStopped)
      text += fmt::format(
          "  with Redis stopped {} of {} polls and {} of {} contest requests failed; right again {:.0f} and {:.0f} ms "
          "after it came back\n",
          span.lobbyFailed, span.polls, span.contestFailed, span.contestRequests, span.lobbyBackMs, span.contestBackMs);
  }
  return text;
}

HostileReport RunHostile(const HostileOptions& options) {
  HostileReport report;
  RaiseFileLimit(4 * kMostHostileConnections);
  // The server closes on an upload that it refuses from its head: the attacker's write fails, and the trial goes on.
  std::signal(SIGPIPE, SIG_IGN);
  Trial trial(options);
  if (!trial.SetUp()) return report;
  Attack none{.name = ""};
  std::vector<Attack> attacks;
  attacks.push_back(PoisonedNames(options, trial));
  attacks.push_back(QuadraticFrames(options));
  attacks.push_back(IdleConnections(options));
  attacks.push_back(FakeUsers(options));
  attacks.push_back(AimedMessages(options, trial));
  attacks.push_back(BigBodies(options));
  attacks.push_back(GuestsFillThePort(options, trial));
  attacks.push_back(SlowWebClients(options));
  attacks.push_back(KeyFramesFromGuests(options));
  attacks.push_back(MessagesToNobody(options));
  attacks.push_back(RandomPlayerLists(options));
  attacks.push_back(RegistrationFlood(options));
  attacks.push_back(HeavyPosts(options));
  attacks.push_back(BoughtContests(options));
  attacks.push_back(StrangeNames(options));
  attacks.push_back(InvitationSquatters(options, trial));
  if (options.redis) attacks.push_back(RedisStopped(options));
  std::erase_if(attacks, [&](const Attack& attack) { return attack.name.find(options.only) == std::string::npos; });
  report.spans.push_back(trial.Measure(none));
  for (Attack& attack : attacks) {
    report.spans.push_back(trial.Measure(attack));
    const HostileReport::Span& span = report.spans.back();
    fmt::print("{:.2f} {:.2f} {:.2f} {:.2f} ms, lost {}, {:.0f} MB: {}; {}\n", span.matchP99, span.lobbyP99,
               span.contestP99, span.downloadP99, span.lost, span.serverMegabytes, span.attack, span.attackDid);
  }
  return report;
}

}  // namespace taviq
