#include "server/http/http_server.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>

#include "engine/net/http.h"

namespace taviq::server::http {
namespace {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

constexpr size_t kFormBytes = 256 * 1024;  ///< The body limit of paths under /form.
constexpr size_t kOtherBytes = 1024;
constexpr size_t kBigBytes = 8 * 1024 * 1024;  ///< What /big answers: more than any socket buffers hold.

/// Tells what it was asked, so that the tests can see what the handlers see.
HttpServer::SharedBody Echo(const httplib::Request& request, httplib::Response& response) {
  if (request.path == "/throw") throw std::runtime_error("no answer");
  if (request.path == "/big") {
    static const auto big = std::make_shared<const std::string>(kBigBytes, 'b');
    return big;
  }
  std::string text = request.method + " " + request.path;
  for (const auto& [name, value] : request.params)
    text += "\n" + name + "=" + (value.size() > 64 ? fmt::format("<{} bytes>", value.size()) : value);
  for (const auto& [name, file] : request.files)
    text += "\n" + name + ":" + file.filename + ":" + file.content_type + ":" + file.content;
  if (request.has_header("X-Echo")) text += "\n" + request.get_header_value("X-Echo");
  response.set_content(text, "text/plain");
  return nullptr;
}

size_t BodyLimit(std::string_view path) { return path.starts_with("/form") ? kFormBytes : kOtherBytes; }

struct Answer {
  int status = 0;
  std::string head, body;
};

/// A client connection written and read byte for byte, as no library would.
class Line {
 public:
  /// A `receiveBuffer` other than 0 makes the kernel hold little of what the client does not read. `from` is a
  /// loopback address of the client's.
  explicit Line(int port, int receiveBuffer = 0, const char* from = "127.0.0.1") : fd(socket(AF_INET, SOCK_STREAM, 0)) {
    if (receiveBuffer) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in source{.sin_family = AF_INET};
    inet_pton(AF_INET, from, &source.sin_addr);
    bind(fd, reinterpret_cast<const sockaddr*>(&source), sizeof source);
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    connected = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  Line(const Line&) = delete;
  ~Line() { close(fd); }

  bool Send(std::string_view bytes) {
    return send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == ssize_t(bytes.size());
  }
  /// Reads what has come, at most `bytes`; false once the connection is closed.
  bool Take(size_t bytes) {
    std::vector<char> piece(bytes);
    const ssize_t got = recv(fd, piece.data(), bytes, MSG_DONTWAIT);
    if (got > 0) taken += static_cast<size_t>(got);
    return got > 0 || (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
  }

  size_t taken = 0;   ///< By Take.
  int continues = 0;  ///< "100 Continue" answers that Next read past.

  /// The next answer, or nothing when the connection closes or `patience` runs out first. The answer to a HEAD
  /// request has no body, whatever its length says.
  std::optional<Answer> Next(Milliseconds patience = 5s, bool toHead = false) {
    const auto until = Clock::now() + patience;
    size_t end = 0;
    while ((end = buffer.find("\r\n\r\n")) == std::string::npos)
      if (!Fill(until)) return std::nullopt;
    Answer answer{.head = buffer.substr(0, end + 4)};
    buffer.erase(0, end + 4);
    answer.status = std::atoi(answer.head.c_str() + 9);
    const size_t length = answer.head.find("Content-Length: ");
    const size_t bytes = length == std::string::npos || toHead ? 0 : std::stoul(answer.head.substr(length + 16));
    if (answer.status == 100) return ++continues, Next(patience);
    while (buffer.size() < bytes)
      if (!Fill(until)) return std::nullopt;
    answer.body = buffer.substr(0, bytes);
    buffer.erase(0, bytes);
    return answer;
  }

  /// Whether the server closes the connection within `patience`, with nothing more to read.
  bool Closes(Milliseconds patience) {
    const auto until = Clock::now() + patience;
    while (Fill(until)) {
    }
    return closed && buffer.empty();
  }

  bool connected = false;

 private:
  bool Fill(Clock::time_point until) {
    pollfd wanted{.fd = fd, .events = POLLIN};
    const auto left = std::chrono::duration_cast<Milliseconds>(until - Clock::now()).count();
    if (left <= 0 || poll(&wanted, 1, static_cast<int>(left)) <= 0) return false;
    char piece[65536];
    const ssize_t got = read(fd, piece, sizeof piece);
    if (got <= 0) {
      closed = true;
      return false;
    }
    buffer.append(piece, static_cast<size_t>(got));
    return true;
  }

  int fd;
  std::string buffer;
  bool closed = false;
};

std::string Get(const std::string& target, const std::string& extra = "") {
  return "GET " + target + " HTTP/1.1\r\nHost: t\r\n" + extra + "\r\n";
}

std::string Post(const std::string& target, const std::string& mediaType, const std::string& body) {
  return fmt::format("POST {} HTTP/1.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", target, mediaType,
                     body.size(), body);
}

class HttpServerTest : public testing::Test {
 protected:
  void Serve(ServingLimits limits = {}) {
    server.emplace(Echo, BodyLimit, limits);
    ASSERT_TRUE(server->Start("127.0.0.1", 0));
  }
  int Port() const { return server->Port(); }

  /// Whether the open connections rise to `count` within `patience`.
  bool ConnectionsRiseTo(size_t count, Milliseconds patience) {
    for (const auto until = Clock::now() + patience; Clock::now() < until; std::this_thread::sleep_for(10ms))
      if (server->Connections() >= count) return true;
    return false;
  }
  /// Whether the open connections fall to `count` within `patience`.
  bool ConnectionsFallTo(size_t count, Milliseconds patience) {
    for (const auto until = Clock::now() + patience; Clock::now() < until; std::this_thread::sleep_for(10ms))
      if (server->Connections() <= count) return true;
    return false;
  }

  std::optional<HttpServer> server;
};

TEST_F(HttpServerTest, KeepsAConnectionAliveAndAnswersPipelinedRequestsInOrder) {
  Serve();
  Line line(Port());
  ASSERT_TRUE(line.Send(Get("/one?a=1&&b=%20x")));
  const auto first = line.Next();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->status, 200);
  EXPECT_EQ(first->body, "GET /one\na=1\nb= x");
  EXPECT_NE(first->head.find("Connection: keep-alive"), std::string::npos);

  ASSERT_TRUE(line.Send(Get("/two") + Post("/form", "application/x-www-form-urlencoded", "c=3") +
                        "HEAD /four HTTP/1.1\r\n\r\n" + Get("/%66ive", "X-Echo: last\r\n")));
  EXPECT_EQ(line.Next()->body, "GET /two");
  EXPECT_EQ(line.Next()->body, "POST /form\nc=3");
  const auto head = line.Next(5s, true);
  ASSERT_TRUE(head);
  EXPECT_NE(head->head.find("Content-Length: 10"), std::string::npos) << "that of the body left out";
  EXPECT_EQ(line.Next()->body, "GET /five\nlast");
  EXPECT_EQ(server->Connections(), 1U);

  ASSERT_TRUE(line.Send(Get("/six", "Connection: close\r\n")));
  const auto last = line.Next();
  ASSERT_TRUE(last);
  EXPECT_NE(last->head.find("Connection: close"), std::string::npos);
  EXPECT_TRUE(line.Closes(2s));

  Line older(Port());
  ASSERT_TRUE(older.Send("GET /seven HTTP/1.0\r\n\r\n"));
  EXPECT_EQ(older.Next()->body, "GET /seven");
  EXPECT_TRUE(older.Closes(2s));
}

// However a request falls into the reads of the server, small or large, whole, cut or together with the next one,
// it is read whole and once.
TEST_F(HttpServerTest, RequestsOfEverySizeComeWholeHoweverTheyAreCut) {
  Serve();
  const auto sized = [](size_t bytes, char fill) {
    const std::string start = "GET /sized HTTP/1.1\r\nHost: t\r\nX-Echo: ", end = "\r\n\r\n";
    return start + std::string(bytes - start.size() - end.size(), fill) + end;
  };
  const auto echoed = [](const std::string& request) {
    const size_t from = request.find("X-Echo: ") + 8;
    return "GET /sized\n" + request.substr(from, request.size() - from - 4);
  };
  Line line(Port());
  for (const size_t bytes : {60, 200, 511, 512, 513, 1023, 1024, 1025, 4096, 16000}) {
    const std::string request = sized(bytes, static_cast<char>('a' + bytes % 26));
    for (const size_t cut : {size_t{0}, size_t{1}, bytes / 2, bytes - 1}) {
      SCOPED_TRACE(fmt::format("{} bytes cut at {}", bytes, cut));
      if (cut > 0) {
        ASSERT_TRUE(line.Send(std::string_view(request).substr(0, cut)));
        std::this_thread::sleep_for(20ms);  // so that the server reads the first part alone
      }
      ASSERT_TRUE(line.Send(std::string_view(request).substr(cut)));
      const auto answer = line.Next();
      ASSERT_TRUE(answer);
      EXPECT_EQ(answer->body, echoed(request));
    }
    // With the next one in the same send, its head beginning anywhere in the server's reads.
    SCOPED_TRACE(fmt::format("{} bytes and the next together", bytes));
    const std::string next = sized(60 + bytes % 450, 'z');
    ASSERT_TRUE(line.Send(request + next));
    const auto first = line.Next(), second = line.Next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->body, echoed(request));
    EXPECT_EQ(second->body, echoed(next));
  }
  EXPECT_EQ(server->Connections(), 1U);
}

TEST_F(HttpServerTest, HandlersGetLargeFormsAndFilesButNoBodyOverTheLimitOfTheirPath) {
  Serve();
  // A registration with a picture, as the game sends it.
  const std::string picture(200 * 1024, 'A');
  const std::string multipart =
      "--b0\r\nContent-Disposition: form-data; name=\"image\"; filename=\"me.png\"\r\nContent-Type: image/png\r\n\r\n"
      "PNG\r\n--b0\r\nContent-Disposition: form-data; name=\"caption\"\r\n\r\nhi\r\n--b0--\r\n";
  const std::string head20k = "X-Big: " + std::string(20 * 1024, 'h') + "\r\n";
  const struct {
    std::string request;
    int status;
    std::string body;  ///< Of the answer, when it is 200.
  } cases[] = {
      {Post("/form/register", "application/x-www-form-urlencoded", "name=Ana&imageString=" + picture), 200,
       "POST /form/register\nimageString=<204800 bytes>\nname=Ana"},
      {Post("/form/picture", "multipart/form-data; boundary=b0", multipart), 200,
       "POST /form/picture\ncaption:::hi\nimage:me.png:image/png:PNG"},
      {Post("/form/x", "multipart/form-data; boundary=b0", "--b0\r\nbroken"), 400, ""},
      {Post("/other", "text/plain", std::string(kOtherBytes, 'x')), 200, "POST /other"},
      {Post("/other", "text/plain", std::string(kOtherBytes + 1, 'x')), 413, ""},
      {Post("/form", "text/plain", std::string(kFormBytes + 1, 'x')), 413, ""},
      {"POST /form HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n3\r\na=b\r\n0\r\n\r\n", 200, "POST /form"},
      {"POST /other HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n401\r\n" + std::string(1025, 'x'), 413, ""},
      {"POST /form HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 3\r\n\r\nabc", 200, "POST /form"},
      {Get("/", head20k), 431, ""},
      {"GET / HTTP/2.0\r\n\r\n", 505, ""},
      {"NOT HTTP AT ALL\r\n\r\n", 400, ""},
      {Get("/throw"), 500, ""},
  };
  for (const auto& [request, status, body] : cases) {
    SCOPED_TRACE(request.substr(0, 80));
    Line line(Port());
    ASSERT_TRUE(line.Send(request));
    const auto answer = line.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, status);
    if (status == 200) {
      EXPECT_EQ(answer->body, body);
    } else if (status != 500) {
      EXPECT_TRUE(line.Closes(3s)) << "a refused request ends its connection";
    }
  }
}

// The fault that this serving model mends: a few clients that send slowly, or never read, held up everyone else.
TEST_F(HttpServerTest, SlowSendersAndClientsThatNeverReadHoldUpNoOneElse) {
  Serve();
  std::vector<std::unique_ptr<Line>> slow, stalled;
  for (int i = 0; i < 8; ++i) {
    slow.push_back(std::make_unique<Line>(Port()));
    slow.back()->Send("GET /slow HTTP/1.1\r\n");
    stalled.push_back(std::make_unique<Line>(Port(), 4096));
    stalled.back()->Send(Get("/big"));
  }
  std::atomic<bool> done = false;
  std::thread dripping([&] {
    for (int lines = 0; !done; ++lines) {
      for (auto& line : slow) line->Send(fmt::format("X-{}: a\r\n", lines));
      std::this_thread::sleep_for(100ms);
    }
  });
  std::this_thread::sleep_for(300ms);  // enough for every worker to be taken, were they held

  Milliseconds slowest{0};
  for (int i = 0; i < 40; ++i) {
    const auto asked = Clock::now();
    Line line(Port());
    ASSERT_TRUE(line.Send(Get("/quick")));
    const auto answer = line.Next(3s);
    ASSERT_TRUE(answer) << "request " << i;
    EXPECT_EQ(answer->body, "GET /quick");
    slowest = std::max(slowest, std::chrono::duration_cast<Milliseconds>(Clock::now() - asked));
  }
  done = true;
  dripping.join();
  EXPECT_LT(slowest, 250ms);
  EXPECT_GE(server->Connections(), 16U) << "the slow ones are still waited on";
}

// Handlers that wait, on a store that does not answer say, take only their own lane's workers and queue: the other
// lanes answer as ever, and once the waiting ends, every request that waited is answered.
TEST(HttpServerLanesTest, HandlersThatWaitHoldUpOnlyTheirOwnLane) {
  std::mutex mutex;
  std::condition_variable changed;
  bool released = false;
  int waiting = 0;
  const auto handler = [&](const httplib::Request& request, httplib::Response& response) -> HttpServer::SharedBody {
    if (request.path.starts_with("/stalled")) {
      std::unique_lock lock(mutex);
      ++waiting;
      changed.notify_all();
      changed.wait(lock, [&] { return released; });
    }
    response.set_content(request.path, "text/plain");
    return nullptr;
  };
  size_t stalledLane = 0, otherLane = 0;
  HttpServer server(handler, BodyLimit, {.workers = 2}, [&](std::string_view path) {
    if (path.starts_with("/stalled")) return stalledLane;
    return path.starts_with("/other") ? otherLane : size_t{0};
  });
  stalledLane = server.AddLane();
  otherLane = server.AddLane();
  EXPECT_EQ(stalledLane, 1U);
  EXPECT_EQ(otherLane, 2U);
  ASSERT_TRUE(server.Start("127.0.0.1", 0));
  EXPECT_EQ(server.AddLane(), 0U) << "no lane is added once the workers run";

  std::vector<std::unique_ptr<Line>> stalled;
  for (int i = 0; i < 6; ++i) {
    stalled.push_back(std::make_unique<Line>(server.Port()));
    ASSERT_TRUE(stalled.back()->Send(Get(fmt::format("/stalled/{}", i))));
  }
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return waiting == 2; })) << "both of its workers are taken";
  }
  for (const char* path : {"/content", "/other/x", "/content/again"}) {
    Line line(server.Port());
    ASSERT_TRUE(line.Send(Get(path)));
    const auto answer = line.Next(1s);
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->body, path);
  }
  {
    const std::lock_guard lock(mutex);
    EXPECT_EQ(waiting, 2) << "the rest of its requests wait in its own queue";
    released = true;
  }
  changed.notify_all();
  for (int i = 0; i < 6; ++i) {
    const auto answer = stalled[i]->Next();
    ASSERT_TRUE(answer) << i;
    EXPECT_EQ(answer->body, fmt::format("/stalled/{}", i));
  }
}

