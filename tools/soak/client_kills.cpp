#include "soak/client_kills.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <thread>

#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "soak/child.h"
#include "soak/installation.h"
#include "soak/load.h"
#include "soak/web_exchange.h"

namespace taviq {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kCoinsForAWin = 50;
/// Seconds of the wall clock, about a ball, between a ball that ended and the stop.
constexpr float kLongestPause = 1.2f;
/// Game seconds from the stop to the exit screen, at most: the longest limit of silence, 25 s at the toss or while the
/// ground loads, and the time to show the screen.
constexpr double kMostSilenceSeconds = 40;
constexpr int kAttempts = 3;  ///< Of a request to the server after the match.

/// One round: a server, two installations that meet at the line-up, a match up to the stop and what follows it.
class Round {
 public:
  Round(const ClientKillOptions& options, RandomSource& chance, int number)
      : options(options), chance(chance), number(number) {}

  /// Empty when all went as it should, else what did not.
  std::string Play() {
    StartedServer server(options.server, folder.path + "/server");
    if (!server.Serving()) return "the server did not start";
    web = server.webPort;
    serverProcess = server.process;
    const std::string url = fmt::format("http://127.0.0.1:{}", server.webPort);
    std::filesystem::create_directories(folder.path + "/ann");
    std::filesystem::create_directories(folder.path + "/bea");
    Installation ann(options.drive, folder.path + "/ann", url), bea(options.drive, folder.path + "/bea", url);
    // Ann invites Bea once both are about, and Bea accepts, as two players would.
    ann.Send(AnnInvitesBea());
    bea.Send(BeaAccepts());
    // Their ids, as a third user sees them listed while they are free in the lobby.
    std::optional<int32_t> annId, beaId;
    std::optional<Json> annReady, beaReady;
    for (const Clock::time_point giveUp = Clock::now() + 120s; (!annReady || !beaReady) && Clock::now() < giveUp;) {
      if (!annId) annId = IdOf("Ann");
      if (!beaId) beaId = IdOf("Bea");
      if (!annReady) annReady = ann.NextScreen(100ms);
      if (!beaReady) beaReady = bea.NextScreen(100ms);
    }
    if (!annReady) return "Ann did not reach the line-up:\n" + ann.LogTail();
    if (!beaReady) return "Bea did not reach the line-up:\n" + bea.LogTail();

    // Each in turn, and killed and frozen in turn.
    const bool isAnnStopped = number % 4 >= 2;
    Installation& survivor = isAnnStopped ? bea : ann;
    Installation& stopped = isAnnStopped ? ann : bea;
    const int signal = number % 2 == 1 ? SIGKILL : SIGSTOP;
    // None: while the match is set up, the toss made and the ground loaded.
    const int balls = chance.Int(0, options.mostBalls + 1);
    for (Installation* side : {&stopped, &survivor}) side->Send("press playButton\nautoplay expert\nwait 1\ndump\n");
    if (balls == 0) std::this_thread::sleep_for(std::chrono::duration<float>(chance.Float(0, kLongestPause)));
    for (const Clock::time_point giveUp = Clock::now() + std::chrono::seconds(30 + 3 * balls);
         static_cast<int>(survivor.deliveries.size()) < balls && !survivor.result && Clock::now() < giveUp;)
      survivor.Next(giveUp - Clock::now());
    if (survivor.result) return "";  // the match ended before the stop: nothing to see
    if (static_cast<int>(survivor.deliveries.size()) < balls)
      return "the survivor's balls did not come:\n" + survivor.LogTail();
    std::this_thread::sleep_for(std::chrono::duration<float>(chance.Float(0, kLongestPause)));
    stopped.Signal(signal);
    const Clock::time_point stoppedAt = Clock::now();
    const size_t ballsAtTheStop = survivor.deliveries.size();
    what = fmt::format("{} {} after {} balls", isAnnStopped ? "Ann" : "Bea", signal == SIGSTOP ? "frozen" : "killed",
                       survivor.deliveries.size());

    // The survivor plays on into the silence, with the warning up while a ball waits on it, and gives up at its limit.
    const std::optional<Json> exit = survivor.NextScreen(60s);
    if (!exit || !survivor.result) return "the survivor never gave the match up:\n" + survivor.LogTail();
    giveUpSeconds = std::chrono::duration<double>(Clock::now() - stoppedAt).count();
    isWarned = survivor.result->value("poor_connection", false);
    // The stop came after the deciding ball, while its result was still being told: the match was over already.
    if (exit->value("screen", "") == "GameOver" && survivor.deliveries.size() == ballsAtTheStop) {
      what.clear();
      return "";
    }
    if (exit->value("screen", "") != "MultiplayerExit") return "the survivor ended elsewhere: " + exit->dump();
    if (giveUpSeconds * kInstallationPace > kMostSilenceSeconds)
      return fmt::format("the survivor gave up after {:.1f} s of the wall clock", giveUpSeconds);
    survivor.Send("pref TotalCoins\n");
    const std::optional<Json> coins = survivor.NextPref(10s);
    if (!coins || !coins->is_number()) return "no coins to read:\n" + survivor.LogTail();

    const bool isSecondInnings = !survivor.deliveries.empty() && survivor.deliveries.back().value("innings", 1) == 2;
    const bool hasWon = Shows(*exit, "NETWORK PROBLEM!") && Shows(*exit, "YOU HAVE WON THE MATCH.");
    if (hasWon != Offers(*exit, "ClaimReward") || hasWon == Offers(*exit, "quitB") ||
        (!hasWon && !Shows(*exit, "OPPONENT HAS LEFT THE GAME.")))
      return "an exit screen that says one thing and offers another: " + exit->dump();
    if (isSecondInnings && !hasWon) return "the second innings was given up without the win: " + exit->dump();
    if (!survivor.deliveries.empty() && !isSecondInnings && hasWon && survivor.deliveries.size() < 17)
      return "a win in the first innings: " + exit->dump();
    survivor.Send(
        fmt::format("press {}\nuntil-screen MainMenu 60\npref TotalCoins\n", hasWon ? "ClaimReward" : "quitB"));
    const std::optional<Json> after = survivor.NextPref(30s);
    if (!after || !after->is_number()) return "the survivor did not get back to the menu:\n" + survivor.LogTail();
    const int earned = after->get<int>() - coins->get<int>();
    if (earned != (hasWon ? kCoinsForAWin : 0)) return fmt::format("{} coins for leaving the match", earned);

    if (signal == SIGSTOP) {
      // Let go again, the frozen one hears nothing either and gives its match up too.
      stopped.Signal(SIGCONT);
      const Clock::time_point giveUp = Clock::now() + 30s;
      while (!stopped.result && stopped.Next(giveUp - Clock::now())) {
      }
      if (!stopped.result) return "the frozen one, let go again, did not give its match up:\n" + stopped.LogTail();
    }
    stopped.Signal(SIGKILL);
    if (!annId || !beaId) return "the two were never listed by the match making";
    return LeftBehind(*annId, *beaId);
  }

