#include "soak/server_kills.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <signal.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>

#include "contests/score_replies.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/net/game_link.h"
#include "server/companion_server.h"
#include "server/contest/contest_service.h"
#include "server/contest/contest_zone.h"
#include "server/contest/served_tasks.h"
#include "server/web_contest/web_contest.h"
#include "soak/child.h"
#include "soak/load.h"
#include "soak/redis_process.h"
#include "soak/web_exchange.h"

namespace taviq {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;
using Type = net::Event::Type;

constexpr const char* kLoopback = "127.0.0.1";
constexpr auto kPatience = 5s;
constexpr float kShortestLife = 0.2f, kLongestLife = 2.5f;  // seconds from the writers' start to the kill
constexpr const char* kTaskList = "/taviq/GameData/Contest.json";
/// For a server to end after SIGTERM, its requests, its game server and its relay in order.
constexpr auto kStopPatience = 10s;

/// A login to the contest zone, through the game's own client of the game server, asking and waiting in turn.
class ContestLink {
 public:
  /// The user's id once logged in; none when the server is not there or refuses.
  std::optional<int32_t> LogIn(int port, const std::string& device, const net::Object& params) {
    client.Connect(kLoopback, port);
    if (!Wait(Type::Connection) || !client.IsConnected()) return std::nullopt;
    client.Login(device, "", server::ContestZone::kName, params);
    const std::optional<net::Event> login = Wait(Type::Login);
    if (!login) return std::nullopt;
    return login->params.GetInt("userId");
  }

  /// The answer to one request, none when the connection went or no answer came.
  std::optional<net::Object> Ask(const std::string& requestType, net::Object params = {}) {
    params.PutText("request_type", requestType);
    client.SendExtension(requestType, params);
    const std::optional<net::Event> answer = Wait(Type::ExtensionResponse);
    if (!answer) return std::nullopt;
    return answer->params;
  }
  /// Whether it was done, when the server answered.
  std::optional<bool> Act(const std::string& requestType, net::Object params = {}) {
    const std::optional<net::Object> answer = Ask(requestType, std::move(params));
    // An answer that the records were out of reach says nothing of the write, as no answer says nothing.
    if (!answer || answer->GetText("error") == "records unavailable") return std::nullopt;
    return answer->GetBool("success").value_or(false);
  }

 private:
  /// The next event of that type (Connection whatever its success); none on a lost connection, a refused login, or
  /// after the patience.
  std::optional<net::Event> Wait(Type type) {
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < giveUp) {
      for (net::Event& event : client.TakeEvents()) {
        if (event.type == type) return std::move(event);
        if (event.type == Type::ConnectionLost || event.type == Type::LoginError) return std::nullopt;
      }
      std::this_thread::sleep_for(1ms);
    }
    return std::nullopt;
  }

  net::GameClient client;
};

net::Object Ints(std::initializer_list<std::pair<const char*, int32_t>> ints) {
  net::Object object;
  for (const auto& [key, value] : ints) object.PutInt(key, value);
  return object;
}

std::vector<int32_t> Numbers(const std::string& list) {
  std::vector<int32_t> numbers;
  for (const std::string& piece : SplitNonEmpty(list, ','))
    if (const std::optional<int> number = ParseInt(piece)) numbers.push_back(*number);
  return numbers;
}

std::vector<int32_t> UserIds(const net::Object& answer, const char* key, const char* idKey = "userId") {
  std::vector<int32_t> ids;
  for (const net::Object& row : answer.GetObjectArray(key).value_or(std::vector<net::Object>()))
    ids.push_back(row.GetInt(idKey).value_or(-1));
  return ids;
}

bool Holds(const std::vector<int32_t>& list, int32_t id) { return std::ranges::find(list, id) != list.end(); }

/// A gift between the two of a pair, as the writers know it: waiting or not, or unknown while a write that changes it
/// went unanswered.
struct GiftState {
  bool isWaiting = false;
  bool isKnown = true;
  bool isGiven = false;  ///< Sent already: a sender gives each friend one gift a day, and the trial lasts less.
};

