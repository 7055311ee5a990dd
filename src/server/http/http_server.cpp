#include "server/http/http_server.h"

#include <httplib.h>
#include <spdlog/spdlog.h>

#include <array>
#include <asio.hpp>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "server/http/request_reader.h"
#include "server/log_limit.h"
#include "server/share_turns.h"

namespace taviq::server::http {
namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

constexpr int kBacklog = 4096;
/// Read by the wait for a connection's next bytes, into a buffer of the connection's: the game's poll, head and all,
/// takes half of it.
constexpr size_t kArrivingBytes = 256;
/// Read at once, of what did not fit, into a buffer of the thread's.
constexpr size_t kReadBytes = 64 * 1024;
/// After a refusal the rest of the request is read and dropped for a while, so that the client reads the answer
/// before the connection closes, and not a reset; or, after one from the request's head alone, left unread as long.
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr size_t kMostDrainedBytes = 1024 * 1024;
/// Written to one socket before the others of its thread have a turn.
constexpr size_t kWriteSlice = 256 * 1024;
/// Retried after the process runs out of files for new connections.
constexpr auto kAcceptRetry = std::chrono::milliseconds(50);
/// Looked at again, while the connections are at their cap, for one that has ended or idled.
constexpr auto kFullRetry = std::chrono::milliseconds(5);
constexpr int kUnavailable = 503, kInternalError = 500;
/// How long a connection must have been idle to give way to a newcomer at the cap: a new one's first request may be
/// on its way still. A kept one that is asked again as it closes is asked again on a new one, as clients do.
constexpr auto kIdleGrace = std::chrono::milliseconds(200);
/// Taken past the cap while others give way to them, or while no address holds more than another.
constexpr size_t kMostPastCap = 64;
/// The connections of an address looked at, the oldest first, for an idle one to give way.
constexpr size_t kLookedAt = 64;
/// Taken at the cap from the address that holds the most, and waiting for room; past that they are closed.
constexpr size_t kMostParked = 64;

/// An IPv4 peer in dotted form even over IPv6, so that one client is one address.
std::string AddressOf(const tcp::endpoint& peer) {
  asio::ip::address address = peer.address();
  if (address.is_v6() && address.to_v6().is_v4_mapped())
    address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
  return address.to_string();
}

const char* Reason(int status) {
  switch (status) {
    case 100:
      return "Continue";
    case 200:
      return "OK";
    case 201:
      return "Created";
    case 204:
      return "No Content";
    case 206:
      return "Partial Content";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 304:
      return "Not Modified";
    case 400:
      return "Bad Request";
    case 401:
      return "Unauthorized";
    case 403:
      return "Forbidden";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    case 408:
      return "Request Timeout";
    case 409:
      return "Conflict";
    case 411:
      return "Length Required";
    case 413:
      return "Payload Too Large";
    case 415:
      return "Unsupported Media Type";
    case 429:
      return "Too Many Requests";
    case 431:
      return "Request Header Fields Too Large";
    case 500:
      return "Internal Server Error";
    case 501:
      return "Not Implemented";
    case 503:
      return "Service Unavailable";
    case 505:
      return "HTTP Version Not Supported";
    default:
      return status < 400 ? "OK" : "Error";
  }
}

bool StartsWithText(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

/// The path and the query of a request target, which may also be in the absolute form "http://host/path?query".
std::pair<std::string_view, std::string_view> PathAndQuery(std::string_view target) {
  if (!target.starts_with('/')) {
    const size_t scheme = target.find("://");
    const size_t path = scheme == std::string_view::npos ? std::string_view::npos : target.find('/', scheme + 3);
    target = path == std::string_view::npos ? "/" : target.substr(path);
  }
  target = target.substr(0, target.find('#'));
  const size_t question = target.find('?');
  if (question == std::string_view::npos) return {target, {}};
  return {target.substr(0, question), target.substr(question + 1)};
}

/// The two ends of a connection as the handlers are told them, written once for all its requests.
struct Ends {
  std::string remoteAddress, localAddress;
  unsigned short remotePort = 0, localPort = 0;
};

/// The request line and the headers as the handlers take them, with the query's fields; where `take`, taken out of
/// `message`, which is not read again.
void FillHead(Message& message, const Ends& ends, httplib::Request& request, bool take) {
  const auto pass = [take](std::string& text) { return take ? std::move(text) : text; };
  const auto [path, query] = PathAndQuery(message.target);
  request.version = "HTTP/1." + std::to_string(message.minorVersion);
  // Most paths have nothing to unescape.
  request.path = path.find('%') == std::string_view::npos ? std::string(path) : Unescape(path, false);
  for (auto& [name, value] : FormFields(query)) request.params.emplace(std::move(name), std::move(value));
  for (auto& [name, value] : message.headers) request.headers.emplace(pass(name), pass(value));
  request.method = pass(message.method);
  request.target = pass(message.target);
  request.remote_addr = ends.remoteAddress;
  request.remote_port = ends.remotePort;
  request.local_addr = ends.localAddress;
  request.local_port = ends.localPort;
}

/// The request as the handlers take it, taken out of `message`; false when its form body cannot be read.
bool Fill(Message& message, const Ends& ends, httplib::Request& request) {
  FillHead(message, ends, request, true);
  request.body = std::move(message.body);

  const std::string mediaType = request.get_header_value("Content-Type");
  if (StartsWithText(mediaType, "application/x-www-form-urlencoded")) {
    for (auto& [name, value] : FormFields(request.body)) request.params.emplace(std::move(name), std::move(value));
  } else if (const std::optional<std::string> boundary = Boundary(mediaType)) {
    std::optional<std::vector<Part>> parts = MultipartParts(request.body, *boundary);
    if (!parts) return false;
    for (Part& part : *parts)
      request.files.emplace(part.name, httplib::MultipartFormData{.name = part.name,
                                                                  .content = std::move(part.content),
                                                                  .filename = std::move(part.fileName),
                                                                  .content_type = std::move(part.mediaType)});
    // The parts hold its bytes now: a large upload is held once, not twice, while its handler runs.
    std::string().swap(request.body);
  }
  return true;
}

/// The status line and headers of an answer, written into one string as it grows.
std::string HeadOf(const httplib::Response& response, int status, size_t bodyBytes, bool keepAlive) {
  const std::string_view reason = Reason(status);
  size_t bytes = 96 + reason.size();
  for (const auto& [name, value] : response.headers) bytes += name.size() + value.size() + 4;
  std::string head;
  head.reserve(bytes);
  const auto number = [&head](size_t value) {
    std::array<char, 24> digits;
    head.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr);
  };
  head += "HTTP/1.1 ";
  number(static_cast<size_t>(status));
  head += ' ';
  head += reason;
  head += "\r\n";
  for (const auto& [name, value] : response.headers) {
    if (StartsWithText(name, "Content-Length") || StartsWithText(name, "Connection") ||
        StartsWithText(name, "Transfer-Encoding"))
      continue;
    // A handler's header with a line break in it would start a header of the client's choosing.
    if (name.find_first_of("\r\n") != std::string::npos || value.find_first_of("\r\n") != std::string::npos) continue;
    head += name;
    head += ": ";
    head += value;
    head += "\r\n";
  }
  head += "Content-Length: ";
  number(bodyBytes);
  head += keepAlive ? "\r\nConnection: keep-alive\r\n\r\n" : "\r\nConnection: close\r\n\r\n";
  return head;
}

/// A fixed number of threads that run jobs from a queue of bounded length. Each job belongs to a share, the address of
/// the client that asked for it: those of one share run in the order offered, and the shares take turns, a job each,
/// so that a client that keeps the workers busy from many connections waits behind its own requests, and another's
/// next request waits for no more than one of each other share's. No share holds more than a quarter of the queue.
class WorkerPool {
 public:
  WorkerPool(int threads, size_t mostWaiting) : mostWaiting(mostWaiting) {
    for (int i = 0; i < std::max(threads, 1); ++i) workers.emplace_back([this] { Work(); });
  }
  ~WorkerPool() { Stop(); }

