#include <fcntl.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/game_link.h"
#include "engine/storage/files.h"
#include "server/companion_server.h"
#include "soak/link_proxy.h"
#include "support/local_redis.h"

// Whole online matches between separate installations of the game, each a process of the driver with a data folder
// of its own, against the server that the game starts for itself, against one that runs alone, or with each
// installation on a server of its own, the two sharing a Redis.
namespace taviq {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

/// Two installations keep the same limits of silence at this many times the wall clock.
constexpr int kPace = 10;

/// The options of an installation that plays against the server at `url`, paced.
std::vector<std::string> PacedOn(const std::string& url) {
  return {"--server " + url, "--pace " + std::to_string(kPace)};
}

/// A folder of the test's own, removed at the end.
struct Scratch {
  Scratch() {
    std::string pattern = (fs::temp_directory_path() / "taviq-installations-XXXXXX").string();
    path = mkdtemp(pattern.data()) ? pattern : "";
  }
  ~Scratch() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }
  fs::path path;
};

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream pieces(text);
  for (std::string line; std::getline(pieces, line);) lines.push_back(line);
  return lines;
}

bool Shows(const Json& screen, const std::string& piece) {
  return std::ranges::any_of(screen.value("texts", Json::array()), [&](const Json& text) {
    return text.get<std::string>().find(piece) != std::string::npos;
  });
}
bool Offers(const Json& screen, const std::string& control) {
  return std::ranges::any_of(screen.value("controls", Json::array()),
                             [&](const Json& name) { return name == control; });
}

/// What one run of the driver printed: its deliveries, its result and its last look at the screen.
struct Played {
  bool passed = false;
  std::vector<Json> deliveries;
  Json result, screen;
  Json coins;                     ///< The last "TotalCoins" read.
  std::vector<Json> coinReads;    ///< Every "TotalCoins" read, in order.
  std::vector<std::string> seen;  ///< Every text of every look at the screen.
  std::vector<Json> screens;      ///< Every look at the screen, in order.
  std::string log;

  bool Saw(const std::string& piece) const {
    return std::ranges::any_of(seen, [&](const std::string& text) { return text.find(piece) != std::string::npos; });
  }

  bool Shows(const std::string& piece) const { return taviq::Shows(screen, piece); }
};

/// One installation, playing a script to its end. An open script goes on with whatever `Then` adds until `End`: the
/// driver waits for each line, so that a test can let one installation go on only once the other has shown something.
class Installation {
 public:
  enum class Script { Whole, Open };

  Installation(const Scratch& scratch, std::string name, std::string script, std::vector<std::string> options,
               Script kind = Script::Whole)
      : folder(scratch.path / name) {
    fs::create_directories(folder);
    const fs::path path = folder / "script";
    if (kind == Script::Open && mkfifo(path.c_str(), 0600) == 0) {
      // Held open for reading too, so that neither side waits for the other to open it, and by this process alone,
      // so that the driver reads the script's end once `End` closes it.
      feed = open(path.c_str(), O_RDWR | O_CLOEXEC);
      Then(script);
    } else {
      std::ofstream(path) << script;
    }
    std::string command = TAVIQ_DRIVE " --data-dir " + (folder / "data").string();
    for (const std::string& option : options) command += " " + option;
    command += " " + path.string() + " 2>" + (folder / "log").string();
    run = std::thread([this, command] { Run(command); });
  }
  ~Installation() {
    End();
    if (run.joinable()) run.join();
  }
  const Played& Wait() {
    End();
    if (run.joinable()) run.join();
    return played;
  }

  /// More lines for an open script.
  void Then(const std::string& lines) {
    {
      const std::lock_guard lock(mutex);
      for (const std::string& line : SplitLines(lines)) dumpsAsked += line == "dump";
    }
    for (size_t sent = 0; feed >= 0 && sent < lines.size();) {
      const ssize_t written = write(feed, lines.data() + sent, lines.size() - sent);
      if (written <= 0) return;
      sent += static_cast<size_t>(written);
    }
  }
  /// The script has no more lines: the driver ends once it has played them.
  void End() {
    if (feed >= 0) close(std::exchange(feed, -1));
  }

  /// Plays `look`, which ends with a `dump`, and returns that look at the screen; nothing once the driver has ended.
  std::optional<Json> Look(const std::string& look) {
    Then(look);
    std::unique_lock lock(mutex);
    const size_t mine = dumpsAsked;
    changed.wait(lock, [&] { return played.screens.size() >= mine || ended; });
    if (played.screens.size() < mine) return std::nullopt;
    return played.screens[mine - 1];
  }
  /// Whether any look at the screen so far has shown `piece`.
  bool HasShown(const std::string& piece) {
    const std::lock_guard lock(mutex);
    return played.Saw(piece);
  }
  bool HasEnded() {
    const std::lock_guard lock(mutex);
    return ended;
  }

 private:
  void Run(const std::string& command) {
    FILE* out = popen(command.c_str(), "r");
    if (!out) return Finish();
    std::string line;
    for (int c; (c = std::fgetc(out)) != EOF;) {
      if (c != '\n') {
        line += static_cast<char>(c);
        continue;
      }
      const Json read = Json::parse(line, nullptr, false);
      line.clear();
      const std::lock_guard lock(mutex);
      if (read.contains("innings")) played.deliveries.push_back(read);
      if (read.contains("result")) played.result = read;
      if (read.contains("texts")) {
        played.screen = read;
        played.screens.push_back(read);
      }
      if (read.value("key", "") == "TotalCoins") {
        played.coins = read["value"];
        played.coinReads.push_back(read["value"]);
      }
      if (read.contains("texts"))
        for (const Json& text : read["texts"]) played.seen.push_back(text);
      changed.notify_all();
    }
    const int status = pclose(out);
    const std::lock_guard lock(mutex);
    played.passed = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::ifstream log(folder / "log");
    played.log.assign(std::istreambuf_iterator<char>(log), {});
    if (played.log.size() > 2000) played.log.erase(0, played.log.size() - 2000);
    Finish();
  }
  void Finish() {
    ended = true;
    changed.notify_all();
  }