/// A task done, a share bonus or a clear of the tasks.
struct ContestWrite {
  bool clears = false;
  int32_t task = 0;
  int32_t points = 0;
};

/// What the writes of a writer's contest entry come to: the tasks that it lists and every award, in order.
struct ContestWrites {
  void Take(const ContestWrite& write) {
    ++answered;
    if (write.clears) {
      listed.clear();
      return;
    }
    awards.push_back(write.points);
    if (write.task == server::ContestService::kShareBonusTask) {
      ++bonuses;
    } else {
      listed.push_back(write.task);
    }
  }

  std::vector<int32_t> listed, awards;
  size_t bonuses = 0, answered = 0;
};

/// What the trial knows was written, for all of the writers.
class Ledger {
 public:
  void Error(std::string what) {
    const std::lock_guard hold(errorsMutex);
    if (errors.size() < 20) errors.push_back(std::move(what));
  }
  std::vector<std::string> Errors() {
    const std::lock_guard hold(errorsMutex);
    return errors;
  }
  GiftState& Gift(int32_t from, int32_t to) { return gifts[{from, to}]; }

  std::mutex mutex;  ///< Over the gifts, which both of a pair change.

 private:
  std::map<std::pair<int32_t, int32_t>, GiftState> gifts;
  std::mutex errorsMutex;  ///< Apart, so that an error is told while the gifts are held.
  std::vector<std::string> errors;
};

/// One client that writes records, its own and its partner's.
class Writer {
 public:
  Writer(int index, Ledger& ledger, uint64_t seed)
      : index(index),
        device(fmt::format("kill-writer-{}", index)),
        name(fmt::format("Writer{}", index)),
        email(fmt::format("writer{}@taviq.invalid", index)),
        ledger(ledger),
        chance(seed) {}

  /// The social account, the contest registration and the week's tasks. False when the server did not answer them.
  bool SetUp(int webPort, int gamePort) {
    const std::optional<Json> account =
        HttpJson(webPort, "POST", "/graph/login", fmt::format("deviceId={}&name={}", device, name));
    if (!account) return false;
    socialId = account->value("id", "");
    token = account->value("access_token", "");
    const std::optional<HttpAnswer> list = Http(webPort, "GET", kTaskList);
    if (list && list->status == 200) served = server::ReadServedTasks(list->body);
    const auto bonus = std::ranges::find_if(served, &server::ServedTask::earnsShareBonus);
    if (served.empty() || bonus == served.end())
      return ledger.Error(name + ": the server serves no tasks to do"), false;
    bonusPoints = bonus->reward;
    const std::optional<int32_t> id = link.emplace().LogIn(gamePort, device, Registration(true));
    if (!id || *id <= 0) return false;
    contestId = *id;
    return true;
  }

  void BefriendPartner(Writer& partner) {
    const std::optional<bool> asked = link->Act("sendReq", Ints({{"friendId", partner.contestId}}));
    net::Object answer = Ints({{"friendId", contestId}});
    answer.PutBool("hasAccepted", true);
    const std::optional<bool> accepted = partner.link->Act("response", answer);
    if (asked.value_or(false) && accepted.value_or(false)) {
      this->partner = &partner;
      partner.partner = this;
    } else {
      ledger.Error(fmt::format("{} and {} could not become friends", name, partner.name));
    }
  }

  /// Logs in again and writes until the server goes.
  void Write(int webPort, int gamePort, const std::atomic<bool>& stop) {
    link.reset();
    if (!link.emplace().LogIn(gamePort, device, Registration(false))) return;
    while (!stop && WriteOne(webPort)) {
    }
  }