// The clients of a lane take turns by address: one that keeps its workers busy from many connections waits behind its
// own requests, holds no more than a quarter of its queue, and keeps another's request neither waiting nor refused.
TEST(HttpServerLanesTest, AnAddressOfManyConnectionsWaitsBehindItsOwnRequests) {
  std::mutex mutex;
  std::condition_variable changed;
  bool released = false;
  std::vector<std::string> handled;
  const auto handler = [&](const httplib::Request& request, httplib::Response& response) -> HttpServer::SharedBody {
    std::unique_lock lock(mutex);
    handled.push_back(request.path);
    changed.notify_all();
    changed.wait(lock, [&] { return released; });
    response.set_content(request.path, "text/plain");
    return nullptr;
  };
  HttpServer server(handler, BodyLimit, {.workers = 1, .mostWaiting = 64});
  ASSERT_TRUE(server.Start("127.0.0.1", 0));

  std::vector<std::unique_ptr<Line>> many;
  const auto ask = [&](int i) {
    many.push_back(std::make_unique<Line>(server.Port(), 0, "127.0.0.2"));
    ASSERT_TRUE(many.back()->Send(Get(fmt::format("/many/{}", i))));
  };
  ask(0);
  {
    std::unique_lock lock(mutex);
    ASSERT_TRUE(changed.wait_for(lock, 5s, [&] { return handled.size() == 1; })) << "the worker is taken";
  }
  for (int i = 1; i < 40; ++i) ask(i);
  // A quarter of the queue waits; the rest is refused at once.
  int refused = 0;
  for (int i = 1; i < 40; ++i)
    if (const auto answer = many[i]->Next(100ms)) refused += answer->status == 503 ? 1 : 0;
  EXPECT_EQ(refused, 39 - 16);

  Line other(server.Port(), 0, "127.0.0.3");
  ASSERT_TRUE(other.Send(Get("/other")));
  std::this_thread::sleep_for(100ms);
  {
    const std::lock_guard lock(mutex);
    released = true;
  }
  changed.notify_all();
  const auto answer = other.Next();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->status, 200);
  const std::lock_guard lock(mutex);
  ASSERT_GE(handled.size(), 3u);
  EXPECT_EQ(handled[2], "/other") << "after no more than one more of the other address's";
}