  fs::path folder;
  int feed = -1;
  std::mutex mutex;
  size_t dumpsAsked = 0;  ///< The `dump` lines of the script so far: each prints one look at the screen.
  std::condition_variable changed;
  bool ended = false;
  Played played;
  std::thread run;
};

/// Lets `idle` play on, as a player who leaves the game on its screen, until `done` holds. False if the driver ended
/// first, or `done` still does not hold after a long while of the installation's game.
bool IdleUntil(Installation& idle, const std::function<bool()>& done) {
  constexpr int kMostRounds = 400;  // of 5 s each
  for (int round = 0; round < kMostRounds; ++round)
    if (done() || !idle.Look("wait 5\ndump\n")) return done();
  return done();
}

/// A `taviq-server` of its own on free ports, stopped at the end.
class StandaloneServer {
 public:
  /// `name` is its folder in the scratch one; the records go there too unless `options` say otherwise.
  explicit StandaloneServer(const Scratch& scratch, const std::string& name = "server", std::string options = "")
      : folder(scratch.path / name) {
    fs::create_directories(folder);
    if (options.find("--data-dir") == std::string::npos) options += " --data-dir " + folder.string();
    this->options = options;
    Launch("--port 0 --game-port 0");
  }
  ~StandaloneServer() { Stop(); }

  void Stop() {
    if (pid > 0) kill(pid, SIGTERM);
    if (pid > 0) waitpid(pid, nullptr, 0);
    pid = -1;
  }
  /// Back on the same ports and records, as a server that was restarted.
  void Restart() {
    Stop();
    const std::string ports = fmt::format("--port {} --game-port {}", url.substr(url.rfind(':') + 1), gamePort);
    url.clear();
    Launch(ports);
  }

  std::string url;
  int gamePort = 0;

 private:
  void Launch(const std::string& ports) {
    const std::string said = (folder / "said").string();
    fs::remove(said);
    const std::string command = TAVIQ_SERVER " " + ports + " " + options + " >" + said + " 2>&1 & echo $!";
    FILE* shell = popen(command.c_str(), "r");
    char text[64] = {};
    if (shell && std::fgets(text, sizeof text, shell)) pid = std::atoi(text);
    if (shell) pclose(shell);
    // It names its addresses once it listens.
    for (int tries = 0; tries < 500 && url.empty(); ++tries) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::ifstream file(said);
      const std::string line((std::istreambuf_iterator<char>(file)), {});
      std::smatch found;
      if (std::regex_search(line, found, std::regex("(http://[0-9.]+:[0-9]+).*game server on port ([0-9]+)"))) {
        url = found[1];
        gamePort = std::stoi(found[2]);
      }
    }
  }

  fs::path folder;
  std::string options;
  pid_t pid = -1;
};

/// The same kind of server as the game runs for itself, in this process.
std::unique_ptr<CompanionServer> OwnServer(const Scratch& scratch) {
  ServerOptions options;
  options.contentFolders = resources::Folders();
  for (std::string& folder : options.contentFolders) folder += "/server";
  options.webPort = options.gamePort = 0;
  options.dataFolder = (scratch.path / "own-server").string();
  fs::create_directories(options.dataFolder);
  auto server = std::make_unique<CompanionServer>(std::move(options));
  return server->Start() ? std::move(server) : nullptr;
}

std::string SignIn(const std::string& name, const std::string& team) {
  return "until-screen MainMenu\nset-pref TeamNamePanel \"" + team +
         "\"\npress spBtnOnline\nwait 1\npress spBtnMultiplayer\nwait 2\npress socialSignIn\nwait 1\n"
         "press DisplayName\ntype " +
         name + "\npress SignInOk\n";
}

/// From the line-up to the verdict, with a look at the line-up, at the end of the first over (before the second's first
/// ball), in the second over and at the verdict.
constexpr const char* kPlayToTheEnd =
    "dump\npress playButton\nautoplay expert 6\ndump\nautoplay expert 2\ndump\nautoplay expert\nwait 5\ndump\n";

/// The texts of a look at the screen between two of its texts (neither included), or none without both.
std::vector<std::string> TextsBetween(const Json& screen, const std::string& from, const std::string& to) {
  std::vector<std::string> texts;
  for (const Json& text : screen.value("texts", Json::array())) texts.push_back(text);
  const auto begin = std::ranges::find(texts, from);
  const auto end = std::find(begin, texts.end(), to);
  if (begin == texts.end() || end == texts.end()) return {};
  return {begin + 1, end};
}

/// The line-up's two elevens as one side sees them: its own, then the other's; each without the side's name.
std::pair<std::vector<std::string>, std::vector<std::string>> Elevens(const Json& lineUp) {
  std::vector<std::string> own = TextsBetween(lineUp, "YOUR ELEVEN", "VS"),
                           theirs = TextsBetween(lineUp, "THEIR ELEVEN", "PLAY");
  if (!own.empty()) own.erase(own.begin());
  if (!theirs.empty()) theirs.erase(theirs.begin());
  return {own, theirs};
}

/// The bowler that the score strip names, "(B) Name", or empty.
std::string BowlerShown(const Json& screen) {
  for (const Json& text : screen.value("texts", Json::array())) {
    const std::string line = text;
    const size_t mark = line.find("(B)");
    if (mark == std::string::npos) continue;
    const size_t name = line.find_first_not_of(' ', mark + 3);
    return name == std::string::npos ? "" : line.substr(name);
  }
  return "";
}

