/*
 * Shows one display bike at a time on a slowly turning stand, and takes the player back to the
 * main menu on request.
 */
#include "minigames/drag_race_turntable.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/widgets/circular_scroll.h"
#include "minigames/drag_race_bikes_menu.h"
#include "minigames/drag_race_rules.h"

namespace taviq {

void BikeTurntable::OnFrame() {
  const CircularItem* chosen = menu ? menu->selectedItem.Get() : nullptr;
  // With nothing chosen the first bike shows; an index outside the list hides them all.
  const int index = chosen ? drag_race::IndexOf(chosen->Object().name) : 0;
  for (int i = 0; i < static_cast<int>(bikes.size()); ++i) SetActive(bikes[i], i == index);
  heading += degreesPerSecond * time::RealDelta();
  Object().SetLocalEuler({0, heading, 0});
}

void DragRaceExit::Leave() {
  // Button and back key can both ask, so a menu load already requested is not repeated.
  if (GameManager::Instance()->sceneToLoad != Scenes::MainMenu) GameManager::Instance()->LoadLevel(Scenes::MainMenu);
}

void DragRaceExit::OnFrame() {
  if (input::BackPressed()) Leave();
}

}  // namespace taviq
