#include "server/redis/async_client.h"

#include <fmt/core.h>
#include <hiredis/hiredis.h>

#include <array>
#include <asio.hpp>
#include <charconv>
#include <chrono>
#include <deque>
#include <utility>

#include "server/redis/raw_reply.h"

namespace taviq::server::redis {

struct AsyncClient::Shared {
  asio::ip::tcp::endpoint endpoint;
  std::mutex mutex;
  std::map<std::string, std::string, std::less<>> digests;  ///< Of the scripts run, under `mutex`.
};

namespace {

using asio::ip::tcp;
using Clock = std::chrono::steady_clock;

/// A server that does not answer in this long is taken for gone, as by the waiting client.
constexpr std::chrono::milliseconds kCommandTimeout{3000};
constexpr size_t kReadBytes = 64 * 1024;
/// Between two writes to Redis, at the least: what is asked meanwhile waits so long at most.
constexpr auto kLeastWriteGap = std::chrono::microseconds(1000);

void AppendCount(std::string& out, char kind, size_t count) {
  std::array<char, 24> digits;
  const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), count).ptr;
  out += kind;
  out.append(digits.data(), end);
  out += "\r\n";
}

/// A command as Redis reads it.
std::string Encoded(const Args& args) {
  size_t bytes = 16;
  for (const std::string& arg : args) bytes += arg.size() + 16;
  std::string out;
  out.reserve(bytes);
  AppendCount(out, '*', args.size());
  for (const std::string& arg : args) {
    AppendCount(out, '$', arg.size());
    out += arg;
    out += "\r\n";
  }
  return out;
}

/// One loop's connection, touched only on that loop's thread.
class Line : public std::enable_shared_from_this<Line> {
 public:
  Line(asio::io_context& loop, std::shared_ptr<AsyncClient::Shared> shared)
      : loop(loop), shared(std::move(shared)), socket(loop), timer(loop), pacing(loop) {}
  ~Line() { FreeReader(); }
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  /// Sends a command that is already encoded.
  void Send(std::string_view command, AsyncClient::Done done) {
    outgoing += command;  // into the room of the last write's
    waiting.push_back({Clock::now() + kCommandTimeout, std::move(done)});
    if (waiting.size() == 1) Watch();
    if (state == State::Closed) return Connect();
    if (state == State::Open) FlushSoon();
  }

  /// The loop ends: the connection closes and what waits on it is dropped unanswered.
  void Drop() {
    ++generation;
    state = State::Closed;
    asio::error_code ignored;
    timer.cancel();
    pacing.cancel();
    flushDue = false;
    socket.close(ignored);
    waiting.clear();
  }

 private:
  enum class State { Closed, Connecting, Open };
  struct Waiting {
    Clock::time_point due;
    AsyncClient::Done done;
  };

  void FreeReader() {
    if (reader != nullptr) redisReaderFree(reader);
    reader = nullptr;
  }

  void Connect() {
    state = State::Connecting;
    FreeReader();
    reader = redisReaderCreate();
    socket.async_connect(shared->endpoint,
                         [self = shared_from_this(), now = generation](const asio::error_code& error) {
                           if (now != self->generation) return;
                           if (error) return self->Fail();
                           asio::error_code ignored;
                           self->socket.set_option(tcp::no_delay(true), ignored);
                           self->socket.non_blocking(true, ignored);
                           self->state = State::Open;
                           self->Flush();
                           self->Read();
                         });
  }

  /// The commands asked in this turn of the loop go together, once its other handlers have run; and within
  /// kLeastWriteGap of the last write, with all those asked until then. So a busy loop wakes Redis, and is woken by
  /// it, once for many commands.
  void FlushSoon() {
    if (std::exchange(flushDue, true)) return;
    const auto flush = [self = shared_from_this(), now = generation](const asio::error_code& error = {}) {
      if (error || now != self->generation) return;
      self->flushDue = false;
      self->Flush();
    };
    const Clock::time_point at = lastWrite + kLeastWriteGap;
    if (Clock::now() >= at) return asio::post(loop, [flush] { flush(); });
    pacing.expires_at(at);
    pacing.async_wait(flush);
  }

