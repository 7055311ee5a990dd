#pragma once

#include <array>

#include "delivery/rules/bowling_rules.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/enums.h"
#include "players/ai/batting_intent.h"
#include "players/ai/skills.h"

namespace taviq {

enum class BowlingAIBallType { NO_BALL, WIDE, VALID };

/// Sits beside `MyPlayer`: his skills, and the choices that the computer makes with them.
class AIController : public Component {
 public:
  enum class PropertyType { P_Direction, P_Marker_X, P_Marker_Z, P_BowlingSpeed, P_BattingDirection, P_BattingTiming };

  /// The marker's x follows `line` and its z `length`; any other property is drawn between its limits.
  float PickValue(PropertyType type, BallLength length, BallDirection line) const;
  void SetValues(PropertyType type, float min, float max) { limits[static_cast<size_t>(type)] = {min, max}; }
  /// Where to pitch the ball. `NONE` for both leaves the choice to the bowler.
  Vec3 PickMarker(BallLength length, BallDirection line) const;
  /// Whether to loft the next ball, as the innings stands; always on a free hit.
  ShotType PickShotType(bool isFreeHit);
  /// The stroke to this ball, in the batsman's terms, and then how he times it.
  SwipeDirection PickDirection();
  ShotTiming PickTiming() const;
  /// For the difficulty that is being played.
  void BuildBattingSkill(float rating);

  bool isAIPlayer = false;
  float fielderSpeed = 5;   ///< m/s; the settings' once created.
  float fielderRange = 60;  ///< Degrees.
  BattingAI battingSkill;
  BowlingAI bowlingSkill;
  /// How much he risks on the ball that is coming, how much his side holds back for his wicket and he guards it, and
  /// what he chose to play it with.
  float aggression = 0;
  float caution = 1;
  float guard = 0;  ///< As one of the tail.
  ShotType shotType = ShotType::GROUNDED;
  StrokeKind stroke = StrokeKind::Ground;

 protected:
  void OnCreate() override;

 private:
  float PickXAxisValue(BallDirection line) const;
  float PickZAxisValue(BallLength length) const;
  /// The computer's own choice: he aims at a line and length where the ball is to pass the striker, and misses it by
  /// as much as his rating says.
  Vec3 AimMarker() const;

  /// By property. The two directions are whole numbers, and never reach their maximum.
  std::array<ValueRange, 6> limits = {{{0, 2}, {-9, -8.75f}, {-2.64f, 6.57f}, {0.2f, 1.2f}, {1, 8}, {0, 0.15f}}};
};

}  // namespace taviq