/// Ann invites Bea from the friends list, which she refreshes once Bea has had time to come online (Bea is a friend
/// from her sign-in on, offline until she registers; Bea refreshes hers likewise), Bea accepts, and both play three
/// overs a side under autoplay.
void PlayAMatchBetweenTwoInstallations(const std::string& annServer, const std::string& beaServer) {
  Scratch scratch;
  Installation ann(scratch, "ann",
                   SignIn("Ann", "Ann_7#XI") +
                       "wait 10\npress refreshBtn\nuntil-text Bea\nwait 5\npress refreshBtn\nwait 3\npress "
                       "SendBtn\nuntil-screen OnlinePlayersScreen 60\n" +
                       kPlayToTheEnd,
                   PacedOn(annServer));
  Installation bea(
      scratch, "bea",
      SignIn("Bea", "Bea Blues") +
          "wait 8\npress refreshBtn\nuntil-text ACCEPT\npress Accept\nuntil-screen OnlinePlayersScreen 60\n" +
          "wait 1\n" + kPlayToTheEnd,
      PacedOn(beaServer));
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;

  // Both kept the default team, and yet no man plays for both sides; each device sees the same two elevens.
  ASSERT_EQ(a.screens.size(), 4u);
  ASSERT_EQ(b.screens.size(), 4u);
  const auto [annsOwn, annsOther] = Elevens(a.screens[0]);
  const auto [beasOwn, beasOther] = Elevens(b.screens[0]);
  ASSERT_EQ(annsOwn.size(), 11u) << a.screens[0].dump();
  EXPECT_EQ(annsOwn, beasOther);
  EXPECT_EQ(annsOther, beasOwn);
  for (const std::string& name : annsOwn) EXPECT_THAT(annsOther, testing::Not(testing::Contains(name)));
  // The side in the field names its bowler, and the other device shows the same man: from the over's start, before
  // its first ball, and during it.
  for (const size_t look : {1u, 2u}) {
    EXPECT_FALSE(BowlerShown(a.screens[look]).empty()) << a.screens[look].dump();
    EXPECT_EQ(BowlerShown(b.screens[look]), BowlerShown(a.screens[look])) << b.screens[look].dump();
  }
  const std::string bowler = BowlerShown(a.screens[2]);
  const bool annBowls = a.deliveries.size() > 8 && a.deliveries[8]["user"] == "bowl";
  EXPECT_THAT(annBowls ? annsOwn : annsOther, testing::Contains(bowler)) << "a man of the side in the field";

  // The batting device decides each ball, and the other follows it ball for ball.
  ASSERT_EQ(a.deliveries.size(), b.deliveries.size());
  EXPECT_GE(a.deliveries.size(), 18u) << "at least one whole innings";
  for (size_t i = 0; i < a.deliveries.size(); ++i) {
    const Json &x = a.deliveries[i], &y = b.deliveries[i];
    EXPECT_EQ(x["innings"], y["innings"]) << "ball " << i;
    EXPECT_EQ(x["total"], y["total"]) << "ball " << i;
    EXPECT_EQ(x["wickets"], y["wickets"]) << "ball " << i;
    EXPECT_NE(x["user"], y["user"]) << "one bats while the other bowls, ball " << i;
  }
  const std::string resultA = a.result.value("result", ""), resultB = b.result.value("result", "");
  if (resultA == "tie") {
    EXPECT_EQ(resultB, "tie");
    return;
  }
  ASSERT_THAT((std::vector{resultA, resultB}), testing::UnorderedElementsAre("won", "lost"));
  const Played& winner = resultA == "won" ? a : b;
  const std::string loserTeam = resultA == "won" ? "Bea Blues" : "Ann_7#XI";
  EXPECT_TRUE(winner.Shows("YOU HAVE WON THE MATCH AGAINST " + loserTeam)) << winner.screen.dump();
  EXPECT_TRUE(winner.Shows("100 Claim")) << winner.screen.dump();
}

/// Ann's and Bea's ways to the line-up: Ann invites, Bea accepts.
std::string AnnToTheLineUp() {
  return SignIn("Ann", "Ann XI") +
         "wait 10\npress refreshBtn\nuntil-text Bea\nwait 5\npress refreshBtn\nwait 3\npress SendBtn\n"
         "until-screen OnlinePlayersScreen 60\n";
}
std::string BeaToTheLineUp() {
  return SignIn("Bea", "Bea Blues") +
         "wait 8\npress refreshBtn\nuntil-text ACCEPT\npress Accept\nuntil-screen OnlinePlayersScreen 60\n";
}
/// Ann is ready first, so she hosts: she calls the toss, and Bea waits on her.
constexpr const char* kAnnHosts = "press playButton\nuntil-screen Toss 60\n";
constexpr const char* kBeaFollows = "wait 3\npress playButton\nuntil-screen Toss 60\n";

// Ann, who calls the toss, never does. Her device goes on answering, so no silence ends Bea's wait: the wait on a
// choice of the other player's ends as long after as silence at the toss would, and Ann hears at once that she ran out
// of time.
TEST(Installations, TheWaitOnATossThatIsNeverCalledEndsOnBothSides) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  constexpr const char* kToTheEnd = "wait 3\ndump\nuntil-screen MultiplayerExit 90\nwait 1\ndump\n";
  Installation ann(scratch, "ann", AnnToTheLineUp() + kAnnHosts + kToTheEnd, PacedOn(server.url));
  Installation bea(scratch, "bea", BeaToTheLineUp() + kBeaFollows + kToTheEnd, PacedOn(server.url));
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;
  ASSERT_EQ(b.screens.size(), 2u);
  EXPECT_TRUE(Shows(b.screens[0], "PLEASE WAIT YOUR OPPONENT IS CHOOSING TOSS")) << b.screens[0].dump();
  EXPECT_TRUE(Offers(a.screens[0], "Heads")) << a.screens[0].dump();
  // Ann is told why it ended; Bea, who waited, that her opponent has gone.
  EXPECT_TRUE(a.Shows("YOU DID NOT MAKE YOUR CHOICE IN TIME")) << a.screen.dump();
  EXPECT_FALSE(a.Shows("OPPONENT HAS LEFT")) << a.screen.dump();
  EXPECT_TRUE(b.Shows("OPPONENT HAS LEFT THE GAME.")) << b.screen.dump();
  for (const Played* side : {&a, &b}) {
    EXPECT_FALSE(side->Shows("YOU HAVE WON")) << "nobody gave up: " << side->screen.dump();
    EXPECT_TRUE(Offers(side->screen, "quitB")) << side->screen.dump();
  }
}

