/*
 * Blocking Redis calls run over hiredis: a batch of commands is appended to a connection's output
 * buffer, and its replies are read back one by one. Client lends each call a Connection from a
 * pool under its mutex and takes it back only once the whole batch is answered, since a reply left
 * unread would answer the next caller. Pinned holds one such connection across calls, so that its
 * WATCHes last until the transaction. Subscriber owns one outside the pool, drops it on failure
 * and rebuilds it from its list of channels.
 */
#include "server/redis/redis_client.h"

#include <fmt/core.h>
#include <hiredis/hiredis.h>
#include <poll.h>

#include <cerrno>
#include <charconv>
#include <thread>

#include "server/redis/raw_reply.h"

namespace taviq::server::redis {

namespace {

constexpr std::chrono::milliseconds kConnectTimeout{1000};
/// A server that does not answer in this long is taken for gone, so that a stopped Redis fails calls instead of
/// holding their threads.
constexpr std::chrono::milliseconds kCommandTimeout{3000};
/// Connections kept for later calls; more than this many at once are closed after their call.
constexpr size_t kMostIdle = 16;

// Whole seconds and the rest in microseconds: 1500 ms gives 1 s and 500000 us, as `tv_usec` must
// stay below a million.
timeval TimevalOf(std::chrono::milliseconds span) {
  return {.tv_sec = static_cast<time_t>(span.count() / 1000),
          .tv_usec = static_cast<suseconds_t>(span.count() % 1000 * 1000)};
}

}  // namespace

Reply ReplyOf(const redisReply& raw) {
  Reply reply;
  switch (raw.type) {
    case REDIS_REPLY_NIL:
      break;
    case REDIS_REPLY_INTEGER:
      reply.kind = Reply::Kind::Integer;
      reply.integer = raw.integer;
      break;
    case REDIS_REPLY_STATUS:
      reply.kind = Reply::Kind::Status;
      reply.text.assign(raw.str, raw.len);
      break;
    case REDIS_REPLY_ERROR:
      reply.kind = Reply::Kind::Error;
      reply.text.assign(raw.str, raw.len);
      break;
    case REDIS_REPLY_ARRAY:
      reply.kind = Reply::Kind::Array;
      reply.items.reserve(raw.elements);
      // Arrays nest, as when a command inside a transaction itself answers with an array.
      for (size_t i = 0; i < raw.elements; ++i) reply.items.push_back(ReplyOf(*raw.element[i]));
      break;
    default:
      reply.kind = Reply::Kind::Text;
      reply.text.assign(raw.str, raw.len);
      break;
  }
  return reply;
}

namespace {

struct ReplyDeleter {
  void operator()(void* reply) const { freeReplyObject(reply); }
};
using RawReply = std::unique_ptr<redisReply, ReplyDeleter>;

}  // namespace

/// One socket to the server. Broken for good once `context->err` is set.
struct Connection {
  redisContext* context = nullptr;