// A lane on the spot answers on the connection's thread, which it never holds: an answer that comes later, from the
// loop or from another thread, reaches its connection, which takes its next request only then, while one thread and
// its other connections go on.
TEST(HttpServerLanesTest, ALaneOnTheSpotHoldsUpNoThreadWhileItsAnswersWait) {
  std::mutex mutex;
  std::vector<std::pair<std::string, HttpServer::Answer>> held;
  size_t spot = 0;
  HttpServer server(Echo, BodyLimit, {.ioThreads = 1, .workers = 1},
                    [&](std::string_view path) { return path.starts_with("/spot") ? spot : size_t{0}; });
  spot = server.AddLaneOnTheSpot([&](const httplib::Request& request, asio::io_context&, HttpServer::Answer answer) {
    if (request.path == "/spot/throw") throw std::runtime_error("no answer");
    httplib::Response response;
    response.set_content("at once " + request.path, "text/plain");
    if (request.path == "/spot/now") return answer(std::move(response), nullptr);
    const std::lock_guard lock(mutex);
    held.emplace_back(request.path, std::move(answer));
  });
  ASSERT_EQ(spot, 1U);
  ASSERT_TRUE(server.Start("127.0.0.1", 0));

  Line waiting(server.Port()), other(server.Port());
  ASSERT_TRUE(waiting.Send(Get("/spot/later") + Get("/spot/now")));
  ASSERT_TRUE(other.Send(Get("/spot/later/too")));
  for (const auto until = Clock::now() + 5s; Clock::now() < until; std::this_thread::sleep_for(5ms)) {
    const std::lock_guard lock(mutex);
    if (held.size() == 2) break;
  }
  for (const char* path : {"/content", "/spot/now"}) {
    Line line(server.Port());
    ASSERT_TRUE(line.Send(Get(path)));
    const auto answer = line.Next(1s);
    ASSERT_TRUE(answer) << path << ": the one thread is not held by the answers that wait";
    EXPECT_EQ(answer->body, std::string(path) == "/content" ? "GET /content" : "at once /spot/now");
  }
  Line failing(server.Port());
  ASSERT_TRUE(failing.Send(Get("/spot/throw")));
  EXPECT_EQ(failing.Next()->status, 500);
  EXPECT_FALSE(waiting.Next(100ms)) << "the next request on a connection waits for the answer before it";

  std::vector<std::pair<std::string, HttpServer::Answer>> answering;
  {
    const std::lock_guard lock(mutex);
    answering.swap(held);
  }
  ASSERT_EQ(answering.size(), 2U);
  std::thread elsewhere([&] {
    for (auto& [path, answer] : answering) {
      httplib::Response response;
      response.status = 202;
      response.set_content("later " + path, "text/plain");
      answer(response, nullptr);
      answer(response, nullptr);  // only the first goes out
    }
  });
  elsewhere.join();
  const std::map<std::string, Line*> lines = {{"/spot/later", &waiting}, {"/spot/later/too", &other}};
  for (const auto& [path, line] : lines) {
    const auto answer = line->Next();
    ASSERT_TRUE(answer) << path;
    EXPECT_EQ(answer->status, 202);
    EXPECT_EQ(answer->body, "later " + path);
  }
  EXPECT_EQ(waiting.Next()->body, "at once /spot/now");
  EXPECT_FALSE(other.Next(100ms)) << "an answer given twice went out once";
}