// Bea searches everybody, which invites Ann, and meets the computer opponent before Ann answers: the invitation goes
// from Ann's list, so that she never accepts a player who is busy and waits on him.
TEST(Installations, TheInvitationsOfASearchThatMetTheComputerAreWithdrawn) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  Installation bea(scratch, "bea", SignIn("Bea", "Bea Blues") + "until-text REFRESH\ndump\n", PacedOn(server.url),
                   Installation::Script::Open);
  ASSERT_TRUE(bea.Look(""));
  Installation ann(scratch, "ann", SignIn("Ann", "Ann XI") + "until-text Bea\ndump\n", PacedOn(server.url),
                   Installation::Script::Open);
  ASSERT_TRUE(ann.Look(""));
  // Each game runs only while its script has a line to play.
  bea.Then("press Global\nuntil-screen OnlinePlayersScreen 60\ndump\n");
  const std::optional<Json> invited = ann.Look("until-text ACCEPT\ndump\n");
  ASSERT_TRUE(invited && Offers(*invited, "Accept")) << (invited ? invited->dump() : "");
  const std::optional<Json> lineUp = bea.Look("");
  ASSERT_TRUE(lineUp);
  ASSERT_EQ(lineUp->value("screen", ""), "OnlinePlayersScreen") << lineUp->dump();
  bea.End();
  std::optional<Json> list;
  for (int look = 0; look < 10; ++look)
    if (list = ann.Look("wait 2\ndump\n"); !list || !Offers(*list, "Accept")) break;
  ASSERT_TRUE(list);
  EXPECT_FALSE(Offers(*list, "Accept")) << list->dump();
  EXPECT_TRUE(Offers(*list, "SendBtn")) << "Bea may be invited again once she is free: " << list->dump();
  ann.End();
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;
  EXPECT_FALSE(a.Saw("CONNECTION LOST"));
}

// Ann backs out at the line-up while Bea looks at it: Bea is told so at once, not after a silence, without pressing
// PLAY.
TEST(Installations, APlayerWhoBacksOutAtTheLineUpIsNoticedByTheOther) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  Installation ann(scratch, "ann", AnnToTheLineUp() + "wait 2\ndump\n", PacedOn(server.url),
                   Installation::Script::Open);
  Installation bea(scratch, "bea", BeaToTheLineUp() + "wait 1\ndump\n", PacedOn(server.url),
                   Installation::Script::Open);
  const std::optional<Json> annsLineUp = ann.Look(""), beasLineUp = bea.Look("");
  ASSERT_TRUE(annsLineUp && beasLineUp);
  ASSERT_EQ(annsLineUp->value("screen", ""), "OnlinePlayersScreen") << annsLineUp->dump();
  ASSERT_EQ(beasLineUp->value("screen", ""), "OnlinePlayersScreen") << beasLineUp->dump();
  ann.Then("press CBack\nuntil-screen Multiplayer 30\n");
  ann.End();
  bea.Then("until-text Your opponent has left the line-up\ndump\npress okBtn\nuntil-screen Multiplayer 30\n");
  bea.End();
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;
  EXPECT_TRUE(b.Shows("OPPONENT LEFT")) << b.screen.dump();
  EXPECT_EQ(b.screen.value("screen", ""), "OnlinePlayersScreen") << "told on the line-up, before any PLAY";
}

// Bea, waiting at the toss, leaves by the back key: Ann hears at once that she gave up, and has won.
TEST(Installations, APlayerWhoLeavesTheTossConcedesAndTheOtherHearsAtOnce) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  Installation ann(scratch, "ann",
                   AnnToTheLineUp() + kAnnHosts +
                       "until-screen MultiplayerExit 8\nwait 1\ndump\npress ClaimReward\nuntil-screen MainMenu "
                       "60\npref TotalCoins\n",
                   PacedOn(server.url));
  Installation bea(
      scratch, "bea",
      BeaToTheLineUp() + kBeaFollows + "wait 3\nback\nwait 1\ndump\npress ExitYes\nuntil-screen MainMenu 60\n",
      PacedOn(server.url));
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(b.passed) << b.log;
  EXPECT_TRUE(b.Saw("ARE YOU SURE YOU WANT TO QUIT?"));
  ASSERT_TRUE(a.passed) << a.log;
  EXPECT_TRUE(a.Saw("YOU HAVE WON THE MATCH.")) << a.log;
  EXPECT_EQ(a.coins, 500 + 50);
}

