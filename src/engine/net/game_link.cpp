/*
 * Runs the clients' TCP connections on one detached network thread and hands the results to the
 * main thread as events. Requests are posted to that thread; the frames it reads become events in
 * a link's queue, under one mutex for all links. TakeEvents empties the queue and applies the
 * events to the client's own fields, which need no lock. A generation number tells the current
 * connection from older ones. A count of awaited answers lets Poll hold a simulated clock until
 * they arrive or patience runs out.
 */
#include "engine/net/game_link.h"

#include <algorithm>
#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>

#include "engine/core/log.h"

namespace taviq::net {
namespace {

using WallClock = std::chrono::steady_clock;
using Tcp = asio::ip::tcp;

/// On a simulated clock, how long a request may hold the game up before simulated time moves on without its answer.
constexpr auto kSimulatedPatience = std::chrono::seconds(3);
/// The largest frame that the client takes from a server: a room list of some thousand users fits many times over.
constexpr uint32_t kMostFrameBytes = uint32_t{1} << 20;

/// The one thread that does every client's network work. It is never stopped: a client may be destroyed at exit.
struct NetworkThread {
  NetworkThread() {
    // Members are initialised before this body runs, so io and its work guard exist when the
    // thread starts.
    std::thread([this] { io.run(); }).detach();
  }
  asio::io_context io;
  asio::executor_work_guard<asio::io_context::executor_type> work{io.get_executor()};  ///< Keeps `run` from ending.
};

asio::io_context& Io() {
  // Held for good, and so never destroyed under the thread that runs it.
  static NetworkThread& network = *new NetworkThread;
  return network.io;
}

/// What the main thread and the network thread share: every link's queue, under one lock.
struct Shared {
  std::mutex mutex;
  // Wakes Poll, which then works out its deadline anew.
  std::condition_variable changed;
  // Plain pointers: a client adds its link when built and removes it before letting go of it, so
  // Poll does not meet a dead one.
  std::set<GameClient::Link*> links;
};

Shared& TheShared() {
  static Shared& shared = *new Shared;
  return shared;
}

}  // namespace

// Shared by the client, its connection and the posted handlers, so it can outlive the client while
// network work is still under way.
struct GameClient::Link {
  // Under TheShared().mutex.
  uint64_t generation = 0;  ///< Grows with each Connect and Disconnect; events of an older one are dropped.
  std::vector<Event> events;
  int awaiting = 0;  ///< Requests whose answer is not yet queued.
  WallClock::time_point lastRequest;

  /// Queues an event of connection `from`, which answers a request when `answers` is set.
  void Push(uint64_t from, Event event, bool answers) {
    std::vector<Event> one;
    one.push_back(std::move(event));
    Push(from, std::move(one), answers);
  }
  /// Queues, at once, an answer and what follows from it: a waiting main loop must never see the one without the
  /// others, as a room's join without the users already in it.
  void Push(uint64_t from, std::vector<Event> answer, bool answers) {
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    // Compared under the lock, so an event that was on its way when Connect or Disconnect raised
    // the number is dropped here.
    if (from != generation || answer.empty()) return;
    // Held at zero, since a server may send an answer that nobody asked for.
    if (answers) awaiting = std::max(0, awaiting - 1);
    for (Event& event : answer) {
      // Nothing more will be answered on a connection that is down.
      if (event.type == Event::Type::ConnectionLost || (event.type == Event::Type::Connection && !event.success))
        awaiting = 0;
      events.push_back(std::move(event));
    }
    shared.changed.notify_all();
  }
  // Takes back a request that was never sent because its connection had gone; otherwise Poll would
  // wait for its answer until patience ran out.
  void Forget(uint64_t from) {
    Shared& shared = TheShared();
    const std::lock_guard lock(shared.mutex);
    if (from != generation) return;
    awaiting = std::max(0, awaiting - 1);
    shared.changed.notify_all();
  }

