/*
 * Drives match-making servers over HTTP from a fixed number of threads and reports how long their
 * answers take. RunBoardBench finds or starts the servers, then runs three rounds of threads:
 * registration, pairing and inviting, and the timed requests. Each round is joined before the next
 * begins, since later ones need the ids gathered in the first and the invitations made in the
 * second. Failures from all threads meet in one Tally, which is emptied of errors before the timed
 * round, and its samples become the percentiles of the report.
 */
#include "soak/board_bench.h"

#include <fmt/core.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <thread>

#include "soak/load.h"
#include "soak/redis_process.h"

namespace taviq {
namespace {

using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

/// A 32 by 32 picture as the game sends it: 4 bytes a pixel, in Base64.
const std::string kPicture = "4#" + std::string(5460, 'Q') + "====";

/// The taviq-server beside this program.
std::string ServerProgram() {
  // Follows the link to the running binary, so the result does not depend on the working
  // directory.
  return (std::filesystem::canonical("/proc/self/exe").parent_path() / "taviq-server").string();
}

// Sorts the caller's vector in place and takes the value at share times size, without
// interpolation: of 200 values, 0.99 gives index 198. The minimum keeps a share of 1 inside the
// vector, and an empty vector gives 0.
double Percentile(std::vector<double>& values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, static_cast<size_t>(share * static_cast<double>(values.size())))];
}

/// The pollers' tallies, put together at the end.
struct Tally {
  // Held for each write made while the pollers run; once they are joined, the fields are read
  // without it.
  std::mutex mutex;
  std::vector<double> polls, everybody, friends;
  long errors = 0;
  std::string firstError;
  size_t everybodyBytes = 0, everybodyListed = 0;

  // Counts each failure but keeps only the text of the first since the count was last zero.
  void Error(const std::string& what) {
    const std::lock_guard lock(mutex);
    if (errors++ == 0) firstError = what;
  }
};

}  // namespace

// The rate counts polls alone, without the lists, over the time that really passed; a span of zero
// seconds prints a rate of 0.
std::string BoardBenchReport::Text() const {
  return fmt::format(
      "board: {} registered, {} paired; {} polls in {:.1f} s ({:.0f} a second), p50 {:.2f} ms, p99 {:.2f} ms\n"
      "board: {} lists; everybody p50 {:.2f} ms, p99 {:.2f} ms ({} listed, {} KB); friends p50 {:.2f} ms, p99 {:.2f} "
      "ms\nboard: {} errors{}\n",
      registered, paired, polls, seconds, seconds > 0 ? static_cast<double>(polls) / seconds : 0, pollP50, pollP99,
      lists, everybodyP50, everybodyP99, everybodyListed, everybodyBytes / 1000, friendsP50, friendsP99, errors,
      firstError.empty() ? "" : ", the first: " + firstError);
}

