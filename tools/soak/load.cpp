#include "soak/load.h"

#include <fmt/core.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <asio.hpp>
#include <atomic>
#include <charconv>
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>
#include <vector>

#include "engine/net/wire.h"
#include "server/contest/served_tasks.h"
#include "soak/web_exchange.h"

namespace taviq {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr auto kFramePeriod = std::chrono::microseconds(1'000'000 / 13);
constexpr int kFramesPerChat = 52, kFramesPerPing = 26;  // a chat line every 4 s, a ping every 2 s
constexpr auto kOtherPoll = std::chrono::seconds(10);
constexpr auto kContestPeriod = std::chrono::seconds(10);
constexpr int kSettingUpAtOnce = 64;  // per thread, so that the server's backlog never overflows
constexpr size_t kErrorsKept = 8;
constexpr int kAddresses = 250;  // loopback sources, so that the ports of one source never run out
constexpr const char* kTaskList = "/taviq/GameData/Contest.json";

int64_t Micros(Clock::duration span) { return std::chrono::duration_cast<std::chrono::microseconds>(span).count(); }
int64_t Now() { return Micros(Clock::now().time_since_epoch()); }

/// The measured span is cut in slots of this many microseconds, each known to have brought the room's notices or
/// not, so that the frames relayed while users came and went are told from the rest.
constexpr int64_t kSlotMicros = 100'000;
constexpr auto kLagPeriod = std::chrono::milliseconds(10);  // how often a thread looks at how late it runs

/// A time measured and the slot of the measured span in which it began.
struct Sample {
  uint32_t micros;
  uint32_t slot;
};

/// What the clients of one thread counted; touched on that thread only.
struct Tally {
  std::vector<Sample> relay, lag;
  std::vector<uint32_t> poll, ping;                    // microseconds
  std::array<std::vector<uint32_t>, 2> noticesInSlot;  // of users joining, and leaving, in the measured span
  std::atomic<uint64_t> notices = 0;                   ///< The room's comings and goings, read by the main thread too.
  uint64_t noticeBytes = 0;
  uint64_t roomBytes = 0;  ///< The room's notices and join answers, the setting up included.
  uint64_t sent = 0, delivered = 0, web = 0, polls = 0, pings = 0, contest = 0, errors = 0;
  uint64_t webConnections = 0, webConnectionsMeasured = 0;  ///< Opened, in all and in the measured span.
  std::vector<std::string> firstErrors;
  bool measuring = false;
  int64_t measuredFrom = 0;

  void Error(std::string what) {
    ++errors;
    if (firstErrors.size() < kErrorsKept) firstErrors.push_back(std::move(what));
  }
  uint32_t Slot(int64_t at) const {
    return at <= measuredFrom ? 0 : static_cast<uint32_t>((at - measuredFrom) / kSlotMicros);
  }
  void Notice(size_t bytes, bool joined) {
    ++notices;
    roomBytes += bytes;
    if (!measuring) return;
    noticeBytes += bytes;
    const uint32_t slot = Slot(Now());
    std::vector<uint32_t>& counts = noticesInSlot[joined ? 0 : 1];
    if (slot >= counts.size()) counts.resize(slot + 1);
    ++counts[slot];
  }
};

/// One game-server connection: frames in, frames out with one write in flight. What comes in is read as it is there,
/// many frames at a time; the room's notices of users coming and going are counted and skipped, unless asked to be
/// read as the game reads them, for a crowded room's storm of joins is millions of them and reading them all would
/// hold up the frames of the matches behind the tool's own work.
class Link {
 public:
  using OnFrame = std::function<void(net::Message, const net::Object&)>;
  using OnEnd = std::function<void(const std::string&)>;

  Link(asio::io_context& io, Tally& tally, bool decodeNotices)
      : socket(io), tally(tally), decodeNotices(decodeNotices) {}

  void Open(const asio::ip::address& source, const tcp::endpoint& server, OnFrame frame, OnEnd end,
            std::function<void()> connected) {
    onFrame = std::move(frame);
    onEnd = std::move(end);
    asio::error_code failed;
    socket.open(tcp::v4(), failed);
    if (!failed) socket.bind({source, 0}, failed);
    if (failed) return Fail("cannot open a game socket: " + failed.message());
    socket.async_connect(server, [this, connected = std::move(connected)](const asio::error_code& error) {
      if (error) return Fail("cannot connect to the game server: " + error.message());
      open = true;
      asio::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      socket.non_blocking(true, ignored);
      WaitToRead();
      connected();
    });
  }

  void Send(net::Message message, const net::Object& body) {
    if (!open) return;
    writes.push_back(net::EncodeFrame(message, body));
    if (writes.size() == 1) WriteNext();
  }

  void Close() {
    open = false;
    asio::error_code ignored;
    socket.close(ignored);
  }
  bool IsOpen() const { return open; }

 private:
  static constexpr size_t kReadBytes = 256 * 1024;
  static constexpr int kReadsInTurn = 4;

  void WaitToRead() {
    socket.async_wait(tcp::socket::wait_read, [this](const asio::error_code& error) {
      if (error) return Fail("game connection lost: " + error.message());
      ReadAvailable();
    });
  }

  void ReadAvailable() {
    // One buffer for all the connections of a thread, so that an idle one holds none.
    thread_local std::vector<char> buffer(kReadBytes);
    for (int read = 0; read < kReadsInTurn; ++read) {
      asio::error_code error;
      const size_t got = socket.read_some(asio::buffer(buffer), error);
      if (error == asio::error::would_block || error == asio::error::try_again) return WaitToRead();
      if (error) return Fail("game connection lost: " + error.message());
      if (!Take({buffer.data(), got})) return;
      if (got < buffer.size()) return WaitToRead();
    }
    // A connection that always has more waits behind the others of its thread.
    asio::post(socket.get_executor(), [this] {
      if (open) ReadAvailable();
    });
  }