TEST_F(HttpServerTest, CutsOffClientsThatOutstayTheirDeadlines) {
  Serve({.idle = 300ms, .head = 300ms, .body = 300ms, .writeStall = 300ms});
  Line slowHead(Port()), slowBody(Port()), idle(Port()), stalled(Port(), 4096), quick(Port());
  ASSERT_TRUE(slowHead.Send("GET / HTTP/1.1\r\n"));
  ASSERT_TRUE(slowBody.Send("POST /form HTTP/1.1\r\nContent-Length: 10\r\n\r\nabc"));
  ASSERT_TRUE(stalled.Send(Get("/big")));
  ASSERT_TRUE(quick.Send(Get("/quick")));
  ASSERT_TRUE(quick.Next());

  EXPECT_EQ(slowHead.Next(2s)->status, 408);
  EXPECT_EQ(slowBody.Next(2s)->status, 408);
  EXPECT_TRUE(idle.Closes(2s));
  EXPECT_TRUE(quick.Closes(2s)) << "idle since its answer";
  EXPECT_TRUE(ConnectionsFallTo(0, 3s)) << "the client that stopped reading is let go too";

  Line again(Port());
  ASSERT_TRUE(again.Send(Get("/again")));
  EXPECT_EQ(again.Next()->body, "GET /again");
}

