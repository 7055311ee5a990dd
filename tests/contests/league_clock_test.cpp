/*
 * Pins down the time arithmetic of a challenge window: a start date as text and the server's UTC
 * time give the hours left, and those give the text on screen. The second test covers the search
 * that picks a challenge from a list by the same rule. Both pass in kServerNow as the present, so
 * the expected numbers stay fixed.
 */
#include <gmock/gmock.h>

#include "contests/screens/zorl_challenge_screen.h"

namespace taviq {
namespace {

// 12:00 UTC on 29 December: 22:30 on the league's clock.
const std::optional<DateTime> kServerNow = DateTime{2026, 12, 29, 12, 0, 0};

Challenge League(int id, std::string date) {
  Challenge challenge;
  challenge.challengeID = id;
  challenge.challengeDate = std::move(date);
  return challenge;
}

// A window lasts 48 hours. From 28 December 00:00 to 22:30 on the 29th is 46.5 hours, which leaves
// 1.5. A start still ahead gives 0 instead of a count towards it, and a window that is over goes
// negative: 48 - 70.5 = -22.5.
TEST(LeagueClockTest, TheWindowOfAChallengeReadsAsTheServersClockShiftedByTenAndAHalfHours) {
  const LeagueClock clock;
  const struct {
    const char* start;
    std::optional<double> hoursLeft;
    const char* text;
  } cases[] = {
      {"2026/12/28/0/0/0", 1.5, "END'S : 1.5 hours"},                 // started 46.5 hours ago
      {"2026/12/28/03/46/44", 19004 / 3600.0, "END'S : 5.27 hours"},  // 5.2788...: cut, not rounded
      {"2026/12/29/22/30/00", 0.0, "COMING SOON"},                    // starts this very second
      {"2026/12/30/0/0/0", 0.0, "COMING SOON"},
      {"2026/12/27/0/0/0", -22.5, "CHALLENGE EXPIRED"},
      {"2026/12/27/22/30/00", -0.0, "COMING SOON"},  // a window that ends now leaves exactly no time
  };
  for (const auto& [start, hoursLeft, text] : cases) {
    SCOPED_TRACE(start);
    const std::optional<double> left = clock.HoursLeft(start, kServerNow);
    ASSERT_TRUE(left);
    EXPECT_DOUBLE_EQ(*left, *hoursLeft);
    EXPECT_EQ(LeagueClock::TimeText(*left), text);
  }
  for (const char* unreadable :
       {"Round 1", "", "2026/12/28/0/0", "2026/12/28/0/0/0/0", "2026/12/x/0/0/0", "2026/13/28/0/0/0"})
    EXPECT_FALSE(clock.HoursLeft(unreadable, kServerNow)) << unreadable;
  EXPECT_FALSE(clock.HoursLeft("2026/12/28/0/0/0", std::nullopt)) << "no server time, no now";
}

TEST(LeagueClockTest, ThePopUpOffersTheFirstRunningOrComingChallengeThatIsNotCompleted) {
  const LeagueClock clock;
  const std::vector<Challenge> league{League(1, "2026/12/27/0/0/0"), League(2, "2026/12/28/0/0/0"),
                                      League(3, "2026/12/30/0/0/0")};
  // The offer is an index into the list, not an id: index 1 holds challenge 2. Challenge 1 is
  // passed over even when not completed, since its window has ended.
  const struct {
    std::vector<int> completed;
    std::optional<size_t> offered;
  } cases[] = {
      {{}, 1},
      {{2}, 2},  // one not yet started counts as available
      {{2, 3}, std::nullopt},
      {{1}, 1},
  };
  for (const auto& [completed, offered] : cases)
    EXPECT_EQ(clock.AvailableChallenge(league, completed, kServerNow), offered) << testing::PrintToString(completed);

  EXPECT_FALSE(clock.AvailableChallenge(league, {}, std::nullopt)) << "no server time: no pop-up";
  EXPECT_FALSE(clock.AvailableChallenge({}, {}, kServerNow));
  std::vector<Challenge> withABadDate = league;
  // The bad date stands last, behind two challenges that could be offered, and still empties the
  // whole answer.
  withABadDate.push_back(League(4, "Round 4"));
  EXPECT_FALSE(clock.AvailableChallenge(withABadDate, {}, kServerNow)) << "an unreadable date ends the search";
}

}  // namespace
}  // namespace taviq
