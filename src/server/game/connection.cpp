#include "server/game/connection.h"

#include <fmt/core.h>
#include <linux/sockios.h>
#include <spdlog/spdlog.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>

#include "server/log_limit.h"

namespace taviq::server::game {
namespace {

/// Read at once from a socket that has something: many frames of a match, or a good piece of a large one.
constexpr size_t kReadBytes = 64 * 1024;
/// Reads in a row from one connection before the others get their turn.
constexpr int kReadsInTurn = 4;
/// Frames a connection keeps room for between writes once it is idle again; more is given back.
constexpr size_t kKeptFrameSlots = 16;
/// The least burst of an address's share: a few of the largest frames, and as many frames as one connection's.
constexpr double kLeastBurst = 256 * 1024;
constexpr double kLeastFrameBurst = 400;

}  // namespace

AddressShare::AddressShare(double bytesPerSecond, double bytesPerConnection, double framesPerSecond,
                           double framesPerConnection)
    : bytesPerSecond(bytesPerSecond),
      bytesPerConnection(bytesPerConnection),
      framesPerSecond(framesPerSecond),
      framesPerConnection(framesPerConnection),
      tokens(std::max(bytesPerSecond / 4, kLeastBurst)),
      frameTokens(std::max(framesPerSecond / 4, kLeastFrameBurst)),
      refilledAt(std::chrono::steady_clock::now()) {}

double AddressShare::Rate() const {
  return std::max(bytesPerSecond, bytesPerConnection * static_cast<double>(connections));
}

double AddressShare::FrameRate() const {
  return std::max(framesPerSecond, framesPerConnection * static_cast<double>(connections));
}

void AddressShare::Refill() {
  const auto now = std::chrono::steady_clock::now();
  // A quarter of a second's worth at most, and a few large frames: a burst, never a store for later.
  const double seconds = std::chrono::duration<double>(now - std::exchange(refilledAt, now)).count();
  tokens = std::min(std::max(Rate() / 4, kLeastBurst), tokens + seconds * Rate());
  frameTokens = std::min(std::max(FrameRate() / 4, kLeastFrameBurst), frameTokens + seconds * FrameRate());
}

void AddressShare::Count(int more) {
  const std::lock_guard lock(mutex);
  Refill();
  connections += more;
}

size_t AddressShare::Reserve(size_t most) {
  const std::lock_guard lock(mutex);
  Refill();
  if (tokens < static_cast<double>(std::min(most, kLeastReserved)) || (framesPerSecond > 0 && frameTokens < 1))
    return 0;
  const size_t granted = std::min(most, static_cast<size_t>(tokens));
  tokens -= static_cast<double>(granted);
  return granted;
}

void AddressShare::GiveBack(long long bytes) {
  const std::lock_guard lock(mutex);
  tokens += static_cast<double>(bytes);
}

bool AddressShare::TakeFrame() {
  const std::lock_guard lock(mutex);
  if (framesPerSecond <= 0) return true;
  Refill();
  if (frameTokens < 1) return false;
  frameTokens -= 1;
  return true;
}

void AddressShare::Back() {
  const std::lock_guard lock(mutex);
  waiting = std::max(waiting - 1, 0);
}

double AddressShare::Wait(size_t bytes) {
  const std::lock_guard lock(mutex);
  Refill();
  // Those told to wait before come back in turn, not all at once.
  ++waiting;
  const double wanted = static_cast<double>(std::min(bytes, kLeastReserved)) * waiting - tokens;
  const double framesWanted = framesPerSecond > 0 ? waiting - frameTokens : 0;
  return std::max({wanted / Rate(), framesWanted > 0 ? framesWanted / FrameRate() : 0.0, 0.0});
}

Connection::Connection(asio::ip::tcp::socket socket, uint64_t number, const ConnectionLimits& limits,
                       std::atomic<size_t>* queuedInAll, std::shared_ptr<AddressShare> share)
    : socket(std::move(socket)),
      number(number),
      limits(limits),
      frameTokens(limits.frameBurst),
      byteTokens(limits.byteBurst),
      refilledAt(std::chrono::steady_clock::now()),
      share(std::move(share)),
      queuedInAll(queuedInAll) {
  address = PeerAddress(this->socket);
  std::error_code error;
  this->socket.set_option(asio::ip::tcp::no_delay(true), error);
  // A peer that vanishes without a word is found out by the system; one that is only quiet is never dropped.
  this->socket.set_option(asio::socket_base::keep_alive(true), error);
  // Reads beside the waits take what the socket has and never block.
  this->socket.non_blocking(true, error);
  if (this->share) this->share->Count(1);
}

std::string Connection::PeerAddress(const asio::ip::tcp::socket& socket) {
  std::error_code error;
  asio::ip::address peer = socket.remote_endpoint(error).address();
  if (error) return "";
  if (peer.is_v6() && peer.to_v6().is_v4_mapped()) peer = asio::ip::make_address_v4(asio::ip::v4_mapped, peer.to_v6());
  return peer.to_string();
}

void Connection::Start(OnRequest request, OnClosed closed) {
  onRequest = std::move(request);
  onClosed = std::move(closed);
  asio::dispatch(socket.get_executor(), [self = shared_from_this()] {
    if (self->limits.secondsToLogIn > 0) {
      self->loginDeadline = std::make_unique<asio::steady_timer>(self->socket.get_executor());
      self->loginDeadline->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
          std::chrono::duration<double>(self->limits.secondsToLogIn)));
      self->loginDeadline->async_wait([weak = std::weak_ptr(self)](const std::error_code& error) {
        const auto connection = weak.lock();
        if (error || !connection || connection->loggedIn) return;
        connection->End(fmt::format("no login within {} s", connection->limits.secondsToLogIn));
      });
    }
    self->ReadAvailable(0);
  });
}

