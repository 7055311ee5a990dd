#pragma once

// The steps that the screens of a match share when it ends or is left.
namespace taviq {

bool IsOnlineMatch();

/// Makes the mode's challenge, if it has one, ready for another attempt.
void ResetCurrentChallenge();
/// That, and the mode's clock or length as it was at the start.
void ResetModeForRestart();

// These two let time run again and leave the scene.
void QuitToMainMenu();
void RestartMatch();

/// Books the finished match in its tournament. However often it is called, that happens once.
void ReportTournamentResult();
/// An interstitial, unless the player has just watched a video to skip the innings.
void ShowBreakAdvert();

}  // namespace taviq
