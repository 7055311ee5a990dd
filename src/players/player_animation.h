#pragma once

#include <optional>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "players/player_action.h"

namespace taviq {

class Animator;

/// The one place where the game talks to a cricketer's animator: it sets parameters and never names a clip.
/// Without an animator every call does nothing.
class PlayerAnimation {
 public:
  explicit PlayerAnimation(Animator* animator);

  /// Also draws the variant of a throw, a celebration or a taunt.
  void SetPlayerState(PlayerAction action);
  void SetPlayerType(PlayerRole role);
  /// Both of the above.
  void Show(PlayerRole role, PlayerAction action);
  void SetActualPlayerType(int type);
  void SetAsTaviq(float value);

  /// Starts what the other parameters have set up: a shot, a run-up, a keeper's take.
  void PlayTrigger();
  void ResetTrigger(std::string_view name);
  void SetDirection(float direction);
  void SetHeight(float height);
  void SetAngle(float angle);
  void SetQuicklyToIdle();
  void ResetQuicklyToIdle();

  // Batsmen.
  /// 0 for the striker, 1 for the non-striker.
  void SetBatsmanID(int id);
  void SetRunnerSide(int side);
  void SetRun(bool isRunning);
  void SetBatDragging(bool isDragging);
  void PlayIntro(int variant);
  bool IsIntroPlaying() const;
  void PlayExit(bool isLeaving);
  void SetBatsmanGotHitID(int id);
  void ResetBodyHit();
  void PlayQuitHit();
  /// Which of a shot's two animations plays.
  void SetRandomness(float variant);
  /// Whether the shot is played in the air, which picks the stroke.
  void SetLofted(bool isLofted);
  /// Where the middle of his bat is to meet the ball, in his own space, and how soon: the shot is played to it. With
  /// none, it is played to the middle of the ball's cell at the usual moment.
  void SetShotAim(std::optional<Vec3> ball, float contactSeconds);
  float GetRandom() const;
  void ResetRandom() { SetRandomness(0); }
  int SetRandomShot();

  // The fielding side.
  /// `id` is 1 for a spinner and 0 for a pace bowler.
  void SetBowlerType(int id, int randomFac);
  int GetBowlerType() const;
  void SetCatchType(CatchType type);
  void SetAsSlipFielder(bool isSlip);
  /// `isOtherPlayer` is a team-mate who joins in; an `otherPlayerFactor` of -1 keeps his variant.
  void SetCelebration(bool isCeleb, bool isOtherPlayer, int randomFactor, int otherPlayerFactor);

 private:
  void Set(std::string_view parameter, float value);
  float Get(std::string_view parameter) const;
  int ThrowVariant() const;

  Ref<Animator> animator;
};

}  // namespace taviq