BoardBenchReport RunBoardBench(const BoardBenchOptions& options) {
  BoardBenchReport report;
  // The servers: those given, one alone, or several sharing a Redis for the records and another for the players.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("taviq-board-{}", getpid());
  std::filesystem::create_directories(folder / "records");
  std::filesystem::create_directories(folder / "live");
  RedisProcess records((folder / "records").string()), live((folder / "live").string(), false);
  std::vector<std::unique_ptr<StartedServer>> servers;
  std::vector<int> ports = options.webPorts;
  if (ports.empty()) {
    if (options.processes > 0) {
      if (!records.Start() || !live.Start()) {
        report.firstError = "redis-server did not start";
        ++report.errors;
        return report;
      }
      for (int i = 0; i < options.processes; ++i)
        servers.push_back(std::make_unique<StartedServer>(ServerProgram(), "", 0, 0, records.Address(), 0, 0,
                                                          std::vector<std::string>{"--live-redis", live.Address()}));
    } else {
      servers.push_back(std::make_unique<StartedServer>(ServerProgram()));
    }
    for (const auto& server : servers) ports.push_back(server->webPort);
  }
  // A port of 0 marks a server that is not serving, and one such is enough to give up before any
  // request is sent.
  if (std::ranges::count(ports, 0) > 0) {
    report.firstError = "a server did not start";
    ++report.errors;
    return report;
  }

  Tally tally;
  const int players = options.players;
  // An id stays empty when its registration failed. Each thread writes only its own elements, so
  // no lock is needed.
  std::vector<std::string> ids(players);
  // Each thread keeps one connection to each server, as a game keeps its own.
  const auto clients = [&] {
    std::vector<std::unique_ptr<httplib::Client>> made;
    for (const int port : ports) {
      made.push_back(std::make_unique<httplib::Client>("127.0.0.1", port));
      // Without a kept connection, the samples would include the cost of connecting each time.
      made.back()->set_keep_alive(true);
      // Keeps small requests from being held back by the system to be joined with later data.
      made.back()->set_tcp_nodelay(true);
      made.back()->set_read_timeout(30, 0);
    }
    return made;
  };
  // Returns only when all threads have finished, so the code after a call sees all their results.
  const auto inThreads = [&](auto work) {
    std::vector<std::thread> threads;
    for (int thread = 0; thread < options.pollers; ++thread) threads.emplace_back(work, thread);
    for (std::thread& thread : threads) thread.join();
  };
  // A player always goes to the same server, the remainder of the index by the number of servers:
  // with 3 servers, player 7 uses server 1. Any failure is counted and gives an empty string,
  // which callers must allow for.
  const auto get = [&](std::vector<std::unique_ptr<httplib::Client>>& line, int player, const std::string& target) {
    const size_t server = static_cast<size_t>(player) % ports.size();
    httplib::Result result = line[server]->Get(target);
    if (!result || result->status != 200) {
      tally.Error(fmt::format("{}: {}", target.substr(0, 60),
                              result ? std::to_string(result->status) : httplib::to_string(result.error())));
      return std::string();
    }
    return std::move(result->body);
  };

  inThreads([&](int thread) {
    auto line = clients();
    // Threads share the players out by stride: with 8 pollers, thread 3 takes players 3, 11, 19
    // and so on.
    for (int player = thread; player < players; player += options.pollers) {
      const httplib::Params form = {{"uniqueId", fmt::format("board-{}", player)},
                                    {"displayName", fmt::format("Board {}", player)},
                                    {"socialId", fmt::format("s{}", player)},
                                    {"imageString", options.pictures ? kPicture : ""}};
      httplib::Result result =
          line[static_cast<size_t>(player) % ports.size()]->Post("/matchmaking/RegisterUser", form);
      // Parsing with exceptions off turns a malformed body into a value that is not an object, so
      // it fails the check below instead of ending the thread with an exception.
      const Json answer = result ? Json::parse(result->body, nullptr, false) : Json();
      if (!answer.is_object() || !answer.contains("userId")) {
        tally.Error("a registration failed");
        continue;
      }
      ids[player] = answer["userId"];
    }
  });
  report.registered = static_cast<int>(std::ranges::count_if(ids, [](const std::string& id) { return !id.empty(); }));

  // Pairs as in a match, then open invitations among those in the lobby, each to the next.
  std::atomic<int> paired = 0;
  const int pairedPlayers = std::min(2 * options.matches, players);
  inThreads([&](int thread) {
    auto line = clients();
    // An odd player at the end is left out: with 7 to pair, the pairs are 0-1, 2-3 and 4-5.
    for (int pair = thread; 2 * pair + 1 < pairedPlayers; pair += options.pollers) {
      const int one = 2 * pair, two = one + 1;
      // Both are in the lobby now, as players about to meet: they poll.
      for (const int player : {one, two})
        get(line, player, fmt::format("/matchmaking/GetJoinRequests?userId={}", ids[player]));
      const std::string invited =
          get(line, one, fmt::format("/matchmaking/JoinGame?userId={}&&hostUserId={}", ids[one], ids[two]));
      const std::string answer =
          get(line, two,
              fmt::format("/matchmaking/RespondToJoinRequest?userId={}&&clientUserId={}&&acceptStatus=1", ids[two],
                          ids[one]));
      // A refused pair is an error only when it is the thread's first; later refusals show just as
      // a lower paired count.
      if (answer.find("true") != std::string::npos)
        ++paired;
      else if (pair == thread)
        tally.Error(fmt::format("players {} and {} do not pair: {} {}", ids[one], ids[two], invited, answer));
    }
    // By default thread 0 has player 2000 invite 2001, then 2008 invite 2009. The last player
    // invites nobody, having no next one.
    for (int player = pairedPlayers + thread; player + 1 < players; player += options.pollers) {
      get(line, player + 1, fmt::format("/matchmaking/GetJoinRequests?userId={}", ids[player + 1]));
      get(line, player, fmt::format("/matchmaking/JoinGame?userId={}&&hostUserId={}", ids[player], ids[player + 1]));
    }
  });
  report.paired = paired;
  if (tally.errors > 0) fmt::print("board: the set-up met {} errors, the first: {}\n", tally.errors, tally.firstError);
  tally.errors = 0;  // only the measured span counts
  tally.firstError.clear();

  const int lobby = players - pairedPlayers;
  // With nobody left to poll, the random choice below would take a remainder by zero.
  if (lobby <= 0) return report;
  const auto start = Clock::now();
  const auto end = start + std::chrono::seconds(options.seconds);
  inThreads([&](int thread) {
    auto line = clients();
    // Fixed seeds make each thread draw the same sequence in every run. Seed 0 would act as 1 in
    // this generator, so adding one keeps the first two threads apart.
    std::minstd_rand chance(static_cast<unsigned>(thread + 1));
    std::vector<double> polls, everybody, friends;
    // The whole rate is split among the threads: 8 pollers at 4000 requests a second each send one
    // every 2 ms.
    const auto gap = options.rate > 0 ? std::chrono::duration<double>(options.pollers / options.rate)
                                      : std::chrono::duration<double>(0);
    auto due = Clock::now();
    for (long request = 0; Clock::now() < end; ++request) {
      if (options.rate > 0) {
        std::this_thread::sleep_until(due);
        // The next time is counted from the schedule, not from the last answer, so a thread that
        // fell behind sends at once until it has caught up.
        due += std::chrono::duration_cast<Clock::duration>(gap);
      }
      const int player = pairedPlayers + static_cast<int>(chance() % static_cast<unsigned>(lobby));
      // With a list every 100 requests, numbers 99, 199 and 299 are lists. Dividing by 100 gives
      // 0, 1 and 2, and the odd one asks for friends, so the two kinds alternate.
      const bool lists = options.listEvery > 0 && request % options.listEvery == options.listEvery - 1;
      std::string target = fmt::format("/matchmaking/GetJoinRequests?userId={}", ids[player]);
      const bool ofFriends = lists && request / options.listEvery % 2 == 1;
      if (lists) {
        target = fmt::format("/matchmaking/GetServers?userId={}&&friendIds=", ids[player]);
        // The names match the social ids given at registration; drawn at random, they may repeat
        // or include the player himself.
        for (int friendCount = 0; ofFriends && friendCount < 50; ++friendCount)
          target += fmt::format("{}s{}", friendCount ? "," : "", chance() % static_cast<unsigned>(players));
      }
      // The clock starts after any wait for the schedule, and a failed request is still counted as
      // a sample.
      const auto asked = Clock::now();
      const std::string body = get(line, player, target);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - asked).count();
      (lists ? (ofFriends ? friends : everybody) : polls).push_back(ms);
      if (lists && !ofFriends && !body.empty()) {
        const Json listed = Json::parse(body, nullptr, false);
        const std::lock_guard lock(tally.mutex);
        tally.everybodyBytes = body.size();
        tally.everybodyListed = listed.is_array() ? listed.size() : 0;
      }
    }
    const std::lock_guard lock(tally.mutex);
    tally.polls.insert(tally.polls.end(), polls.begin(), polls.end());
    tally.everybody.insert(tally.everybody.end(), everybody.begin(), everybody.end());
    tally.friends.insert(tally.friends.end(), friends.begin(), friends.end());
  });
  // Includes the answers still awaited when the time ran out, so it can exceed the seconds asked
  // for.
  report.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  report.polls = static_cast<long>(tally.polls.size());
  report.lists = static_cast<long>(tally.everybody.size() + tally.friends.size());
  report.pollP50 = Percentile(tally.polls, 0.5);
  report.pollP99 = Percentile(tally.polls, 0.99);
  report.everybodyP50 = Percentile(tally.everybody, 0.5);
  report.everybodyP99 = Percentile(tally.everybody, 0.99);
  report.friendsP50 = Percentile(tally.friends, 0.5);
  report.friendsP99 = Percentile(tally.friends, 0.99);
  report.everybodyBytes = tally.everybodyBytes;
  report.everybodyListed = tally.everybodyListed;
  report.errors = tally.errors;
  report.firstError = tally.firstError;
  // The servers go first, while the Redis objects whose addresses they were given still exist.
  servers.clear();
  std::filesystem::remove_all(folder);
  return report;
}

}  // namespace taviq