  Connection(const std::string& host, int port) {
    const timeval timeout = TimevalOf(kConnectTimeout);
    context = redisConnectWithTimeout(host.c_str(), port, timeout);
    if (context == nullptr) throw Error("cannot make a Redis connection");
    if (context->err != 0) {
      // The text lives in the context, so it is copied before the context is freed. The destructor
      // does not run for a constructor that throws, hence the free here.
      const std::string why = context->errstr;
      redisFree(context);
      throw Error(fmt::format("cannot reach Redis at {}:{}: {}", host, port, why));
    }
    const timeval commandTimeout = TimevalOf(kCommandTimeout);
    // The limit holds for each single wait on the socket: a long pipeline whose answers keep
    // coming may take longer in all.
    redisSetTimeout(context, commandTimeout);
    redisEnableKeepAlive(context);
  }
  ~Connection() { redisFree(context); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Only fills the output buffer; Next sends it. hiredis copies the bytes during the call, so
  // `args` need not outlive it, and the lengths let arguments hold zero bytes.
  void Append(const Args& args) {
    std::vector<const char*> pieces;
    std::vector<size_t> lengths;
    for (const std::string& arg : args) {
      pieces.push_back(arg.data());
      lengths.push_back(arg.size());
    }
    if (redisAppendCommandArgv(context, static_cast<int>(args.size()), pieces.data(), lengths.data()) != REDIS_OK)
      throw Error(fmt::format("Redis connection broke: {}", context->errstr));
  }

  // Hands out a reply already read, if there is one; otherwise the call first writes out what
  // Append left and then blocks for more.
  Reply Next() {
    void* raw = nullptr;
    if (redisGetReply(context, &raw) != REDIS_OK || raw == nullptr) {
      // The socket's timeout, which the client's read reports as a read that would block.
      if (context->err == REDIS_ERR_IO && (errno == EAGAIN || errno == EWOULDBLOCK))
        throw Timeout(fmt::format("Redis did not answer within {} ms", kCommandTimeout.count()));
      throw Error(fmt::format("Redis connection broke: {}", context->errstr));
    }
    const RawReply owned(static_cast<redisReply*>(raw));
    return ReplyOf(*owned);
  }

  // Everything is appended before the first read, so the batch does not wait a round trip per
  // command. Exactly one reply per command is taken, which leaves the connection clean for its
  // next user; an Error reply counts as one and does not stop the rest.
  std::vector<Reply> Run(const std::vector<Args>& commands) {
    for (const Args& args : commands) Append(args);
    std::vector<Reply> replies;
    replies.reserve(commands.size());
    for (size_t i = 0; i < commands.size(); ++i) replies.push_back(Next());
    return replies;
  }
};

Client::Client(std::string host, int port) : host(std::move(host)), port(port) {}
Client::~Client() = default;

// The connection opened as a test goes into the pool and serves the first call.
std::unique_ptr<Client> Client::Connect(const std::string& host, int port) {
  std::unique_ptr<Client> client(new Client(host, port));
  client->Give(client->Take());  // fails now, not at the first call, when nobody answers
  return client;
}

std::unique_ptr<Client> Client::Connect(const std::string& address) {
  // The last colon parts the port, for an IPv6 host has colons of its own: "[::1]:6379" gives
  // "[::1]" and 6379, and the brackets come off below.
  const size_t colon = address.rfind(':');
  int port = 0;
  if (colon == std::string::npos || colon == 0) throw Error(fmt::format("not HOST:PORT: {}", address));
  const char* end = address.data() + address.size();
  const auto [stop, failure] = std::from_chars(address.data() + colon + 1, end, port);
  // An empty port fails to parse, and `stop != end` turns down text after the digits, as in
  // "6379x".
  if (failure != std::errc() || stop != end || port <= 0 || port > 65535)
    throw Error(fmt::format("not HOST:PORT: {}", address));
  std::string host = address.substr(0, colon);
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);  // IPv6
  return Connect(host, port);
}

// Connecting happens after the lock is released, as it may block for as long as `kConnectTimeout`
// and would hold up every other call.
std::unique_ptr<Connection> Client::Take() {
  {
    const std::lock_guard lock(mutex);
    if (!idle.empty()) {
      std::unique_ptr<Connection> connection = std::move(idle.back());
      idle.pop_back();
      return connection;
    }
  }
  return std::make_unique<Connection>(host, port);
}

// A connection that finds the pool full is closed when the parameter is destroyed.
void Client::Give(std::unique_ptr<Connection> connection) {
  const std::lock_guard lock(mutex);
  if (idle.size() < kMostIdle) idle.push_back(std::move(connection));
}

std::vector<Reply> Client::Send(const std::vector<Args>& commands) {
  // A kept connection may have broken while it waited (the server restarted): one fresh attempt follows. A command
  // that the server carried out before the break may so run twice, which every caller's command can bear (ids skip
  // a number, a conditional write finds its condition gone).
  for (int attempt = 0;; ++attempt) {
    // This stands outside the try: when no connection can be made, the error goes to the caller at
    // once, without a second attempt.
    std::unique_ptr<Connection> connection = Take();
    try {
      std::vector<Reply> replies = connection->Run(commands);
      Give(std::move(connection));
      return replies;
    } catch (const Timeout&) {
      // Timeout derives from Error, so its handler must come first, or a command that timed out
      // would be sent again.
      throw;  // with the connection, whose answer would come late
    } catch (const Error&) {
      if (attempt > 0) throw;
      const std::lock_guard lock(mutex);
      // Otherwise the second attempt could pick another dead connection from the pool and fail as
      // the first did.
      idle.clear();  // they went to the same server, and broke with it
    }
  }
}

Reply Client::Command(Args args) { return std::move(Send({std::move(args)}).front()); }

namespace {

/// The commands between MULTI and EXEC.
std::vector<Args> InTransaction(const std::vector<Args>& commands) {
  std::vector<Args> wrapped;
  wrapped.reserve(commands.size() + 2);
  wrapped.push_back({"MULTI"});
  wrapped.insert(wrapped.end(), commands.begin(), commands.end());
  wrapped.push_back({"EXEC"});
  return wrapped;
}

}  // namespace

std::vector<Reply> Client::Pipeline(const std::vector<Args>& commands) {
  if (commands.empty()) return {};
  return Send(commands);
}

std::vector<Reply> Client::Transaction(const std::vector<Args>& commands) {
  // Two commands bring four replies: OK for MULTI, QUEUED twice, and EXEC's array of two, which
  // alone holds the answers.
  std::vector<Reply> replies = Send(InTransaction(commands));
  Reply& done = replies.back();
  // EXEC answers with an error when a command was refused while queueing. One that fails while
  // running is an Error reply among the items instead, and the others stay carried out.
  if (done.kind != Reply::Kind::Array)
    throw Error(fmt::format("Redis refused a transaction: {}", done.IsError() ? done.text : "aborted"));
  return std::move(done.items);
}

Reply Client::Eval(const std::string& script, const Args& keys, const Args& args) {
  const auto run = [&](const char* how, const std::string& what) {
    // The number of keys tells Redis where KEYS ends and ARGV begins: 2 keys and 3 arguments send
    // "2" and then five values.
    Args command{how, what, std::to_string(keys.size())};
    command.insert(command.end(), keys.begin(), keys.end());
    command.insert(command.end(), args.begin(), args.end());
    return Command(std::move(command));
  };
  std::string digest;
  {
    // Held for the lookup alone: Command locks the same mutex in Take and Give, and would deadlock
    // under it.
    const std::lock_guard lock(mutex);
    if (const auto known = digests.find(script); known != digests.end()) digest = known->second;
  }
  if (!digest.empty()) {
    Reply reply = run("EVALSHA", digest);
    // A Redis that restarted has forgotten its scripts.
    if (!reply.IsError() || !reply.text.starts_with("NOSCRIPT")) return reply;
  }
  const Reply loaded = Command({"SCRIPT", "LOAD", script});
  // When Redis does not take the load, the script itself is sent, and no digest is remembered.
  if (loaded.kind != Reply::Kind::Text) return run("EVAL", script);
  {
    const std::lock_guard lock(mutex);
    digests[script] = loaded.text;
  }
  return run("EVALSHA", loaded.text);
}

Client::Pinned::Pinned(Client& client) : client(client), connection(client.Take()) {}

Client::Pinned::~Pinned() {
  // Guarded has dropped a connection that broke, so there is nothing to give back.
  if (!connection) return;
  try {
    connection->Run({{"UNWATCH"}});  // what this change watched must not spoil the next one's transaction
    client.Give(std::move(connection));
  } catch (const Error&) {
    // Closed with it.
  }
}

// No second attempt is made, unlike in Send: the WATCHes belong to the connection, and a
// transaction on a fresh one would run unguarded. After a failure, a timeout included, every later
// call on this Pinned throws.
std::vector<Reply> Client::Pinned::Guarded(const std::vector<Args>& commands) {
  if (!connection) throw Error("Redis connection broke");
  try {
    return connection->Run(commands);
  } catch (const Error&) {
    connection.reset();
    const std::lock_guard lock(client.mutex);
    client.idle.clear();  // they went to the same server, and broke with it
    throw;
  }
}

std::vector<Reply> Client::Pinned::Run(const std::vector<Args>& commands) {
  if (commands.empty()) return {};
  return Guarded(commands);
}

// EXEC answers nil when a watched key changed, and then none of the commands ran. An empty list is
// still sent as MULTI and EXEC, so it too tells whether a key changed.
std::optional<std::vector<Reply>> Client::Pinned::Commit(const std::vector<Args>& commands) {
  std::vector<Reply> replies = Guarded(InTransaction(commands));
  Reply& done = replies.back();
  if (done.IsNil()) return std::nullopt;
  if (done.kind != Reply::Kind::Array)
    throw Error(fmt::format("Redis refused a transaction: {}", done.IsError() ? done.text : "aborted"));
  return std::move(done.items);
}

Subscriber::Subscriber(const std::string& host, int port)
    : host(host), port(port), connection(std::make_unique<Connection>(host, port)) {}
Subscriber::~Subscriber() = default;

void Subscriber::Subscribe(const std::string& channel) {
  // Listed before it is sent, so that a failure below leaves the channel for Reconnect to take up.
  channels.push_back(channel);
  try {
    if (connection) Confirm("SUBSCRIBE", channel);
  } catch (const Error&) {
    connection.reset();  // the next Receive connects again, with every channel
  }
}

void Subscriber::Unsubscribe(const std::string& channel) {
  // Off the list first, so that a reconnect does not bring the channel back.
  std::erase(channels, channel);
  std::erase_if(early, [&](const Message& message) { return message.channel == channel; });
  try {
    if (connection) Confirm("UNSUBSCRIBE", channel);
  } catch (const Error&) {
    connection.reset();
  }
}

void Subscriber::Confirm(const std::string& command, const std::string& channel) {
  connection->Append({command, channel});
  const std::string confirmation = command == "SUBSCRIBE" ? "subscribe" : "unsubscribe";
  for (;;) {
    Reply reply = connection->Next();
    // A confirmation has three items, such as "subscribe", the channel and a count; a message has
    // three as well, so the first item tells them apart.
    if (reply.kind != Reply::Kind::Array || reply.items.size() != 3) continue;
    if (reply.items[0].text == confirmation && reply.items[1].text == channel) return;
    // Messages of other channels are kept for Receive. Those of the channel being left are dropped
    // here, as Unsubscribe has already cleared `early` of it.
    if (reply.items[0].text == "message" && reply.items[1].text != channel)
      early.push_back({std::move(reply.items[1].text), std::move(reply.items[2].text)});
  }
}

void Subscriber::Reconnect() {
  connection.reset();
  connection = std::make_unique<Connection>(host, port);
  for (const std::string& channel : channels) Confirm("SUBSCRIBE", channel);
}

// Looks first in `early`, then among replies already read, and only then at the socket. A `wait`
// of zero therefore returns only what is already in memory.
std::optional<Message> Subscriber::Receive(std::chrono::milliseconds wait) {
  const auto giveUp = std::chrono::steady_clock::now() + wait;
  for (;;) {
    if (!early.empty()) {
      Message message = std::move(early.front());
      early.pop_front();
      return message;
    }
    try {
      if (!connection) Reconnect();
      redisContext* context = connection->context;
      void* raw = nullptr;
      // One read may bring several messages, so the reader is emptied before polling; poll would
      // not wake for bytes that have already left the socket.
      if (redisGetReplyFromReader(context, &raw) != REDIS_OK) throw Error(context->errstr);
      if (raw != nullptr) {
        const RawReply owned(static_cast<redisReply*>(raw));
        Reply reply = ReplyOf(*owned);
        if (reply.kind == Reply::Kind::Array && reply.items.size() == 3 && reply.items[0].text == "message")
          return Message{std::move(reply.items[1].text), std::move(reply.items[2].text)};
        continue;  // a confirmation of a subscription
      }
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now());
      if (left.count() <= 0) return std::nullopt;
      pollfd socket{.fd = context->fd, .events = POLLIN, .revents = 0};
      if (::poll(&socket, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
      // This may bring only part of a reply; the next turn then finds none complete and polls
      // again for the time left.
      if (redisBufferRead(context) != REDIS_OK) throw Error(context->errstr);
    } catch (const Error&) {
      // Away: try again at the next call, and do not spin meanwhile.
      connection.reset();
      const auto left = giveUp - std::chrono::steady_clock::now();
      // Sleeping out the rest of `wait` paces a caller that loops on Receive: it tries to connect
      // about once per `wait`.
      if (left.count() > 0) std::this_thread::sleep_for(left);
      return std::nullopt;
    }
  }
}

}  // namespace taviq::server::redis