  /// Hands out the whole frames of `bytes` and keeps the rest; false once the connection is gone.
  bool Take(std::string_view bytes) {
    std::string held;
    if (!unread.empty()) {
      held = std::exchange(unread, {});
      held.append(bytes);
      bytes = held;
    }
    while (bytes.size() >= net::kHeaderBytes) {
      const size_t length = net::PayloadLength(bytes.data());
      if (length == 0) {
        Fail("a malformed frame from the server");
        return false;
      }
      if (bytes.size() < net::kHeaderBytes + length) break;
      const std::string_view payload = bytes.substr(net::kHeaderBytes, length);
      bytes.remove_prefix(net::kHeaderBytes + length);
      const auto message = static_cast<net::Message>(payload[0]);
      if (message == net::Message::UserEntered || message == net::Message::UserLeft) {
        tally.Notice(net::kHeaderBytes + length, message == net::Message::UserEntered);
        if (!decodeNotices || net::DecodePayload(payload)) continue;
        Fail("a malformed notice from the server");
        return false;
      }
      if (message == net::Message::RoomJoined) tally.roomBytes += net::kHeaderBytes + length;
      const auto decoded = net::DecodePayload(payload);
      if (!decoded) {
        Fail("a malformed frame from the server");
        return false;
      }
      onFrame(decoded->first, decoded->second);
      if (!open) return false;
    }
    unread.assign(bytes);
    return true;
  }

  void WriteNext() {
    asio::async_write(socket, asio::buffer(writes.front()), [this](const asio::error_code& error, size_t) {
      if (error) return Fail("cannot write to the game server: " + error.message());
      writes.pop_front();
      if (!writes.empty()) WriteNext();
    });
  }

  void Fail(const std::string& reason) {
    if (!open && !socket.is_open()) return;  // closed on purpose
    const bool wasOpen = open;
    Close();
    if (wasOpen || reason.starts_with("cannot")) onEnd(reason);
  }

  tcp::socket socket;
  Tally& tally;
  const bool decodeNotices;
  std::string unread;  ///< The start of a frame not yet whole.
  std::deque<std::string> writes;
  OnFrame onFrame;
  OnEnd onEnd;
  bool open = false;
};

/// One player's web connection as the game's HTTP client holds it: requests one after another, each sent once the
/// last is answered, over a connection kept open between them. A connection that the server closed while it idled is
/// found out at the next request, which goes again on a new one.
class WebLink {
 public:
  using Done = std::function<void(int status, const std::string& body)>;
  using OnFail = std::function<void(const std::string&)>;

  WebLink(asio::io_context& io, Tally& tally, bool keepAlive) : socket(io), tally(tally), keepAlive(keepAlive) {}

  void Ask(const asio::ip::address& source, const tcp::endpoint& server, std::string request, Done done, OnFail fail) {
    from = source;
    to = server;
    onFail = std::move(fail);
    asked.push_back({std::move(request), std::move(done)});
    if (!busy) Begin();
  }

  void Close() {
    closed = true;
    asked.clear();
    Drop();
  }
  bool IsOpen() const { return open; }

 private:
  void Begin() {
    busy = true;
    if (open) return SendNext();
    in.clear();
    answeredHere = 0;
    asio::error_code failed;
    socket.open(tcp::v4(), failed);
    if (!failed) socket.bind({from, 0}, failed);
    if (failed) return Fail("cannot open a web socket: " + failed.message());
    ++tally.webConnections;
    if (tally.measuring) ++tally.webConnectionsMeasured;
    socket.async_connect(to, [this](const asio::error_code& error) {
      if (error) return Fail("cannot connect to the web server: " + error.message());
      open = true;
      asio::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      SendNext();
    });
  }

  void SendNext() {
    const std::string& request = asked.front().first;
    if (!keepAlive) {
      // "HTTP/1.1\r\n" ends the request line: the connection is asked to close after the answer.
      const size_t at = request.find("\r\n") + 2;
      sending = request.substr(0, at) + "Connection: close\r\n" + request.substr(at);
    }
    asio::async_write(
        socket, asio::buffer(keepAlive ? request : sending), [this](const asio::error_code& error, size_t) {
          if (closed) return;  // a handler that was on its way when the link was closed
          if (error) return Broken("cannot send a web request: " + error.message());
          asio::async_read_until(
              socket, asio::dynamic_buffer(in), "\r\n\r\n", [this](const asio::error_code& error, size_t headBytes) {
                if (closed) return;
                if (error) return Broken("a web answer broke off: " + error.message());
                int status = 0;
                if (headBytes > 12) std::from_chars(in.data() + 9, in.data() + 12, status);
                size_t length = 0;
                const std::string_view head(in.data(), headBytes);
                if (const size_t at = head.find("Content-Length: "); at != std::string_view::npos)
                  std::from_chars(head.data() + at + 16, head.data() + head.size(), length);
                const bool closing = head.find("Connection: close") != std::string_view::npos;
                const size_t missing = headBytes + length > in.size() ? headBytes + length - in.size() : 0;
                asio::async_read(socket, asio::dynamic_buffer(in), asio::transfer_exactly(missing),
                                 [this, status, headBytes, length, closing](const asio::error_code& error, size_t) {
                                   if (closed) return;
                                   if (error) return Fail("a web answer broke off: " + error.message());
                                   const std::string body = in.substr(headBytes, length);
                                   in.erase(0, headBytes + length);
                                   ++answeredHere;
                                   Done done = std::move(asked.front().second);
                                   asked.pop_front();
                                   busy = false;
                                   if (closing) Drop();
                                   done(status, body);
                                   if (!closed && !busy && !asked.empty()) Begin();
                                 });
              });
        });
  }

  /// A connection that answered before and now breaks before a byte of the next answer was closed by the server
  /// while it idled: the request goes again on a new connection, as the game's client does.
  void Broken(const std::string& reason) {
    if (closed) return;
    if (answeredHere > 0 && in.empty()) {
      Drop();
      return Begin();
    }
    Fail(reason);
  }

  void Fail(const std::string& reason) {
    if (closed) return;
    Drop();
    asked.clear();
    busy = false;
    onFail(reason);
  }

