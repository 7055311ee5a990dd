#pragma once

#include "content/theme/node.h"

// The layouts that `AddMatchScreens` puts together.
namespace taviq::content {

/// From the screen's edge to the buttons in the top left corner.
inline constexpr float kCornerInset = 16;
/// From the top of the screen to what stands under the corner's buttons.
inline constexpr float kUnderCorner = 88;
/// Of the middle of a lesson's or a prompt's line above the middle of the screen, on the left: clear of the batting
/// thumb's controls below it, of the meters above it, and of the bowler at his mark.
inline constexpr float kLessonLift = 130;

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
