#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <asio.hpp>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/net/wire.h"
#include "soak/load.h"
#include "soak/web_exchange.h"

namespace taviq {
namespace {

using namespace std::chrono_literals;
using asio::ip::tcp;

constexpr uint64_t kServersFiles = 256;

/// Connections that say nothing, made as fast as the server takes them.
struct IdleCrowd {
  IdleCrowd(int port, int count) {
    for (int i = 0; i < count; ++i) {
      sockets.emplace_back(io);
      asio::error_code error;
      sockets.back().connect({asio::ip::make_address("127.0.0.1"), static_cast<asio::ip::port_type>(port)}, error);
    }
  }
  /// Those that the server has closed, or told that it is full.
  int Refused() {
    int refused = 0;
    for (tcp::socket& socket : sockets) {
      socket.non_blocking(true);
      char bytes[256];
      asio::error_code error;
      const size_t got = socket.read_some(asio::buffer(bytes), error);
      if (got > 0 || (error && error != asio::error::would_block)) ++refused;
    }
    return refused;
  }
  asio::io_context io;
  std::vector<tcp::socket> sockets;
};

size_t OpenFiles(pid_t process) {
  const auto folder = std::filesystem::directory_iterator(fmt::format("/proc/{}/fd", process));
  return static_cast<size_t>(std::distance(begin(folder), end(folder)));
}

/// A guest's login to the contest zone, which needs no registration: whether it is done.
bool GuestLogsIn(int gamePort) {
  asio::io_context io;
  tcp::socket socket(io);
  asio::error_code error;
  socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<asio::ip::port_type>(gamePort)}, error);
  if (error) return false;
  net::Object login;
  login.PutText("zone", "Qrx");
  login.PutText("user", "guest");
  login.PutText("password", "");
  login.PutObject("params", {});
  asio::write(socket, asio::buffer(net::EncodeFrame(net::Message::Login, login)), error);
  std::array<char, net::kHeaderBytes> header{};
  asio::read(socket, asio::buffer(header), error);
  if (error) return false;
  std::string payload(net::PayloadLength(header.data()), '\0');
  asio::read(socket, asio::buffer(payload), error);
  const auto frame = net::DecodePayload(payload);
  return !error && frame && frame->first == net::Message::LoginDone;
}

// A server that may open only 256 files, however many connections come: idle connections that fill either port keep
// neither a web request nor a login out, and the process never runs out of files.
TEST(OpenFilesTest, IdleConnectionsThatFillOnePortKeepNoOrdinaryRequestOut) {
  ASSERT_TRUE(RaiseFileLimit(4096));
  StartedServer server(TAVIQ_SERVER_PROGRAM, "", 0, 0, "", 0, kServersFiles);
  ASSERT_TRUE(server.Serving());
  {
    IdleCrowd crowd(server.gamePort, 300);
    EXPECT_LT(OpenFiles(server.process), kServersFiles);
    const std::optional<HttpAnswer> answer = Http(server.webPort, "GET", "/gameserver.json");
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->status, 200);
    // A player logs in once the idle ones have had their while: a pair meets and plays.
    std::this_thread::sleep_for(2200ms);
    const LoadReport report =
        RunLoad({.clients = 4, .seconds = 1, .pairs = 1, .webPort = server.webPort, .gamePort = server.gamePort});
    EXPECT_EQ(report.errors, 0U) << report.Text();
    EXPECT_EQ(report.connectionsHeld, 8);
    EXPECT_GT(crowd.Refused(), 300 - static_cast<int>(kServersFiles)) << "closed at once, or to make room";
  }
  {
    IdleCrowd crowd(server.webPort, 300);
    EXPECT_LT(OpenFiles(server.process), kServersFiles);
    EXPECT_TRUE(GuestLogsIn(server.gamePort));
    std::this_thread::sleep_for(1100ms);
    const std::optional<HttpAnswer> answer = Http(server.webPort, "GET", "/gameserver.json");
    ASSERT_TRUE(answer) << "the idle ones give way once they have had their while";
    EXPECT_EQ(answer->status, 200);
    EXPECT_GT(crowd.Refused(), 300 - static_cast<int>(kServersFiles));
  }
}

// An attack's connections from an address of its own take their ports as they connect, each for its destination
// alone: ports bound beforehand are barred to every other connection of the machine, so that thousands of them left
// other clients here none (with two trials at once, their own ordinary players' and a load's).
TEST(OpenFilesTest, AConnectionFromAnAddressOfItsOwnHoldsNoPortUntilItConnects) {
  asio::io_context io;
  tcp::acceptor listener(io, {asio::ip::make_address("127.0.0.1"), 0});
  const int line = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_TRUE(BindSource(line, "127.0.0.2"));
  sockaddr_in bound{};
  socklen_t size = sizeof bound;
  getsockname(line, reinterpret_cast<sockaddr*>(&bound), &size);
  EXPECT_EQ(ntohs(bound.sin_port), 0);

  const sockaddr_in address{
      .sin_family = AF_INET, .sin_port = htons(listener.local_endpoint().port()), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  ASSERT_EQ(connect(line, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  EXPECT_EQ(listener.accept().remote_endpoint().address().to_string(), "127.0.0.2");
  close(line);
}

}  // namespace
}  // namespace taviq