  struct Connection;
  std::shared_ptr<Connection> connection;  ///< On the network thread only.
};

/// One socket, on the network thread only.
struct GameClient::Link::Connection : std::enable_shared_from_this<Connection> {
  Connection(std::shared_ptr<Link> link, uint64_t generation)
      : link(std::move(link)), generation(generation), socket(Io()), resolver(Io()) {}

  // Resolves the name, tries the addresses found in turn, then starts reading and sends what was
  // queued in the meantime. The handlers hold self, which keeps the connection alive until they
  // have run.
  void Start(const std::string& host, int port) {
    resolver.async_resolve(host, std::to_string(port),
                           [self = shared_from_this()](std::error_code error, Tcp::resolver::results_type found) {
                             if (error) return self->Fail(error.message());
                             asio::async_connect(self->socket, found,
                                                 [self](std::error_code failure, const Tcp::endpoint&) {
                                                   if (failure) return self->Fail(failure.message());
                                                   // Small frames go out at once instead of being
                                                   // gathered by the system into larger packets.
                                                   self->socket.set_option(Tcp::no_delay(true));
                                                   self->open = true;
                                                   Event event;
                                                   event.type = Event::Type::Connection;
                                                   event.success = true;
                                                   // Answers the one request that Connect counted.
                                                   self->link->Push(self->generation, std::move(event), true);
                                                   self->ReadHeader();
                                                   // Frames queued before the socket was open have been
                                                   // waiting for this call.
                                                   self->WriteNext();
                                                 });
                           });
  }

  // For a connection that never came up: the event is the answer to Connect, whereas Lost reports
  // one that had been up and answers nothing.
  void Fail(const std::string& reason) {
    if (closed) return;
    closed = true;
    Event event;
    event.type = Event::Type::Connection;
    event.success = false;
    event.reason = reason;
    link->Push(generation, std::move(event), true);
    Close();
  }

  void Lost(const std::string& reason) {
    // Closing the socket makes its pending reads and writes fail, and their handlers come here
    // too; only the first cause is reported.
    if (closed) return;
    closed = true;
    Event event;
    event.type = Event::Type::ConnectionLost;
    event.reason = reason;
    link->Push(generation, std::move(event), false);
    Close();
  }

  void Close() {
    closed = true;
    std::error_code ignored;
    resolver.cancel();
    socket.shutdown(Tcp::socket::shutdown_both, ignored);
    socket.close(ignored);
    // A write in flight still reads its buffer until its handler runs.
    if (!writes.empty()) writes.erase(writing ? writes.begin() + 1 : writes.begin(), writes.end());
    // The link and the connection own each other, and this breaks the circle. It may free the
    // connection itself, so nothing may follow it. The comparison keeps an old connection from
    // dropping its successor.
    if (link->connection.get() == this) link->connection.reset();
  }

  // Frames leave in the order they were queued. A closed connection discards the frame and gives
  // back the answer it was counted for.
  void Queue(std::string frame, bool answered) {
    if (closed) {
      if (answered) link->Forget(generation);
      return;
    }
    writes.push_back(std::move(frame));
    // With other frames ahead, the handler of the running write, or Start once the socket opens,
    // gets to this one.
    if (writes.size() == 1) WriteNext();
  }

  void WriteNext() {
    // One write at a time, as two at once on the same socket could mix their bytes.
    if (!open || closed || writes.empty() || writing) return;
    writing = true;
    // The buffer points into the front string. A deque does not move its elements when more are
    // added at the back, so Queue may go on meanwhile.
    asio::async_write(socket, asio::buffer(writes.front()), [self = shared_from_this()](std::error_code error, size_t) {
      self->writing = false;
      if (error) return self->Lost(error.message());
      if (!self->writes.empty()) self->writes.pop_front();
      self->WriteNext();
    });
  }