// The deadlines are for a whole request and a whole answer, not for each read: a client that sends or takes a byte now
// and then is cut off all the same.
TEST_F(HttpServerTest, ARequestAndAnAnswerHaveDeadlinesOfTheirOwnWhole) {
  Serve({.head = 1s, .body = 1s, .request = 1200ms, .answer = 300ms, .leastAnswerBytesPerSecond = 16 * 1024 * 1024});
  const auto since = Clock::now();
  Line slowRequest(Port()), slowReader(Port(), 4096);
  ASSERT_TRUE(slowRequest.Send("POST /form HTTP/1.1\r\n"));
  ASSERT_TRUE(slowReader.Send(Get("/big")));
  ASSERT_TRUE(ConnectionsRiseTo(2, 1s));
  // The system sends on what it holds of an answer cut off, so the server's count tells it.
  bool readerCut = false;
  for (int tick = 0; tick < 30 && !readerCut; ++tick) {
    std::this_thread::sleep_for(50ms);
    if (tick == 10) {
      ASSERT_TRUE(slowRequest.Send("Content-Length: 10\r\n\r\nabc"));
    }
    slowReader.Take(4096);  // 80 KiB/s, a whole answer of 8 MiB in 100 s
    readerCut = server->Connections() < 2;
  }
  EXPECT_TRUE(readerCut) << "the slow reader is let go by its answer's deadline";
  EXPECT_GT(slowReader.taken, 0u);
  const auto refused = slowRequest.Next(2s);
  ASSERT_TRUE(refused);
  EXPECT_EQ(refused->status, 408);
  // By its whole deadline, not its body's, which began half a second in.
  EXPECT_LT(Clock::now() - since, 1450ms);

  Line quick(Port());
  ASSERT_TRUE(quick.Send(Get("/big")));
  EXPECT_EQ(quick.Next()->body.size(), kBigBytes) << "one that reads is served whole";
}

