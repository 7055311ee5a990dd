/*
 * Builds the live challenges screen as a tree of nodes: a table of entries becomes a row of tiles,
 * and a hidden dialog offers to resume or restart. LiveChallengesUI is attached to the finished
 * screen, so it sits above both the tiles and the dialog.
 */
#include "content/screens/contest/contest_screens.h"
#include "content/screens/menu/menu_widgets.h"
#include "content/theme/theme.h"
#include "contests/screens/live_challenges_ui.h"

namespace taviq::content {
namespace {

using namespace palette;

// Holds plain pointers and owns nothing, so each field needs text that lives as long as the table,
// such as a string literal.
struct Way {
  const char* button;
  const char* tile;
  const char* title;
  const char* blurb;
};

constexpr Way kWays[] = {
    {"seriesBtn", "art/tiles/series", "AUSTRALIA TOUR", "India v Australia"},
    {"seriesIndVsNZBtn", "art/tiles/tour", "SOUTHERN TOUR", "India v New Zealand"},
    {"seriesIndVsEngBtn", "art/tiles/test_match", "ENGLAND TOUR", "India v England"},
    {"spBtnLiveEvents", "art/tiles/daily", "LIVE EVENTS", "Fresh challenges every day"},
};

}  // namespace

Node LiveChallengesLayout() {
  Nodes tiles;
  for (const Way& way : kWays)
    tiles.push_back(Tile(way.button, way.tile, way.title).AsButton().Add({Caption("Blurb", way.blurb)}).Fill());
  // Starts hidden, and nothing in this function shows it.
  Node continueOrNew =
      Dialog(
          "ContinueOrNew", {.titleName = "Header", .close = "newBack"},
          {Body({}, "Pick up where you left off, or start again?"),
           Row({SecondaryButton("NewGame", "NEW GAME", "replay"), PrimaryButton("ContinueGame", "CONTINUE", "play")})})
          .Hidden();
  return Screen("LiveChallenges", {.title = "SERIES AND LIVE EVENTS", .corner = {CoinCounter()}},
                {Body({}, "Play a tour of three countries match by match, or the challenges of the day.").Tint(kMuted),
                 Row(std::move(tiles)).Gap(20).FillWidth().Height(420)})
      .Add({continueOrNew})
      .With<LiveChallengesUI>();
}

}  // namespace taviq::content