// Ann gives the match up in the first over. Bea hears it with the next frame, never sees the warning of a poor
// connection, and wins what a player whose opponent left wins.
TEST(Installations, APlayerWhoGivesUpInTheFirstInningsIsHeardAtOnceAndConcedes) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  Installation ann(scratch, "ann",
                   AnnToTheLineUp() +
                       "press playButton\nautoplay expert 4\npress MultiplayerQuit\nwait 0.5\npress "
                       "mqYesBtn\nuntil-screen MainMenu 60\n",
                   PacedOn(server.url));
  Installation bea(scratch, "bea",
                   BeaToTheLineUp() +
                       "wait 3\npress playButton\nautoplay expert\nwait 1\ndump\npress ClaimReward\nuntil-screen "
                       "MainMenu 60\npref TotalCoins\n",
                   PacedOn(server.url));
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;
  EXPECT_LT(b.deliveries.size(), 8u) << "in the first over";
  EXPECT_FALSE(b.result.value("poor_connection", false)) << b.result.dump();
  EXPECT_LT(b.result.value("longest_silence_s", 99.0), 3.0) << b.result.dump();
  EXPECT_TRUE(b.Shows("OPPONENT HAS LEFT THE GAME.")) << b.screen.dump();
  EXPECT_TRUE(b.Shows("YOU HAVE WON THE MATCH.")) << b.screen.dump();
  EXPECT_TRUE(b.Shows("50 Claim")) << "as the result screen writes its claim: " << b.screen.dump();
  EXPECT_EQ(b.coins, 500 + 50);
}

// The server goes away under two players in the lobby and comes back on its records: each lobby finds it again by
// itself, logs in again, and the two meet as before.
TEST(Installations, TheLobbyLogsInAgainByItselfWhenTheServerReturns) {
  Scratch scratch;
  StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  // Nobody presses RETRY.
  // Each comes back at its own next attempt, up to half a minute apart; a list fetched before the other came back shows
  // him offline until it is refreshed.
  constexpr const char* kLost = "wait 15\ndump\nuntil-text CONNECTION LOST\ndump\nuntil-text REFRESH\nwait 35\n";
  Installation ann(scratch, "ann",
                   SignIn("Ann", "Ann XI") + kLost +
                       "press refreshBtn\nuntil-text Bea\nwait 5\npress refreshBtn\nwait 3\npress SendBtn\n"
                       "until-screen OnlinePlayersScreen 90\ndump\n",
                   PacedOn(server.url));
  Installation bea(scratch, "bea",
                   SignIn("Bea", "Bea Blues") + kLost +
                       "press refreshBtn\nwait 8\npress refreshBtn\nuntil-text ACCEPT\npress Accept\nuntil-screen "
                       "OnlinePlayersScreen "
                       "90\ndump\n",
                   PacedOn(server.url));
  // Both are in the lobby after 15 s of their time; the server is away for about 20 s of it.
  std::this_thread::sleep_for(std::chrono::seconds(4));
  server.Stop();
  std::this_thread::sleep_for(std::chrono::seconds(2));
  server.Restart();
  ASSERT_FALSE(server.url.empty());
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;
  for (const Played* side : {&a, &b}) {
    ASSERT_EQ(side->screens.size(), 3u);
    EXPECT_EQ(side->screens[0].value("screen", ""), "Multiplayer") << side->screens[0].dump();
    EXPECT_TRUE(Shows(side->screens[1], "CONNECTION LOST")) << side->screens[1].dump();
    EXPECT_EQ(side->screen.value("screen", ""), "OnlinePlayersScreen") << side->screen.dump();
  }
}

// Ann bats an over and challenges Bea from the innings-over screen, which shows her "Target : N". Bea is set N to
// score, and is judged by N: a run short of it is not a success.
TEST(Installations, AFriendIsChallengedToTheTargetThatItsSenderWasShown) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  constexpr const char* kToChallenges =
      "wait 3\nback\nuntil-screen MainMenu\nwait 1\npress spBtnOnline\nwait 1\npress ChallengeRequests\nwait 2\n";
  // Bea signs in first, so that hers is the first account of the server's social network.
  constexpr const char* kBeasAccount = "100000001";
  Installation ann(scratch, "ann",
                   "wait 30\n" + SignIn("Ann", "Ann XI") + kToChallenges +
                       "press Batting\nwait 0.5\npress Play\nautoplay expert\nuntil-screen SessionOver 30\nwait "
                       "2\ndump\npress CHALLENGE_FRND\nwait 3\npress " +
                       kBeasAccount + "\npress RequestSend\nwait 3\n",
                   PacedOn(server.url));
  Installation bea(scratch, "bea",
                   SignIn("Bea", "Bea Blues") + kToChallenges +
                       "wait 200\npress REFRESH\nwait 3\ndump\npress PLAY\nautoplay expert\nwait 3\ndump\n",
                   PacedOn(server.url));
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;
  ASSERT_FALSE(a.deliveries.empty());
  ASSERT_FALSE(b.deliveries.empty());
  const int target = a.deliveries.back().value("total", 0) + 1;
  EXPECT_TRUE(Shows(a.screens.at(0), fmt::format("Target : {}", target))) << a.screens.at(0).dump();
  EXPECT_TRUE(Shows(b.screens.at(0), fmt::format("Score {} in 1 over(s).", target))) << b.screens.at(0).dump();
  const bool hasReached = b.deliveries.back().value("total", 0) >= target;
  EXPECT_EQ(b.Shows("YOU HAVE LOST THE CHALLENGE!"), !hasReached) << b.deliveries.back().dump() << b.screen.dump();
}

/// Alone in a global search, the player meets the computer opponent and plays him to the verdict.
void PlayTheComputerOpponent(const std::vector<std::string>& options) {
  Scratch scratch;
  Installation alone(scratch, "alone",
                     SignIn("Cy", "Cy Comets") + "press Global\nuntil-screen OnlinePlayersScreen 30\n" + kPlayToTheEnd,
                     options);
  const Played& played = alone.Wait();
  ASSERT_TRUE(played.passed) << played.log;
  EXPECT_GE(played.deliveries.size(), 18u);
  EXPECT_TRUE(played.Shows("THE MATCH AGAINST ")) << played.screen.dump();
}

