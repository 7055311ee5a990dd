#pragma once

namespace taviq {

class Animator;

/// On a state of the broadcast animator: what goes with a shot before the ball. It captions the player on screen,
/// draws the variant for the next time, and hands back to the match where that waits for the shot.
struct IdleCam {
  enum class Type {
    Batsman = 0,
    Bowler = 1,
    BowlerAgain = 2,
    Ground = 3,
    Last = 5,  ///< Stops the animator.
    WalkOn = 6,
    Runner = 7,
    RunnerAgain = 8,
    Milestone = 9,
    Boundary = 11,  ///< Leads on to the dancers.
  };

  /// Clips of each "RFactor"; a spinner has two more of his own after them.
  static constexpr int kVariants = 5;
  static constexpr int kSpinnerVariants = 2;

  static void DrawAllVariants(Animator& animator);
  /// Takes the names off the screen, and the prompt back to the middle.
  static void ClearCaptions();

  /// A portrait of one cricketer, captioned on the left.
  bool IsCloseUp() const;

  void OnEnter(Animator& animator) const;
  void OnUpdate(Animator& animator) const;
  void OnExit(Animator& animator) const;

  Type type = Type::Batsman;
};

}  // namespace taviq
