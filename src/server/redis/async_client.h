#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/redis/redis_client.h"

namespace asio {
class io_context;
}  // namespace asio

namespace taviq::server::redis {

/// Commands to one Redis server that no thread waits for. Each event loop that asks has a connection of its own,
/// watched by that loop: the commands asked in one turn of the loop go to Redis in one write, and their answers are
/// read together and handed back on the loop's thread, in order. Writes are at least a millisecond apart: what is
/// asked within one of the last write waits for the next, with all that is asked meanwhile. So many requests in
/// flight cost one write and one read, and a wake of Redis and of the loop, and a loop serves its other clients while
/// Redis answers.
///
/// A connection that broke, or whose oldest command had no answer within 3 s, fails every command on it, which is not
/// sent again (a server that stalls may yet carry it out); the next command connects anew. The connections go with
/// their loops; the client may go before them.
class AsyncClient {
 public:
  /// The answer; nothing when Redis could not be reached, broke off, or did not answer in time.
  using Done = std::function<void(std::optional<Reply>)>;
  /// The answers of several commands, in their order; nothing when any of them had none.
  using DoneAll = std::function<void(std::optional<std::vector<Reply>>)>;

  /// Resolves the host at once; throws Error when it names nothing.
  AsyncClient(const std::string& host, int port);
  ~AsyncClient();
  AsyncClient(const AsyncClient&) = delete;
  AsyncClient& operator=(const AsyncClient&) = delete;

  /// On a thread that runs `loop`: sends the command on that loop's connection. `done` is called on that thread,
  /// never before this returns.
  void Command(asio::io_context& loop, Args args, Done done);
  /// The commands go in the order given, together, as those asked in one turn do; `done` is called once, on that
  /// thread, when the last has been answered or the first has failed.
  void Pipeline(asio::io_context& loop, std::vector<Args> commands, DoneAll done);
  /// Runs a Lua script atomically, by its digest once Redis has it, as Client::Eval does.
  void Eval(asio::io_context& loop, const std::string& script, Args keys, Args args, Done done);

  struct Shared;  ///< What the connections keep of the client.

 private:
  std::shared_ptr<Shared> shared;
};

}  // namespace taviq::server::redis
