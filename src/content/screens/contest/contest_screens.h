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
/// The weekly contest's home, and the screen that closes each of its tasks.
Node ZorlContestLayout();
Node TaskEndLayout();

void AddContestMenuScreens(SceneObject& screens);
void AddContestMatchScreens(SceneObject& screens);

}  // namespace taviq::content