// At the cap, one address cannot keep another's client out, however busy its connections: a newcomer from another
// takes the place of one of the address that holds the most, an idle one first, else the oldest. A newcomer of the
// address that holds the most waits for one of them to end.
TEST_F(HttpServerTest, AnAddressThatHoldsTheCapGivesWayToAnother) {
  Serve({.mostConnections = 4});
  constexpr const char* kHog = "127.0.0.2";
  std::vector<std::unique_ptr<Line>> hog;
  for (int i = 0; i < 4; ++i) {
    hog.push_back(std::make_unique<Line>(Port(), 0, kHog));
    ASSERT_TRUE(hog.back()->Send("GET /slow HTTP/1.1\r\n"));
  }
  ASSERT_TRUE(ConnectionsRiseTo(4, 1s));
  Line own(Port(), 0, kHog);
  ASSERT_TRUE(own.Send(Get("/own")));
  Line other(Port());
  ASSERT_TRUE(other.Send(Get("/other")));
  EXPECT_EQ(other.Next(1s)->body, "GET /other");
  ASSERT_TRUE(other.Send("GET /more HTTP/1.1\r\n"));  // busy again, not idle
  EXPECT_TRUE(hog.front()->Closes(1s)) << "the oldest of the address that holds the most";
  EXPECT_FALSE(own.Next(300ms)) << "waits, for its own address holds the most";
  ASSERT_TRUE(hog.back()->Send("Connection: close\r\n\r\n"));
  EXPECT_EQ(hog.back()->Next()->body, "GET /slow");
  EXPECT_EQ(own.Next()->body, "GET /own") << "taken once one of its own ended";
}

// Near the cap of connections an answer closes its connection rather than keep it, so that its file goes to the next
// client at once.
TEST_F(HttpServerTest, NearTheCapConnectionsAreNotKept) {
  Serve({.mostConnections = 10});
  Line asking(Port());
  ASSERT_TRUE(asking.Send(Get("/kept")));
  EXPECT_NE(asking.Next()->head.find("Connection: keep-alive"), std::string::npos);
  std::vector<std::unique_ptr<Line>> others;
  for (int i = 0; i < 9; ++i) others.push_back(std::make_unique<Line>(Port()));
  ASSERT_TRUE(ConnectionsRiseTo(10, 1s));
  ASSERT_TRUE(asking.Send(Get("/closed")));
  const auto answer = asking.Next();
  ASSERT_TRUE(answer);
  EXPECT_NE(answer->head.find("Connection: close"), std::string::npos);
  EXPECT_TRUE(asking.Closes(1s));
}

