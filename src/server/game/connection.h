#pragma once

#include <array>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/wire.h"

namespace taviq::server::game {

/// What one connection may send: generous beside a match, which sends about 13 frames a second each way plus chat.
struct ConnectionLimits {
  uint32_t mostFrameBytes = 64 * 1024;
  double framesPerSecond = 100;
  double frameBurst = 400;
  double bytesPerSecond = 512 * 1024;
  double byteBurst = 2 * 1024 * 1024;
  /// Seconds from a frame's first byte to its last: a client that trickles a frame or never ends it is dropped.
  double mostSecondsPerFrame = 10;
  /// Frames waiting to go out to a client that does not read them; past this it is dropped.
  size_t mostQueuedBytes = 8 * 1024 * 1024;
  /// Seconds from the connection to a login that is done: a connection that never logs in holds a file for no one.
  double secondsToLogIn = 10;
  /// Frames waiting to go out to all the connections of a server together. Past this, a connection that has more
  /// than `mostQueuedBytesWhenFull` waiting is dropped, so that clients that never read cannot take the memory of
  /// the process by 8 MiB each.
  size_t mostQueuedBytesInAll = 64 * 1024 * 1024;
  size_t mostQueuedBytesWhenFull = 1024 * 1024;
  /// Until it is logged in, a connection may send a login's frame and a few tries, and no more: whatever it sends is
  /// read before anybody vouches for it.
  uint32_t mostFrameBytesBeforeLogin = 8 * 1024;
  uint32_t mostFramesBeforeLogin = 16;
  /// What all the connections of one address may send together, however many they are: so much, or so much for each
  /// of them, whichever is more, with a burst of a quarter of a second's worth. Past it each waits to be read until
  /// the address has room again, so that one client's many connections cost the server's threads no more than their
  /// share (a frame of thousands of keys takes a few milliseconds to read), while the players behind a carrier's
  /// address, who send a match's 1 or 2 KiB a second each, never wait.
  double bytesPerSecondPerAddress = 4 * 1024 * 1024;
  double bytesPerSecondPerConnection = 4 * 1024;
  /// The same of frames, each of which costs a turn of the server's threads however small: a match sends 13 a
  /// second.
  double framesPerSecondPerAddress = 4000;
  double framesPerSecondPerConnection = 20;
};

/// The bytes that the connections of one address may still send now, shared by all of them. Any thread.
class AddressShare {
 public:
  AddressShare(double bytesPerSecond, double bytesPerConnection, double framesPerSecond = 0,
               double framesPerConnection = 0);
  /// One more connection of the address, or one fewer.
  void Count(int connections);
  /// Room for up to `most` bytes to be read now, taken from the share: as much as it has, and 0 while it has less
  /// than a little.
  size_t Reserve(size_t most);
  static constexpr size_t kLeastReserved = 4096;
  /// Of what was reserved and not read, or of what was read unreserved (negative).
  void GiveBack(long long bytes);
  /// Takes a frame of the share; false, with none taken, while it has none left.
  bool TakeFrame();
  /// Seconds until there may be room for `bytes` again, with the other connections that wait for room before it.
  double Wait(size_t bytes);
  /// A connection told to wait is back.
  void Back();

 private:
  /// Under `mutex`.
  void Refill();
  double Rate() const;
  double FrameRate() const;

  std::mutex mutex;
  const double bytesPerSecond, bytesPerConnection, framesPerSecond, framesPerConnection;
  int connections = 0;
  int waiting = 0;  ///< Connections told to wait, and not yet back.
  double tokens;
  double frameTokens;
  std::chrono::steady_clock::time_point refilledAt;
};

/// One client's socket: reads frames, enforces the limits, writes with one write in flight. It knows nothing of zones;
/// the server gives each request to `onRequest` and learns of the end by `onClosed`.
///
/// The socket's work, `onRequest` and `onClosed` run on the connection's own strand, one at a time, on any of the
/// server's threads; Send, Close and Resume may be called from any thread. Frames go out in the order Send was called.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  using OnRequest = std::function<void(Connection&, net::Message, const net::Object&)>;
  using OnClosed = std::function<void(Connection&)>;

  /// `socket` runs its handlers on a strand of its own. `queuedInAll`, when given, counts what waits to go out in all
  /// the connections that share it, and must outlive them.
  Connection(asio::ip::tcp::socket socket, uint64_t number, const ConnectionLimits& limits,
             std::atomic<size_t>* queuedInAll = nullptr, std::shared_ptr<AddressShare> share = nullptr);

