#include "fuzz/fuzzer.h"

#include <algorithm>
#include <chrono>
#include <ctime>

#include "drive/driver.h"
#include "drive/monkey.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "framework/game_consts.h"
#include "framework/startup/bundle_version_info.h"
#include "fuzz/coverage.h"
#include "fuzz/mutator.h"
#include "server/content_server.h"
#include "soak/child.h"
#include "soak/errands.h"

namespace taviq {
namespace {

/// Inputs for one process: enough to repay its start, few enough for discoveries to be bred from soon.
constexpr int kBatchSize = 1000;
/// A frame clears away what the readers have left behind.
constexpr int kInputsPerFrame = 50;
constexpr int kCpuSeconds = 120;
constexpr int kMostFindings = 5;
constexpr float kMonkeySeconds = 15;

/// What a child tells of its batch, even if it dies.
struct Progress {
  coverage::Map seen;
  std::array<bool, kBatchSize> isNew;
  int done;
};

GameOptions AtTheMenu(const ScratchFolder& folder) {
  return {.engine = {.dataFolder = folder.path}, .offline = true, .firstScene = SceneNames::kMainMenu};
}

bool Launch(const FuzzTarget& target, const std::string& input, const std::string& folder) {
  files::SetDataFolder(folder);
  prefs::Open(folder + "/preferences.db");
  StoreSaves(SampleSaves());
  target.place(input);
  prefs::Close();

  std::vector<std::string> served = {folder + "/server"};
  for (const std::string& shipped : resources::Folders()) served.push_back(shipped + "/server");
  ContentServer server(served, [] { return errands::kTrialTime; });
  if (!server.Start("127.0.0.1")) return false;

  const uint64_t seed = std::hash<std::string>()(input);
  Driver game({.engine = {.dataFolder = folder, .seed = seed, .unixTime = errands::kTrialTime},
               .server = fmt::format("http://127.0.0.1:{}", server.Port())});
  const BundleVersionInfo& notices = *BundleVersionInfo::Instance();
  const auto hasNotice = [&] { return notices.canShowUpdatePopup || notices.canShowComingSoonPopup; };
  if (!errands::Explain(game, game.UntilScreen(UIScreenID::MainMenu) || hasNotice())) return false;
  // A notice may hold the player back for good, which is its purpose.
  if (hasNotice()) return errands::Explain(game, errands::HasCleanLog(game));
  return errands::Explain(game,
                          target.visit(game) && RunMonkey(game, kMonkeySeconds, seed) && errands::HasCleanLog(game));
}

bool TryBatch(const FuzzTarget& target, FuzzDepth depth, const std::vector<std::string>& batch, Progress& progress) {
  const ScratchFolder folder;
  progress.done = 0;
  return ChildEnd::Passed == RunInChild(kCpuSeconds, [&] {
           log::SetLevel(log::Level::Error);
           std::optional<Driver> game;
           if (depth == FuzzDepth::Reader) {
             game.emplace(AtTheMenu(folder)).Step();
             StoreSaves(SampleSaves());
           }
           for (const std::string& input : batch) {
             // A slow reader stops early, so that only a single input can be taken for a hang.
             if (std::clock() / CLOCKS_PER_SEC > kCpuSeconds / 4) break;
             // The frame runs the whole game, whose branches are no input's own.
             if (game && progress.done % kInputsPerFrame == 0) game->Step();
             coverage::Begin();
             if (game && target.place) target.place(input);
             if (game) target.read(input);
             if (!game && !Launch(target, input, folder.path)) return false;
             progress.isNew[progress.done] = coverage::End(progress.seen);
             progress.done += 1;
           }
           return true;
         });
}

}  // namespace

std::vector<std::string> SamplesOf(const FuzzTarget& target, FuzzDepth depth) {
  const auto& make = depth == FuzzDepth::Reader && target.samplesToRead ? target.samplesToRead : target.samples;
  const ScratchFolder folder;
  RunInChild(kCpuSeconds, [&] {
    Driver game(AtTheMenu(folder));
    game.Step();
    int number = 0;
    for (const std::string& sample : make()) files::Write(std::to_string(number++), sample);
    return true;
  });
  std::vector<std::string> samples;
  while (const auto sample = files::ReadAbsolute(fmt::format("{}/{}", folder.path, samples.size())))
    samples.push_back(*sample);
  return samples;
}

FuzzReport Fuzz(const FuzzTarget& target, const FuzzOptions& options) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point end = Clock::now() + std::chrono::seconds(options.seconds);
  const bool isPlayed = options.depth == FuzzDepth::Game;
  std::vector<std::string> stock = SamplesOf(target, options.depth);
  const Shared<Progress> progress;
  RandomSource chance(options.seed);
  const auto anyOfStock = [&]() -> const std::string& { return stock[chance.Int(0, Count(stock))]; };

  FuzzReport report;
  while (!stock.empty() && report.inputs < options.inputs && Clock::now() < end &&
         Count(report.findings) < kMostFindings) {
    std::vector<std::string> batch(std::min(isPlayed ? 1 : kBatchSize, options.inputs - report.inputs));
    for (std::string& input : batch) {
      const std::string& parent = anyOfStock();
      input = Mutate(parent, anyOfStock(), isPlayed, chance);
    }
    const bool passed = TryBatch(target, options.depth, batch, *progress);
    if (!passed) report.findings.push_back(batch[std::min(progress->done, Count(batch) - 1)]);
    report.inputs += progress->done + !passed;
    for (int i = 0; i < progress->done; ++i) {
      if (!progress->isNew[i]) continue;
      stock.push_back(std::move(batch[i]));
      ++report.kept;
    }
  }
  report.branches = static_cast<int>(std::ranges::count_if(progress->seen, [](uint8_t seen) { return seen != 0; }));
  return report;
}

FuzzReport Retry(const FuzzTarget& target, FuzzDepth depth, const std::vector<std::string>& inputs) {
  const Shared<Progress> progress;
  FuzzReport report;
  const int batchSize = depth == FuzzDepth::Game ? 1 : kBatchSize;
  while (report.inputs < Count(inputs)) {
    const auto first = inputs.begin() + report.inputs;
    const std::vector<std::string> batch(first, first + std::min(batchSize, Count(inputs) - report.inputs));
    const bool passed = TryBatch(target, depth, batch, *progress);
    if (!passed) report.findings.push_back(batch[std::min(progress->done, Count(batch) - 1)]);
    report.inputs += progress->done + !passed;
  }
  report.branches = static_cast<int>(std::ranges::count_if(progress->seen, [](uint8_t seen) { return seen != 0; }));
  return report;
}

bool Survives(const FuzzTarget& target, FuzzDepth depth, const std::string& input) {
  return TryBatch(target, depth, {input}, *Shared<Progress>());
}

}  // namespace taviq
