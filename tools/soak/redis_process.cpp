/*
 * Runs a redis-server as a child process that can be crashed, frozen and brought back on the same
 * files. Start settles the port, and Launch forks, execs and polls until the server answers a
 * PING. Two fields carry the state: `process` is above zero only while there is a child to signal
 * or reap, and `port`, once a launch has succeeded, is kept for later starts.
 */
#include "soak/redis_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "server/redis/redis_client.h"

namespace taviq {
namespace {

using namespace std::chrono_literals;

constexpr int kLaunchAttempts = 5;
constexpr auto kLaunchTimeout = 10s;

/// A port that nothing listens on now; another program may take it before the server does, hence the attempts.
int FreePort() {
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  int port = 0;
  // The port is still 0 here, which makes the kernel choose a free one; getsockname reads it back.
  // If either call fails, the result is 0.
  if (::bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 &&
      ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0)
    port = ntohs(address.sin_port);
  ::close(socket);
  return port;
}

}  // namespace

RedisProcess::RedisProcess(std::string folder, bool syncsEveryWrite)
    : folder(std::move(folder)), syncsEveryWrite(syncsEveryWrite) {}

RedisProcess::~RedisProcess() { Kill(); }

std::string RedisProcess::Address() const { return "127.0.0.1:" + std::to_string(port); }

bool RedisProcess::Start() {
  Kill();
  // A port from an earlier successful start gets a single try and is never exchanged, so Address
  // stays valid across restarts.
  if (port != 0) return Launch();
  for (int attempt = 0; attempt < kLaunchAttempts; ++attempt) {
    port = FreePort();
    if (Launch()) return true;
  }
  // Back to 0, so that the next Start searches again and does not keep to the last port tried.
  port = 0;
  return false;
}

void RedisProcess::Kill() {
  // With 0 or -1, kill would signal a whole group of processes.
  if (process <= 0) return;
  ::kill(process, SIGKILL);
  ::waitpid(process, nullptr, 0);
  process = -1;
}

void RedisProcess::Pause() {
  if (process > 0) ::kill(process, SIGSTOP);
}

void RedisProcess::Resume() {
  if (process > 0) ::kill(process, SIGCONT);
}

bool RedisProcess::Launch() {
  const std::string portText = std::to_string(port);
  const std::string log = folder + "/redis.log";
  process = fork();
  if (process == 0) {
    const int output = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    ::dup2(output, STDOUT_FILENO);
    ::dup2(output, STDERR_FILENO);
    ::execlp("redis-server", "redis-server", "--port", portText.c_str(), "--bind", "127.0.0.1", "--dir", folder.c_str(),
             "--appendonly", "yes", "--appendfsync", syncsEveryWrite ? "always" : "everysec", "--save", "",
             "--daemonize", "no", "--databases", "1", static_cast<char*>(nullptr));
    _exit(127);
  }
  if (process < 0) return false;
  const auto giveUp = std::chrono::steady_clock::now() + kLaunchTimeout;
  while (std::chrono::steady_clock::now() < giveUp) {
    // This poll also reaps the child, so its id must be dropped: the system may give it to another
    // process, which Kill would then hit.
    if (::waitpid(process, nullptr, WNOHANG) == process) {  // it could not listen there
      process = -1;
      return false;
    }
    try {
      // Up once it answers: while it reads its file back it answers with an error.
      if (server::redis::Client::Connect("127.0.0.1", port)->Command({"PING"}).text == "PONG") return true;
    } catch (const server::redis::Error&) {
    }
    std::this_thread::sleep_for(5ms);
  }
  Kill();
  return false;
}

}  // namespace taviq