  void Start(OnRequest onRequest, OnClosed onClosed);
  void Send(net::Message message, const net::Object& body);
  /// As Send, for a frame that may be dropped (chat, say): false, and nothing sent, while more than
  /// `kLongBacklogBytes` wait to go out, in the queue or the system's buffer, so that a client on a slow link gets
  /// what matters first.
  bool SendUnlessBacklogged(net::Message message, const net::Object& body);
  static constexpr size_t kLongBacklogBytes = 16 * 1024;
  /// Whole frames encoded once for all the connections that they go to: `length` bytes of `frames` from `offset`.
  void Send(std::shared_ptr<const std::string> frames, size_t offset = 0, size_t length = std::string::npos);
  /// Ends the connection once what is queued has gone out; `onClosed` follows.
  void Close(const std::string& reason);
  /// Ends the connection at once, whatever waits to go out; `onClosed` follows.
  void Drop(const std::string& reason);
  /// From `onRequest`: the next request waits until Resume, so that one answered on another thread keeps its place.
  void Pause();
  void Resume();
  /// Runs `job` on the connection's strand, unless the connection has ended by then: for the rest of a request that
  /// was answered partly on another thread.
  void Post(std::function<void()> job);

  uint64_t Number() const { return number; }
  /// The peer's address as text, an IPv4 one in dotted form even over IPv6.
  const std::string& Address() const { return address; }
  /// The same of a socket's peer; empty when it has none.
  static std::string PeerAddress(const asio::ip::tcp::socket& socket);
  /// Told that its login is done, and not logged out since; read from any thread.
  bool LoggedIn() const { return loggedIn; }
  /// Logged in as nobody's own user, such as a contest guest, who keeps nothing on the server; read from any thread.
  bool Guest() const { return guest; }

  // What the zone knows of its user; -1 before a login. Touched only on the connection's strand, or while it is
  // paused by the zone that answers it.
  int32_t userId = -1;
  std::string userName;
  std::string zone;

 private:
  /// Frames on their way out: the connection's own, or a part of some shared with others.
  struct Outgoing {
    std::string own;
    std::shared_ptr<const std::string> shared;
    size_t offset = 0, length = 0;
    std::string_view Bytes() const {
      return shared ? std::string_view(*shared).substr(offset, length) : std::string_view(own);
    }
  };

  /// False when `droppable` and the backlog is long; the frame is then dropped.
  bool Queue(Outgoing frame, bool droppable = false);
  /// Takes what the socket holds, after the `peeked` bytes that the last wait brought.
  void ReadAvailable(size_t peeked);
  void WaitToRead();
  /// Hands out the whole frames of `bytes`, keeps the rest; false once reading must stop.
  bool TakeFrames(std::string_view bytes);
  void WatchUnfinishedFrame();
  bool Allow(size_t bytes);
  /// Reads on once the address is within its share again.
  void WaitForShare(double seconds);
  void WriteQueued();
  void End(const std::string& reason);

  asio::ip::tcp::socket socket;
  const uint64_t number;
  const ConnectionLimits limits;
  std::string address;
  OnRequest onRequest;
  OnClosed onClosed;

  // On the strand.
  std::array<char, 128> peek{};  ///< What a wait for the socket reads: a match frame whole, the start of another.
  std::string unread;            ///< Bytes read and not yet handed out: a frame not yet whole, or those behind a pause.
  uint64_t framesTaken = 0;
  size_t handedOut = 0;        ///< Bytes of the frames that the last TakeFrames handed out.
  uint32_t framesOutside = 0;  ///< Taken since the connection was last logged in, or since it began.
  std::unique_ptr<asio::steady_timer> frameDeadline;  ///< Made for the first frame that comes in pieces.
  std::unique_ptr<asio::steady_timer> loginDeadline;
  uint64_t watchedFrame = 0;  ///< The count of frames taken when the deadline was set.
  bool watching = false;
  bool paused = false;
  bool waiting = false;  ///< For the socket to be readable.
  bool sharing = false;  ///< For the address to have room in its share.
  double frameTokens;
  double byteTokens;
  std::chrono::steady_clock::time_point refilledAt;
  const std::shared_ptr<AddressShare> share;  ///< Of its address; none counts no share.
  std::unique_ptr<asio::steady_timer> shareWait;
  std::vector<Outgoing> inFlight;
  std::vector<asio::const_buffer> inFlightBuffers;

  std::mutex mutex;  ///< Over what Send and Close touch from other threads.
  std::vector<Outgoing> queued;
  size_t queuedBytes = 0;  ///< Of `queued` and `inFlight`; added to and taken from `queuedInAll` with it.
  std::atomic<size_t>* const queuedInAll;
  bool writing = false;  ///< A write is in flight or about to start; the queue follows it.
  std::atomic<bool> closing = false;
  std::atomic<bool> ended = false;
  std::atomic<bool> loggedIn = false;
  std::atomic<bool> guest = false;
};

}  // namespace taviq::server::game
