#pragma once

// The matches and campaigns that one touch starts.
namespace taviq {

/// Three overs between two sides drawn at random.
void SetQuickMatchConditions();
/// India against the clock, with swipes.
void SetTimerModeConditions();
void SetRandomTeams();
/// The timer mode at the home ground.
void PlayContest();
void LoadRandomStadium();

// Each forgets the progress made and plays the first challenge.
void RestartStory();
void RestartSeries();

/// The test match in the preference store.
namespace saved_test_match {

bool Exists();
void Discard();
/// Makes the next stadium resume it, by the rules it was begun under.
void Resume();
void SetKind(bool isPro);

}  // namespace saved_test_match
}  // namespace taviq