  void Flush() {
    if (state != State::Open || writing || outgoing.empty()) return;
    lastWrite = Clock::now();
    // The socket takes most writes whole at once; only what it does not take waits for room.
    asio::error_code error;
    const size_t sent = socket.write_some(asio::buffer(outgoing), error);
    if (error && error != asio::error::would_block && error != asio::error::try_again) return Fail();
    if (!error && sent == outgoing.size()) return outgoing.clear();
    writing = true;
    auto bytes = std::make_shared<std::string>(outgoing.substr(error ? 0 : sent));
    outgoing.clear();
    asio::async_write(socket, asio::buffer(*bytes),
                      [self = shared_from_this(), bytes, now = generation](const asio::error_code& error, size_t) {
                        if (now != self->generation) return;
                        self->writing = false;
                        if (error) return self->Fail();
                        self->Flush();
                      });
  }

  void Read() {
    if (!buffer) buffer = std::make_unique<char[]>(kReadBytes);
    socket.async_read_some(asio::buffer(buffer.get(), kReadBytes),
                           [self = shared_from_this(), now = generation](const asio::error_code& error, size_t got) {
                             if (now != self->generation) return;
                             if (error) return self->Fail();
                             if (redisReaderFeed(self->reader, self->buffer.get(), got) != REDIS_OK)
                               return self->Fail();
                             for (;;) {
                               void* raw = nullptr;
                               if (redisReaderGetReply(self->reader, &raw) != REDIS_OK) return self->Fail();
                               if (raw == nullptr) break;
                               Reply reply = ReplyOf(*static_cast<redisReply*>(raw));
                               freeReplyObject(raw);
                               if (self->waiting.empty())
                                 return self->Fail();  // an answer to nothing asked: the stream is lost
                               AsyncClient::Done done = std::move(self->waiting.front().done);
                               self->waiting.pop_front();
                               done(std::move(reply));
                               if (now != self->generation)
                                 return;  // that answer's caller asked again, on a line that broke meanwhile
                             }
                             self->Read();
                           });
  }

  /// Fails the commands waiting at their due time, should no answer have come by then.
  void Watch() {
    if (timing || waiting.empty()) return;
    timing = true;
    timer.expires_at(waiting.front().due);
    timer.async_wait([self = shared_from_this()](const asio::error_code& error) {
      self->timing = false;
      if (error || self->waiting.empty()) return;
      if (Clock::now() >= self->waiting.front().due) return self->Fail();
      self->Watch();
    });
  }

  /// The connection is lost, and with it the answers to every command sent on it.
  void Fail() {
    ++generation;
    state = State::Closed;
    writing = false;
    flushDue = false;
    pacing.cancel();
    asio::error_code ignored;
    socket.close(ignored);
    outgoing.clear();
    std::deque<Waiting> failed;
    failed.swap(waiting);
    for (Waiting& each : failed) each.done(std::nullopt);
  }

  asio::io_context& loop;
  const std::shared_ptr<AsyncClient::Shared> shared;
  tcp::socket socket;
  asio::steady_timer timer;
  asio::steady_timer pacing;  ///< Holds a write back until kLeastWriteGap after the last.
  Clock::time_point lastWrite;
  redisReader* reader = nullptr;
  std::unique_ptr<char[]> buffer;
  State state = State::Closed;
  uint64_t generation = 0;  ///< Of the connection: what its handlers were begun for.
  std::string outgoing;     ///< Asked and not yet written.
  std::deque<Waiting> waiting;
  bool writing = false, flushDue = false, timing = false;
};

/// The lines of one loop, one for each client: they go as the loop ends, before its sockets' service does.
class Lines : public asio::execution_context::service {
 public:
  static asio::execution_context::id id;

  explicit Lines(asio::io_context& loop) : asio::execution_context::service(loop), loop(loop) {}

  Line& Of(const std::shared_ptr<AsyncClient::Shared>& shared) {
    std::shared_ptr<Line>& line = lines[shared.get()];
    if (!line) line = std::make_shared<Line>(loop, shared);
    return *line;
  }

 private:
  void shutdown() override {
    for (auto& [client, line] : lines) line->Drop();
    lines.clear();
  }

  asio::io_context& loop;
  std::map<const AsyncClient::Shared*, std::shared_ptr<Line>> lines;  ///< A line keeps its client's part alive.
};

asio::execution_context::id Lines::id;

/// Sends an encoded command on the loop's line.
void Send(const std::shared_ptr<AsyncClient::Shared>& shared, asio::io_context& loop, std::string command,
          AsyncClient::Done done) {
  if (loop.get_executor().running_in_this_thread()) {
    return asio::use_service<Lines>(loop).Of(shared).Send(command, std::move(done));
  }
  asio::post(loop, [shared, &loop, command = std::move(command), done = std::move(done)]() mutable {
    asio::use_service<Lines>(loop).Of(shared).Send(command, std::move(done));
  });
}