  /// False when the queue, or the share's part of it, is full, or the pool has stopped; the job is then dropped.
  bool Offer(const std::string& share, std::function<void()> job) {
    {
      const std::lock_guard lock(mutex);
      if (stopping || count >= mostWaiting) return false;
      if (waiting.WaitingOf(share) >= std::max<size_t>(mostWaiting / 4, 1)) return false;
      waiting.Put(share, std::move(job));
      ++count;
    }
    wake.notify_one();
    return true;
  }

  /// Lets the jobs that run finish, drops the others and joins the threads.
  void Stop() {
    ShareTurns dropped;
    {
      const std::lock_guard lock(mutex);
      stopping = true;
      waiting.MoveInto(dropped);
      count = 0;
    }
    wake.notify_all();
    for (std::thread& worker : workers)
      if (worker.joinable()) worker.join();
  }

 private:
  void Work() {
    while (true) {
      std::function<void()> job;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || count > 0; });
        if (stopping) return;
        job = waiting.Take();
        --count;
      }
      job();
    }
  }

  const size_t mostWaiting;
  std::mutex mutex;
  std::condition_variable wake;
  ShareTurns waiting;
  size_t count = 0;  ///< Of the jobs waiting.
  bool stopping = false;
  std::vector<std::thread> workers;
};

class Connection;

/// Connections in the order they became idle, linked through themselves: one is listed and unlisted with no
/// allocation and no search, as every request does twice.
struct IdleList {
  Connection* first = nullptr;
  Connection* last = nullptr;
  size_t size = 0;
};

}  // namespace

struct HttpServer::Serving {
  Serving(Handler handler, BodyLimit bodyLimit, ServingLimits limits, LaneOf laneOf)
      : handler(std::move(handler)), bodyLimit(std::move(bodyLimit)), laneOf(std::move(laneOf)), limits(limits) {
    lanes.push_back(std::make_unique<WorkerPool>(limits.workers, limits.mostWaiting));
    onTheSpot.emplace_back();
    // The first accepts, so that a busy connection never keeps a new one waiting; the others hold the connections.
    for (int i = 0; i < std::max(limits.ioThreads, 1) + 1; ++i) {
      contexts.push_back(std::make_unique<asio::io_context>(1));
      guards.emplace_back(contexts.back()->get_executor());
    }
  }

  void Accept();
  /// The cap of connections as things stand.
  size_t Most() const { return limits.mostConnectionsNow ? limits.mostConnectionsNow() : limits.mostConnections; }
  /// At the cap: lets the connection go that has been idle the longest, if for a while; false when none has.
  bool LetAnIdleOneGo();
  /// Past the cap, for a newcomer from `address`: lets one of the address that holds the most go, as the limits say;
  /// false when the newcomer is to be closed instead.
  bool MakeRoomFor(const std::string& address);
  /// On the acceptor's thread: serves a connection from now on.
  void Begin(tcp::socket socket, std::string address);
  /// Begins the parked connections as there is room for them.
  void WatchParked();