void Connection::ReadAvailable(size_t peeked) {
  // One buffer for each of the server's threads, so that an idle connection holds none.
  thread_local std::vector<char> buffer(kReadBytes);
  std::copy_n(peek.data(), peeked, buffer.data());
  size_t have = peeked;
  // Nothing peeked: called to go on reading, with no idea what the socket holds.
  bool more = peeked == 0 || peeked == peek.size();
  for (int read = 0;; ++read) {
    if (waiting || sharing || ended || closing || paused) return;
    // A read takes room of the address's share first, and gives back what it did not fill.
    size_t room = buffer.size() - have;
    if (more && share && (room = share->Reserve(room)) == 0) {
      if (have > 0 && !TakeFrames({buffer.data(), have})) return;
      return WaitForShare(share->Wait(buffer.size() - have));
    }
    if (more) {
      std::error_code error;
      const size_t got = socket.read_some(asio::buffer(buffer.data() + have, room), error);
      if (share) share->GiveBack(static_cast<long long>(room - got));
      if (error == asio::error::eof) return End("");
      if (error && error != asio::error::would_block && error != asio::error::try_again) return End(error.message());
      have += got;
      // A read that leaves room of what it asked for took all there was.
      more = !error && got == room;
    }
    if (have > 0 && !TakeFrames({buffer.data(), have})) {
      // A connection cut off for what it sent cost no reading of frames beyond those it was handed: the rest of its
      // share goes back to the others of its address.
      if (ended && share) share->GiveBack(static_cast<long long>(have - std::min(have, handedOut)));
      return;
    }
    have = 0;
    if (!more) return WaitToRead();
    if (read == kReadsInTurn) break;
  }
  // A client that always has more waits behind the others.
  asio::post(socket.get_executor(), [self = shared_from_this()] { self->ReadAvailable(0); });
}

void Connection::WaitForShare(double seconds) {
  if (ended || std::exchange(sharing, true)) return;
  if (!shareWait) shareWait = std::make_unique<asio::steady_timer>(socket.get_executor());
  shareWait->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(std::clamp(seconds, 0.001, 1.0))));
  shareWait->async_wait([self = shared_from_this()](std::error_code error) {
    self->sharing = false;
    self->share->Back();
    // The frames held back first, then the socket.
    if (!error && !self->ended && self->TakeFrames({})) self->ReadAvailable(0);
  });
}

void Connection::WaitToRead() {
  // A read, not a bare wait for readiness: it looks at the socket first, so that bytes which came since the last
  // read are never left waiting for the next ones.
  if (waiting || ended) return;
  waiting = true;
  socket.async_read_some(asio::buffer(peek), [self = shared_from_this()](std::error_code error, size_t got) {
    self->waiting = false;
    if (error == asio::error::eof || error == asio::error::operation_aborted) return self->End("");
    if (error) return self->End(error.message());
    if (self->share) self->share->GiveBack(-static_cast<long long>(got));
    self->ReadAvailable(got);
  });
}

