/*
 * Times how long each venue takes to load and then benchmarks a quick match there. The driver goes
 * to the main menu, the venue's scene is loaded from there, and RunBench takes over once that
 * scene is current.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "content/stadium/venue.h"
#include "drive/bench.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "framework/game_manager.h"
#include "frontend/main_menu/match_starts.h"

namespace taviq {
namespace {

/// Prints the benchmark's figures for each venue. They mean something only on an otherwise idle machine.
class VenueBench : public testing::TestWithParam<size_t> {};

// The DISABLED_ prefix keeps this out of ordinary runs; GoogleTest runs it when given
// --gtest_also_run_disabled_tests.
TEST_P(VenueBench, DISABLED_ThirtySecondsOfAMatch) {
  using Clock = std::chrono::steady_clock;
  const std::string_view scene = content::Venues()[GetParam()].scene;
  Driver game;
  ASSERT_TRUE(game.UntilScreen(UIScreenID::MainMenu) && game.GetEngine().EnsureGraphics()) << game.Failure();
  SetQuickMatchConditions();
  GameManager::Instance()->LoadLevel(*ParseEnum<Scenes>(scene));

  const Clock::time_point start = Clock::now();
  ASSERT_TRUE(game.Until([&] { return scenes::Current() == scene; })) << game.Failure();
  // One more step before the clock is read, so that the loading time includes the scene's first
  // frame.
  game.GetEngine().Step(true);
  const std::chrono::duration<double> loading = Clock::now() - start;

  const std::optional<BenchReport> report = RunBench(game, 30);
  ASSERT_TRUE(report) << game.Failure();
  fmt::print("{}: loaded and drawn in {:.2f} s, {}\n", scene, loading.count(), report->ToJson());
}

INSTANTIATE_TEST_SUITE_P(All, VenueBench, testing::Range(size_t{0}, content::Venues().size()));

}  // namespace
}  // namespace taviq
