#pragma once

#include "content/theme/node.h"

// The pages of the contests: the web contest's menu and high scores, the weekly contest, friends, gifts and
// challenges.
namespace taviq::content {

/// The web contest's way in, and its high scores, in the menu.
Node ContestMenuLayout();
Node MenuHighScoresLayout();
/// The web contest's high scores in a stadium, after the result.
Node StadiumHighScoresLayout();

/// Gifts between contest users.
Node GiftLayout();
/// The way in to friends, the friend challenges, and their result in a stadium.
Node ChallengeFriendEntryLayout();
Node ChallengeFriendsLayout();
Node ChallengeFriendGameOverLayout();
/// The league challenges and their windows.
Node ZorlChallengeLayout();
void AddFriendsScreens(SceneObject& screens);
/// Three country series and the live events.
Node LiveChallengesLayout();
/// The weekly contest's home, and the screen that closes each of its tasks.
Node ZorlContestLayout();
Node TaskEndLayout();
/// The weekly leaderboards, one row of them, and last week's final board.
Node ContestLeaderboardBody();
Node LeaderboardRow();
Node LastWeeksWinnerLayout();
/// The contest's terms and its information, one screen.
Node ZorlContestTermsLayout();
/// How to win, shown over the contest screen until it is put away once.
Node ContestRulesPicture();
/// The main menu's sign-in for the contest, its wait while the contest server answers, and the week-end greeting.
Nodes ContestMenuPopUps();

void AddContestMenuScreens(SceneObject& screens);
void AddContestMatchScreens(SceneObject& screens);

}  // namespace taviq::content
