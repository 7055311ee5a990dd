#pragma once

#include "content/theme/node.h"

// The layouts that `AddMatchScreens` puts together.
namespace taviq::content {

Node HudLayout();

// Parts of the HUD.
Node ScoreStripLayout();
/// A dark bar along the bottom of the screen, for the plates of a score strip.
Node StripBar(Nodes plates);
/// Everything that the broadcast lays over the picture for a moment.
Nodes CaptionLayouts();
Node ReplayMaskLayout();
/// The windows that stop the game for an answer.
Nodes QuestionLayouts();
/// The panels of the timer, dominator and super-sixes modes.
Nodes ModePanelLayouts();
Node ChallengeCountersLayout();
Node ObjectivesLayout();
Node HelpLayout();

// Screens.
Node TossLayout();
Node BatsmenIntroLayout();
Node BatsmanSelectionLayout();
Node BowlerSelectionLayout();
Node SessionOverLayout();
Node GameCompleteLayout();
/// The plainer result screen, which a stadium may have in place of the other.
Node GameOverLayout();
Node ShareLayout();
Node MultiplayerExitLayout();
Node PauseLayout();
Node SettingsLayout();
Node SwipeLessonLayout();
Node InitialLayout();
Node ComicLayout();
Node TimerBriefingLayout();
Node DominatorBriefingLayout();
Node SuperSixesBriefingLayout();
/// From the fixtures before a match to the results after it.
Nodes TournamentLayouts();
/// The briefing, the two introductions and the result of a challenge.
Nodes ChallengeLayouts();

/// A page without a title bar, lit from the middle.
Node ResultStage(const char* name, Nodes column);
Node Confetti();
/// The buttons "Swipe" and "Tap", each a picture of its scheme.
Node ControlSchemeChoice();

}  // namespace taviq::content
