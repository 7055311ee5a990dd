#include "server/game/connection.h"

#include <spdlog/spdlog.h>

namespace taviq::server::game {

Connection::Connection(asio::ip::tcp::socket socket, uint64_t number, const ConnectionLimits& limits)
    : socket(std::move(socket)),
      number(number),
      limits(limits),
      frameTokens(limits.frameBurst),
      byteTokens(limits.byteBurst),
      refilledAt(std::chrono::steady_clock::now()) {
  std::error_code error;
  asio::ip::address peer = this->socket.remote_endpoint(error).address();
  if (peer.is_v6() && peer.to_v6().is_v4_mapped()) peer = asio::ip::make_address_v4(asio::ip::v4_mapped, peer.to_v6());
  address = error ? "" : peer.to_string();
  this->socket.set_option(asio::ip::tcp::no_delay(true), error);
  // A peer that vanishes without a word is found out by the system; one that is only quiet is never dropped.
  this->socket.set_option(asio::socket_base::keep_alive(true), error);
}

void Connection::Start(OnRequest request, OnClosed closed) {
  onRequest = std::move(request);
  onClosed = std::move(closed);
  ReadHeader();
}

void Connection::ReadHeader() {
  asio::async_read(socket, asio::buffer(header), [self = shared_from_this()](std::error_code error, size_t) {
    if (error == asio::error::eof) return self->End("");
    if (error) return self->End(error.message());
    const uint32_t length = net::PayloadLength(self->header.data());
    if (length == 0 || length > self->limits.mostFrameBytes) return self->End("a frame out of bounds");
    if (!self->Allow(length + net::kHeaderBytes)) return self->End("too many frames");
    self->payload.resize(length);
    asio::async_read(self->socket, asio::buffer(self->payload), [self](std::error_code failure, size_t) {
      if (failure) return self->End(failure.message());
      auto decoded = net::DecodePayload(self->payload);
      if (!decoded) return self->End("a frame that does not read");
      // A failed write may have ended the connection while this frame was on its way in.
      if (!self->closing && !self->ended) self->onRequest(*self, decoded->first, decoded->second);
      if (!self->ended) self->ReadHeader();
    });
  });
}

bool Connection::Allow(size_t bytes) {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - std::exchange(refilledAt, now)).count();
  frameTokens = std::min(limits.frameBurst, frameTokens + seconds * limits.framesPerSecond) - 1;
  byteTokens = std::min(limits.byteBurst, byteTokens + seconds * limits.bytesPerSecond) - static_cast<double>(bytes);
  return frameTokens >= 0 && byteTokens >= 0;
}

void Connection::Send(net::Message message, const net::Object& body) {
  if (closing || ended) return;
  std::string frame = net::EncodeFrame(message, body);
  queuedBytes += frame.size();
  if (queuedBytes > limits.mostQueuedBytes) return End("it does not read what it is sent");
  writes.push_back(std::move(frame));
  WriteNext();
}

void Connection::WriteNext() {
  if (writing || ended) return;
  if (writes.empty()) {
    if (closing) End("closed by the server");
    return;
  }
  writing = true;
  asio::async_write(socket, asio::buffer(writes.front()), [self = shared_from_this()](std::error_code error, size_t) {
    self->writing = false;
    if (error) return self->End(error.message());
    self->queuedBytes -= self->writes.front().size();
    self->writes.pop_front();
    self->WriteNext();
  });
}

void Connection::Close(const std::string& reason) {
  if (closing || ended) return;
  spdlog::info("Game connection {} from {}: {}", number, address, reason);
  closing = true;
  WriteNext();
}

void Connection::End(const std::string& reason) {
  if (ended) return;
  ended = true;
  // A client that closes its end says nothing worth a line.
  if (!closing && !reason.empty()) spdlog::info("Game connection {} from {} ends: {}", number, address, reason);
  std::error_code ignored;
  socket.shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  socket.close(ignored);
  // A write in flight still reads its buffer until its handler runs.
  writes.erase(writing ? writes.begin() + 1 : writes.begin(), writes.end());
  if (onClosed) std::exchange(onClosed, nullptr)(*this);
  onRequest = nullptr;
}

}  // namespace taviq::server::game