  void Drop() {
    open = false;
    asio::error_code ignored;
    socket.close(ignored);
  }

  tcp::socket socket;
  Tally& tally;
  const bool keepAlive;
  asio::ip::address from;
  tcp::endpoint to;
  std::deque<std::pair<std::string, Done>> asked;
  std::string in, sending;
  OnFail onFail;
  int answeredHere = 0;  ///< On the connection open now.
  bool open = false, closed = false;
  bool busy = false;  ///< A request is on its way, or its answer.
};

/// Where one player's requests go: a server process's web and game ports.
struct Endpoints {
  tcp::endpoint web, game;
};

struct Shared {
  std::vector<Endpoints> servers;
  std::string host;
  bool keepWebAlive = true, webOnly = false, decodeNotices = false;
  std::chrono::duration<double> lobbyPoll{2};
  std::vector<server::ServedTask> tasks;  ///< the week's, as the server serves them to the game
  std::atomic<int> ready{0}, failed{0};
  std::atomic<int> formed{0};  ///< Pairs both of whose players are in the room, through match making.
};

/// A form's value as the game's HTTP client escapes it.
std::string FormValue(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += c;
    } else {
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

/// One simulated player, as the game plays: it signs in to the social network, registers with match making, logs in
/// to the cricket and the contest zones and pings; in the lobby it polls its invitations, and a pair meets through
/// match making (one invites, the other accepts) in the room that each joined at its login, and play.
class Player {
 public:
  Player(int index, asio::io_context& io, Tally& tally, Shared& shared, const Endpoints& server, bool inLobby,
         bool inContest)
      : index(index),
        io(io),
        tally(tally),
        shared(shared),
        server(server),
        source(asio::ip::make_address_v4(0x7F000002u + static_cast<uint32_t>(index % kAddresses))),
        inLobby(inLobby),
        inContest(inContest),
        cricket(io, tally, shared.decodeNotices),
        contest(io, tally, shared.decodeNotices),
        web(io, tally, shared.keepWebAlive),
        frames(io),
        polls(io),
        contests(io) {}

  Player* partner = nullptr;
  bool invites = false;                      ///< Of a pair, the one who invites; the other accepts.
  std::atomic<int>* inRoomOfPair = nullptr;  ///< How many of its pair have met in the room, on any thread.
  std::function<void()> onSetUp;             ///< Called once, set up or not.

  void SetUp() {
    const std::string name = fmt::format("Load {}", index);
    Post("/graph/login", fmt::format("deviceId=load-{}&name={}", index, FormValue(name)),
         [this, name](int status, const std::string& body) {
           const auto json = nlohmann::json::parse(body, nullptr, false);
           if (status != 200 || !json.is_object() || !json.contains("id") || !json["id"].is_string())
             return SetUpFailed(fmt::format("the social sign-in answered {}", status));
           socialId = json["id"].get<std::string>();
           Register(name);
         });
  }

  /// Once every player is set up: a pair meets through match making.
  void Meet() {
    if (!partner || !setUp || !partner->setUp) return;
    // Each at a moment of its own within a poll's time, as players do, not all in one burst.
    const auto lobbyPoll = std::chrono::duration_cast<Clock::duration>(shared.lobbyPoll);
    const auto offset = lobbyPoll * ((index * 7919) % 1000) / 1000;
    if (invites) {
      frames.expires_after(offset);
      frames.async_wait([this](const asio::error_code& error) {
        if (error || stopped) return;
        Get(fmt::format("/matchmaking/JoinGame?userId={}&&hostUserId={}", userName, partner->userName),
            [this](int status, const std::string& body) {
              const auto json = nlohmann::json::parse(body, nullptr, false);
              if (status != 200 || !json.is_object() || json.value("success", false) != true)
                tally.Error(fmt::format("an invitation answered {} {}", status, body));
            });
      });
    }
    Every(polls, offset + lobbyPoll / 2, lobbyPoll, [this] { PollToMeet(); });
  }

  void Start() {
    if (!setUp) return;
    polls.cancel();
    const auto offset = std::chrono::milliseconds((index * 7919) % 2000);
    const auto lobbyPoll = std::chrono::duration_cast<Clock::duration>(shared.lobbyPoll);
    Every(polls, offset, inLobby && !partner ? lobbyPoll : kOtherPoll, [this] { Poll(); });
    if (inContest && !shared.webOnly) Every(contests, offset * 5, kContestPeriod, [this] { AskContest(); });
    if (partner && inRoomOfPair && *inRoomOfPair == 2)
      Every(frames, std::chrono::milliseconds(index % 77), kFramePeriod, [this] { SendFrame(); });
  }

  void Stop() {
    for (asio::steady_timer* timer : {&frames, &polls, &contests}) timer->cancel();
    stopped = true;
  }

  void Close() {
    closing = true;
    cricket.Close();
    contest.Close();
    web.Close();
  }

  /// The game connections it holds.
  int Holds() const { return setUp ? cricket.IsOpen() + (inContest && contest.IsOpen()) : 0; }
  /// The kept-alive web connections it holds.
  int HoldsWeb() const { return web.IsOpen(); }
  int32_t UserId() const { return userId; }

 private:
  void Register(const std::string& name) {
    // As the game registers after a full login: its fields in its order.
    Post("/matchmaking/RegisterUser",
         fmt::format("uniqueId=load-{}&displayName={}&privateIp=10.0.0.1&socialId={}&portNum=8080&currentVersion=5&"
                     "minVersion=5&imageString=",
                     index, FormValue(name), FormValue(socialId)),
         [this](int status, const std::string& body) {
           const auto json = nlohmann::json::parse(body, nullptr, false);
           if (status != 200 || !json.is_object() || !json.contains("userId") || !json["userId"].is_string())
             return SetUpFailed(fmt::format("registration answered {}", status));
           userName = json["userId"].get<std::string>();
           if (!shared.webOnly) return OpenCricket();
           setUp = true;
           onSetUp();
         });
  }

  void OpenCricket() {
    cricket.Open(
        source, server.game, [this](net::Message message, const net::Object& body) { OnCricket(message, body); },
        [this](const std::string& reason) { Lost(reason); },
        [this] {
          net::Object login;
          login.PutText("zone", "CricketZone");
          login.PutText("user", userName);
          login.PutText("password", "");
          login.PutObject("params", {});
          cricket.Send(net::Message::Login, login);
        });
  }

  void OpenContest() {
    if (!inContest) {
      setUp = true;
      return onSetUp();
    }
    contest.Open(
        source, server.game, [this](net::Message message, const net::Object& body) { OnContest(message, body); },
        [this](const std::string& reason) { Lost(reason); },
        [this] {
          net::Object login, params;
          params.PutText("socialId", socialId);
          params.PutText("gamesServiceId", fmt::format("load-games-{}", index));
          params.PutText("displayName", fmt::format("Load {}", index));
          login.PutText("zone", "Qrx");
          login.PutText("user", fmt::format("load-{}", index));
          login.PutText("password", "");
          login.PutObject("params", params);
          contest.Send(net::Message::Login, login);
        });
  }

  void OnCricket(net::Message message, const net::Object& body) {
    switch (message) {
      case net::Message::LoginDone: {
        // As the game's transport does: into the room at once, before the lobby polls.
        userId = body.GetInt("id").value_or(-1);
        net::Object join;
        join.PutText("room", "Game");
        return cricket.Send(net::Message::JoinRoom, join);
      }
      case net::Message::RoomJoined:
        if (!std::exchange(inRoom, true)) OpenContest();
        return;
      case net::Message::LoginRefused:
      case net::Message::RoomRefused:
        return SetUpFailed(fmt::format("the cricket zone refused: {}", body.GetText("reason").value_or("a room")));
      case net::Message::MessageFrom:
        return Received(body);
      case net::Message::ExtensionAnswer:
        if (body.GetObject("params").value_or(net::Object()).Has("error")) tally.Error("a ping was refused");
        if (pingSentAt && tally.measuring) {
          ++tally.pings;
          tally.ping.push_back(static_cast<uint32_t>(Now() - pingSentAt));
        }
        pingSentAt = 0;
        return;
      default:
        return;
    }
  }

  void OnContest(net::Message message, const net::Object& body) {
    if (message == net::Message::LoginDone) {
      setUp = true;
      return onSetUp();
    }
    if (message == net::Message::LoginRefused)
      return SetUpFailed(fmt::format("the contest zone refused: {}", body.GetText("reason").value_or("")));
    if (message != net::Message::ExtensionAnswer) return;
    if (body.GetObject("params").value_or(net::Object()).Has("error"))
      tally.Error(fmt::format("the contest refused {}", body.GetText("command").value_or("")));
    else if (tally.measuring)
      ++tally.contest;
  }

  /// In the lobby before the match: the host accepts the partner's invitation once it is listed, and the one who
  /// invited joins the room once the answer is; then neither polls to meet again.
  void PollToMeet() {
    Get(fmt::format("/matchmaking/GetJoinRequests?userId={}", userName), [this](int status, const std::string& body) {
      if (meeting) return;
      const auto json = nlohmann::json::parse(body, nullptr, false);
      if (status != 200 || !json.is_object()) return tally.Error(fmt::format("a poll answered {}", status));
      const std::string partnerId = std::to_string(partner->userId);
      for (const auto& entry : json.value(invites ? "sent" : "received", nlohmann::json::array())) {
        if (!entry.is_object() || entry.value("userId", "") != partnerId) continue;
        const int answer = entry.value("acceptStatus", 0);
        if (invites && answer == 2) return tally.Error("an invitation was refused");
        if (invites && answer == 1) return Met();
        if (invites) return;
        meeting = true;
        return Get(fmt::format("/matchmaking/RespondToJoinRequest?userId={}&&clientUserId={}&&acceptStatus=1", userName,
                               partnerId),
                   [this](int status, const std::string& body) {
                     const auto json = nlohmann::json::parse(body, nullptr, false);
                     if (status != 200 || !json.is_object() || json.value("success", false) != true)
                       return tally.Error(fmt::format("an acceptance answered {} {}", status, body));
                     Met();
                   });
      }
    });
  }

  void Met() {
    meeting = true;
    polls.cancel();
    if (inRoomOfPair) ++*inRoomOfPair;
  }

  void Received(const net::Object& body) {
    const std::string text = body.GetText("text").value_or("");
    uint64_t sequence = 0;
    int64_t sentAt = 0;
    if (body.GetInt("from") != (partner ? std::optional(partner->userId) : std::nullopt) || text.size() < 2 ||
        std::sscanf(text.c_str() + 1, "%lu %ld", &sequence, &sentAt) != 2)
      return tally.Error("a relayed frame from nobody in the match");
    if (sequence != expected) tally.Error(fmt::format("frame {} came when {} was due", sequence, expected));
    expected = sequence + 1;
    ++tally.delivered;
    tally.relay.push_back({static_cast<uint32_t>(Now() - sentAt), tally.Slot(sentAt)});
  }

  void SendFrame() {
    ++ticks;
    net::Object frame;
    frame.PutInt("to", partner->userId);
    // Sized like a match frame: the ball's state and the players' inputs.
    std::string text = fmt::format("{}{} {} ", ticks % kFramesPerChat == 0 ? 'c' : 'f', sent, Now());
    text.resize(56, '.');
    frame.PutText("text", std::move(text));
    cricket.Send(net::Message::PrivateMessage, frame);
    ++sent;
    ++tally.sent;
    if (ticks % kFramesPerPing == 0 && !pingSentAt) {
      net::Object ping;
      ping.PutText("command", "CM_PING");
      ping.PutObject("params", {});
      pingSentAt = Now();
      cricket.Send(net::Message::Extension, ping);
    }
  }

  void Poll() {
    const int64_t startedAt = Now();
    Get(fmt::format("/matchmaking/GetJoinRequests?userId={}", userName),
        [this, startedAt](int status, const std::string&) {
          if (status != 200) return tally.Error(fmt::format("a poll answered {}", status));
          if (!tally.measuring) return;
          ++tally.polls;
          tally.poll.push_back(static_cast<uint32_t>(Now() - startedAt));
        });
  }

  void AskContest() {
    // A server that serves no tasks is sent none, as the game would have none to do.
    static constexpr const char* kAsked[] = {"curLeaderboard", "playerContestInfo", "getChallenges", "addTask"};
    const size_t kinds = shared.tasks.empty() ? std::size(kAsked) - 1 : std::size(kAsked);
    const size_t turn = contestAsked++;
    const char* asked = kAsked[turn % kinds];
    net::Object request, params;
    params.PutText("request_type", asked);
    params.PutInt("userId", userId);
    if (!shared.tasks.empty()) {
      // The week's tasks in turn, each for its reward as the game sends it; once round, they are refused as done.
      const server::ServedTask& task = shared.tasks[turn / kinds % shared.tasks.size()];
      params.PutInt("taskId", task.id);
      params.PutInt("contestPoints", task.reward);
    }
    request.PutText("command", asked);
    request.PutObject("params", params);
    contest.Send(net::Message::Extension, request);
  }

  template <class Work>
  void Every(asio::steady_timer& timer, Clock::duration first, Clock::duration period, Work work) {
    timer.expires_after(first);
    timer.async_wait([this, &timer, period, work](const asio::error_code& error) {
      if (error || stopped) return;
      work();
      Every(timer, timer.expiry() + period - Clock::now(), period, work);
    });
  }

  /// One request on the player's web connection.
  void Get(const std::string& target, WebLink::Done done) {
    Ask(fmt::format("GET {} HTTP/1.1\r\nHost: {}\r\n\r\n", target, shared.host), std::move(done));
  }
  /// A form, as the game's HTTP client posts it.
  void Post(const std::string& target, const std::string& form, WebLink::Done done) {
    Ask(fmt::format("POST {} HTTP/1.1\r\nHost: {}\r\nContent-Type: application/x-www-form-urlencoded\r\n"
                    "Content-Length: {}\r\n\r\n{}",
                    target, shared.host, form.size(), form),
        std::move(done));
  }
  void Ask(std::string request, WebLink::Done done) {
    ++tally.web;
    web.Ask(source, server.web, std::move(request), std::move(done),
            [this](const std::string& reason) { Lost(reason); });
  }

  void SetUpFailed(const std::string& reason) {
    tally.Error(reason);
    if (!setUp && !failedSetUp) {
      failedSetUp = true;
      onSetUp();
    }
  }

  void Lost(const std::string& reason) {
    if (closing) return;
    if (!setUp) return SetUpFailed(reason);
    tally.Error(reason);
  }

  const int index;
  asio::io_context& io;
  Tally& tally;
  Shared& shared;
  const Endpoints server;
  const asio::ip::address source;
  const bool inLobby, inContest;
  std::string userName, socialId;
  int32_t userId = -1;
  Link cricket, contest;
  WebLink web;
  asio::steady_timer frames, polls, contests;
  bool setUp = false, failedSetUp = false, stopped = false, closing = false;
  bool meeting = false, inRoom = false;
  uint64_t sent = 0, expected = 0, ticks = 0, contestAsked = 0;
  int64_t pingSentAt = 0;
};

/// The share of the way up: 0.5 for the median, in milliseconds.
double Percentile(std::vector<uint32_t>& micros, double share) {
  if (micros.empty()) return 0;
  const size_t at = static_cast<size_t>(share * static_cast<double>(micros.size() - 1));
  std::nth_element(micros.begin(), micros.begin() + static_cast<std::ptrdiff_t>(at), micros.end());
  return micros[at] / 1000.0;
}

/// Runs `work` on each thread's context and waits until all have run it.
void OnEach(std::vector<std::unique_ptr<asio::io_context>>& contexts, const std::function<void(size_t)>& work) {
  std::atomic<size_t> done{0};
  for (size_t thread = 0; thread < contexts.size(); ++thread)
    asio::post(*contexts[thread], [&, thread] {
      work(thread);
      ++done;
    });
  while (done < contexts.size()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

}  // namespace

bool RaiseFileLimit(uint64_t files) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur >= files) return true;
  limit.rlim_cur = files;
  limit.rlim_max = std::max<rlim_t>(limit.rlim_max, files);
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

StartedServer::StartedServer(const std::string& program, const std::string& dataFolder, int web, int game,
                             const std::string& redis, int publicGame, uint64_t openFiles,
                             const std::vector<std::string>& more, int registrationsPerMinute) {
  std::vector<std::string> arguments = {program,
                                        "--host",
                                        "127.0.0.1",
                                        "--port",
                                        std::to_string(web),
                                        "--game-port",
                                        std::to_string(game),
                                        "--registrations-per-minute",
                                        std::to_string(registrationsPerMinute)};
  if (!redis.empty()) {
    arguments.insert(arguments.end(), {"--redis", redis});
  } else if (!dataFolder.empty()) {
    arguments.insert(arguments.end(), {"--data-dir", dataFolder});
  }
  if (publicGame > 0) arguments.insert(arguments.end(), {"--public-game-port", std::to_string(publicGame)});
  arguments.insert(arguments.end(), more.begin(), more.end());
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  process = fork();
  if (process == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    if (openFiles > 0) {
      const rlimit files{.rlim_cur = openFiles, .rlim_max = openFiles};
      if (setrlimit(RLIMIT_NOFILE, &files) != 0) _exit(126);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeEnds[1]);
  if (process < 0) {
    close(pipeEnds[0]);
    return;
  }
  // "Serving on http://127.0.0.1:P, game server on port G"
  std::string line;
  char read = 0;
  while (::read(pipeEnds[0], &read, 1) == 1 && read != '\n') line += read;
  close(pipeEnds[0]);
  if (std::sscanf(line.c_str(), "Serving on http://%*[^:]:%d, game server on port %d", &webPort, &gamePort) != 2)
    webPort = gamePort = 0;
}

void StartedServer::Kill() {
  if (process <= 0) return;
  kill(process, SIGKILL);
  waitpid(process, nullptr, 0);
  process = 0;
}

StartedServer::~StartedServer() {
  if (process <= 0) return;
  kill(process, SIGTERM);
  waitpid(process, nullptr, 0);
}

uint64_t ResidentBytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmRSS:")) return std::stoull(line.substr(6)) * 1024;
  return 0;
}

double ProcessorSeconds(pid_t process) {
  std::ifstream stat(fmt::format("/proc/{}/stat", process));
  std::string line;
  if (!std::getline(stat, line)) return 0;
  // After the name in parentheses, which may hold blanks: utime and stime are the 12th and 13th fields from there.
  const size_t end = line.rfind(')');
  if (end == std::string::npos) return 0;
  std::istringstream fields(line.substr(end + 2));
  std::string field;
  unsigned long long user = 0, system = 0;
  for (int i = 0; i < 11 && fields >> field; ++i) {
  }
  fields >> user >> system;
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

std::string LoadReport::Text() const {
  return fmt::format(
      "{} clients on {} server process{}, {} game and {} kept-alive web connections held, {:.1f} s measured after "
      "{:.1f} s of setting up\n"
      "matches: {} of {} formed through match making, in {:.1f} s\n"
      "relay: {} frames sent, {} delivered, {:.0f} a second; latency p50 {:.2f} ms, p99 {:.2f} ms\n"
      "  while users joined ({} frames in {:.1f} s with {} notices): p50 {:.2f} ms, p99 {:.2f} ms; the clients' "
      "threads ran late by p99 {:.2f} ms\n"
      "  while users left ({} frames in {:.1f} s with {} notices): p50 {:.2f} ms, p99 {:.2f} ms; the clients' "
      "threads ran late by p99 {:.2f} ms\n"
      "  the rest ({} frames): p50 {:.2f} ms, p99 {:.2f} ms\n"
      "the clients' own threads ran late by p99 {:.2f} ms, most {:.2f} ms; the room's notices: {:.0f} bytes a client\n"
      "the room's traffic, its notices and join answers from the first login on: {} bytes\n"
      "web: {:.0f} requests a second over {} connections opened; {} polls, {:.0f} a second, p50 {:.2f} ms, p99 "
      "{:.2f} ms\n"
      "pings: {} (p99 {:.2f} ms); contest requests: {:.0f} a second\n"
      "servers' memory per connected client: {:.0f} bytes\n"
      "processor time over the measured span, in cores: servers {:.2f}; others {:.2f}; this tool {:.2f}\n"
      "errors: {}{}{}\n",
      clients, processes, processes == 1 ? "" : "es", connectionsHeld, webConnectionsHeld, seconds, setupSeconds,
      matchesFormed, matchesAsked, meetingSeconds, framesSent, framesDelivered, framesDelivered / seconds, relayP50,
      relayP99, joining.frames, joining.seconds, joining.notices, joining.p50, joining.p99, joining.lagP99,
      leaving.frames, leaving.seconds, leaving.notices, leaving.p50, leaving.p99, leaving.lagP99, steady.frames,
      steady.p50, steady.p99, lagP99, lagMost, clients > 0 ? static_cast<double>(noticeBytes) / clients : 0.0,
      roomBytes, webRequests / seconds, webConnectionsOpened, polls, polls / seconds, pollP50, pollP99, pings, pingP99,
      contestRequests / seconds, serverBytesPerClient, fmt::join(serverCores, ", "), fmt::join(alsoCores, ", "),
      toolCores, errors, firstErrors.empty() ? "" : ", first: ", fmt::join(firstErrors, "; "));
}

LoadReport RunLoad(const LoadOptions& options) {
  LoadReport report;
  report.clients = options.clients;
  // One or two game connections a client, its web requests, and room to spare.
  RaiseFileLimit(static_cast<uint64_t>(options.clients) * 3 + 4096);

  Shared shared;
  shared.host = options.host;
  shared.keepWebAlive = options.keepWebAlive || options.webOnly;
  shared.webOnly = options.webOnly;
  shared.decodeNotices = options.decodeNotices;
  shared.lobbyPoll = std::chrono::duration<double>(options.lobbyPollSeconds);
  const asio::ip::address host = asio::ip::make_address(options.host);
  const std::vector<LoadServer> servers =
      options.servers.empty() ? std::vector<LoadServer>{{options.webPort, options.gamePort, options.serverProcess}}
                              : options.servers;
  report.processes = static_cast<int>(servers.size());
  for (const LoadServer& each : servers)
    shared.servers.push_back({.web = {host, static_cast<asio::ip::port_type>(each.webPort)},
                              .game = {host, static_cast<asio::ip::port_type>(each.gamePort)}});
  if (const std::optional<HttpAnswer> list = Http(servers.front().webPort, "GET", kTaskList);
      list && list->status == 200)
    shared.tasks = server::ReadServedTasks(list->body);
  const auto serversMemory = [&servers] {
    uint64_t bytes = 0;
    for (const LoadServer& each : servers) bytes += each.process ? ResidentBytes(each.process) : 0;
    return bytes;
  };

  const size_t threadCount = static_cast<size_t>(std::max(1, options.threads));
  std::vector<std::unique_ptr<asio::io_context>> contexts;
  std::vector<Tally> tallies(threadCount);
  for (size_t thread = 0; thread < threadCount; ++thread) contexts.push_back(std::make_unique<asio::io_context>(1));
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
  for (auto& context : contexts) guards.push_back(asio::make_work_guard(*context));

  std::vector<std::unique_ptr<Player>> players;
  // Without a game connection no pair can meet in the room.
  const int pairs = options.webOnly ? 0 : std::clamp(options.pairs, 0, options.clients / 2);
  const int idle = options.clients - 2 * pairs;
  const size_t processes = shared.servers.size();
  for (int index = 0; index < options.clients; ++index) {
    const size_t thread = static_cast<size_t>(index) % threadCount;
    const bool inLobby = index >= 2 * pairs && (index - 2 * pairs) < static_cast<int>(idle * options.lobbyShare);
    const bool inContest = index < static_cast<int>(options.clients * options.contestShare);
    // Of a pair, the second player is on the first one's process, or on the next for every other pair.
    const size_t pair = static_cast<size_t>(index / 2);
    const size_t process =
        index < 2 * pairs ? (pair + (index % 2) * (pair % 2)) % processes : static_cast<size_t>(index) % processes;
    players.push_back(std::make_unique<Player>(options.first + index, *contexts[thread], tallies[thread], shared,
                                               shared.servers[process], inLobby, inContest));
  }
  std::vector<std::atomic<int>> inRoomOfPair(static_cast<size_t>(pairs));
  for (int pair = 0; pair < pairs; ++pair) {
    Player &inviter = *players[2 * pair], &host = *players[2 * pair + 1];
    inviter.partner = &host;
    host.partner = &inviter;
    inviter.invites = true;
    inviter.inRoomOfPair = host.inRoomOfPair = &inRoomOfPair[static_cast<size_t>(pair)];
  }
  report.matchesAsked = pairs;
  // Each thread sets its players up a few at a time, the next as one finishes.
  std::vector<size_t> nextToSetUp(threadCount);
  for (size_t thread = 0; thread < threadCount; ++thread) nextToSetUp[thread] = thread;
  std::function<void(size_t)> setUpNext = [&](size_t thread) {
    const size_t index = nextToSetUp[thread];
    if (index >= players.size()) return;
    nextToSetUp[thread] += threadCount;
    Player& player = *players[index];
    player.onSetUp = [&, thread] {
      ++shared.ready;
      setUpNext(thread);
    };
    player.SetUp();
  };

  const uint64_t memoryBefore = serversMemory();
  const auto setUpFrom = Clock::now();
  std::vector<std::thread> threads;
  for (size_t thread = 0; thread < threadCount; ++thread)
    threads.emplace_back([&, thread] {
      for (int started = 0; started < kSettingUpAtOnce; ++started)
        asio::post(*contexts[thread], [&, thread] { setUpNext(thread); });
      contexts[thread]->run();
    });
  const auto setUpBy = setUpFrom + std::chrono::seconds(30 + options.clients / 100);
  while (shared.ready < options.clients && Clock::now() < setUpBy)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  report.setupSeconds = std::chrono::duration<double>(Clock::now() - setUpFrom).count();
  // The pairs meet through match making, polling as from the lobby.
  const auto meetingFrom = Clock::now();
  OnEach(contexts, [&](size_t thread) {
    for (size_t index = thread; index < players.size(); index += threadCount) players[index]->Meet();
  });
  const auto formed = [&inRoomOfPair] {
    return std::ranges::count_if(inRoomOfPair, [](const std::atomic<int>& players) { return players == 2; });
  };
  const auto meetBy = meetingFrom + std::chrono::duration_cast<Clock::duration>(shared.lobbyPoll * 4) +
                      std::chrono::seconds(10 + pairs / 200);
  while (formed() < pairs && Clock::now() < meetBy) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  report.matchesFormed = static_cast<int>(formed());
  report.meetingSeconds = std::chrono::duration<double>(Clock::now() - meetingFrom).count();
  // Settle, so that the server's answers to the setting up have gone out before its memory is read and the
  // measuring begins: each join to the room is told to everybody in it.
  for (uint64_t before = 1, now = 0; now != before;) {
    before = now;
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    now = 0;
    for (const Tally& tally : tallies) now += tally.notices;
  }
  const uint64_t memoryAfter = serversMemory();
  if (memoryAfter > memoryBefore && options.clients > 0)
    report.serverBytesPerClient = static_cast<double>(memoryAfter - memoryBefore) / options.clients;

  const auto timed = [&] {
    std::vector<double> at;
    for (const LoadServer& each : servers)
      if (each.process) at.push_back(ProcessorSeconds(each.process));
    for (const pid_t process : options.alsoTimed) at.push_back(ProcessorSeconds(process));
    at.push_back(ProcessorSeconds(getpid()));
    return at;
  };
  const std::vector<double> timedBefore = timed();
  const auto measuredFrom = Clock::now();
  std::vector<std::unique_ptr<asio::steady_timer>> lagTimers;
  for (auto& context : contexts) lagTimers.push_back(std::make_unique<asio::steady_timer>(*context));
  std::function<void(size_t)> watchLag = [&](size_t thread) {
    asio::steady_timer& timer = *lagTimers[thread];
    timer.expires_after(kLagPeriod);
    timer.async_wait([&, thread](const asio::error_code& error) {
      if (error) return;
      Tally& tally = tallies[thread];
      const int64_t due = Micros(lagTimers[thread]->expiry().time_since_epoch());
      tally.lag.push_back({static_cast<uint32_t>(std::max<int64_t>(0, Now() - due)), tally.Slot(due)});
      watchLag(thread);
    });
  };
  OnEach(contexts, [&](size_t thread) {
    tallies[thread].measuring = true;
    tallies[thread].measuredFrom = Micros(measuredFrom.time_since_epoch());
    watchLag(thread);
    for (size_t index = thread; index < players.size(); index += threadCount) players[index]->Start();
  });
  std::this_thread::sleep_for(std::chrono::seconds(options.seconds));
  OnEach(contexts, [&](size_t thread) {
    for (size_t index = thread; index < players.size(); index += threadCount) players[index]->Stop();
  });
  report.seconds = std::chrono::duration<double>(Clock::now() - measuredFrom).count();
  {
    const std::vector<double> timedAfter = timed();
    std::vector<double> cores;
    for (size_t i = 0; i < timedAfter.size() && i < timedBefore.size(); ++i)
      cores.push_back((timedAfter[i] - timedBefore[i]) / report.seconds);
    if (!cores.empty()) {
      report.toolCores = cores.back();
      cores.pop_back();
    }
    const size_t serverCount = cores.size() - std::min(cores.size(), options.alsoTimed.size());
    report.serverCores.assign(cores.begin(), cores.begin() + static_cast<std::ptrdiff_t>(serverCount));
    report.alsoCores.assign(cores.begin() + static_cast<std::ptrdiff_t>(serverCount), cores.end());
  }
  // What is on its way still arrives: wait until every frame sent is delivered, or a while.
  const auto drainBy = Clock::now() + std::chrono::seconds(5);
  for (;;) {
    std::atomic<uint64_t> sent = 0, delivered = 0;
    OnEach(contexts, [&](size_t thread) {
      sent += tallies[thread].sent;
      delivered += tallies[thread].delivered;
    });
    if (delivered >= sent || Clock::now() > drainBy) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the last web answers
  std::atomic<int> held = 0, heldWeb = 0;
  OnEach(contexts, [&](size_t thread) {
    for (size_t index = thread; index < players.size(); index += threadCount) {
      held += players[index]->Holds();
      heldWeb += players[index]->HoldsWeb();
      players[index]->Close();
    }
    lagTimers[thread]->cancel();
    tallies[thread].measuring = false;
  });
  report.connectionsHeld = held;
  report.webConnectionsHeld = heldWeb;
  guards.clear();
  for (auto& context : contexts) context->stop();
  for (std::thread& thread : threads) thread.join();

  std::vector<uint32_t> relay, poll, ping, lag;
  // Of joins and of leaves: the notices in the slots before each, over all the threads.
  std::array<std::vector<uint64_t>, 2> noticesBefore;
  std::array<LoadReport::Span*, 2> spans = {&report.joining, &report.leaving};
  for (size_t kind = 0; kind < 2; ++kind) {
    std::vector<uint64_t>& before = noticesBefore[kind];
    for (const Tally& tally : tallies) {
      const std::vector<uint32_t>& counts = tally.noticesInSlot[kind];
      if (before.size() < counts.size() + 1) before.resize(counts.size() + 1);
      for (size_t slot = 0; slot < counts.size(); ++slot) before[slot + 1] += counts[slot];
    }
    for (size_t slot = 1; slot < before.size(); ++slot) {
      if (before[slot] > 0) spans[kind]->seconds += kSlotMicros / 1e6;
      before[slot] += before[slot - 1];
    }
    spans[kind]->notices = before.empty() ? 0 : before.back();
  }
  // Whether notices of the kind came in any slot from `first` to `last`.
  const auto during = [&noticesBefore](size_t kind, size_t first, size_t last) {
    const std::vector<uint64_t>& before = noticesBefore[kind];
    if (before.empty()) return false;
    last = std::min(last + 1, before.size() - 1);
    return first < last && before[last] > before[first];
  };
  std::array<std::vector<uint32_t>, 3> spanRelay, spanLag;  // joining, leaving, steady
  for (Tally& tally : tallies) {
    for (const Sample& sample : tally.relay) {
      relay.push_back(sample.micros);
      const size_t arrived = sample.slot + static_cast<size_t>(sample.micros / kSlotMicros);
      bool stormy = false;
      for (size_t kind = 0; kind < 2; ++kind)
        if (during(kind, sample.slot, arrived)) {
          spanRelay[kind].push_back(sample.micros);
          stormy = true;
        }
      if (!stormy) spanRelay[2].push_back(sample.micros);
    }
    for (const Sample& sample : tally.lag) {
      lag.push_back(sample.micros);
      for (size_t kind = 0; kind < 2; ++kind)
        if (during(kind, sample.slot, sample.slot)) spanLag[kind].push_back(sample.micros);
      report.lagMost = std::max(report.lagMost, sample.micros / 1000.0);
    }
    poll.insert(poll.end(), tally.poll.begin(), tally.poll.end());
    ping.insert(ping.end(), tally.ping.begin(), tally.ping.end());
    report.framesSent += tally.sent;
    report.framesDelivered += tally.delivered;
    report.webRequests += tally.web;
    report.webConnectionsOpened += tally.webConnectionsMeasured;
    report.polls += tally.polls;
    report.pings += tally.pings;
    report.contestRequests += tally.contest;
    report.errors += tally.errors;
    report.noticeBytes += tally.noticeBytes;
    report.roomBytes += tally.roomBytes;
    for (std::string& error : tally.firstErrors)
      if (report.firstErrors.size() < kErrorsKept) report.firstErrors.push_back(std::move(error));
  }
  if (report.framesDelivered < report.framesSent) {
    report.errors += report.framesSent - report.framesDelivered;
    report.firstErrors.push_back(fmt::format("{} frames never arrived", report.framesSent - report.framesDelivered));
  }
  if (shared.ready < options.clients) report.firstErrors.push_back("not every client was set up in time");
  if (report.matchesFormed < report.matchesAsked) {
    report.errors += static_cast<uint64_t>(report.matchesAsked - report.matchesFormed);
    report.firstErrors.push_back(
        fmt::format("{} of {} pairs did not meet in time", report.matchesAsked - report.matchesFormed, pairs));
  }
  report.relayP50 = Percentile(relay, 0.5);
  report.relayP99 = Percentile(relay, 0.99);
  for (size_t span = 0; span < 3; ++span) {
    LoadReport::Span& into = span == 0 ? report.joining : span == 1 ? report.leaving : report.steady;
    into.frames = spanRelay[span].size();
    into.p50 = Percentile(spanRelay[span], 0.5);
    into.p99 = Percentile(spanRelay[span], 0.99);
    into.lagP99 = Percentile(spanLag[span], 0.99);
  }
  report.lagP99 = Percentile(lag, 0.99);
  report.pollP50 = Percentile(poll, 0.5);
  report.pollP99 = Percentile(poll, 0.99);
  report.pingP99 = Percentile(ping, 0.99);
  players.clear();
  return report;
}

}  // namespace taviq
