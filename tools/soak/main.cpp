#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include "engine/audio/audio.h"
#include "engine/core/ranges.h"
#include "engine/storage/bundle.h"
#include "engine/storage/files.h"
#include "fuzz/fuzzer.h"
#include "soak/bad_link.h"
#include "soak/balance.h"
#include "soak/board_bench.h"
#include "soak/child.h"
#include "soak/client_kills.h"
#include "soak/commentary_mix.h"
#include "soak/errands.h"
#include "soak/hostile.h"
#include "soak/kills.h"
#include "soak/load.h"
#include "soak/matches.h"
#include "soak/redis_process.h"
#include "soak/server_kills.h"
#include "soak/slow_clients.h"

namespace taviq {
namespace {

constexpr int kSettledAfter = 5, kComparedAfter = 50;  // matches
constexpr double kMostGrowth = 1.1;

bool FromTheMenu(uint64_t seed, const std::function<bool(Driver&)>& play) {
  Driver game({.engine = {.seed = seed}});
  return errands::Explain(game, game.UntilScreen(UIScreenID::MainMenu) && play(game));
}

bool QuickMatchesInSteadyMemory(Driver& game, int count) {
  const std::optional<std::vector<double>> megabytes = PlayQuickMatches(game, count);
  if (!megabytes || count < kComparedAfter) return megabytes.has_value();
  const double early = (*megabytes)[kSettledAfter - 1], late = (*megabytes)[kComparedAfter - 1];
  fmt::print("{:.1f} MB after {} matches, {:.1f} MB after {}\n", early, kSettledAfter, late, kComparedAfter);
  return late <= early * kMostGrowth || game.Fail("memory keeps growing");
}

bool FuzzAndKeepFindings(const FuzzTarget& target, const FuzzOptions& options, const std::string& retried) {
  std::vector<std::string> inputs;
  if (std::filesystem::is_directory(retried)) {
    for (const auto& entry : std::filesystem::directory_iterator(retried))
      inputs.push_back(files::ReadAbsolute(entry.path().string()).value_or(""));
  } else if (!retried.empty()) {
    inputs.push_back(files::ReadAbsolute(retried).value_or(""));
  }
  const FuzzReport report = retried.empty() ? Fuzz(target, options) : Retry(target, options.depth, inputs);
  fmt::print("{}: {} inputs, {} kept, {} branches, {} findings\n", target.name, report.inputs, report.kept,
             report.branches, report.findings.size());
  for (const std::string& finding : report.findings) {
    const std::string file = fmt::format("{}-{}.finding", target.name, Digest(finding).substr(0, 8));
    std::ofstream(file, std::ios::binary) << finding;
    fmt::print("  {}\n", file);
  }
  return report.inputs > 0 && report.findings.empty();
}

int Run(int argc, char** argv) {
  CLI::App app("Long trials of Taviq Cricket. ./soak runs them all.", "taviq-soak");
  app.require_subcommand(1)->fallthrough();
  bool passed = true;
  uint64_t seed = 1;
  int count = 0;
  app.add_option("--seed", seed);
  const auto addTrial = [&](const char* name, const char* purpose, const char* counted, std::function<bool()> trial) {
    app.add_subcommand(name, purpose)
        ->callback([&, trial = std::move(trial)] { passed = trial(); })
        ->add_option(counted, count)
        ->required();
  };
  const auto played = [&](bool (*play)(Driver&, int)) {
    return [&, play] { return FromTheMenu(seed, [&](Driver& game) { return play(game, count); }); };
  };
  addTrial("quick-matches", "Plays quick matches and watches the memory", "count", played(QuickMatchesInSteadyMemory));
  addTrial("exhibition", "Plays one exhibition match", "overs", played(PlayExhibition));
  addTrial("test-match", "Plays one test match", "overs-per-day", played(PlayTestMatch));
  addTrial("commentary", "Plays quick matches with the sound on, and listens to the commentary in the mix", "count",
           [&] {
             // A sound device that throws away what it is given decodes the sounds, which the mix is measured by.
             setenv("SDL_AUDIODRIVER", "disk", 1);
             setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
             return FromTheMenu(seed, [&](Driver& game) {
               audio::OpenDevice();
               const bool heard = ListenToCommentary(game, count);
               audio::CloseDevice();
               return heard;
             });
           });
  addTrial("kills", "Kills the game so many times in each activity, and checks what it kept", "count", [&] {
    return std::ranges::count_if(EnumValues<ActivityKind>(), [&](ActivityKind doing) {
             return !SurvivesKills(doing, KillAt::AnyMoment, count, seed);
           }) == 0;
  });

  ServerKillOptions serverKills;
  CLI::App* killing = app.add_subcommand(
      "server-kills", "Kills a standalone server under load so many times, and checks what it kept of its records");
  killing->add_option("count", serverKills.kills)->required();
  killing->add_option("--writers", serverKills.writers, "Clients that write records")->capture_default_str();
  killing->add_option("--load", serverKills.loadClients, "Simulated players beside them")->capture_default_str();
  killing->add_flag(
      "--redis", serverKills.onRedis,
      "Keep the records in a redis-server of the trial's own, and kill it with the server every other time");
  killing->add_flag("--term", serverKills.terminates,
                    "Stop the server with SIGTERM in place of SIGKILL, and fail unless every stop ends it cleanly");
  killing->callback([&] {
    serverKills.seed = seed;
    serverKills.program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "taviq-server").string();
    passed = SurvivesServerKills(serverKills);
  });

