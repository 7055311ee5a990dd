#pragma once

#include <string_view>

#include "framework/game_mode.h"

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

bool IsPendro();
bool IsInTutorial();

/// A whole number from 0 to 99.
int Roll();
/// Words across the middle of the screen for two seconds.
void Announce(std::string_view words);

}  // namespace surroundings
}  // namespace taviq