/// From the online sign-in back to the menu, and into the friends' screens.
constexpr const char* kToFriends = "wait 2\nback\nuntil-screen MainMenu\nwait 1\npress FriendsChallengeBtn\nwait 1\n";
/// On the friends' screens, to the list of friends to challenge.
constexpr const char* kToTheFriendsList = "press ChallengeFriends\nwait 12\npress CreateChallenge\npress Friends\n";

TEST(Installations, TwoFriendsOnTheSocialNetworkAreFriendsInTheContestAndAGiftArrivesWholeWhileTheSenderPaysNothing) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  const std::vector<std::string> options = PacedOn(server.url);
  Installation ann(scratch, "ann", SignIn("Ann", "Ann_7#XI") + kToFriends, options, Installation::Script::Open);
  // Bea accepts the request of the first of the computer users, who greets each new player with one, and goes to her
  // gifts.
  Installation bea(scratch, "bea",
                   SignIn("Bea", "Bea Blues") + kToFriends +
                       "press ChallengeFriends\nwait 20\npress Friend\nuntil-text has sent you friend request\n"
                       "press Accept\nwait 3\npress Back\nuntil-screen ChallengeFriendScreen\npress GiftScreen\n",
                   options, Installation::Script::Open);
  // Ann looks among those she can give to until Bea, who has come to the contest meanwhile, is there, and sends her a
  // gift. Each goes on once the other has done what she waits for, however slowly either plays.
  constexpr int kMostLooks = 40;
  for (int look = 0; look < kMostLooks; ++look) {
    const std::optional<Json> friends = ann.Look(look == 0 ? "press GiftScreen\npress SendToggle\nwait 3\ndump\n"
                                                           : "press ReceivedToggle\npress SendToggle\nwait 3\ndump\n");
    if (!friends || Shows(*friends, "Bea")) break;
  }
  ann.Then("until-text SEND 500\npress Send\nwait 5\npref TotalCoins\ndump\n");
  ann.End();
  // Bea looks at what she was sent until Ann's gift is there, then claims both.
  std::optional<Json> gifts;
  for (int look = 0; look < kMostLooks; ++look) {
    gifts = bea.Look(look == 0 ? "wait 2\ndump\n" : "press SentToggle\npress ReceivedToggle\nwait 3\ndump\n");
    if (!gifts || Shows(*gifts, "Ann has sent you")) break;
  }
  bea.Then("press Claim\nwait 1\npress Claim\nwait 3\npref TotalCoins\ndump\n");
  bea.End();
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;
  EXPECT_EQ(a.coins, Json()) << "a gift costs its sender nothing: the starting coins are untouched";
  ASSERT_TRUE(gifts) << b.log;
  std::vector<std::string> received;
  for (const Json& text : gifts->value("texts", Json::array()))
    if (text.get<std::string>().find("has sent you 500 Coins") != std::string::npos) received.push_back(text);
  EXPECT_THAT(received,
              testing::UnorderedElementsAre("Kiran Vashti has sent you 500 Coins", "Ann has sent you 500 Coins"));
  EXPECT_EQ(b.coins, 500 + 2 * 500) << "each gift claimed once, whole";
}

/// The challenger opens her friends again until `name`, who has come to the contest meanwhile, is among them.
void FindAmongFriends(Installation& challenger, const std::string& name) {
  for (int look = 0; look < 30; ++look) {
    const std::optional<Json> friends =
        challenger.Look(look == 0 ? "wait 3\ndump\n" : "back\npress CreateChallenge\npress Friends\nwait 3\ndump\n");
    if (!friends || Shows(*friends, name)) break;
  }
}

/// Once `opponent` has played her challenge, the challenger looks at her sent challenges until the verdict is there.
void AwaitTheVerdict(Installation& challenger, Installation& opponent) {
  IdleUntil(challenger, [&] {
    return opponent.HasShown("You Won the Challenge") || opponent.HasShown("You Lost the Challenge") ||
           opponent.HasEnded();
  });
  challenger.Then("press FriendsChallengeBtn\nwait 1\npress ChallengeFriends\nwait 1\n");
  for (int look = 0; look < 10; ++look) {
    const std::optional<Json> sent = challenger.Look(look == 0 ? "press Sent\nwait 3\ndump\n"
                                                               : "press Received\nwait 1\npress Sent\nwait 3\ndump\n");
    if (!sent || Shows(*sent, "Won") || Shows(*sent, "Lost")) break;
  }
}

