/*
 * Plays the game through text scripts and judges it by what they print, one JSON object to a line.
 * RunScript carries out a script on a Driver, and its output is split into lines that are parsed
 * or compared as text. The tests set those lines against the result screen, the log, or a second
 * match with the same seed. When a script fails, the reason is read from the driver's Failure().
 */
#include "drive/script.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>

#include "drive/driver.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/render/render.h"
#include "engine/storage/files.h"

namespace taviq {
namespace {

using testing::HasSubstr;

// Ends in a line break, so that a test can append further commands.
constexpr const char* kQuickMatch = "until-screen MainMenu\npress spBtnQuickPlay\nautoplay expert\n";

/// The lines that the script printed.
std::vector<Json> Printed(Driver& game, const std::string& script, bool succeeds = true) {
  std::istringstream in(script);
  std::ostringstream out;
  EXPECT_EQ(RunScript(game, in, out), succeeds) << game.Failure();
  std::vector<Json> lines;
  for (const std::string& line : SplitNonEmpty(out.str(), '\n')) lines.push_back(Json::Parse(line));
  return lines;
}

TEST(Script, PlaysAndDrawsAWholeMatchWhoseBallsAddUpToTheResultScreen) {
  constexpr int kFramesApart = 150, kMostTriangles = 33000;
  Driver game({.engine = {.size = {640, 360}, .seed = 11}});
  int frame = 0, fullestFrame = 0;
  game.afterFrame = [&] {
    game.draws = ++frame % kFramesApart == 0;
    fullestFrame = std::max(fullestFrame, render::TrianglesDrawn());
  };
  const std::vector<Json> lines = Printed(game, kQuickMatch + ("wait 2\nshot " + files::DataFolder() + "/result.png"));
  ASSERT_TRUE(!lines.empty() && lines.back().Has("result"));

  std::map<int, int> totals;
  for (const Json& ball : lines)
    if (ball.Has("innings")) totals[ball["innings"].Int()] += ball["runs"].Int() + ball["extras"].Int();
  EXPECT_EQ(totals.size(), 2);
  // The space and the dash mark off the whole number: a total of 45 is sought as " 45-", which a
  // screen showing " 145-" does not contain.
  for (const auto& [innings, total] : totals)
    EXPECT_TRUE(game.Shows(fmt::format(" {}-", total))) << game.Dump().ToJson();
  EXPECT_THAT(fullestFrame, testing::AllOf(testing::Gt(5000), testing::Lt(kMostTriangles)));
  EXPECT_EQ(Bitmap::Decode(files::Read("result.png").value_or("")).value_or(Bitmap()).Size(), IVec2(640, 360));
  EXPECT_EQ(log::Count(log::Level::Error), 0);
}

/// The delivery lines of a quick match, with one frame in `framesApart` drawn, or none for 0.
std::string Deliveries(uint64_t seed, int framesApart) {
  Driver game({.engine = {.size = {320, 180}, .seed = seed}, .offline = true});
  int frame = 0;
  if (framesApart > 0) game.afterFrame = [&] { game.draws = ++frame % framesApart == 0; };
  std::istringstream in(kQuickMatch);
  std::ostringstream out;
  // Returned as text, because an assertion that failed in the forked twin would not reach the
  // parent's test result. Through the pipe it shows up as a difference.
  if (!RunScript(game, in, out)) return "failed: " + game.Failure();
  std::string lines;
  for (const std::string& line : SplitNonEmpty(out.str(), '\n'))
    if (Contains(line, "\"innings\"")) lines += line + '\n';
  return lines;
}

TEST(Script, TheSameSeedPlaysTheSameMatchBallForBallWhetherItIsDrawnOrNot) {
  constexpr uint64_t kSeed = 23;
  // The undrawn match is played in a process of its own, as a second launch of the game would be.
  int link[2];
  ASSERT_EQ(pipe(link), 0);
  const pid_t twin = fork();
  if (twin == 0) {
    close(link[0]);
    const std::string lines = Deliveries(kSeed, 0);
    const bool written = write(link[1], lines.data(), lines.size()) == static_cast<ssize_t>(lines.size());
    // _exit skips the exit handlers and unflushed output that the twin inherited from the parent.
    _exit(written ? 0 : 1);
  }
  // While the parent holds a writing end itself, read would wait for more instead of returning 0
  // once the twin is done.
  close(link[1]);
  const std::string drawn = Deliveries(kSeed, 5);
  std::string undrawn;
  std::array<char, 4096> buffer{};
  // The pipe is emptied before waitpid, since a twin with more output than the pipe holds blocks
  // in write until somebody reads.
  for (ssize_t got; (got = read(link[0], buffer.data(), buffer.size())) > 0;) undrawn.append(buffer.data(), got);
  close(link[0]);
  int status = 0;
  ASSERT_EQ(waitpid(twin, &status, 0), twin);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  // Two matches that both failed early could also be equal, so a fair number of deliveries is
  // required first.
  EXPECT_GT(std::ranges::count(drawn, '\n'), 20) << drawn;
  EXPECT_EQ(drawn, undrawn);
}

TEST(Script, StoresAndPrintsPreferencesAndNamesTheLineThatFails) {
  Driver game({.offline = true});
  const std::vector<Json> lines = Printed(
      game, "# A comment\nset-pref Name \"two words\"\npref Name\nuntil-screen MainMenu\npress Nothing\ndump", false);
  ASSERT_EQ(lines.size(), 1);
  EXPECT_EQ(lines[0]["value"].String(), "two words");
  EXPECT_THAT(game.Failure(), HasSubstr("line 5: press Nothing: 'Nothing' is hidden"));
  EXPECT_THAT(game.Failure(), HasSubstr("spBtnQuickPlay"));
  for (const char* mistake : {"dance", "tap 0.5", "wait soon", "until-screen Nowhere", "set-pref Name [1]"})
    Printed(game, mistake, false);
}

}  // namespace
}  // namespace taviq
