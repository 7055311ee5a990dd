#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

/// A small client of a Redis server, for records and messages that several server processes share.
namespace taviq::server::redis {

/// Redis cannot be reached, or broke off in the middle of an answer.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
/// Redis took the command and did not answer in time: it may yet carry it out, once it goes on.
class Timeout : public Error {
 public:
  using Error::Error;
};

/// One answer of the server, in the shape it was sent.
struct Reply {
  enum class Kind { Nil, Integer, Text, Status, Error, Array };
  Kind kind = Kind::Nil;
  long long integer = 0;  ///< Of an Integer.
  std::string text;       ///< Of a Text (binary-safe), a Status or an Error.
  std::vector<Reply> items;

  bool IsNil() const { return kind == Kind::Nil; }
  bool IsError() const { return kind == Kind::Error; }
};

/// A command and its arguments, each binary-safe.
using Args = std::vector<std::string>;

struct Connection;

/// Commands to one Redis server from any thread. Each call takes a connection of its own from a small pool, so that
/// slow calls do not queue behind each other. A connection that broke is replaced on the next call, so that the client
/// carries on by itself once the server is back.
class Client {
 public:
  /// Throws Error when the server cannot be reached now.
  static std::unique_ptr<Client> Connect(const std::string& host, int port);
  /// "HOST:PORT", as given on a command line; throws Error on another shape too.
  static std::unique_ptr<Client> Connect(const std::string& address);
  ~Client();

  /// Sends one command and waits for its answer. An Error reply is returned, not thrown; Error is thrown only when the
  /// server cannot be reached, also after one fresh attempt, and Timeout when it took the command and did not answer
  /// in time: that is not sent again, for a server that stalls would carry out both.
  Reply Command(Args args);
  /// Sends the commands at once and returns their answers in order.
  std::vector<Reply> Pipeline(const std::vector<Args>& commands);
  /// The commands between MULTI and EXEC: all or none are carried out, and no other client's command comes between.
  /// Returns their answers; throws Error when the transaction was refused.
  std::vector<Reply> Transaction(const std::vector<Args>& commands);
  /// Runs a Lua script atomically over `keys` with `args`. Redis keeps it compiled by its digest, which this client
  /// learns at the script's first run and sends in its place from then on, the script again only when Redis forgot it.
  Reply Eval(const std::string& script, const Args& keys, const Args& args);

  const std::string& Host() const { return host; }
  int Port() const { return port; }

  /// One connection held for a change that WATCHes keys, reads them and ends with a transaction, which then fails when
  /// another client wrote one of them meanwhile. Throws Error as the calls above do; a connection that broke is not
  /// used again.
  class Pinned {
   public:
    explicit Pinned(Client& client);
    ~Pinned();
    Pinned(const Pinned&) = delete;
    Pinned& operator=(const Pinned&) = delete;

    std::vector<Reply> Run(const std::vector<Args>& commands);
    /// MULTI, the commands and EXEC: their answers, or none when a key watched on this connection changed.
    std::optional<std::vector<Reply>> Commit(const std::vector<Args>& commands);

   private:
    std::vector<Reply> Guarded(const std::vector<Args>& commands);

    Client& client;
    std::unique_ptr<Connection> connection;
  };

 private:
  Client(std::string host, int port);
  std::unique_ptr<Connection> Take();
  void Give(std::unique_ptr<Connection> connection);
  /// Runs `commands` on one connection, on a fresh one once more when the first broke.
  std::vector<Reply> Send(const std::vector<Args>& commands);

  std::string host;
  int port = 0;
  std::mutex mutex;
  std::vector<std::unique_ptr<Connection>> idle;
  std::map<std::string, std::string, std::less<>> digests;  ///< Of the scripts run, under `mutex`.
};

/// A message that reached a subscription.
struct Message {
  std::string channel;
  std::string payload;
};

/// A connection of its own that listens to channels. It resubscribes by itself after the server comes back; what was
/// published meanwhile is lost, as with any subscriber that was away. One thread at a time.
class Subscriber {
 public:
  /// Throws Error when the server cannot be reached now.
  Subscriber(const std::string& host, int port);
  ~Subscriber();

  /// Returns once Redis has confirmed it, so that whatever is published on the channel from then on reaches Receive.
  void Subscribe(const std::string& channel);
  /// Nothing more from the channel reaches Receive once this returns.
  void Unsubscribe(const std::string& channel);
  /// The next message, waiting at most `wait`; nothing when none came (or the server is away).
  std::optional<Message> Receive(std::chrono::milliseconds wait);

 private:
  void Reconnect();
  /// Sends SUBSCRIBE or UNSUBSCRIBE and waits for Redis to confirm it, keeping the messages that come meanwhile.
  void Confirm(const std::string& command, const std::string& channel);

  std::string host;
  int port = 0;
  std::vector<std::string> channels;
  std::deque<Message> early;  ///< Messages that came while a subscription waited for its confirmation.
  std::unique_ptr<Connection> connection;
};

}  // namespace taviq::server::redis