/// Ann challenges Bea, who takes the challenge up and plays it. Over a slow link the contest's replies crawl, so that a
/// tab's list comes long after the press that asked for it.
void PlayACoinBet(bool overASlowLink) {
  Scratch scratch;
  LinkProxy proxy;
  const StandaloneServer server(scratch, "server",
                                overASlowLink ? "--public-game-port " + std::to_string(proxy.Port()) : "");
  ASSERT_FALSE(server.url.empty());
  proxy.RelayTo(server.gamePort);
  proxy.Slow(overASlowLink);
  const std::vector<std::string> options = PacedOn(server.url);
  // Each goes on once the other has done what she waits for, however slowly either plays: a fixed wait would be
  // too short on a slow machine.
  Installation ann(scratch, "ann", SignIn("Ann", "Ann_7#XI") + kToFriends + kToTheFriendsList, options,
                   Installation::Script::Open);
  Installation bea(scratch, "bea", SignIn("Bea", "Bea Blues") + kToFriends + "press ChallengeFriends\n", options,
                   Installation::Script::Open);
  // Bea stays on her inbox until Ann's challenge is out, then looks at it, and once more a little later, and plays to
  // win. The friend request of the first computer user waits on her other tab, with an ACCEPT of its own, which must
  // be gone once she leaves it.
  std::thread beaPlays([&] {
    IdleUntil(bea, [&] { return ann.HasShown("Challenge Successfully sent") || ann.HasEnded(); });
    bea.Then(
        "press Friend\npress Received\nwait 40\n"
        "press Friend\nuntil-text has sent you friend request\npress Received\nuntil-text ACCEPT\n"
        "pref TotalCoins\npress Accept\nuntil-screen ChallengeInfo\npref TotalCoins\n"
        "autoplay expert\nuntil-screen ChallengeFriendGameOver\nwait 3\ndump\npref TotalCoins\n");
    bea.End();
  });
  // Ann finds Bea among her friends once Bea has come to the contest, opening the list again until then, challenges
  // her to beat her three overs for 300 coins, and once Bea has played looks at her sent challenges until the verdict
  // is there.
  FindAmongFriends(ann, "Bea");
  ann.Then(
      "press sendChallenge\npress Play\nuntil-screen ChallengeInfo\nautoplay novice\n"
      "until-screen ChallengeFriendGameOver\nuntil-text Challenge Successfully sent\nwait 3\ndump\npref TotalCoins\n"
      "press MainMenuBtn\nuntil-screen MainMenu 90\n");
  AwaitTheVerdict(ann, bea);
  ann.End();
  beaPlays.join();
  const Played& a = ann.Wait();
  const Played& b = bea.Wait();
  ASSERT_TRUE(a.passed) << a.log;
  ASSERT_TRUE(b.passed) << b.log;
  EXPECT_TRUE(a.Saw("Challenge Successfully sent")) << a.log;
  ASSERT_EQ(a.coinReads.size(), 1u);
  EXPECT_EQ(a.coinReads[0], 500 - 300) << "the bet is paid as the challenger plays";
  ASSERT_EQ(b.coinReads.size(), 3u);
  EXPECT_EQ(b.coinReads[0], Json()) << "the starting coins";
  EXPECT_EQ(b.coinReads[1], 500 - 300) << "taking up the challenge stakes the same bet";
  if (b.Shows("You Won the Challenge")) {
    EXPECT_TRUE(b.Shows("Bet Won 300"));
    EXPECT_EQ(b.coinReads[2], 500 - 300 + 600) << "a winning opponent takes twice the bet";
    EXPECT_TRUE(a.Shows("Lost")) << a.screen.dump();
    EXPECT_TRUE(a.Shows("RESEND")) << a.screen.dump();
  } else {
    EXPECT_TRUE(b.Shows("You Lost the Challenge")) << b.screen.dump();
    EXPECT_EQ(b.coinReads[2], 500 - 300);
    EXPECT_TRUE(a.Shows("Won")) << a.screen.dump();
  }
}

TEST(Installations, ACoinBetChallengeIsSentTakenUpAndSettledOnBothSides) { PlayACoinBet(false); }

// Each tab's rows go as the tab is left, so that a reply that comes late never lets ACCEPT take a friend request.
TEST(Installations, ACoinBetIsTakenUpRightlyWhileTheContestsRepliesCrawl) { PlayACoinBet(true); }

// Ann bats her three overs as an expert, Bea hers as a novice: the challenger wins, and her claim pays both stakes,
// once. After a restart of her game the sent challenge shows its verdict without a CLAIM.
TEST(Installations, ACoinBetWonByItsChallengerPaysHerBothStakesOnceAcrossARestart) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  const std::vector<std::string> options = PacedOn(server.url);
  const fs::path shots = scratch.path / "shots";
  fs::create_directories(shots);
  const auto shot = [&](const char* name) { return "shot " + (shots / name).string() + "\n"; };
  Installation bea(scratch, "bea", SignIn("Bea", "Bea Blues") + kToFriends + "press ChallengeFriends\n", options,
                   Installation::Script::Open);
  {
    Installation ann(scratch, "ann", SignIn("Ann", "Ann_7#XI") + kToFriends + kToTheFriendsList, options,
                     Installation::Script::Open);
    std::thread beaPlays([&] {
      IdleUntil(bea, [&] { return ann.HasShown("Challenge Successfully sent") || ann.HasEnded(); });
      bea.Then(
          "press Friend\npress Received\nwait 40\npress Received\nuntil-text ACCEPT\npress Accept\n"
          "until-screen ChallengeInfo\nautoplay novice\nuntil-screen ChallengeFriendGameOver\nwait 3\n" +
          shot("bea-verdict.png") + "dump\npref TotalCoins\n");
      bea.End();
    });
    FindAmongFriends(ann, "Bea");
    ann.Then(
        "press sendChallenge\npress Play\nuntil-screen ChallengeInfo\nautoplay expert\n"
        "until-screen ChallengeFriendGameOver\nuntil-text Challenge Successfully sent\nwait 3\n"
        "press MainMenuBtn\nuntil-screen MainMenu 90\n");
    AwaitTheVerdict(ann, bea);
    ann.Then("pref TotalCoins\npress Claim\nwait 6\n" + shot("ann-claimed.png") + "dump\npref TotalCoins\n");
    ann.End();
    beaPlays.join();
    const Played& a = ann.Wait();
    const Played& b = bea.Wait();
    ASSERT_TRUE(a.passed) << a.log;
    ASSERT_TRUE(b.passed) << b.log;
    ASSERT_TRUE(b.Shows("You Lost the Challenge")) << "an expert's three overs beat a novice's" << b.screen.dump();
    EXPECT_EQ(b.coins, 500 - 300) << "the loser's stake is gone";
    ASSERT_EQ(a.coinReads.size(), 2u) << a.log;
    EXPECT_EQ(a.coinReads[0], 500 - 300) << "the bet is paid as the challenger plays";
    EXPECT_EQ(a.coinReads[1], 500 - 300 + 2 * 300) << "the winner takes both stakes";
    EXPECT_TRUE(a.Shows("Won")) << a.screen.dump();
    EXPECT_FALSE(Offers(a.screen, "Claim")) << a.screen.dump();
  }
  // Her game again, on the same data: the verdict stands, and nothing is left to claim. Its script is a file now.
  fs::remove(scratch.path / "ann" / "script");
  Installation again(scratch, "ann",
                     "until-screen MainMenu\nwait 2\npress FriendsChallengeBtn\nwait 1\npress ChallengeFriends\n"
                     "wait 3\npress Sent\nuntil-text Won\nwait 2\n" +
                         shot("ann-after-restart.png") + "dump\npref TotalCoins\n",
                     options);
  const Played& restarted = again.Wait();
  ASSERT_TRUE(restarted.passed) << restarted.log;
  EXPECT_TRUE(restarted.Saw("Won")) << restarted.log;
  EXPECT_FALSE(Offers(restarted.screen, "Claim")) << restarted.screen.dump();
  EXPECT_EQ(restarted.coins, 500 - 300 + 2 * 300) << restarted.log;
  if (const char* keep = std::getenv("TAVIQ_KEEP_SHOTS"))
    for (const fs::directory_entry& file : fs::directory_iterator(shots))
      fs::copy_file(file.path(), fs::path(keep) / file.path().filename(), fs::copy_options::overwrite_existing);
}

