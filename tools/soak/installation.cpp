/*
 * Runs one taviq-drive as a child process, with a pipe to its standard input and another from its
 * standard output. `Send` writes commands into the first; `Next` cuts what comes out of the second
 * into lines and parses each as JSON, and `NextScreen` and `NextPref` filter what `Next` returns.
 * The functions at the end build command scripts to send and look into the screens that come back.
 */
#include "soak/installation.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "engine/storage/files.h"

namespace taviq {

Installation::Installation(const std::string& drive, const std::string& folder, const std::string& url) {
  int in[2], out[2];
  // On failure the members keep their -1: `Send` and `Signal` then do nothing, and `Next` waits
  // out its patience and returns none.
  if (pipe(in) != 0 || pipe(out) != 0) return;
  const std::string data = folder + "/data", log = folder + "/log", pace = std::to_string(kInstallationPace);
  std::fflush(nullptr);
  process = fork();
  if (process == 0) {
    dup2(in[0], STDIN_FILENO);
    dup2(out[1], STDOUT_FILENO);
    const int errors = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errors, STDERR_FILENO);
    // The child keeps only its standard streams. Were it to hold `in[1]` as well, its own input
    // could never come to an end.
    for (const int end : {in[0], in[1], out[0], out[1], errors}) close(end);
    execl(drive.c_str(), drive.c_str(), "--data-dir", data.c_str(), "--server", url.c_str(), "--pace", pace.c_str(),
          "-", nullptr);
    _exit(127);
  }
  close(in[0]);
  // While this process held a writing end, `read` in `Next` would never report that the child has
  // ended.
  close(out[1]);
  commands = in[1];
  said = out[0];
  logFile = log;
}

Installation::~Installation() {
  if (commands >= 0) close(commands);
  if (said >= 0) close(said);
  if (process > 0) {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  }
}

void Installation::Send(const std::string& lines) {
  if (commands >= 0) [[maybe_unused]]
    const ssize_t written = write(commands, lines.data(), lines.size());
}

void Installation::Signal(int signal) {
  // Without a child `process` is -1, and `kill` would take that as every process it may signal.
  if (process > 0) kill(process, signal);
}

std::optional<Installation::Json> Installation::Next(Clock::duration patience) {
  const Clock::time_point giveUp = Clock::now() + patience;
  for (;;) {
    // Lines that arrived earlier go out before the clock is looked at, so even a patience of zero
    // returns them.
    if (const size_t end = pending.find('\n'); end != std::string::npos) {
      Json line = Json::parse(pending.substr(0, end), nullptr, false);
      pending.erase(0, end + 1);
      if (line.is_discarded()) continue;
      if (line.contains("innings")) deliveries.push_back(line);
      if (line.contains("result")) result = line;
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now()).count();
    pollfd wait{.fd = said, .events = POLLIN};
    // Time is cut to whole milliseconds, so with 0.9 ms left it gives up.
    if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) return std::nullopt;
    char piece[4096];
    const ssize_t got = read(said, piece, sizeof piece);
    if (got <= 0) return std::nullopt;
    // A read may end inside a line: after `{"a":1}` and a newline, a lone `{"b"` stays in
    // `pending` until a later read completes it.
    pending.append(piece, static_cast<size_t>(got));
  }
}

std::optional<Installation::Json> Installation::NextScreen(Clock::duration patience) {
  const Clock::time_point giveUp = Clock::now() + patience;
  // The deadline is set once: if skipped lines take 4 s of 10, 6 are left. A `pref` answer skipped
  // here is gone for `NextPref`.
  while (const std::optional<Json> line = Next(giveUp - Clock::now()))
    if (line->contains("screen")) return line;
  return std::nullopt;
}

std::optional<Installation::Json> Installation::NextPref(Clock::duration patience) {
  const Clock::time_point giveUp = Clock::now() + patience;
  while (const std::optional<Json> line = Next(giveUp - Clock::now()))
    if (line->contains("key")) return (*line)["value"];
  return std::nullopt;
}

std::string Installation::LogTail() const {
  const std::string text = files::ReadAbsolute(logFile).value_or("");
  // Of a log of 2000 bytes this is what follows the first 500; an unreadable log gives an empty
  // text.
  return text.substr(text.size() > 1500 ? text.size() - 1500 : 0);
}

bool Shows(const nlohmann::json& screen, const std::string& piece) {
  for (const nlohmann::json& text : screen.value("texts", nlohmann::json::array()))
    if (text.is_string() && text.get<std::string>().find(piece) != std::string::npos) return true;
  return false;
}

bool Offers(const nlohmann::json& screen, const std::string& control) {
  for (const nlohmann::json& name : screen.value("controls", nlohmann::json::array()))
    if (name == control) return true;
  return false;
}

std::string SignInToTheLobby(const std::string& name) {
  return "until-screen MainMenu\nset-pref TotalCoins 1000\npress spBtnOnline\nwait 1\npress spBtnMultiplayer\n"
         "wait 2\npress socialSignIn\nwait 1\npress DisplayName\ntype " +
         name + "\npress SignInOk\n";
}

// Needs Bea's script running at the same time: this one waits for her name in the list, and hers
// waits for the invitation.
std::string AnnInvitesBea() {
  return SignInToTheLobby("Ann") +
         "wait 10\npress refreshBtn\nuntil-text Bea\nwait 5\npress refreshBtn\nwait 3\npress SendBtn\n"
         "until-screen OnlinePlayersScreen 60\ndump\n";
}

std::string BeaAccepts() {
  return SignInToTheLobby("Bea") +
         "wait 8\npress refreshBtn\nuntil-text ACCEPT\npress Accept\nuntil-screen OnlinePlayersScreen 60\nwait 1\n"
         "dump\n";
}

}  // namespace taviq