  std::string what;
  bool isWarned = false;     ///< The survivor saw "POOR CONNECTION".
  double giveUpSeconds = 0;  ///< Of the wall clock, from the stop to the exit screen.

 private:
  /// The id that the match making gave to the user whose name ends so (the sign-in offers a name, which the typing
  /// extends), as a third user of this machine sees the list.
  std::optional<int32_t> IdOf(const std::string& name) {
    if (observer.empty()) {
      const std::optional<Json> registered =
          HttpJson(web, "POST", "/matchmaking/RegisterUser", "uniqueId=observer&displayName=Observer");
      if (!registered) return std::nullopt;
      observer = registered->value("userId", "");
    }
    const std::optional<Json> users =
        HttpJson(web, "GET", "/matchmaking/GetServers?userId=" + observer + "&&friendIds=");
    for (const Json& user : users.value_or(Json::array()))
      if (user.value("displayName", "").ends_with(name)) return std::stoi(user.value("userId", "0"));
    return std::nullopt;
  }

  /// Neither is paired any more, and no invitation between them is left: both can be invited again. One that logged
  /// out on leaving the match is no longer about at all, which leaves nothing of him either.
  std::string LeftBehind(int32_t ann, int32_t bea) {
    for (const auto& [id, other] : {std::pair(ann, bea), std::pair(bea, ann)}) {
      // Asking as the user, from this machine that holds his id, makes him about again.
      // A busy machine may keep the answer longer than one request's patience.
      std::optional<HttpAnswer> asked;
      for (int attempt = 0; attempt < kAttempts && !asked; ++attempt)
        asked = Http(web, "GET", fmt::format("/matchmaking/GetJoinRequests?userId={}", id));
      if (asked && asked->status == 403) continue;
      const Json invitations = asked ? Json::parse(asked->body, nullptr, false) : Json();
      if (!asked || asked->status != 200 || !invitations.is_object())
        return fmt::format("no invitations for user {}: {}; {}", id, asked ? asked->body : "no answer", ServerState());
      for (const char* list : {"sent", "received"})
        for (const Json& entry : invitations.value(list, Json::array()))
          if (entry.value("userId", "") == std::to_string(other) && entry.value("acceptStatus", 0) != 2)
            return fmt::format("an invitation between {} and {} is left: {}", id, other, invitations.dump());
      const std::optional<Json> invited =
          HttpJson(web, "GET", fmt::format("/matchmaking/JoinGame?userId={}&&hostUserId={}", observer, id));
      if (!invited || !invited->value("success", false)) return fmt::format("user {} is still paired", id);
      HttpJson(web, "GET", "/matchmaking/ClearSentRequests?userId=" + observer);
    }
    return "";
  }

  /// Whether the round's server still runs, or how it ended.
  std::string ServerState() const {
    int status = 0;
    if (waitpid(serverProcess, &status, WNOHANG) != serverProcess) return "the server still runs";
    return WIFSIGNALED(status) ? fmt::format("the server died of signal {}", WTERMSIG(status))
                               : fmt::format("the server ended with {}", WEXITSTATUS(status));
  }

  const ClientKillOptions& options;
  RandomSource& chance;
  const int number;
  ScratchFolder folder;
  int web = 0;
  pid_t serverProcess = 0;
  std::string observer;
};

}  // namespace

bool SurvivesClientKills(const ClientKillOptions& options) {
  RandomSource chance(options.seed);
  int stopped = 0, warned = 0;
  for (int number = 1; number <= options.rounds; ++number) {
    Round round(options, chance, number);
    const std::string failure = round.Play();
    fmt::print("round {}: {}: {}\n", number, round.what.empty() ? "no stop" : round.what,
               !failure.empty()     ? "FAILED: " + failure
               : round.what.empty() ? "the match ended first"
                                    : fmt::format("the other side gave up {:.1f} s later{}", round.giveUpSeconds,
                                                  round.isWarned ? ", after the warning" : ""));
    std::fflush(stdout);
    if (!failure.empty()) return false;
    stopped += !round.what.empty();
    warned += round.isWarned;
  }
  fmt::print(
      "client kills: {} rounds, {} with a client killed or frozen, all ended as they should; the warning showed "
      "in {}\n",
      options.rounds, stopped, warned);
  return true;
}

}  // namespace taviq