  /// A large body's share of `mostBodyBytesHeld`, given back when the last hold of it ends.
  struct HeldBody {
    Serving& serving;
    const size_t bytes;
    ~HeldBody() { serving.LetGoOf(bytes); }
  };
  /// A share of `bytes` when there is room for it now; else nothing, and `connection` is given it once there is.
  std::shared_ptr<HeldBody> Hold(size_t bytes, const std::shared_ptr<Connection>& connection);
  /// Gives back a share, and hands the room on to those waiting for it, the first first.
  void LetGoOf(size_t bytes);

  size_t LaneFor(std::string_view path) const {
    const size_t lane = laneOf ? laneOf(path) : 0;
    return lane < lanes.size() ? lane : 0;
  }

  const Handler handler;
  const BodyLimit bodyLimit;
  Screen screen;  ///< Set before the start.
  const LaneOf laneOf;
  const ServingLimits limits;
  std::atomic<size_t> open{0};
  std::atomic<uint64_t> accepted{0};
  mutable std::mutex idleMutex;
  /// Under `idleMutex`: the connections idle between requests, or before their first, by when they became so; first
  /// those that have had no answer but refusals, then the others.
  std::array<IdleList, 2> idle;
  std::mutex heldMutex;
  size_t held = 0;  ///< Under `heldMutex`: of the large bodies.
  /// Under `heldMutex`: the connections waiting for room for their bodies, and how much each needs.
  std::deque<std::pair<std::weak_ptr<Connection>, size_t>> waitingForRoom;
  std::atomic<bool> stopping = false;  ///< Once the server is being destroyed: no room is handed on.
  std::mutex addressMutex;
  /// Under `addressMutex`: the connections of each address, by when they came.
  std::unordered_map<std::string, std::map<uint64_t, std::weak_ptr<Connection>>> byAddress;
  uint64_t addressTickets = 0;                              ///< Under `addressMutex`.
  std::vector<std::unique_ptr<WorkerPool>> lanes;           ///< Made before the start, and fixed from then on.
  std::vector<HttpServer::OnTheSpot> onTheSpot;             ///< Of each lane: its handler, when it has no workers.
  std::vector<std::unique_ptr<asio::io_context>> contexts;  ///< One a thread: the acceptor's, then the connections'.
  std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
  std::vector<std::thread> threads;
  std::unique_ptr<tcp::acceptor> acceptor;
  std::unique_ptr<asio::steady_timer> acceptRetry;
  /// On the acceptor's thread: connections taken at the cap whose address held the most, with their addresses.
  std::deque<std::pair<tcp::socket, std::string>> parked;
  std::unique_ptr<asio::steady_timer> parkedRetry;
  bool watchingParked = false;
  size_t nextContext = 0;
  int port = 0;
};

namespace {

/// One client's connection, all of whose work but the handlers runs on the thread of its context.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(HttpServer::Serving& serving, tcp::socket socket)
      : serving(serving),
        loop(static_cast<asio::io_context&>(asio::query(socket.get_executor(), asio::execution::context))),
        socket(std::move(socket)),
        deadline(this->socket.get_executor()),
        reader(serving.limits.mostHeadBytes) {
    ++serving.open;
  }
  ~Connection() {
    Unlist();
    if (phase != Phase::Closed) --serving.open;
    if (addressTicket != 0) {
      const std::lock_guard lock(serving.addressMutex);
      const auto held = serving.byAddress.find(address);
      if (held != serving.byAddress.end() && held->second.erase(addressTicket) > 0 && held->second.empty())
        serving.byAddress.erase(held);
    }
  }

  /// On the acceptor's thread, once made: counted among its address's.
  void Enrol(std::string from) {
    address = std::move(from);
    const std::lock_guard lock(serving.addressMutex);
    addressTicket = ++serving.addressTickets;
    serving.byAddress[address].emplace(addressTicket, weak_from_this());
  }
  /// Idle between requests or before its first; read from any thread.
  bool IsIdle() const { return idleNow; }
  /// Has had an answer other than a refusal; read from any thread.
  bool HasBeenUseful() const { return useful; }

  /// From any thread: the room for its body that it waited for.
  void Give(std::shared_ptr<HttpServer::Serving::HeldBody> room) {
    asio::post(socket.get_executor(), [self = shared_from_this(), room = std::move(room)]() mutable {
      if (self->phase != Phase::Held) return;  // gone or refused meanwhile: the room goes to the next
      self->heldBody = std::move(room);
      self->Consume();
    });
  }