  /// After a restart, as the game does when its server comes back.
  bool LogInAgain(int gamePort) {
    link.reset();
    const std::optional<int32_t> id = link.emplace().LogIn(gamePort, device, Registration(false));
    if (!id) ledger.Error(name + ": cannot log in again");
    if (id && *id != contestId) ledger.Error(fmt::format("{}: logs in as user {}, not {}", name, *id, contestId));
    return id == contestId;
  }

  /// After a restart and a new login: finds every answered write, once. Takes what unanswered writes came to as
  /// the new knowledge.
  bool Check(int webPort) {
    const size_t errorsBefore = ledger.Errors().size();
    const auto fail = [&](const std::string& what) { ledger.Error(fmt::format("{}: {}", name, what)); };

    for (const auto& [registered, id] : accounts) {
      const std::optional<Json> again =
          HttpJson(webPort, "POST", "/matchmaking/RegisterUser", "uniqueId=" + registered + "&displayName=Again");
      if (!again || again->value("userId", "") != id) fail(fmt::format("the account of {} is lost", registered));
    }
    const std::optional<Json> account =
        HttpJson(webPort, "POST", "/graph/login", fmt::format("deviceId={}&name={}", device, name));
    if (!account || account->value("id", "") != socialId) fail("the social account is lost");

    const std::optional<net::Object> friends = link->Ask("friendList");
    if (!friends) return fail("no friend list"), false;
    if (partner && !Holds(UserIds(*friends, "friendList"), partner->contestId)) fail("the partner is no friend");
    for (const int32_t other : requestsSent) {
      if (Holds(UserIds(*friends, "friendList"), other)) continue;
      const std::optional<net::Object> theirs = Other(other).link->Ask("pendingdReq");
      if (!theirs || !Holds(UserIds(*theirs, "receivedRequests"), contestId))
        fail(fmt::format("the friend request to {} is lost", other));
    }

    const std::optional<net::Object> challenges = link->Ask("getChallenges");
    if (!challenges) return fail("no challenges"), false;
    const std::vector<int32_t> sent = UserIds(*challenges, "challengeSent", "challengeId");
    // The newest are listed, so many at most, among them any that a killed server kept without answering.
    const bool full = sent.size() >= server::ContestService::kMostListed;
    const int32_t oldestListed = sent.empty() ? 0 : std::ranges::min(sent);
    for (const int32_t challenge : challengesSent)
      if ((!full || challenge >= oldestListed) && std::ranges::count(sent, challenge) != 1)
        fail(fmt::format("challenge {} is not there once", challenge));
    if (sent.size() > server::ContestService::kMostListed) fail(fmt::format("{} challenges listed", sent.size()));
    if (sent.size() < std::min(challengesSent.size(), server::ContestService::kMostListed))
      fail(fmt::format("{} challenges listed of {} sent", sent.size(), challengesSent.size()));
    if (std::set(sent.begin(), sent.end()).size() != sent.size()) fail("a challenge is listed twice");

    const std::optional<net::Object> entry = link->Ask("playerContestInfo");
    if (!entry) return fail("no contest entry"), false;
    // Every award that was answered, in order and once, and the one that went unanswered at most once.
    const std::vector<int32_t> tasks = Numbers(entry->GetText("tasksCompleted").value_or(""));
    const std::vector<int32_t> pieces = Numbers(entry->GetText("contestPointsEarned").value_or(""));
    ContestWrites ifTaken = contestWrites;
    if (unansweredWrite) ifTaken.Take(*unansweredWrite);
    if (tasks == ifTaken.listed && pieces == ifTaken.awards) {
      contestWrites = ifTaken;
    } else if (tasks != contestWrites.listed || pieces != contestWrites.awards) {
      fail(fmt::format("the contest entry holds tasks {} and points {}, where {} and {} were answered", tasks, pieces,
                       contestWrites.listed, contestWrites.awards));
    }
    unansweredWrite.reset();

    if (bestScore > 0 || triedScore > 0) {
      const std::optional<HttpAnswer> rank = Http(webPort, "GET", "/taviq/Contest/GetRank.php?email=" + email);
      const std::optional<RankReply> read = rank ? ParseRankReply(rank->body) : std::nullopt;
      if (!read || read->score < bestScore || read->score > std::max(bestScore, triedScore)) {
        fail(fmt::format("a best score of {} (tried {}) reads {}", bestScore, triedScore, read ? read->score : -1));
      } else {
        bestScore = read->score;
      }
      triedScore = 0;
    }

    if (partner) {
      const std::optional<net::Object> gifts = link->Ask("pendingGifts");
      if (!gifts) return fail("no gifts"), false;
      const bool isWaiting = Holds(UserIds(*gifts, "giftsReceived", "senderId"), partner->contestId);
      const std::lock_guard hold(ledger.mutex);
      GiftState& gift = ledger.Gift(partner->contestId, contestId);
      if (gift.isKnown && gift.isWaiting != isWaiting)
        fail(isWaiting ? "a gift that was claimed waits again" : "a gift that was sent is lost");
      gift = {.isWaiting = isWaiting, .isKnown = true, .isGiven = gift.isGiven || isWaiting};
    }
    return ledger.Errors().size() == errorsBefore;
  }