// At the cap a newcomer takes the place of the connection idle the longest, before its first request or between two,
// once it has been idle for a while; while none has, it waits in the listen queue until one ends or has idled.
// Of the connections that could give way at the cap, those that have sent nothing useful go first: a client that
// opens connections and sends nothing, or only what is refused, is no reason to close a player's.
TEST_F(HttpServerTest, AtTheCapConnectionsThatHaveSentNothingUsefulGiveWayFirst) {
  {
    Serve({.mostConnections = 3});
    Line answered(Port());
    ASSERT_TRUE(answered.Send(Get("/answered")));
    ASSERT_TRUE(answered.Next());
    Line silent(Port()), busy(Port());
    ASSERT_TRUE(busy.Send("GET /busy HTTP/1.1\r\n"));
    std::this_thread::sleep_for(250ms);  // both idle ones past their grace, the answered one the longest
    Line newcomer(Port());
    ASSERT_TRUE(newcomer.Send(Get("/new")));
    EXPECT_EQ(newcomer.Next()->body, "GET /new");
    EXPECT_TRUE(silent.Closes(1s)) << "idle, and never sent a request";
    ASSERT_TRUE(answered.Send(Get("/again")));
    EXPECT_EQ(answered.Next()->body, "GET /again");
  }
  {
    // No idle one: the address that holds the most gives way with one whose request is its first.
    Serve({.mostConnections = 3});
    Line useful(Port(), 0, "127.0.0.2"), begun(Port(), 0, "127.0.0.2"), other(Port(), 0, "127.0.0.3");
    ASSERT_TRUE(useful.Send(Get("/useful")));
    ASSERT_TRUE(useful.Next());
    ASSERT_TRUE(useful.Send("GET /more HTTP/1.1\r\n"));
    ASSERT_TRUE(begun.Send("GET /first HTTP/1.1\r\n"));
    ASSERT_TRUE(other.Send("GET /other HTTP/1.1\r\n"));
    std::this_thread::sleep_for(50ms);
    Line newcomer(Port());
    ASSERT_TRUE(newcomer.Send(Get("/new")));
    EXPECT_EQ(newcomer.Next()->body, "GET /new");
    EXPECT_TRUE(begun.Closes(1s));
    ASSERT_TRUE(useful.Send("\r\n"));
    EXPECT_EQ(useful.Next()->body, "GET /more") << "older, but it has been answered before";
  }
}

// A large body is looked at by its head before it is read: one refused is answered at once and never read, so that
// a flood of uploads that would be refused costs their heads alone.
TEST_F(HttpServerTest, ALargeBodyIsScreenedByItsHeadAndARefusedOneIsNeverRead) {
  std::atomic<int> screened = 0;
  server.emplace(Echo, BodyLimit);
  server->ScreenWith([&](const httplib::Request& head, httplib::Response& refusal) {
    ++screened;
    EXPECT_TRUE(head.body.empty());
    EXPECT_EQ(head.get_header_value("Content-Type"), "text/plain");
    if (head.get_param_value("token") == "good") return true;
    refusal.status = 403;
    refusal.set_content(R"({"error":"not you"})", "application/json");
    return false;
  });
  ASSERT_TRUE(server->Start("127.0.0.1", 0));
  const std::string body(kFormBytes - 1024, 'f');
  const auto head = [&](const std::string& token, const std::string& extra, size_t bytes) {
    return fmt::format("POST /form?token={} HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n{}\r\n",
                       token, bytes, extra);
  };

  Line refused(Port());
  ASSERT_TRUE(refused.Send(head("bad", "Expect: 100-continue\r\n", body.size())));
  const auto refusal = refused.Next();
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->status, 403);
  EXPECT_EQ(refusal->body, R"({"error":"not you"})");
  EXPECT_NE(refusal->head.find("Content-Type: application/json"), std::string::npos);
  EXPECT_NE(refusal->head.find("Connection: close"), std::string::npos);
  EXPECT_EQ(refused.continues, 0) << "the client is not asked for its body";
  EXPECT_TRUE(refused.Closes(1s));

  Line passed(Port());
  ASSERT_TRUE(passed.Send(head("good", "Expect: 100-continue\r\n", body.size())));
  ASSERT_TRUE(passed.Send(body));
  EXPECT_EQ(passed.Next()->body, "POST /form\ntoken=good");
  EXPECT_EQ(passed.continues, 1);
  // Sent with its head, a refused body is not read either; the client is told so before the connection closes.
  Line eager(Port());
  const std::string some(70 * 1024, 'e');
  ASSERT_TRUE(eager.Send(head("bad", "", some.size()) + some));
  const auto told = eager.Next(2s);
  ASSERT_TRUE(told);
  EXPECT_EQ(told->status, 403);
  EXPECT_TRUE(eager.Closes(1s)) << "its answer is whole";
  EXPECT_EQ(screened, 3);

  Line small(Port());
  ASSERT_TRUE(small.Send(Post("/form?token=bad", "text/plain", "a few bytes")));
  EXPECT_EQ(small.Next()->body, "POST /form\ntoken=bad");
  EXPECT_EQ(screened, 3) << "a small body is read at once, and left to the handler";
}