  // Reads a header of fixed size, then the payload whose length it gives, and starts over. Both
  // buffers are members because they must last until the handlers run.
  void ReadHeader() {
    asio::async_read(socket, asio::buffer(header), [self = shared_from_this()](std::error_code error, size_t) {
      if (error) return self->Lost(error == asio::error::eof ? "The server closed the connection" : error.message());
      const uint32_t length = PayloadLength(self->header.data());
      // Checked before the resize, so a header cannot make the client reserve more than 1,048,576
      // bytes; exactly that many is still accepted.
      if (length == 0 || length > kMostFrameBytes) return self->Lost("The server sent a frame out of bounds");
      self->payload.resize(length);
      asio::async_read(self->socket, asio::buffer(self->payload), [self](std::error_code failure, size_t) {
        if (failure) return self->Lost(failure.message());
        if (!self->Handle()) return self->Lost("The server sent a frame that does not read");
        // The next read starts only after Handle is done with payload, which it will overwrite.
        self->ReadHeader();
      });
    });
  }

  /// False for a frame that does not decode.
  bool Handle() {
    auto decoded = DecodePayload(payload);
    if (!decoded) return false;
    auto& [message, body] = *decoded;
    Event event;
    // Cleared below for news that the server sends by itself; counting that as an answer would let
    // Poll return too early.
    bool answers = true;
    switch (message) {
      case Message::LoginDone:
        event.type = Event::Type::Login;
        event.zone = body.GetText("zone").value_or("");
        // A missing field does not spoil the frame: the id falls back to -1 and the name to empty.
        event.user = {body.GetInt("id").value_or(-1), body.GetText("name").value_or("")};
        event.params = body.GetObject("params").value_or(Object());
        break;
      case Message::LoginRefused:
        event.type = Event::Type::LoginError;
        event.errorCode = body.GetInt("code").value_or(0);
        event.reason = body.GetText("reason").value_or("");
        break;
      case Message::LogoutDone:
        event.type = Event::Type::Logout;
        break;
      case Message::RoomJoined: {
        event.type = Event::Type::RoomJoin;
        event.room = body.GetText("room").value_or("");
        const std::vector<int32_t> ids = body.GetIntArray("ids").value_or(std::vector<int32_t>());
        const std::vector<std::string> names = body.GetTextArray("names").value_or(std::vector<std::string>());
        std::vector<Event> joined;
        joined.reserve(1 + std::min(ids.size(), names.size()));
        joined.push_back(std::move(event));
        // Ids and names are paired by position and a longer tail is ignored: 3 ids with 2 names
        // give the join and two users.
        for (size_t i = 0; i < std::min(ids.size(), names.size()); ++i) {
          Event entered;
          entered.type = Event::Type::UserEnterRoom;
          // Read from the queued join, because event itself was moved from above.
          entered.room = joined.front().room;
          entered.user = {ids[i], names[i]};
          joined.push_back(std::move(entered));
        }
        // One push for the whole batch, so the join and its users together count as one answer.
        link->Push(generation, std::move(joined), true);
        return true;
      }
      case Message::RoomRefused:
        event.type = Event::Type::RoomJoinError;
        event.room = body.GetText("room").value_or("");
        event.errorCode = body.GetInt("code").value_or(0);
        break;
      case Message::UserEntered:
      case Message::UserLeft:
        event.type = message == Message::UserEntered ? Event::Type::UserEnterRoom : Event::Type::UserExitRoom;
        event.room = body.GetText("room").value_or("");
        event.user = {body.GetInt("id").value_or(-1), body.GetText("name").value_or("")};
        answers = false;
        break;
      case Message::MessageFrom:
        event.type = Event::Type::PrivateMessage;
        event.user = {body.GetInt("from").value_or(-1), body.GetText("name").value_or("")};
        event.text = body.GetText("text").value_or("");
        answers = false;
        break;
      case Message::ExtensionAnswer:
        event.type = Event::Type::ExtensionResponse;
        event.command = body.GetText("command").value_or("");
        event.params = body.GetObject("params").value_or(Object());
        break;
      default:
        log::Debug("The game server sent a message of unknown type {}", static_cast<int>(message));
        // An unknown type is skipped and the connection stays up; the count of awaited answers is
        // left as it was.
        return true;
    }
    link->Push(generation, std::move(event), answers);
    return true;
  }