/// The answers of a pipeline as they come; the first that fails fails it.
struct Gathered {
  std::vector<Reply> replies;
  size_t left = 0;
  AsyncClient::DoneAll done;
};

Args ScriptCommand(const char* how, const std::string& what, Args keys, Args args) {
  Args command;
  command.reserve(3 + keys.size() + args.size());
  command.emplace_back(how);
  command.emplace_back(what);
  command.emplace_back(std::to_string(keys.size()));
  std::move(keys.begin(), keys.end(), std::back_inserter(command));
  std::move(args.begin(), args.end(), std::back_inserter(command));
  return command;
}

}  // namespace

AsyncClient::AsyncClient(const std::string& host, int port) : shared(std::make_shared<Shared>()) {
  asio::io_context resolving;
  tcp::resolver resolver(resolving);
  asio::error_code error;
  const auto found = resolver.resolve(host, std::to_string(port), error);
  if (error || found.empty()) throw Error(fmt::format("cannot find Redis at {}:{}", host, port));
  shared->endpoint = found.begin()->endpoint();
}

AsyncClient::~AsyncClient() = default;

void AsyncClient::Command(asio::io_context& loop, Args args, Done done) {
  Send(shared, loop, Encoded(args), std::move(done));
}

void AsyncClient::Pipeline(asio::io_context& loop, std::vector<Args> commands, DoneAll done) {
  auto gathered = std::make_shared<Gathered>();
  gathered->replies.resize(commands.size());
  gathered->left = commands.size();
  gathered->done = std::move(done);
  auto sendAll = [shared = shared, &loop, commands = std::move(commands), gathered] {
    if (commands.empty()) return gathered->done(std::vector<Reply>());
    Line& line = asio::use_service<Lines>(loop).Of(shared);
    for (size_t i = 0; i < commands.size(); ++i)
      line.Send(Encoded(commands[i]), [gathered, i](std::optional<Reply> reply) {
        if (!gathered->done) return;  // an earlier one failed, and with it the whole
        if (!reply) return std::exchange(gathered->done, nullptr)(std::nullopt);
        gathered->replies[i] = std::move(*reply);
        if (--gathered->left == 0) std::exchange(gathered->done, nullptr)(std::move(gathered->replies));
      });
  };
  // Posted even on the loop's own thread when empty, so that `done` never comes before this returns.
  if (loop.get_executor().running_in_this_thread() && gathered->left > 0) return sendAll();
  asio::post(loop, std::move(sendAll));
}

void AsyncClient::Eval(asio::io_context& loop, const std::string& script, Args keys, Args args, Done done) {
  const std::string* known = nullptr;  // the script as the client keeps it, for as long as it lives
  Args command;
  {
    const std::lock_guard lock(shared->mutex);
    if (const auto found = shared->digests.find(script); found != shared->digests.end()) {
      known = &found->first;
      command = ScriptCommand("EVALSHA", found->second, std::move(keys), std::move(args));
    }
  }
  if (known) {
    std::string encoded = Encoded(command);
    return Send(shared, loop, std::move(encoded),
                [shared = shared, &loop, known, command = std::move(command),
                 done = std::move(done)](std::optional<Reply> reply) mutable {
                  // A Redis that restarted has forgotten its scripts: this one goes whole, and is known again.
                  if (reply && reply->IsError() && reply->text.starts_with("NOSCRIPT")) {
                    command[0] = "EVAL";
                    command[1] = *known;
                    return Send(shared, loop, Encoded(command), std::move(done));
                  }
                  done(std::move(reply));
                });
  }
  // The first run learns the digest, which the runs after send in the script's place.
  Send(shared, loop, Encoded({"SCRIPT", "LOAD", script}),
       [shared = shared, &loop, script, keys = std::move(keys), args = std::move(args),
        done = std::move(done)](std::optional<Reply> loaded) mutable {
         if (!loaded) return done(std::nullopt);
         if (loaded->kind != Reply::Kind::Text)
           return Send(shared, loop, Encoded(ScriptCommand("EVAL", script, std::move(keys), std::move(args))),
                       std::move(done));
         {
           const std::lock_guard lock(shared->mutex);
           shared->digests[script] = loaded->text;
         }
         Send(shared, loop, Encoded(ScriptCommand("EVALSHA", loaded->text, std::move(keys), std::move(args))),
              std::move(done));
       });
}

}  // namespace taviq::server::redis