  /// From any thread: closes it once its thread comes to it, whatever it is doing.
  void LetGo() {
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->Close(); });
  }

  /// From any thread: closes it if it is still idle once its thread comes to it.
  void LetGoIfIdle() {
    asio::post(socket.get_executor(), [self = shared_from_this()] {
      if (self->phase == Phase::Idle) self->Close();
    });
  }

  void Start() {
    asio::error_code ignored;
    socket.set_option(tcp::no_delay(true), ignored);
    socket.non_blocking(true, ignored);
    const tcp::endpoint remote = socket.remote_endpoint(ignored), local = socket.local_endpoint(ignored);
    ends = {.remoteAddress = remote.address().to_string(),
            .localAddress = local.address().to_string(),
            .remotePort = remote.port(),
            .localPort = local.port()};
    List();
    Expect(Phase::Idle);
    WaitToRead();
  }

 private:
  /// Screening: a worker looks at the head of a large body. Held: the body waits for room. Closing: a refusal is
  /// written, and the rest of the request left unread until the connection closes.
  enum class Phase { Idle, Head, Body, Screening, Held, Answering, Writing, Draining, Closing, Closed };

  /// Enters `next`, whose deadline counts from now.
  void Expect(Phase next) {
    if (phase == Phase::Idle && next != Phase::Idle) Unlist();
    if (next == Phase::Idle && phase != Phase::Idle) List();
    phase = next;
    const auto& limits = serving.limits;
    switch (next) {
      case Phase::Idle:
        return Due(limits.idle);
      case Phase::Head:
        requestSince = Clock::now();
        return Due(limits.head);
      case Phase::Body:
      case Phase::Held:
        if (requestSince == Clock::time_point()) requestSince = Clock::now();
        return Due(limits.body, requestSince + limits.request);
      case Phase::Writing:
        return Due(limits.writeStall, answerDue);
      case Phase::Draining:
      case Phase::Closing:
        return Due(std::chrono::duration_cast<ServingLimits::Duration>(kDrainTime));
      default:
        due = Clock::time_point::max();
    }
  }

  /// The deadline moves with every request, the timer seldom: it is set again only to fire earlier, and when it
  /// fires before the deadline it waits on.
  void Due(ServingLimits::Duration span, Clock::time_point atLatest = Clock::time_point::max()) {
    due = std::min(Clock::now() + span, atLatest);
    if (!timerSet || due < timerAt) SetTimer(due);
  }

  void SetTimer(Clock::time_point at) {
    timerSet = true;
    timerAt = at;
    deadline.expires_at(at);
    deadline.async_wait([self = shared_from_this(), armed = ++arming](const asio::error_code& error) {
      if (error || armed != self->arming) return;
      self->timerSet = false;
      // Set again by the next phase.
      if (self->phase == Phase::Answering || self->phase == Phase::Screening || self->phase == Phase::Closed) return;
      if (Clock::now() < self->due) return self->SetTimer(self->due);
      self->Expire();
    });
  }

  void Expire() {
    switch (phase) {
      case Phase::Head:
      case Phase::Body:
      case Phase::Held:
        return Refuse(kTimedOut);
      case Phase::Answering:
      case Phase::Screening:
        return;
      default:
        return Close();
    }
  }

  /// Reads what comes next into the connection's own small buffer. The wait is the read: the socket is not watched
  /// anew for each one, and a request that fits comes with no further call.
  void WaitToRead() {
    if (std::exchange(waitingToRead, true)) return;
    socket.async_read_some(asio::buffer(arriving),
                           [self = shared_from_this()](const asio::error_code& error, size_t got) {
                             self->waitingToRead = false;
                             if (error || got == 0) return self->Close();
                             self->Arrived(got);
                           });
  }

  void Arrived(size_t got) {
    if (phase == Phase::Closed) return;
    // While a request is screened or answered, its body waits for room, or a refusal is written, what came waits in
    // `pending`, and the next bytes in the socket.
    const bool paused =
        phase == Phase::Answering || phase == Phase::Screening || phase == Phase::Held || phase == Phase::Writing;
    // What the small buffer could not take is read at once, into the thread's large one.
    const std::string_view rest = got == arriving.size() && !paused ? ReadMore() : std::string_view();
    if (phase == Phase::Draining) {
      drained += got + rest.size();
      return drained > kMostDrainedBytes ? Close() : WaitToRead();
    }
    pending.append(arriving.data(), got);
    pending.append(rest);
    if (!paused) Consume();
  }

  /// What the socket holds now, up to the thread's buffer; the end of the stream and errors are left to the next
  /// wait.
  std::string_view ReadMore() {
    thread_local std::vector<char> buffer(kReadBytes);
    asio::error_code error;
    const size_t got = socket.read_some(asio::buffer(buffer), error);
    if (error) return {};
    return {buffer.data(), got};
  }

  /// Reads on from what has arrived; answers the request once it is whole.
  void Consume() {
    std::string_view rest = pending;
    bool paused = false;
    while (!rest.empty() || reader.Now() == RequestReader::Stage::HeadRead) {
      const RequestReader::Stage before = reader.Now();
      if (before == RequestReader::Stage::HeadRead) {
        if (!MayReadBody()) {
          paused = true;
          break;
        }
        continue;
      }
      if (before != RequestReader::Stage::Head && before != RequestReader::Stage::Body) break;
      rest.remove_prefix(reader.Read(rest));
    }
    pending.erase(0, pending.size() - rest.size());
    if (paused) return;  // called again once the screen has passed the body, or there is room for it
    // Most requests come whole in one read, and need no deadline for their parts.
    if (reader.Now() == RequestReader::Stage::Head && reader.HasBegun() && phase != Phase::Head) Expect(Phase::Head);
    if (reader.Now() == RequestReader::Stage::Body && phase != Phase::Body) Expect(Phase::Body);

    switch (reader.Now()) {
      case RequestReader::Stage::Done:
        return Answer();
      case RequestReader::Stage::Refused:
        return Refuse(reader.RefusedWith());
      default:
        return WaitToRead();
    }
  }

  /// Once the head is read: whether the body may be read on now. A large one is screened first, and waits for room
  /// to be held in.
  bool MayReadBody() {
    const std::string_view sent = PathAndQuery(reader.Request().target).first;
    const std::string unescaped = sent.find('%') == std::string_view::npos ? std::string() : Unescape(sent, false);
    const std::string_view path = unescaped.empty() ? sent : unescaped;
    const size_t most = serving.bodyLimit(path);
    const std::optional<size_t> length = reader.BodyLength();
    // One past its limit is refused as soon as it is allowed; one in chunks may come to its limit.
    const bool large = length.value_or(most) <= most && length.value_or(most) > serving.limits.screenFrom;
    if (large && serving.screen && !screened) {
      Screen();
      return false;
    }
    if (large && !heldBody) {
      heldBody = serving.Hold(length.value_or(most), shared_from_this());
      if (!heldBody) {
        Expect(Phase::Held);
        return false;
      }
    }
    if (phase == Phase::Held) Expect(Phase::Body);
    reader.AllowBody(most);
    if (reader.Now() == RequestReader::Stage::Body && reader.Request().ExpectsContinue())
      Send("HTTP/1.1 100 Continue\r\n\r\n");
    return true;
  }

  /// Has a worker of the request's lane look at its head, before its body is read.
  void Screen() {
    screened = true;
    Expect(Phase::Screening);
    auto head = std::make_shared<httplib::Request>();
    FillHead(reader.Request(), ends, *head, false);
    // A lane answered on the spot has no workers of its own: lane 0's look at its heads.
    const size_t lane = serving.LaneFor(head->path);
    WorkerPool& workers = serving.lanes[lane] ? *serving.lanes[lane] : *serving.lanes[0];
    const bool offered = workers.Offer(address, [self = shared_from_this(), head] {
      auto refusal = std::make_shared<httplib::Response>();
      bool passed = false;
      try {
        passed = self->serving.screen(*head, *refusal);
      } catch (const std::exception& failure) {
        LogLimited(spdlog::level::err, "{} {} failed at its head: {}", head->method, head->path, failure.what());
        *refusal = {};
        refusal->status = kInternalError;
      }
      asio::post(self->socket.get_executor(), [self, passed, refusal] { self->Screened(passed, *refusal); });
    });
    if (!offered) Refuse(kUnavailable);
  }

  void Screened(bool passed, httplib::Response& refusal) {
    if (phase != Phase::Screening) return;
    if (passed) {
      Expect(Phase::Body);
      return Consume();
    }
    // Refused whatever the body holds: it is not read, not even to be dropped.
    const int status = refusal.status < 400 ? kBadRequest : refusal.status;
    auto body = std::make_shared<const std::string>(std::move(refusal.body));
    std::string head = HeadOf(refusal, status, body->size(), false);
    closeUnread = true;
    Write(std::move(head), std::move(body), false);
  }

  /// Hands the request to a worker; reading stops until its answer is written.
  void Answer() {
    Expect(Phase::Answering);
    auto request = std::make_shared<httplib::Request>();
    Message& message = reader.Request();
    // Near the cap a connection is not kept: its file is better spent on the next client than on waiting for this one.
    const size_t most = serving.Most();
    const bool keepAlive = message.KeepsAlive() && serving.open <= most - most / 10;
    if (!Fill(message, ends, *request)) return Refuse(kBadRequest);
    // Written on the connection's thread: at once when answered there, else once that thread comes to it.
    // The body's room is given back with the request, once its answer is made.
    auto finish = [self = shared_from_this(), request, keepAlive, room = std::move(heldBody)](
                      httplib::Response response, HttpServer::SharedBody body) {
      if (!body) body = std::make_shared<const std::string>(std::move(response.body));
      const int status = response.status < 0 ? 200 : response.status;
      if (status < 400) self->useful = true;
      std::string head = HeadOf(response, status, body->size(), keepAlive);
      if (request->method == "HEAD") body = nullptr;
      asio::dispatch(self->socket.get_executor(),
                     [self, head = std::move(head), body = std::move(body), keepAlive]() mutable {
                       self->Write(std::move(head), std::move(body), keepAlive);
                     });
    };
    const size_t lane = serving.LaneFor(request->path);
    if (const HttpServer::OnTheSpot& answerNow = serving.onTheSpot[lane]) {
      // Whether it was answered, beside what answers it: one allocation, and an answer small enough to copy freely.
      const auto answering = std::make_shared<std::pair<std::atomic<bool>, decltype(finish)>>(
          std::piecewise_construct, std::forward_as_tuple(false), std::forward_as_tuple(std::move(finish)));
      const HttpServer::Answer once = [answering](httplib::Response response, HttpServer::SharedBody body) {
        if (!answering->first.exchange(true)) answering->second(std::move(response), std::move(body));
      };
      try {
        answerNow(*request, loop, once);
      } catch (const std::exception& failure) {
        LogLimited(spdlog::level::err, "{} {} failed: {}", request->method, request->path, failure.what());
        httplib::Response failed;
        failed.status = kInternalError;
        once(std::move(failed), nullptr);
      }
      return;
    }
    const bool offered = serving.lanes[lane]->Offer(address, [self = shared_from_this(), request, finish] {
      httplib::Response response;
      HttpServer::SharedBody body;
      try {
        body = self->serving.handler(*request, response);
      } catch (const std::exception& failure) {
        LogLimited(spdlog::level::err, "{} {} failed: {}", request->method, request->path, failure.what());
        response = {};
        response.status = kInternalError;
      }
      finish(std::move(response), std::move(body));
    });
    if (!offered) Refuse(kUnavailable);
  }

  /// Answers with `status` alone, and closes once the client has had time to read it.
  void Refuse(int status) {
    if (phase == Phase::Writing || phase == Phase::Draining || phase == Phase::Closing || phase == Phase::Closed)
      return;
    std::string().swap(reader.Request().body);
    heldBody = nullptr;
    const std::string body = std::to_string(status) + " " + Reason(status) + "\n";
    httplib::Response response;
    response.set_header("Content-Type", "text/plain");
    Write(HeadOf(response, status, body.size(), false), std::make_shared<const std::string>(body), false);
  }

  /// A few bytes ahead of the answer, such as "100 Continue", into a send buffer that is still empty: a client that
  /// cannot take them is not worth waiting for.
  void Send(std::string_view text) {
    asio::error_code error;
    if (asio::write(socket, asio::buffer(text), error) != text.size() || error) Close();
  }

  void Write(std::string head, HttpServer::SharedBody body, bool keepAlive) {
    if (phase == Phase::Closed) return;
    outHead = std::move(head);
    outBody = body ? std::move(body) : std::make_shared<const std::string>();
    written = 0;
    keepOpen = keepAlive;
    phase = Phase::Writing;
    const auto& limits = serving.limits;
    answerDue = Clock::now() + limits.answer +
                std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
                    static_cast<double>(outHead.size() + outBody->size()) /
                    static_cast<double>(std::max<size_t>(limits.leastAnswerBytesPerSecond, 1))));
    WriteSome();
  }

  /// Writes what the socket takes now, and waits for room for the rest.
  void WriteSome() {
    const size_t total = outHead.size() + outBody->size();
    for (size_t slice = 0; written < total;) {
      if (slice >= kWriteSlice) {
        // Room for the other connections of this thread, before the kernel takes more of a large answer.
        return asio::post(socket.get_executor(), [self = shared_from_this()] {
          if (self->phase == Phase::Writing) self->WriteSome();
        });
      }
      std::array<asio::const_buffer, 2> buffers;
      if (written < outHead.size()) {
        buffers = {asio::buffer(outHead) + written, asio::buffer(*outBody)};
      } else {
        buffers = {asio::buffer(*outBody) + (written - outHead.size()), asio::const_buffer()};
      }
      asio::error_code error;
      const size_t sent = socket.write_some(buffers, error);
      if (error == asio::error::would_block || error == asio::error::try_again) break;
      if (error) return Close();
      written += sent;
      slice += sent;
    }
    if (written == total) return Written();
    Expect(Phase::Writing);  // a stall is counted from the last byte taken
    socket.async_wait(tcp::socket::wait_write, [self = shared_from_this()](const asio::error_code& error) {
      if (error) return self->Close();
      self->WriteSome();
    });
  }

  void Written() {
    outHead.clear();
    outBody = nullptr;
    if (!keepOpen && closeUnread) {
      // The client learns that the answer is whole, and what it still sends stays unread until the connection closes:
      // one that sends on waits for that, rather than being reset at once and sending again at once.
      asio::error_code ignored;
      socket.shutdown(tcp::socket::shutdown_send, ignored);
      return Expect(Phase::Closing);
    }
    if (!keepOpen) {
      // Half closed: the client reads to the end of the answer, and whatever it still sends is dropped.
      asio::error_code ignored;
      socket.shutdown(tcp::socket::shutdown_send, ignored);
      pending.clear();
      Expect(Phase::Draining);
      return WaitToRead();
    }
    reader = RequestReader(serving.limits.mostHeadBytes);
    requestSince = {};
    screened = false;
    Expect(Phase::Idle);
    if (pending.empty()) return WaitToRead();
    Consume();  // the next request came with the last one
  }

  /// Among the idle ones, which give way to newcomers at the cap.
  void List() {
    idleNow = true;
    const std::lock_guard lock(serving.idleMutex);
    if (listed) TakeOffIdleList();
    idleAmong = useful ? 1 : 0;
    IdleList& among = serving.idle[idleAmong];
    idleSince = Clock::now();
    idlePrevious = among.last;
    idleNext = nullptr;
    (among.last ? among.last->idleNext : among.first) = this;
    among.last = this;
    ++among.size;
    listed = true;
  }
  void Unlist() {
    idleNow = false;
    const std::lock_guard lock(serving.idleMutex);
    if (listed) TakeOffIdleList();
  }

 public:
  /// Under `idleMutex`, while listed: since when it has been idle.
  Clock::time_point IdleSince() const { return idleSince; }
  /// Under `idleMutex`, while listed.
  void TakeOffIdleList() {
    IdleList& among = serving.idle[idleAmong];
    (idlePrevious ? idlePrevious->idleNext : among.first) = idleNext;
    (idleNext ? idleNext->idlePrevious : among.last) = idlePrevious;
    idlePrevious = idleNext = nullptr;
    --among.size;
    listed = false;
  }

 private:
  void Close() {
    if (phase == Phase::Closed) return;
    Unlist();
    // Its file is free from now on, though what it holds goes only with the last hold of it.
    --serving.open;
    heldBody = nullptr;
    phase = Phase::Closed;
    ++arming;
    deadline.cancel();
    asio::error_code ignored;
    socket.shutdown(tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
  }

  HttpServer::Serving& serving;
  asio::io_context& loop;  ///< The thread's, which alone touches the connection.
  tcp::socket socket;
  asio::steady_timer deadline;
  uint64_t arming = 0;  ///< Tells the timer's wait that counts from the ones that were cancelled.
  bool timerSet = false;
  Clock::time_point timerAt, due;
  bool waitingToRead = false;
  Ends ends;
  Phase phase = Phase::Idle;
  /// Under `idleMutex`: its place among the idle ones, on the list `idleAmong`, while `listed`.
  bool listed = false;
  size_t idleAmong = 0;
  Connection *idlePrevious = nullptr, *idleNext = nullptr;
  Clock::time_point idleSince;
  std::atomic<bool> idleNow = false;
  std::atomic<bool> useful = false;  ///< Set by the workers.
  std::string address;
  uint64_t addressTicket = 0;      ///< Its place among its address's; 0 before it is enrolled.
  Clock::time_point requestSince;  ///< The first byte of the request being read; none between requests.
  Clock::time_point answerDue = Clock::time_point::max();  ///< Of the answer being written.
  RequestReader reader;
  std::string pending;  ///< Arrived and not yet read.
  /// What a wait reads into: the whole of most requests, a little of the others.
  std::array<char, kArrivingBytes> arriving;
  std::string outHead;  ///< Of the answer being written.
  HttpServer::SharedBody outBody;
  size_t written = 0;
  size_t drained = 0;
  bool keepOpen = false;
  bool closeUnread = false;  ///< Once the answer is written, closes with the rest of the request unread.
  bool screened = false;     ///< The request's head has been screened.
  std::shared_ptr<HttpServer::Serving::HeldBody> heldBody;  ///< The room of the body being read.
};

}  // namespace

