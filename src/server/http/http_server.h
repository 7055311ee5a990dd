#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace asio {
class io_context;
}  // namespace asio

namespace httplib {
struct Request;
struct Response;
}  // namespace httplib

namespace taviq::server::http {

/// What one server holds itself to, so that no client, slow or greedy, keeps it from the others.
struct ServingLimits {
  using Duration = std::chrono::milliseconds;

  int ioThreads = 2;          ///< Read, write and keep the connections; one more accepts them.
  int workers = 4;            ///< Run the handlers: so many for each lane.
  size_t mostWaiting = 8192;  ///< Waiting for a lane's workers; past that a request is answered 503 at once.
  /// Open at once. A new connection past that takes the place of the one that has been idle the longest between
  /// requests (for 200 ms at least), of those that have had no answer but refusals first; while none has, of one of
  /// the address that holds the most, when that is more than the newcomer's own would hold with it: one that has had
  /// no answer but refusals first (an idle one before a busy one), then an idle one, else the oldest. A newcomer of the
  /// address that holds the most is then closed at once, and others wait in the listen queue. Past nine tenths of it,
  /// connections are closed after their answers rather than kept. Keep it below what the process may open, with room
  /// for its other files, and for a few more past the cap: those that come as others are given way.
  size_t mostConnections = 50000;
  /// When given, the cap as things stand, in place of `mostConnections`: called as each connection comes.
  std::function<size_t()> mostConnectionsNow;
  size_t mostHeadBytes = 16 * 1024;                ///< Request line and headers; past that the answer is 431.
  Duration idle = std::chrono::seconds(60);        ///< A connection kept alive with no request begun.
  Duration head = std::chrono::seconds(10);        ///< From a request's first byte to the end of its headers.
  Duration body = std::chrono::seconds(30);        ///< From the end of the headers to the end of the body.
  Duration request = std::chrono::seconds(30);     ///< From a request's first byte to the end of its body.
  Duration writeStall = std::chrono::seconds(10);  ///< An answer that the client takes no byte of for so long.
  /// A whole answer takes no longer than `answer` and what its bytes take at `leastAnswerBytesPerSecond`: a client
  /// that reads a byte now and then is cut off all the same.
  Duration answer = std::chrono::seconds(10);
  size_t leastAnswerBytesPerSecond = 16 * 1024;
  /// A body larger than this, by its head, is screened before it is read, when the server has a screen.
  size_t screenFrom = 64 * 1024;
  /// The bodies larger than `screenFrom` that are held at once, over all connections, from when their reading begins
  /// to when their handlers end. One that would hold more waits for room unread, its deadlines running; one larger
  /// than all of it is read only while no other is held.
  size_t mostBodyBytesHeld = 32 * 1024 * 1024;
};

/// HTTP/1.1 over TCP with kept-alive connections, all of them waited on by a few threads and answered by bounded
/// pools of workers, the lanes: an idle or slow connection costs memory, never a thread, and requests whose handlers
/// wait hold up only their own lane. Requests that break a limit are answered 408, 413 or 431 and their connection
/// closed. At the cap of connections the idle ones give way to newcomers, so that many clients that keep their
/// connections open between requests are all served; those that have sent nothing useful yet give way first.
class HttpServer {
 public:
  /// A body that several answers share, such as an archive: many slow downloads of it cost one copy.
  using SharedBody = std::shared_ptr<const std::string>;
  /// Answers a request; it is called on the workers, several at once. What it returns, if anything, is sent in place
  /// of the response's own body.
  using Handler = std::function<SharedBody(const httplib::Request&, httplib::Response&)>;
  /// How large a body a request for `path` (unescaped, without its query) may carry.
  using BodyLimit = std::function<size_t(std::string_view path)>;

  /// Hands a request's answer back, once, from any thread: the response, and in place of its own body the shared one
  /// when given.
  using Answer = std::function<void(httplib::Response, SharedBody)>;
  /// Answers a request on the thread of its connection, which it must never hold up: it begins what the answer
  /// needs, waiting on `loop`, the thread's event loop, for whatever it asks of other sockets, and calls `answer`
  /// when it has it. A handler that throws is answered 500.
  using OnTheSpot = std::function<void(const httplib::Request&, asio::io_context& loop, Answer answer)>;
  /// Called on the workers of its lane with the head of a request whose body is larger than `screenFrom`, before the
  /// body is read: the request as the handlers take it, without the body. False refuses the request with the answer
  /// made in the response, and closes the connection with the body unread, which the client is then told of by a
  /// reset unless it waited for "100 Continue" before sending it.
  using Screen = std::function<bool(const httplib::Request& head, httplib::Response& refusal)>;

  /// Which lane answers a request for `path` (unescaped, without its query); one that AddLane did not make is 0's.
  using LaneOf = std::function<size_t(std::string_view path)>;

  /// Without `laneOf` every request is lane 0's.
  HttpServer(Handler handler, BodyLimit bodyLimit, ServingLimits limits = {}, LaneOf laneOf = {});
  ~HttpServer();

  /// Before Start: a lane of workers of its own and a queue of its own, as the limits say; returns its number. Lane 0
  /// is there from the first.
  size_t AddLane();
  /// Before Start: a lane with no workers, whose requests `handler` answers on the spot; returns its number.
  size_t AddLaneOnTheSpot(OnTheSpot handler);
  /// Before Start: screens the large bodies, as Screen says.
  void ScreenWith(Screen screen);

  /// Port 0 takes any free one. False when the address cannot be bound, or when already started.
  bool Start(const std::string& host, int port);
  int Port() const;
  /// Connections open now.
  size_t Connections() const;
  /// Of those open, the ones idle between requests or before their first.
  size_t IdleConnections() const;
  /// Closes the connection that has been idle the longest, if for a while, to free its file for other work; false
  /// when none has.
  bool LetAnIdleOneGo();
  /// Connections taken since Start.
  uint64_t ConnectionsAccepted() const;

  struct Serving;  ///< What the connections share.

 private:
  std::unique_ptr<Serving> serving;
};

}  // namespace taviq::server::http
