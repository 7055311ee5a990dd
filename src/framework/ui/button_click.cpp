/*
 * Turns menu taps into match settings and scene loads. The setters only store a mode or a number
 * of overs on the shared `GameManager`; the load functions are what start a level, so a choice
 * made here loads nothing by itself.
 */
#include "framework/ui/button_click.h"

#include "engine/core/random.h"
#include "framework/game_manager.h"

namespace taviq {
namespace {

// One draw picks the scene: 0.3 gives `first`, while 0.5 exactly gives `second`.
void LoadEither(Scenes first, Scenes second) {
  GameManager::Instance()->LoadLevel(random::Float() < 0.5f ? first : second);
}

}  // namespace

void ButtonClick::NoOfOvers(int overs) { GameManager::Instance()->numberOfOvers = overs; }

void ButtonClick::LoadScene() { LoadEither(Scenes::InGameStadiumA_DAY, Scenes::InGameStadiumA_NIGHT); }
void ButtonClick::LoadBeachScenes() { LoadEither(Scenes::InGameStadium_Beach, Scenes::InGameStadium_City); }

void ButtonClick::ChallengeMode() { GameManager::Instance()->gameMode = GameMode::Challenge; }
void ButtonClick::TestMatchMode() { GameManager::Instance()->gameMode = GameMode::TestMatch; }
void ButtonClick::ExhibitionMode() { GameManager::Instance()->gameMode = GameMode::Exibition; }
void ButtonClick::TournamentMode() { GameManager::Instance()->gameMode = GameMode::Tournament; }
void ButtonClick::DailyChallengeMode() { GameManager::Instance()->gameMode = GameMode::DailyChallenge; }

}  // namespace taviq