void HttpServer::Serving::Accept() {
  if (open >= Most() + kMostPastCap) {
    // Every connection is at work, or new, and some past the cap already: the next waits in the listen queue until
    // one ends or idles.
    acceptRetry->expires_after(kFullRetry);
    acceptRetry->async_wait([this](const asio::error_code& waited) {
      if (!waited) Accept();
    });
    return;
  }
  asio::io_context& context = *contexts[1 + nextContext++ % (contexts.size() - 1)];
  acceptor->async_accept(context, [this, &context](const asio::error_code& error, tcp::socket socket) {
    if (error == asio::error::operation_aborted) return;
    if (error) {
      // Most often out of files: let some close before trying again.
      acceptRetry->expires_after(kAcceptRetry);
      acceptRetry->async_wait([this](const asio::error_code& waited) {
        if (!waited) Accept();
      });
      return;
    }
    ++accepted;
    asio::error_code unknown;
    std::string address = AddressOf(socket.remote_endpoint(unknown));
    if (open >= Most() && !LetAnIdleOneGo() && !MakeRoomFor(address)) {
      // Its own address holds the most: it waits, read from once there is room, and no other waits behind it.
      if (parked.size() < kMostParked) {
        parked.emplace_back(std::move(socket), std::move(address));
        WatchParked();
      } else {
        socket.close(unknown);
      }
      return Accept();
    }
    Begin(std::move(socket), std::move(address));
    Accept();
  });
}

