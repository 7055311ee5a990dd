#include "soak/bad_link.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <thread>

#include "engine/core/random.h"
#include "soak/child.h"
#include "soak/installation.h"
#include "soak/link_proxy.h"
#include "soak/load.h"

namespace taviq {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Of the wall clock: a hold of up to 6 s of the game's, past the warning's 3 s and short of the 10 s limit.
constexpr float kLongestHold = 0.6f, kShortestGap = 0.5f, kLongestGap = 2.0f;
// Of the game's clock: longer than the trial waits for the other side.
constexpr int kStaySeconds = 3600;

/// Holds the link now and then, and makes it slow by turns, until told to stop.
void Disturb(LinkProxy& proxy, uint64_t seed, const std::atomic<bool>& stop, std::atomic<int>& holds) {
  RandomSource chance(seed);
  while (!stop) {
    std::this_thread::sleep_for(std::chrono::duration<float>(chance.Float(kShortestGap, kLongestGap)));
    proxy.Slow(chance.Int(0, 2) == 0);
    proxy.Hold(true);
    ++holds;
    std::this_thread::sleep_for(std::chrono::duration<float>(chance.Float(0.05f, kLongestHold)));
    proxy.Hold(false);
  }
  proxy.Slow(false);
}

/// The longest that either side went without hearing the other, in seconds of the game's clock; 0 when unknown.
double LongestSilence(const Installation& ann, const Installation& bea) {
  double longest = 0;
  for (const Installation* side : {&ann, &bea})
    if (side->result) longest = std::max(longest, side->result->value("longest_silence_s", 0.0));
  return longest;
}

/// Empty when both saw the same match, else where they differed.
std::string Compare(const Installation& ann, const Installation& bea, size_t balls) {
  if (ann.deliveries.size() < balls || bea.deliveries.size() < balls)
    return fmt::format("{} and {} balls were played: {} against {}", ann.deliveries.size(), bea.deliveries.size(),
                       Json(ann.deliveries).dump(), Json(bea.deliveries).dump());
  for (size_t i = 0; i < balls; ++i) {
    const Json &a = ann.deliveries[i], &b = bea.deliveries[i];
    if (a["innings"] != b["innings"] || a["total"] != b["total"] || a["wickets"] != b["wickets"] ||
        a["user"] == b["user"])
      return fmt::format("ball {}: {} against {}", i + 1, a.dump(), b.dump());
  }
  if (!ann.result || !bea.result) return "";
  const std::string a = ann.result->value("result", ""), b = bea.result->value("result", "");
  const bool agree = (a == "won" && b == "lost") || (a == "lost" && b == "won") || (a == "tie" && b == "tie");
  return agree ? "" : fmt::format("the results were {} and {}", a, b);
}

/// What one match over the link came to.
struct Outcome {
  std::string failure;  ///< Empty when both sides saw the same match.
  double silence = 0;   ///< The longest that a side went without hearing the other, 0 when unknown.
  size_t balls = 0;
  uint64_t relayed = 0;  ///< Bytes over the link, both ways, both sides.
};

Outcome PlayOne(const BadLinkOptions& options, RandomSource& chance, int& holds) {
  const ScratchFolder folder;
  LinkProxy proxy;
  const auto failed = [](std::string why) { return Outcome{.failure = std::move(why)}; };
  if (proxy.Port() == 0) return failed("the relay cannot listen");
  StartedServer server(options.server, folder.path + "/server", 0, 0, {}, proxy.Port());
  if (!server.Serving()) return failed("the server did not start");
  proxy.RelayTo(server.gamePort);
  const std::string url = fmt::format("http://127.0.0.1:{}", server.webPort);
  for (const char* name : {"/ann", "/bea"}) std::filesystem::create_directories(folder.path + name);
  Installation ann(options.drive, folder.path + "/ann", url), bea(options.drive, folder.path + "/bea", url);
  ann.Send(AnnInvitesBea());
  bea.Send(BeaAccepts());
  if (!ann.NextScreen(120s)) return failed("Ann did not reach the line-up:\n" + ann.LogTail());
  if (!bea.NextScreen(120s)) return failed("Bea did not reach the line-up:\n" + bea.LogTail());

  std::atomic<bool> stop = false;
  std::atomic<int> held = 0;
  std::thread disturbing([&] { Disturb(proxy, chance.Int(1, 1 << 30), stop, held); });
  const std::string play = options.balls > 0 ? fmt::format("press playButton\nautoplay expert {}\n", options.balls)
                                             : "press playButton\nautoplay expert\n";
  // A side that has seen the result stays in the game, as a player's would, until the other has seen it too: one
  // that stopped there would leave the other waiting for the answers of its last ball until it gave the match up.
  const std::string stay = fmt::format("wait {}\n", kStaySeconds);
  for (Installation* side : {&ann, &bea}) side->Send(play + "dump\n" + stay);
  const Clock::duration patience = std::chrono::seconds(options.balls > 0 ? 20 + 3 * options.balls : 300);
  const bool annDone = ann.NextScreen(patience).has_value(), beaDone = bea.NextScreen(patience).has_value();
  stop = true;
  disturbing.join();
  holds += held;
  if (!annDone) return failed("Ann's match stopped:\n" + ann.LogTail());
  if (!beaDone) return failed("Bea's match stopped:\n" + bea.LogTail());
  // Stopped after so many balls, the side that stops first may not have seen the other's last one yet.
  const size_t balls = options.balls > 0 ? static_cast<size_t>(options.balls - 1)
                                         : std::max(ann.deliveries.size(), bea.deliveries.size());
  return {.failure = Compare(ann, bea, balls),
          .silence = LongestSilence(ann, bea),
          .balls = balls,
          .relayed = proxy.Relayed()};
}

}  // namespace

bool AgreesThroughABadLink(const BadLinkOptions& options) {
  RandomSource chance(options.seed);
  int holds = 0;
  double longest = 0;
  for (int match = 1; match <= options.matches; ++match) {
    const Outcome outcome = PlayOne(options, chance, holds);
    longest = std::max(longest, outcome.silence);
    const std::string silence =
        outcome.silence > 0 ? fmt::format(", the longest silence {:.1f} s", outcome.silence) : "";
    const std::string heard = outcome.relayed == 0
                                  ? ""
                                  : fmt::format(" ({} balls, {:.1f} KB over the link{})", outcome.balls,
                                                static_cast<double>(outcome.relayed) / 1024, silence);
    fmt::print("match {}: {}{}\n", match,
               outcome.failure.empty() ? "both sides saw every ball alike" : "FAILED: " + outcome.failure, heard);
    std::fflush(stdout);
    if (!outcome.failure.empty()) return false;
  }
  const std::string heard =
      longest > 0 ? fmt::format("; no side went more than {:.1f} s without hearing the other", longest) : "";
  fmt::print("bad link: {} matches through {} holds of the link, every ball agreed{}\n", options.matches, holds, heard);
  return true;
}

}  // namespace taviq
