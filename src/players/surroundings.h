#pragma once

#include "framework/enums.h"
#include "match/commentary/comment_type.h"

namespace taviq {

class BallMovement;
class BowlingControls;
class GameManager;
class GameMechanics;
class HUD;
class HUDController;
class InGameManager;
class NetworkEventManager;
class PlayerManagement;
class SceneData;
class TutorialManager;

/// Short names for what a cricketer finds around him in every match.
namespace surroundings {

GameManager& Game();
InGameManager& Match();
GameMechanics& Mechanics();
BallMovement& Ball();
PlayerManagement& Players();
SceneData& Ground();
TutorialManager& Tutorial();
NetworkEventManager& Network();

HUD& Hud();
HUDController& BattingPanel();
BowlingControls& BowlingPanel();

bool IsMode(GameMode mode);
bool IsPendro();
bool IsInTutorial();
bool IsOnline();
/// An online match in which this device's player bats, and the bowler here mirrors his opponent.
bool IsBattingOnline();
bool IsBowlingOnline();

/// A whole number from 0 to 99.
int Roll();
/// `variants` is as the commentator counts them.
void Comment(CommentType type, int variants = 1, bool interrupt = false);
/// Words across the middle of the screen for two seconds.
void Announce(std::string_view words);

}  // namespace surroundings
}  // namespace taviq