bool Connection::TakeFrames(std::string_view bytes) {
  handedOut = 0;
  std::string held;
  if (!unread.empty()) {
    held = std::exchange(unread, {});
    held.append(bytes);
    bytes = held;
  }
  while (bytes.size() >= net::kHeaderBytes && !paused && !closing && !ended) {
    const uint32_t length = net::PayloadLength(bytes.data());
    // `zone` is set by a login, on this strand or while the connection waits for the zone's answer.
    const bool outside = zone.empty();
    if (!outside) framesOutside = 0;
    if (length == 0 || length > (outside ? limits.mostFrameBytesBeforeLogin : limits.mostFrameBytes)) {
      End("a frame out of bounds");
      return false;
    }
    if (bytes.size() < net::kHeaderBytes + length) break;
    // The address's share has no frame left for now: the rest waits, read, until it has.
    if (share && !share->TakeFrame()) {
      unread.assign(bytes);
      WaitForShare(share->Wait(0));
      return false;
    }
    if (outside && ++framesOutside > limits.mostFramesBeforeLogin) {
      End("too many frames before a login");
      return false;
    }
    if (!Allow(net::kHeaderBytes + length)) {
      End("too many frames");
      return false;
    }
    auto decoded = net::DecodePayload(bytes.substr(net::kHeaderBytes, length));
    if (!decoded) {
      End("a frame that does not read");
      return false;
    }
    bytes.remove_prefix(net::kHeaderBytes + length);
    handedOut += net::kHeaderBytes + length;
    ++framesTaken;
    onRequest(*this, decoded->first, decoded->second);
  }
  if (ended) return false;
  if (bytes.empty()) {
    unread = std::string();
  } else {
    unread.assign(bytes);
    if (!paused) WatchUnfinishedFrame();
  }
  return !paused && !closing;
}

void Connection::WatchUnfinishedFrame() {
  if (watching) return;
  if (!frameDeadline) frameDeadline = std::make_unique<asio::steady_timer>(socket.get_executor());
  watching = true;
  watchedFrame = framesTaken;
  frameDeadline->expires_after(std::chrono::duration_cast<std::chrono::steady_clock::duration>(
      std::chrono::duration<double>(limits.mostSecondsPerFrame)));
  frameDeadline->async_wait([self = shared_from_this()](std::error_code error) {
    self->watching = false;
    if (error || self->ended || self->paused || self->unread.empty()) return;
    if (self->framesTaken == self->watchedFrame) return self->End("a frame that never ends");
    // The frame watched came whole; the one begun since has its own time.
    self->WatchUnfinishedFrame();
  });
}

bool Connection::Allow(size_t bytes) {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - std::exchange(refilledAt, now)).count();
  frameTokens = std::min(limits.frameBurst, frameTokens + seconds * limits.framesPerSecond) - 1;
  byteTokens = std::min(limits.byteBurst, byteTokens + seconds * limits.bytesPerSecond) - static_cast<double>(bytes);
  return frameTokens >= 0 && byteTokens >= 0;
}

void Connection::Pause() { paused = true; }

void Connection::Resume() {
  asio::post(socket.get_executor(), [self = shared_from_this()] {
    if (!std::exchange(self->paused, false) || self->ended) return;
    if (self->TakeFrames({})) self->ReadAvailable(0);
  });
}

void Connection::Post(std::function<void()> job) {
  asio::post(socket.get_executor(), [self = shared_from_this(), job = std::move(job)] {
    if (!self->ended) job();
  });
}

void Connection::Send(net::Message message, const net::Object& body) {
  // The zone has set the user by now, on this thread.
  if (message == net::Message::LoginDone) {
    guest = userId <= 0;
    loggedIn = true;
  }
  if (message == net::Message::LogoutDone) loggedIn = false;
  Queue({.own = net::EncodeFrame(message, body), .shared = nullptr});
}

bool Connection::SendUnlessBacklogged(net::Message message, const net::Object& body) {
  return Queue({.own = net::EncodeFrame(message, body), .shared = nullptr}, true);
}

void Connection::Send(std::shared_ptr<const std::string> frames, size_t offset, size_t length) {
  if (!frames || offset >= frames->size()) return;
  length = std::min(length, frames->size() - offset);
  Queue({.own = {}, .shared = std::move(frames), .offset = offset, .length = length});
}