  std::shared_ptr<Link> link;
  // Fixed for the connection's life and sent along with its events, so that the link can tell
  // whether they are still wanted.
  const uint64_t generation;
  Tcp::socket socket;
  Tcp::resolver resolver;
  std::array<char, kHeaderBytes> header{};
  std::string payload;
  std::deque<std::string> writes;  ///< The front one is in flight while `writing`.
  bool open = false;
  bool writing = false;
  bool closed = false;
};

GameClient::GameClient() : link(std::make_shared<Link>()) {
  Shared& shared = TheShared();
  const std::lock_guard lock(shared.mutex);
  shared.links.insert(link.get());
}

GameClient::~GameClient() {
  // Raises the generation, so later events of the old connection are dropped, and posts the close,
  // which holds its own share of the link.
  Disconnect();
  Shared& shared = TheShared();
  const std::lock_guard lock(shared.mutex);
  shared.links.erase(link.get());
  shared.changed.notify_all();
}

void GameClient::Connect(const std::string& host, int port) {
  if (connected || connecting) Disconnect();
  uint64_t generation = 0;
  {
    const std::lock_guard lock(TheShared().mutex);
    generation = ++link->generation;
    // Also removes the loss that Disconnect has just queued, so connecting anew over a live
    // connection does not report one.
    link->events.clear();
    // Connecting counts as a request, settled by success or failure alike.
    link->awaiting = 1;
    link->lastRequest = WallClock::now();
  }
  connecting = true;
  asio::post(Io(), [link = link, generation, host, port] {
    // Closes a connection that is still there before its successor takes the pointer; closing it
    // later would leave two sockets open.
    if (link->connection) link->connection->Close();
    link->connection = std::make_shared<Link::Connection>(link, generation);
    link->connection->Start(host, port);
  });
}

void GameClient::Disconnect() {
  // Noted before the flags are cleared: a client that was neither up nor connecting reports no
  // loss.
  const bool wasUp = connected || connecting;
  {
    const std::lock_guard lock(TheShared().mutex);
    ++link->generation;
    link->events.clear();
    link->awaiting = 0;
    if (wasUp) {
      Event event;
      event.type = Event::Type::ConnectionLost;
      event.reason = kManualDisconnect;
      // Added directly, because the link's Push would lock the same mutex again, and it is not
      // recursive.
      link->events.push_back(std::move(event));
    }
    TheShared().changed.notify_all();
  }
  // Takes effect at once for the caller; when the queued loss is applied later it sets the same
  // values again.
  connected = connecting = false;
  me.reset();
  roomUsers.clear();
  asio::post(Io(), [link = link] {
    if (link->connection) link->connection->Close();
  });
}

// Does nothing while disconnected. While connecting, the frame is accepted and waits until the
// socket is open.
void GameClient::Send(Message message, const Object& body, bool expectsAnswer) {
  if (!connected && !connecting) return;
  uint64_t generation = 0;
  {
    const std::lock_guard lock(TheShared().mutex);
    generation = link->generation;
    if (expectsAnswer) {
      // Counted before the handler is posted, so a Poll right after this call already waits for
      // the answer.
      ++link->awaiting;
      link->lastRequest = WallClock::now();
    }
  }
  // The frame is encoded here, on the caller's thread, so body need not outlive the call.
  asio::post(Io(), [link = link, generation, frame = EncodeFrame(message, body), expectsAnswer]() mutable {
    // The connection may have closed or been replaced since the call. The frame is then dropped
    // rather than sent to a server it was not meant for.
    if (link->connection && link->connection->generation == generation) {
      link->connection->Queue(std::move(frame), expectsAnswer);
    } else if (expectsAnswer) {
      link->Forget(generation);
    }
  });
}

void GameClient::Login(const std::string& userName, const std::string& password, const std::string& zone,
                       const Object& params) {
  Object body;
  body.PutText("zone", zone);
  body.PutText("user", userName);
  body.PutText("password", password);
  body.PutObject("params", params);
  Send(Message::Login, body, true);
}

void GameClient::Logout() { Send(Message::Logout, {}, true); }

// Sends nothing: success only says whether the client is connected and logged in now, and arrives
// through TakeEvents like the other events.
void GameClient::InitUdp() {
  Event event;
  event.type = Event::Type::UdpInit;
  event.success = connected && me.has_value();
  const std::lock_guard lock(TheShared().mutex);
  link->events.push_back(std::move(event));
}

void GameClient::JoinRoom(const std::string& room) {
  Object body;
  body.PutText("room", room);
  Send(Message::JoinRoom, body, true);
}

void GameClient::SendPrivateMessage(int32_t userId, const std::string& text) {
  Object body;
  body.PutInt("to", userId);
  body.PutText("text", text);
  // No answer is expected, so a simulated clock does not wait for this message.
  Send(Message::PrivateMessage, body, false);
}

void GameClient::SendExtension(const std::string& command, const Object& params) {
  Object body;
  body.PutText("command", command);
  body.PutObject("params", params);
  Send(Message::Extension, body, true);
}

// Knows the room only as of the last TakeEvents, and gives a copy, which later events do not
// change.
std::optional<User> GameClient::FindUser(std::string_view name) const {
  for (const User& user : roomUsers)
    if (user.name == name) return user;
  return std::nullopt;
}

std::vector<Event> GameClient::TakeEvents() {
  std::vector<Event> taken;
  {
    const std::lock_guard lock(TheShared().mutex);
    taken.swap(link->events);
  }
  // The whole batch is applied before the caller sees any of it. If a user enters and leaves
  // within one batch, FindUser no longer finds them while the caller handles the entry.
  for (const Event& event : taken) Apply(event);
  return taken;
}

void GameClient::Apply(const Event& event) {
  switch (event.type) {
    case Event::Type::Connection:
      connecting = false;
      connected = event.success;
      break;
    case Event::Type::ConnectionLost:
      connecting = connected = false;
      me.reset();
      roomUsers.clear();
      break;
    case Event::Type::Login:
      me = event.user;
      break;
    case Event::Type::Logout:
      me.reset();
      roomUsers.clear();
      break;
    case Event::Type::RoomJoin:
      roomUsers.clear();
      // Joining starts a fresh list with the player in it; the users already there follow as
      // events of their own.
      if (me) roomUsers.push_back(*me);
      break;
    case Event::Type::UserEnterRoom:
      // Removed first so that an id stays unique, as when the server's list of users includes the
      // player.
      std::erase_if(roomUsers, [&](const User& user) { return user.id == event.user.id; });
      roomUsers.push_back(event.user);
      break;
    case Event::Type::UserExitRoom:
      std::erase_if(roomUsers, [&](const User& user) { return user.id == event.user.id; });
      break;
    default:
      break;
  }
}

void Poll(bool simulatedClock) {
  if (!simulatedClock) return;
  Shared& shared = TheShared();
  std::unique_lock lock(shared.mutex);
  // Each wake-up looks at all the links again, since an answer, a disconnect, a timeout or a
  // chance wake-up may have ended the wait.
  for (;;) {
    std::optional<WallClock::time_point> until;
    for (const GameClient::Link* link : shared.links) {
      if (link->awaiting == 0) continue;
      // Counted from the link's latest request: one sent at 10 s gives up at 13 s, and another at
      // 12 s moves that to 15 s.
      const WallClock::time_point giveUp = link->lastRequest + kSimulatedPatience;
      // Takes the latest deadline of all the links. One that has passed no longer counts, so an
      // unanswered request holds the game up once and not in each later frame.
      if (giveUp > WallClock::now()) until = until ? std::max(*until, giveUp) : giveUp;
    }
    if (!until) return;
    // Gives up the lock while it sleeps, without which the network thread could not queue the
    // answer.
    shared.changed.wait_until(lock, *until);
  }
}

}  // namespace taviq::net