  /// Writes answered so far.
  size_t Answered() const {
    return accounts.size() + requestsSent.size() + challengesSent.size() + contestWrites.answered + sharesMade +
           scoresKept + giftsMoved;
  }
  /// Contest points awarded and answered: for tasks, and of those for shares.
  size_t Awards() const { return contestWrites.awards.size(); }
  size_t Bonuses() const { return contestWrites.bonuses; }

  std::vector<Writer*>* everybody = nullptr;

 private:
  net::Object Registration(bool withName) const {
    net::Object params;
    params.PutText("socialId", socialId);
    if (withName) params.PutText("displayName", name);
    return params;
  }

  Writer& Other(int32_t id) const {
    return **std::ranges::find(*everybody, id, [](const Writer* writer) { return writer->contestId; });
  }

  /// False once the server is gone.
  bool WriteOne(int webPort) {
    switch (chance.Int(0, 7)) {
      case 0: {
        const std::string registered = fmt::format("{}-device-{}", device, accounts.size() + accountsTried++);
        const std::optional<Json> answer =
            HttpJson(webPort, "POST", "/matchmaking/RegisterUser", "uniqueId=" + registered + "&displayName=" + name);
        if (!answer) return false;
        accounts.emplace_back(registered, answer->value("userId", ""));
        return true;
      }
      case 1: {
        // Rising, and within what the game can score.
        const int32_t score =
            std::min(std::max(bestScore, triedScore) + chance.Int(1, 100), server::WebContest::kMostScore);
        triedScore = score;
        const std::string query = fmt::format("/taviq/Contest/AddScore.php?name={}&score={}&email={}&hash={}", name,
                                              score, email, SignScore(name, score, ServerOptions().webContestSalt));
        const std::optional<HttpAnswer> answer = Http(webPort, "GET", query);
        // Answered while the records were out of reach, by a server that stops after its Redis went.
        if (!answer || answer->status >= 500) return false;
        if (answer->body != "OK") ledger.Error(fmt::format("{}: a signed score was refused: {}", name, answer->body));
        bestScore = score;
        ++scoresKept;
        return true;
      }
      case 2:
        return chance.Int(0, 3) == 0 ? ShareForABonus(webPort) : DoATask();
      case 3: {
        if (!partner) return true;
        net::Object offer = Ints({{"opponentId", partner->contestId}, {"score", 42}, {"overs", 3}, {"bet", 300}});
        offer.PutText("teamA", "India");
        offer.PutText("teamB", "Australia");
        const std::optional<net::Object> answer = link->Ask("sendChallenge", offer);
        if (!answer || answer->GetText("error") == "records unavailable") return false;
        if (!answer->GetBool("success").value_or(false)) ledger.Error(name + ": a challenge was refused");
        challengesSent.push_back(answer->GetInt("challengeId").value_or(-1));
        return true;
      }
      case 4: {
        const Writer& other = *(*everybody)[chance.Int(0, static_cast<int>(everybody->size()))];
        if (&other == this || &other == partner || other.contestId <= 0 || Holds(requestsSent, other.contestId))
          return true;
        const std::optional<bool> done = link->Act("sendReq", Ints({{"friendId", other.contestId}}));
        if (!done) return false;
        // Refused when they are friends already, by crossed requests.
        if (*done) requestsSent.push_back(other.contestId);
        return true;
      }
      case 5:
        return Gift(true);
      default:
        return Gift(false);
    }
  }