  ClientKillOptions clientKills;
  CLI::App* stopping = app.add_subcommand(
      "client-kills",
      "Kills or freezes one of two installations in an online match, so many times, and watches the other");
  stopping->add_option("count", clientKills.rounds)->required();
  stopping->add_option("--most-balls", clientKills.mostBalls, "Played before the stop, at most")->capture_default_str();
  stopping->callback([&] {
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    clientKills.seed = seed;
    clientKills.drive = (folder / "taviq-drive").string();
    clientKills.server = (folder / "taviq-server").string();
    passed = SurvivesClientKills(clientKills);
  });

  BadLinkOptions badLink;
  CLI::App* linking = app.add_subcommand(
      "bad-link", "Plays online matches between two installations over a link that stops and crawls by turns");
  linking->add_option("count", badLink.matches)->required();
  linking->add_option("--balls", badLink.balls, "Of each match; none plays it to the result");
  linking->callback([&] {
    const std::filesystem::path folder = std::filesystem::canonical("/proc/self/exe").parent_path();
    badLink.seed = seed;
    badLink.drive = (folder / "taviq-drive").string();
    badLink.server = (folder / "taviq-server").string();
    passed = AgreesThroughABadLink(badLink);
  });

  BalanceOptions balance;
  std::vector<std::string> formats, users, levels;
  CLI::App* balancing = app.add_subcommand(
      "balance",
      "Plays so many matches of each format, skill and difficulty, and tells how the computer bats and how the user "
      "scores against its bowling");
  balancing->add_option("matches", balance.matches, "Of each format, skill and difficulty")->required();
  balancing->add_option("--jobs", balance.jobs, "Games at once")->capture_default_str();
  balancing->add_option("--test-overs", balance.testOversPerDay, "A day's overs in a test match")
      ->capture_default_str();
  balancing->add_option("--format", formats, "quick, twenty or test; all three unless told")
      ->check(CLI::IsMember({"quick", "twenty", "test"}));
  balancing->add_option("--user", users, "novice or expert; both unless told")
      ->check(CLI::IsMember({"novice", "expert"}));
  balancing->add_option("--level", levels, "Easy or Hard; both unless told")->check(CLI::IsMember({"Easy", "Hard"}));
  balancing->callback([&] {
    balance.seed = seed;
    const auto parsed = [](const std::vector<std::string>& names, auto& into) {
      if (names.empty()) return;
      into.clear();
      for (const std::string& name : names)
        into.push_back(*ParseEnum<typename std::decay_t<decltype(into)>::value_type>(name));
    };
    parsed(formats, balance.formats);
    parsed(users, balance.skills);
    parsed(levels, balance.levels);
    passed = MeasureBalance(balance);
  });

  FuzzOptions options{.seconds = 60};
  std::string name, finding;
  CLI::App* fuzz = app.add_subcommand("fuzz", "Feeds a reader bad input, and leaves what did harm in this folder");
  fuzz->add_option("target", name, "Without one, lists them");
  fuzz->add_option("--seconds", options.seconds)->capture_default_str();
  fuzz->add_flag_callback(
      "--played", [&] { options.depth = FuzzDepth::Game; }, "Launch and play on each input");
  fuzz->add_option("--retry", finding, "Try this file, or each file in this folder, instead")->check(CLI::ExistingPath);
  fuzz->callback([&] {
    options.seed = seed;
    passed = name.empty();
    for (const FuzzTarget& target : FuzzTargets()) {
      if (!target.Reaches(options.depth)) continue;
      if (name.empty()) fmt::print("{}\n", target.name);
      if (name != target.name) continue;
      passed = FuzzAndKeepFindings(target, options, finding);
    }
  });

