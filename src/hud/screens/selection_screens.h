#pragma once

// What the choices of batsmen and of a bowler have in common.
namespace taviq {

class Component;

/// Fills the screen's "InningsFlag" and "InningsState" with the batting side and its score.
void ShowInningsState(const Component& screen);
/// A classic or daily challenge begins once its players have been chosen.
void StartChallengeIfDue();

}  // namespace taviq