  /// As the game does: the next task of the week's list that is not done, with its reward; a clear once all are done.
  bool DoATask() {
    const auto next = std::ranges::find_if(
        served, [&](const server::ServedTask& task) { return !Holds(contestWrites.listed, task.id); });
    const ContestWrite write =
        next == served.end() ? ContestWrite{.clears = true} : ContestWrite{.task = next->id, .points = next->reward};
    if (!write.clears && !Affords(write.points)) return true;
    return Award(write, write.clears ? Ints({}) : Ints({{"taskId", write.task}, {"contestPoints", write.points}}));
  }

  /// A link shared on the social network, and the share bonus that it earns the next time.
  bool ShareForABonus(int webPort) {
    if (contestWrites.bonuses < sharesMade) {
      const ContestWrite bonus{.task = server::ContestService::kShareBonusTask, .points = bonusPoints};
      if (!Affords(bonus.points)) return true;
      return Award(bonus, Ints({{"taskId", bonus.task}, {"contestPoints", bonus.points}}));
    }
    const std::optional<Json> shared =
        HttpJson(webPort, "POST", "/graph/me/feed", "access_token=" + token + "&link=http%3A%2F%2Fstore.taviq.invalid");
    if (!shared) return false;  // a share that the server may have kept earns what it may: nothing is asked for it
    ++sharesMade;
    return true;
  }

  bool Award(const ContestWrite& write, net::Object params) {
    unansweredWrite = write;
    const std::optional<bool> done = link->Act(write.clears ? "clearTasks" : "addTask", std::move(params));
    if (!done) return false;
    unansweredWrite.reset();
    if (!*done) {
      ledger.Error(write.clears ? name + ": a clear of the tasks was refused"
                                : fmt::format("{}: task {} worth {} was refused", name, write.task, write.points));
      return true;
    }
    contestWrites.Take(write);
    if (!write.clears) Earn(write.points);
    return true;
  }