TEST(Installations, TwoPlayAWholeMatchOnAServerThatRunsAlone) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  PlayAMatchBetweenTwoInstallations(server.url, server.url);
}

TEST(Installations, TwoPlayAWholeMatchOnTheServerThatTheGameRunsItself) {
  Scratch scratch;
  const std::unique_ptr<CompanionServer> server = OwnServer(scratch);
  ASSERT_TRUE(server);
  const std::string url = "http://127.0.0.1:" + std::to_string(server->WebPort());
  PlayAMatchBetweenTwoInstallations(url, url);
}

/// A contest player at one server: signs in to its social network, logs in to its contest zone, and asks, waiting in
/// real time for each answer.
class Contestant {
 public:
  Contestant(const StandaloneServer& server, const std::string& name) {
    httplib::Client web(server.url);
    const auto signedIn = web.Post("/graph/login", httplib::Params{{"deviceId", "device-" + name}, {"name", name}});
    const Json account = signedIn ? Json::parse(signedIn->body, nullptr, false) : Json();
    client.Connect("127.0.0.1", server.gamePort);
    net::Object params;
    params.PutText("socialId", account.is_object() ? account.value("id", "") : "");
    params.PutText("displayName", name);
    params.PutBool("isContestReady", true);
    params.PutInt("clientVer", 1);
    if (WaitFor(net::Event::Type::Connection)) client.Login("device-" + name, "", "Qrx", params);
    const std::optional<net::Event> login = WaitFor(net::Event::Type::Login);
    loggedIn = login && login->params.GetInt("userId").value_or(0) > 0;
  }

  net::Object Ask(const std::string& command, const std::string& requestType, net::Object params = {}) {
    params.PutText("request_type", requestType);
    client.SendExtension(command, params);
    const std::optional<net::Event> answer = WaitFor(net::Event::Type::ExtensionResponse);
    return answer ? answer->params : net::Object();
  }
  std::vector<net::Object> Leaders() {
    return Ask("GetCurContestLeaderboard", "curLeaderboard")
        .GetObjectArray("topLeaderboard")
        .value_or(std::vector<net::Object>());
  }

  bool loggedIn = false;

 private:
  std::optional<net::Event> WaitFor(net::Event::Type type) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (; std::chrono::steady_clock::now() < giveUp; std::this_thread::sleep_for(std::chrono::milliseconds(2)))
      for (net::Event& event : client.TakeEvents())
        if (event.type == type) return std::move(event);
    return std::nullopt;
  }

  net::GameClient client;
};

TEST(Installations, TwoPlayAWholeMatchOnTwoServersThatShareARedis) {
  LocalRedis redis;
  ASSERT_NE(redis.Port(), 0);
  Scratch scratch;
  const std::string shared = "--redis " + redis.Address();
  const StandaloneServer one(scratch, "one", shared), two(scratch, "two", shared);
  ASSERT_FALSE(one.url.empty());
  ASSERT_FALSE(two.url.empty());
  PlayAMatchBetweenTwoInstallations(one.url, two.url);

  // Points won at one server rank the same at the other, also after Redis died and came back.
  Contestant dee(one, "Dee"), eve(two, "Eve");
  ASSERT_TRUE(dee.loggedIn);
  ASSERT_TRUE(eve.loggedIn);
  net::Object task;
  task.PutInt("taskId", 1);  // the served list's first task, worth 50 points
  task.PutInt("contestPoints", 50);
  ASSERT_TRUE(dee.Ask("AddCompletedTask", "addTask", task).GetBool("success").value_or(false));
  const std::vector<net::Object> leaders = dee.Leaders();
  EXPECT_TRUE(std::ranges::any_of(
      leaders, [](const net::Object& row) { return row.GetText("name") == "Dee" && row.GetInt("points") == 50; }));
  EXPECT_EQ(eve.Leaders(), leaders);
  redis.Kill();
  ASSERT_TRUE(redis.Restart());
  EXPECT_EQ(eve.Leaders(), leaders);
  EXPECT_EQ(dee.Leaders(), leaders);
}

TEST(Installations, TheComputerOpponentOnTheGamesOwnServer) { PlayTheComputerOpponent({"--seed 3"}); }

TEST(Installations, TheComputerOpponentOnAServerThatRunsAlone) {
  Scratch scratch;
  const StandaloneServer server(scratch);
  ASSERT_FALSE(server.url.empty());
  PlayTheComputerOpponent({"--server " + server.url});
}

}  // namespace
}  // namespace taviq