void HttpServer::Serving::Begin(tcp::socket socket, std::string address) {
  // Started on the thread of its own context, which alone touches it from then on.
  const auto executor = socket.get_executor();
  auto connection = std::make_shared<Connection>(*this, std::move(socket));
  connection->Enrol(std::move(address));
  asio::post(executor, [connection] { connection->Start(); });
}

void HttpServer::Serving::WatchParked() {
  if (std::exchange(watchingParked, true)) return;
  parkedRetry->expires_after(kFullRetry);
  parkedRetry->async_wait([this](const asio::error_code& waited) {
    watchingParked = false;
    if (waited) return;
    while (!parked.empty() && (open < Most() || LetAnIdleOneGo())) {
      Begin(std::move(parked.front().first), std::move(parked.front().second));
      parked.pop_front();
    }
    if (!parked.empty()) WatchParked();
  });
}

bool HttpServer::Serving::LetAnIdleOneGo() {
  std::shared_ptr<Connection> oldest;
  {
    const std::lock_guard lock(idleMutex);
    const auto idleSince = Clock::now() - kIdleGrace;
    for (IdleList& among : idle) {
      // One whose last hold has gone waits on the lock to take itself off: it is only passed over.
      while (among.first && !oldest && among.first->IdleSince() <= idleSince) {
        Connection& first = *among.first;
        oldest = first.weak_from_this().lock();
        first.TakeOffIdleList();
      }
    }
  }
  if (!oldest) return false;
  oldest->LetGoIfIdle();
  return true;
}

