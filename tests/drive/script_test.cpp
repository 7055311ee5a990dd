#include "drive/script.h"

#include <gmock/gmock.h>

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
  for (const auto& [innings, total] : totals)
    EXPECT_TRUE(game.Shows(fmt::format(" {}-", total))) << game.Dump().ToJson();
  EXPECT_THAT(fullestFrame, testing::AllOf(testing::Gt(5000), testing::Lt(kMostTriangles)));
  EXPECT_EQ(Bitmap::Decode(files::Read("result.png").value_or("")).value_or(Bitmap()).Size(), IVec2(640, 360));
  EXPECT_EQ(log::Count(log::Level::Error), 0);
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