  // The server lets points come no faster than the served list can be played; a player who claims them as fast as
  // it lets him keeps the same account, and claims only what it allows.
  double RoundPoints() const {
    double points = 0;
    for (const server::ServedTask& task : served) points += task.earnsShareBonus ? 2 * task.reward : task.reward;
    return points;
  }
  double Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
  }
  bool Affords(int32_t points) const {
    const double rounds = static_cast<double>(points) / RoundPoints();
    // Two seconds short of the server's bound, whose clock counts whole seconds.
    constexpr double kMargin = 2;
    return std::max(earnedBy, Now()) + rounds * server::ContestService::kLeastRoundSeconds <=
           Now() + server::ContestService::kLeastRoundSeconds - kMargin;
  }
  void Earn(int32_t points) {
    earnedBy = std::max(earnedBy, Now()) +
               static_cast<double>(points) / RoundPoints() * server::ContestService::kLeastRoundSeconds;
  }

  /// Sends the partner a gift, or claims the one that he sent, when the ledger knows that this can be done.
  bool Gift(bool sends) {
    if (!partner) return true;
    const int32_t from = sends ? contestId : partner->contestId, to = sends ? partner->contestId : contestId;
    {
      const std::lock_guard hold(ledger.mutex);
      GiftState& gift = ledger.Gift(from, to);
      if (!gift.isKnown || gift.isWaiting == sends || (sends && gift.isGiven)) return true;
      gift.isKnown = false;
    }
    const std::optional<bool> done =
        sends ? link->Act("sendGift", Ints({{"friendId", to}, {"itemId", 0}, {"quantity", 500}}))
              : link->Act("acceptGift", Ints({{"friendId", from}}));
    if (!done) return false;
    const std::lock_guard hold(ledger.mutex);
    if (!*done) {
      ledger.Error(fmt::format("{}: {} refused, though the last answer said it could be done", name,
                               sends ? "a gift" : "a claim"));
      return true;
    }
    ledger.Gift(from, to) = {.isWaiting = sends, .isKnown = true, .isGiven = true};
    ++giftsMoved;
    return true;
  }

  const int index;
  const std::string device, name, email;
  Ledger& ledger;
  RandomSource chance;
  std::optional<ContestLink> link;
  std::string socialId, token;
  int32_t contestId = 0;
  std::vector<server::ServedTask> served;
  int32_t bonusPoints = 0;
  double earnedBy = 0;  ///< Seconds of the steady clock by which the points claimed could have been earned.
  Writer* partner = nullptr;

  // What was written and answered, and what was written without an answer.
  std::vector<std::pair<std::string, std::string>> accounts;  ///< device, id
  size_t accountsTried = 0;
  std::vector<int32_t> requestsSent, challengesSent;
  ContestWrites contestWrites;
  std::optional<ContestWrite> unansweredWrite;
  size_t sharesMade = 0;  ///< answered
  int32_t bestScore = 0, triedScore = 0;
  size_t scoresKept = 0, giftsMoved = 0;
};

/// A standalone server on one data folder, started on ports of its choosing and then always on the same.
class Restartable {
 public:
  Restartable(std::string program, std::string folder, std::string redis = {})
      : program(std::move(program)), folder(std::move(folder)), redis(std::move(redis)) {}
  ~Restartable() { Kill(); }

  bool Start() {
    started.emplace(program, folder, webPort, gamePort, redis);
    if (!started->Serving()) return false;
    webPort = started->webPort;
    gamePort = started->gamePort;
    return true;
  }
  void Kill() {
    if (started) started->Kill();
    started.reset();
  }
  /// SIGTERM; empty when the process ended by itself with status 0 within the patience, else how it ended.
  std::string Stop() {
    if (!started || started->process <= 0) return "was not running";
    const pid_t process = std::exchange(started->process, 0);
    started.reset();
    kill(process, SIGTERM);
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + kStopPatience;
    while (waitpid(process, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > giveUp) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        return fmt::format("did not end within {} s of SIGTERM", kStopPatience.count());
      }
      std::this_thread::sleep_for(10ms);
    }
    if (WIFSIGNALED(status))
      return fmt::format("ended by signal {} ({})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    if (WEXITSTATUS(status) != 0) return fmt::format("ended with status {}", WEXITSTATUS(status));
    return "";
  }

  int webPort = 0, gamePort = 0;

 private:
  std::string program, folder, redis;
  std::optional<StartedServer> started;
};

/// The load tool in a process of its own, playing on until it is killed.
pid_t StartLoad(int clients, const Restartable& server) {
  // The trial's own tool beside this program, which may be a test program that would only run its tests again.
  const std::string program = (std::filesystem::canonical("/proc/self/exe").parent_path() / "taviq-soak").string();
  const std::string count = std::to_string(clients), pairs = std::to_string(clients / 4),
                    web = std::to_string(server.webPort), game = std::to_string(server.gamePort);
  std::fflush(nullptr);
  const pid_t load = fork();
  if (load == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execl(program.c_str(), program.c_str(), "load", "--clients", count.c_str(), "--pairs", pairs.c_str(),
          "--contest-share", "0.5", "--threads", "1", "--seconds", "3600", "--web-port", web.c_str(), "--game-port",
          game.c_str(), nullptr);
    _exit(127);
  }
  return load;
}

}  // namespace