  LoadOptions load;
  CLI::App* loading = app.add_subcommand(
      "load", "Drives a standalone server with simulated players; starts one on loopback unless given its ports");
  loading->add_option("--clients", load.clients)->capture_default_str();
  loading->add_option("--seconds", load.seconds, "Of the measured span")->capture_default_str();
  loading->add_option("--pairs", load.pairs, "Pairs in a live match; the other clients are idle")
      ->capture_default_str();
  loading->add_option("--lobby-share", load.lobbyShare, "Of the idle clients, those in the lobby")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 1.0));
  loading->add_option("--contest-share", load.contestShare, "Of the clients, those in the contest zone too")
      ->capture_default_str()
      ->check(CLI::Range(0.0, 1.0));
  loading->add_option("--first", load.first, "The first client's number, for several runs at one server");
  loading->add_option("--threads", load.threads, "Of the clients")->capture_default_str();
  loading->add_option("--lobby-poll", load.lobbyPollSeconds, "Seconds between two polls from the lobby")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  loading->add_flag("--decode-notices", load.decodeNotices,
                    "Clients read the room's notices of users coming and going as the game does, not only count them");
  loading->add_flag_callback(
      "--connection-per-request", [&] { load.keepWebAlive = false; },
      "Each web request on a connection of its own, as the game asked before it kept its connection");
  loading->add_flag("--web-only", load.webOnly,
                    "Clients only register and poll, over kept-alive web connections, with no game connection");
  loading->add_option("--host", load.host)->capture_default_str();
  loading->add_option("--web-port", load.webPort, "Of a server already running");
  loading->add_option("--game-port", load.gamePort, "Of a server already running");
  loading->add_option("--server-pid", load.serverProcess, "Of a server already running, to read its memory");
  bool throughRedis = false;
  int processes = 1;
  loading->add_flag("--redis", throughRedis,
                    "Start two redis-servers, for the records and for the players (as the README deploys them), and "
                    "the server processes on them, and spread the clients over them");
  loading->add_flag("--pairs-together", load.pairsTogether,
                    "Both players of each pair on one process, so that no frame goes from one process to another");
  loading->add_option("--processes", processes, "Server processes on the Redis")
      ->capture_default_str()
      ->check(CLI::Range(1, 64));
  HostileOptions hostile;
  bool beHostile = false;
  loading->add_flag("--hostile", beHostile,
                    "Beside the clients, hostile ones attack in turn while ordinary players are timed");
  int spanSeconds = HostileOptions{}.seconds;
  loading
      ->add_option("--span-seconds", spanSeconds,
                   "With --hostile: the length of each span, without an attack and beside each; the load's "
                   "--seconds must cover them all")
      ->capture_default_str()
      ->check(CLI::Range(1, 600));
  std::string onlyAttacks;
  loading->add_option("--attack", onlyAttacks, "With --hostile: only the attacks whose names hold this text");
  loading->callback([&] {
    const std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "taviq-server").string();
    // For the servers too, which take the limit that they are started with.
    RaiseFileLimit(static_cast<uint64_t>(load.clients) * 3 + 4096);
    std::optional<ScratchFolder> folder, liveFolder;
    std::optional<RedisProcess> redis, live;
    std::vector<std::unique_ptr<StartedServer>> started;
    std::vector<std::string> more;
    if (throughRedis) {
      // As the README deploys them: the records in a Redis that syncs every write, the players in one that syncs
      // once a second.
      folder.emplace();
      liveFolder.emplace();
      redis.emplace(folder->path);
      live.emplace(liveFolder->path, false);
      if (!redis->Start() || !live->Start()) {
        fmt::print(stderr, "taviq-soak: redis-server did not start\n");
        passed = false;
        return;
      }
      more = {"--live-redis", live->Address()};
      load.alsoTimed = {redis->Pid(), live->Pid()};
    }
    if (throughRedis || load.webPort == 0 || load.gamePort == 0) {
      for (int process = 0; process < (throughRedis ? processes : 1); ++process) {
        // Beside hostile clients, with few enough files that an attack fills its ports.
        started.push_back(std::make_unique<StartedServer>(program, "", 0, 0, redis ? redis->Address() : "", 0,
                                                          beHostile ? kHostileServerFiles : 0, more));
        if (!started.back()->Serving()) {
          fmt::print(stderr, "taviq-soak: the server did not start\n");
          passed = false;
          return;
        }
        load.servers.push_back({started.back()->webPort, started.back()->gamePort, started.back()->process});
      }
    }
    std::optional<HostileReport> attacked;
    std::thread attacking;
    if (beHostile) {
      // At the first server, beside the load's players on all of them.
      const LoadServer first =
          load.servers.empty() ? LoadServer{load.webPort, load.gamePort, load.serverProcess} : load.servers.front();
      hostile = {.seconds = spanSeconds,
                 .host = load.host,
                 .webPort = first.webPort,
                 .gamePort = first.gamePort,
                 .serverProcess = first.process,
                 .redis = redis ? &*redis : nullptr,
                 .only = onlyAttacks};
      attacking = std::thread([&] { attacked = RunHostile(hostile); });
    }
    const LoadReport report = RunLoad(load);
    if (attacking.joinable()) attacking.join();
    fmt::print("{}", report.Text());
    if (attacked) fmt::print("{}", attacked->Text());
    // A Redis that the hostile trial stopped fails the load's polls and its matches between processes by their
    // nature; the trial's own players judge what must hold meanwhile.
    const bool stoppedRedis = attacked && hostile.redis;
    if (stoppedRedis && report.errors > 0) fmt::print("the load's errors came with Redis stopped, and do not count\n");
    passed = (report.errors == 0 || stoppedRedis) && (!attacked || attacked->Passed());
  });
  SlowClientsOptions slow;
  CLI::App* slowing = app.add_subcommand(
      "slow-clients", "Holds web connections with slow senders and stalled readers while an ordinary client is timed");
  slowing->add_option("count", slow.count, "Slow senders and stalled readers together")->capture_default_str();
  slowing->add_option("--seconds", slow.seconds, "With them connected")->capture_default_str();
  slowing->add_option("--web-port", slow.webPort, "Of a server already running; else one is started on loopback");
  slowing->add_flag("--hostile", beHostile,
                    "Hostile clients attack the game server and the web services in turn beside the slow ones");
  bool slowOnRedis = false;
  slowing->add_flag("--redis", slowOnRedis,
                    "With --hostile: the server keeps its records in a redis-server of the trial's own, which the "
                    "trial stops for a while last");
  slowing->add_option("--span-seconds", spanSeconds, "With --hostile: the length of each span")
      ->capture_default_str()
      ->check(CLI::Range(1, 600));
  slowing->add_option("--attack", onlyAttacks, "With --hostile: only the attacks whose names hold this text");
  slowing->callback([&] {
    std::optional<ScratchFolder> folder;
    std::optional<RedisProcess> redis;
    if (slowOnRedis) {
      folder.emplace();
      redis.emplace(folder->path);
      if (!beHostile || slow.webPort != 0 || !redis->Start()) {
        fmt::print(stderr, "taviq-soak: --redis is for --hostile, with a redis-server of the trial's own\n");
        passed = false;
        return;
      }
    }
    std::optional<StartedServer> started;
    if (slow.webPort == 0) {
      started.emplace((std::filesystem::canonical("/proc/self/exe").parent_path() / "taviq-server").string(), "", 0, 0,
                      redis ? redis->Address() : "", 0, beHostile ? kHostileServerFiles : 0);
      slow.webPort = started->webPort;
    }
    if (beHostile) {
      if (!started) {
        fmt::print(stderr, "taviq-soak: the hostile trial starts a server of its own\n");
        passed = false;
        return;
      }
      const HostileReport report = RunHostile({.seconds = spanSeconds,
                                               .webPort = started->webPort,
                                               .gamePort = started->gamePort,
                                               .serverProcess = started->process,
                                               .redis = redis ? &*redis : nullptr,
                                               .only = onlyAttacks});
      fmt::print("{}", report.Text());
      passed = report.Passed();
      return;
    }
    const SlowClientsReport report = RunSlowClients(slow);
    fmt::print("{}", report.Text());
    passed = report.Passed();
  });
  BoardBenchOptions board;
  CLI::App* boarding = app.add_subcommand(
      "board", "Times the match maker's polls and lists under a crowd of registered players and live matches");
  boarding->add_option("--players", board.players, "Registered, each with a picture")->capture_default_str();
  bool withoutPictures = false;
  boarding->add_flag("--without-pictures", withoutPictures, "The players register without a picture");
  boarding->add_option("--matches", board.matches, "Pairs made first, which poll no more")->capture_default_str();
  boarding->add_option("--processes", board.processes, "0: one server alone; N: N sharing Redis")
      ->capture_default_str();
  boarding->add_option("--pollers", board.pollers, "Client threads")->capture_default_str();
  boarding->add_option("--rate", board.rate, "Polls a second of all together; 0 as fast as answered")
      ->capture_default_str();
  boarding->add_option("--seconds", board.seconds, "Measured")->capture_default_str();
  boarding->add_option("--list-every", board.listEvery, "One list in so many requests")->capture_default_str();
  boarding->add_option("--web-port", board.webPorts, "Of servers already running");
  boarding->callback([&] {
    board.pictures = !withoutPictures;
    const BoardBenchReport report = RunBoardBench(board);
    fmt::print("{}", report.Text());
    passed = report.errors == 0;
  });
  CLI11_PARSE(app, argc, argv);
  return passed ? 0 : 1;
}

}  // namespace
}  // namespace taviq

int main(int argc, char** argv) { return taviq::Run(argc, argv); }