bool Connection::Queue(Outgoing frame, bool droppable) {
  bool overflowing = false;
  {
    const std::lock_guard lock(mutex);
    if (closing || ended) return false;
    if (droppable) {
      // What the system holds for the socket and has not sent counts too: on a slow link that is where a backlog
      // grows, ahead of every frame sent after it.
      int unsent = 0;
      if (ioctl(socket.native_handle(), SIOCOUTQ, &unsent) != 0) unsent = 0;
      if (queuedBytes + static_cast<size_t>(std::max(unsent, 0)) > kLongBacklogBytes) return false;
    }
    // With nothing on its way out, the frame goes to the socket at once from the caller's thread, as far as the
    // system takes it now: a room's notices to thousands, or a relayed frame, then costs no hop to the connection's
    // strand and waits behind no other connection's work. The socket stays open while `mutex` is held and `ended` is
    // not set, and a frame sent here is never overtaken, for the queue is empty and no write is in flight.
    if (!writing && !frame.Bytes().empty()) {
      const std::string_view bytes = frame.Bytes();
      const ssize_t sent = ::send(socket.native_handle(), bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (sent == static_cast<ssize_t>(bytes.size())) return true;
      // The rest waits for the socket on the strand; a failure is found there too.
      if (sent > 0) {
        if (frame.shared) {
          frame.offset += static_cast<size_t>(sent);
          frame.length -= static_cast<size_t>(sent);
        } else {
          frame.own.erase(0, static_cast<size_t>(sent));
        }
      }
    }
    const size_t bytes = frame.Bytes().size();
    queuedBytes += bytes;
    const size_t inAll = queuedInAll ? queuedInAll->fetch_add(bytes) + bytes : 0;
    overflowing = queuedBytes > limits.mostQueuedBytes ||
                  (inAll > limits.mostQueuedBytesInAll && queuedBytes > limits.mostQueuedBytesWhenFull);
    if (overflowing) {
      closing = true;
    } else {
      queued.push_back(std::move(frame));
      if (std::exchange(writing, true)) return true;
    }
  }
  if (overflowing) {
    LogLimited(spdlog::level::info, "Game connection {} from {}: it does not read what it is sent", number, address);
    // Posted, never run here: the caller may be a zone in the middle of its work, which the end calls back.
    asio::post(socket.get_executor(), [self = shared_from_this()] { self->End(""); });
    return false;
  }
  asio::dispatch(socket.get_executor(), [self = shared_from_this()] { self->WriteQueued(); });
  return true;
}

void Connection::WriteQueued() {
  {
    const std::lock_guard lock(mutex);
    // An ended connection has given back all it held.
    if (!ended) {
      size_t written = 0;
      for (const Outgoing& frame : inFlight) written += frame.Bytes().size();
      queuedBytes -= written;
      if (queuedInAll) queuedInAll->fetch_sub(written);
    }
    inFlight.clear();
    if (!ended && !queued.empty()) {
      inFlight.swap(queued);
    } else {
      writing = false;
      // A burst, such as a crowded room's comings and goings, leaves no lasting queue behind.
      if (inFlight.capacity() > kKeptFrameSlots) std::vector<Outgoing>().swap(inFlight);
      if (queued.capacity() > kKeptFrameSlots) std::vector<Outgoing>().swap(queued);
      if (inFlightBuffers.capacity() > kKeptFrameSlots) std::vector<asio::const_buffer>().swap(inFlightBuffers);
    }
  }
  if (inFlight.empty()) {
    if (closing) End("");
    return;
  }
  inFlightBuffers.clear();
  for (const Outgoing& frame : inFlight) inFlightBuffers.push_back(asio::buffer(frame.Bytes()));
  asio::async_write(socket, inFlightBuffers, [self = shared_from_this()](std::error_code error, size_t) {
    if (error) return self->End(error.message());
    self->WriteQueued();
  });
}

void Connection::Close(const std::string& reason) {
  bool startWriting = false;
  {
    const std::lock_guard lock(mutex);
    if (closing || ended) return;
    closing = true;
    startWriting = !std::exchange(writing, true);
  }
  LogLimitedAs(spdlog::level::info, reason, "Game connection {} from {}: {}", number, address, reason);
  if (startWriting) asio::post(socket.get_executor(), [self = shared_from_this()] { self->WriteQueued(); });
}

void Connection::Drop(const std::string& reason) {
  asio::post(socket.get_executor(), [self = shared_from_this(), reason] { self->End(reason); });
}

void Connection::End(const std::string& reason) {
  {
    const std::lock_guard lock(mutex);
    if (ended) return;
    ended = true;
    if (share) share->Count(-1);
    queued.clear();
    if (queuedInAll) queuedInAll->fetch_sub(queuedBytes);
    queuedBytes = 0;
  }
  // A client that closes its end says nothing worth a line.
  if (!closing && !reason.empty())
    LogLimitedAs(spdlog::level::info, reason, "Game connection {} from {} ends: {}", number, address, reason);
  std::error_code ignored;
  socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket.close(ignored);
  if (frameDeadline) frameDeadline->cancel();
  if (loginDeadline) loginDeadline->cancel();
  if (shareWait) shareWait->cancel();
  unread = std::string();
  // A write in flight still reads its frames until its handler runs.
  if (onClosed) std::exchange(onClosed, nullptr)(*this);
  onRequest = nullptr;
}

}  // namespace taviq::server::game