// What large bodies hold at once is bounded over all connections: one past it waits, unread, until a handler is
// done with another.
TEST_F(HttpServerTest, LargeBodiesBeyondWhatIsHeldAtOnceWaitForRoom) {
  Serve({.mostBodyBytesHeld = kFormBytes});
  const std::string body(kFormBytes - 1024, 'f');
  const std::string head =
      fmt::format("POST /form HTTP/1.1\r\nContent-Type: text/plain\r\nContent-Length: {}\r\n\r\n", body.size());
  Line first(Port()), second(Port());
  // The upload comes right behind a request whose answer tells that it has begun.
  ASSERT_TRUE(first.Send(Get("/before") + head + body.substr(0, 1000)));
  EXPECT_EQ(first.Next()->body, "GET /before");
  ASSERT_TRUE(second.Send(head + body));
  EXPECT_FALSE(second.Next(300ms)) << "its body waits for room";
  ASSERT_TRUE(first.Send(body.substr(1000)));
  EXPECT_EQ(first.Next()->body, "POST /form");
  EXPECT_EQ(second.Next()->body, "POST /form") << "read once the first's handler was done with its body";
}

TEST_F(HttpServerTest, ConnectionsOverTheCapTakeThePlaceOfIdleOnesOrWait) {
  Serve({.mostConnections = 3});
  const auto since = Clock::now();
  Line idleFirst(Port()), busy(Port()), kept(Port());
  ASSERT_TRUE(kept.Send(Get("/kept")));
  ASSERT_TRUE(kept.Next());
  ASSERT_TRUE(busy.Send("GET /busy HTTP/1.1\r\n"));
  Line second(Port());
  ASSERT_TRUE(second.Send(Get("/second")));
  EXPECT_EQ(second.Next()->body, "GET /second");
  EXPECT_GE(Clock::now() - since, 200ms) << "taken once one had been idle for a while";
  EXPECT_TRUE(idleFirst.Closes(1s)) << "idle the longest, before its first request";
  Line third(Port());
  EXPECT_TRUE(kept.Closes(1s)) << "idle since its answer";
  ASSERT_TRUE(busy.Send("\r\n"));
  EXPECT_EQ(busy.Next()->body, "GET /busy") << "a request begun is never cut short";

  ASSERT_TRUE(third.Send("GET /third HTTP/1.1\r\n"));
  ASSERT_TRUE(second.Send("GET /again HTTP/1.1\r\n"));
  ASSERT_TRUE(busy.Send("GET /again HTTP/1.1\r\n"));
  std::this_thread::sleep_for(50ms);
  Line waiting(Port());
  ASSERT_TRUE(waiting.Send(Get("/waiting")));
  EXPECT_FALSE(waiting.Next(300ms));
  ASSERT_TRUE(busy.Send("Connection: close\r\n\r\n"));
  EXPECT_EQ(busy.Next()->body, "GET /again");
  EXPECT_EQ(waiting.Next()->body, "GET /waiting") << "taken once one ended";
}

}  // namespace
}  // namespace taviq::server::http

namespace taviq::server::http {
namespace {

/// The answer of the game's own HTTP client, waited for in real time.
std::optional<std::string> AskAsTheGameDoes(int port, const std::string& target, bool post = false) {
  const std::string url = fmt::format("http://127.0.0.1:{}{}", port, target);
  const taviq::http::Request request = post ? taviq::http::PostForm(url, {{"a", "1"}}) : taviq::http::Get(url);
  for (const auto until = Clock::now() + 5s; !request.IsDone() && Clock::now() < until;) {
    taviq::http::Poll(false);
    std::this_thread::sleep_for(1ms);
  }
  if (!request.Ok()) return std::nullopt;
  return request.Body();
}

// A lobby polls every 2 s: the game's client asks over one connection that it keeps between requests, until the
// server lets it go for idling, and then opens another.
TEST_F(HttpServerTest, TheGamesClientKeepsItsConnectionUntilTheServerLetsItGo) {
  Serve({.idle = 400ms});
  EXPECT_EQ(AskAsTheGameDoes(Port(), "/one"), "GET /one");
  EXPECT_EQ(AskAsTheGameDoes(Port(), "/form", true), "POST /form\na=1");
  std::this_thread::sleep_for(200ms);
  EXPECT_EQ(AskAsTheGameDoes(Port(), "/two"), "GET /two");
  EXPECT_EQ(server->ConnectionsAccepted(), 1U);
  EXPECT_EQ(server->Connections(), 1U);

  EXPECT_TRUE(ConnectionsFallTo(0, 2s));
  EXPECT_EQ(AskAsTheGameDoes(Port(), "/three"), "GET /three") << "on a new connection, the old one being closed";
  EXPECT_EQ(server->ConnectionsAccepted(), 2U);
}

}  // namespace
}  // namespace taviq::server::http