bool SurvivesServerKills(const ServerKillOptions& options) {
  const ScratchFolder folder;
  RedisProcess redis(folder.path);
  if (options.onRedis && !redis.Start()) {
    fmt::print("server kills: FAILED, redis-server did not start\n");
    return false;
  }
  Restartable server(options.program, options.onRedis ? "" : folder.path, options.onRedis ? redis.Address() : "");
  RandomSource chance(options.seed);
  Ledger ledger;
  std::vector<std::unique_ptr<Writer>> writers;
  std::vector<Writer*> everybody;
  for (int i = 0; i < std::max(2, options.writers / 2 * 2); ++i) {
    writers.push_back(std::make_unique<Writer>(i, ledger, chance.Int(1, 1 << 30)));
    everybody.push_back(writers.back().get());
  }
  for (Writer* writer : everybody) writer->everybody = &everybody;

  bool isSound = server.Start();
  for (Writer* writer : everybody) isSound = isSound && writer->SetUp(server.webPort, server.gamePort);
  for (size_t i = 0; isSound && i + 1 < everybody.size(); i += 2) everybody[i]->BefriendPartner(*everybody[i + 1]);
  if (!isSound) ledger.Error("the server did not start, or refused the writers' first login");

  int kills = 0;
  for (; isSound && kills < options.kills && ledger.Errors().empty(); ++kills) {
    std::atomic<bool> stop = false;
    std::vector<std::thread> running;
    for (Writer* writer : everybody)
      running.emplace_back([&, writer] { writer->Write(server.webPort, server.gamePort, stop); });
    const pid_t load = options.loadClients > 0 ? StartLoad(options.loadClients, server) : 0;
    std::this_thread::sleep_for(std::chrono::duration<float>(chance.Float(kShortestLife, kLongestLife)));
    // Redis goes first, so that no answer comes from a server whose records were lost.
    const bool killsRedis = options.onRedis && kills % 2 == 1;
    if (killsRedis) redis.Kill();
    if (options.terminates) {
      if (const std::string ended = server.Stop(); !ended.empty())
        ledger.Error(fmt::format("at stop {} the server {}", kills + 1, ended));
    } else {
      server.Kill();
    }
    stop = true;
    for (std::thread& thread : running) thread.join();
    if (load > 0) {
      kill(load, SIGKILL);
      waitpid(load, nullptr, 0);
    }
    if (killsRedis && !redis.Start()) ledger.Error("redis-server did not start again on its file");
    isSound = ledger.Errors().empty() && server.Start();
    if (!isSound) ledger.Error("the server did not start again on its records");
    for (Writer* writer : everybody) isSound = writer->LogInAgain(server.gamePort) && isSound;
    for (Writer* writer : everybody) isSound = isSound && writer->Check(server.webPort);
  }
  const std::vector<std::string> errors = ledger.Errors();
  size_t answered = 0, awards = 0, bonuses = 0;
  for (const Writer* writer : everybody) {
    answered += writer->Answered();
    awards += writer->Awards();
    bonuses += writer->Bonuses();
  }
  fmt::print(
      "server kills: {} after {} {} of a server{} with {} writers, {} answered writes ({} contest awards, {} "
      "of them share bonuses){}\n",
      errors.empty() ? options.terminates ? "nothing lost, every stop clean" : "nothing lost" : "FAILED", kills,
      options.terminates ? "stops by SIGTERM" : "kills",
      options.onRedis ? fmt::format(" on Redis, {} of them with Redis", kills / 2) : "", everybody.size(), answered,
      awards, bonuses, options.loadClients > 0 ? fmt::format(" and {} players of the load", options.loadClients) : "");
  for (const std::string& error : errors) fmt::print("  {}\n", error);
  return errors.empty();
}

}  // namespace taviq