bool HttpServer::Serving::MakeRoomFor(const std::string& address) {
  std::shared_ptr<Connection> chosen;
  // Those looked at are let go of only once the lock is: the last hold of one ends it, which takes the lock.
  std::vector<std::shared_ptr<Connection>> looked;
  {
    const std::lock_guard lock(addressMutex);
    const auto own = byAddress.find(address);
    const size_t ownCount = own == byAddress.end() ? 0 : own->second.size();
    auto most = byAddress.end();
    for (auto held = byAddress.begin(); held != byAddress.end(); ++held)
      if (most == byAddress.end() || held->second.size() > most->second.size()) most = held;
    if (most == byAddress.end()) return true;
    // The newcomer's own address holds the most: it waits for none of its own to end.
    if (most == own && ownCount > 1) return false;
    // Another gives way only while it holds more than the newcomer's would with him; else he is kept past the cap.
    if (most == own || most->second.size() <= ownCount + 1) return true;
    // Those that have sent nothing useful yet go first, then idle ones, then the oldest.
    const auto rank = [](const Connection& one) { return (one.HasBeenUseful() ? 2 : 0) + (one.IsIdle() ? 0 : 1); };
    auto choice = most->second.end();
    int chosenRank = 0;
    for (auto held = most->second.begin(); held != most->second.end(); ++held) {
      std::shared_ptr<Connection> candidate = held->second.lock();
      if (!candidate) continue;
      looked.push_back(candidate);
      if (const int candidateRank = rank(*candidate); !chosen || candidateRank < chosenRank) {
        chosen = candidate;
        choice = held;
        chosenRank = candidateRank;
      }
      if (chosenRank == 0 || looked.size() == kLookedAt) break;
    }
    // It counts no more from now, so that the next newcomer chooses another.
    if (chosen) most->second.erase(choice);
    if (most->second.empty()) byAddress.erase(most);
  }
  if (chosen) chosen->LetGo();
  return true;
}

