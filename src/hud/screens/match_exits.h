#pragma once

// The steps that the screens of a match share when it ends or is left.
namespace taviq {

/// Makes the mode's challenge, if it has one, ready for another attempt.
void ResetCurrentChallenge();
/// That, and the mode's clock or length as it was at the start.
void ResetModeForRestart();

// These three let time run again and leave the scene.
void QuitToMainMenu();
void RestartMatch();
/// The next of the classic list, with its briefing.
void StartNextChallenge();

/// Books the finished match in its tournament. However often it is called, that happens once.
void ReportTournamentResult();
/// Reports the achievement of a side that has won every tournament match booked so far.
void CheckIsPlayerConqueror();
/// The commentator's closing words, in the modes that have them.
void CommentOnResult();
/// An interstitial, unless the player has just watched a video to skip the innings.
void ShowBreakAdvert();

}  // namespace taviq