std::shared_ptr<HttpServer::Serving::HeldBody> HttpServer::Serving::Hold(
    size_t bytes, const std::shared_ptr<Connection>& connection) {
  {
    const std::lock_guard lock(heldMutex);
    // Those that wait keep their turn.
    if (!waitingForRoom.empty() || (held != 0 && held + bytes > limits.mostBodyBytesHeld)) {
      waitingForRoom.emplace_back(connection, bytes);
      return nullptr;
    }
    held += bytes;
  }
  return std::make_shared<HeldBody>(*this, bytes);
}

void HttpServer::Serving::LetGoOf(size_t bytes) {
  std::vector<std::pair<std::shared_ptr<Connection>, size_t>> given;
  {
    const std::lock_guard lock(heldMutex);
    held -= bytes;
    if (stopping) return;
    while (!waitingForRoom.empty() && (held == 0 || held + waitingForRoom.front().second <= limits.mostBodyBytesHeld)) {
      auto [waiting, needs] = std::move(waitingForRoom.front());
      waitingForRoom.pop_front();
      if (auto connection = waiting.lock()) {
        held += needs;
        given.emplace_back(std::move(connection), needs);
      }
    }
  }
  // Outside the lock: a room that its connection no longer takes comes back here.
  for (auto& [connection, needs] : given) connection->Give(std::make_shared<HeldBody>(*this, needs));
}

HttpServer::HttpServer(Handler handler, BodyLimit bodyLimit, ServingLimits limits, LaneOf laneOf)
    : serving(std::make_unique<Serving>(std::move(handler), std::move(bodyLimit), limits, std::move(laneOf))) {}

size_t HttpServer::AddLane() {
  if (serving->acceptor) return 0;  // the workers read the lanes from the start on
  serving->lanes.push_back(std::make_unique<WorkerPool>(serving->limits.workers, serving->limits.mostWaiting));
  serving->onTheSpot.emplace_back();
  return serving->lanes.size() - 1;
}

size_t HttpServer::AddLaneOnTheSpot(OnTheSpot handler) {
  if (serving->acceptor || !handler) return 0;
  // No workers: none is offered a job of it.
  serving->lanes.push_back(nullptr);
  serving->onTheSpot.push_back(std::move(handler));
  return serving->lanes.size() - 1;
}

HttpServer::~HttpServer() {
  serving->stopping = true;
  for (auto& context : serving->contexts) context->stop();
  for (std::thread& thread : serving->threads) thread.join();
  // The handlers that run end before what they use goes; the connections go with their contexts.
  for (const auto& lane : serving->lanes)
    if (lane) lane->Stop();
  serving->acceptor.reset();
  serving->acceptRetry.reset();
  serving->parkedRetry.reset();
  serving->parked.clear();
  serving->guards.clear();
  serving->contexts.clear();
}

void HttpServer::ScreenWith(Screen screen) {
  if (!serving->acceptor) serving->screen = std::move(screen);
}

bool HttpServer::Start(const std::string& host, int port) {
  if (serving->acceptor) return false;
  asio::io_context& context = *serving->contexts.front();
  asio::error_code error;
  tcp::resolver resolver(context);
  const auto found = resolver.resolve(host, std::to_string(port), tcp::resolver::passive, error);
  if (error || found.empty()) return false;
  auto acceptor = std::make_unique<tcp::acceptor>(context);
  const tcp::endpoint endpoint = found.begin()->endpoint();
  // Only the address is shared: two servers on one port would each take some of its connections unnoticed.
  if (acceptor->open(endpoint.protocol(), error) || acceptor->set_option(tcp::acceptor::reuse_address(true), error) ||
      acceptor->bind(endpoint, error) || acceptor->listen(kBacklog, error))
    return false;
  serving->port = acceptor->local_endpoint(error).port();
  serving->acceptor = std::move(acceptor);
  serving->acceptRetry = std::make_unique<asio::steady_timer>(context);
  serving->parkedRetry = std::make_unique<asio::steady_timer>(context);
  serving->Accept();
  for (auto& each : serving->contexts) serving->threads.emplace_back([&each] { each->run(); });
  return true;
}

int HttpServer::Port() const { return serving->port; }

size_t HttpServer::Connections() const { return serving->open; }

size_t HttpServer::IdleConnections() const {
  const std::lock_guard lock(serving->idleMutex);
  return serving->idle[0].size + serving->idle[1].size;
}

bool HttpServer::LetAnIdleOneGo() { return serving->LetAnIdleOneGo(); }

uint64_t HttpServer::ConnectionsAccepted() const { return serving->accepted; }

}  // namespace taviq::server::http
