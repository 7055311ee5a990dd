/*
 * Keeps a step's resume callback until the flags event has come, then calls it from the frame
 * update and not from within the event.
 */
#include "modes/tutorial/menu_scene_ui_tutorial_helper.h"

#include <utility>

#include "engine/ui/button.h"
#include "framework/events/game_events.h"
#include "framework/ui/ui_screen.h"

namespace taviq {

void MenuSceneUITutorialHelper::OnExhibitionTutorialReady(UIScreenTutorial::Resume resume) {
  resumeTutorial = std::move(resume);
  events::AddListener(this, &MenuSceneUITutorialHelper::OnFlagsGenerated);
}

void MenuSceneUITutorialHelper::OnExhibitionClick() {
  if (mainMenu && exhibitionBtn) mainMenu->OnClick(*exhibitionBtn);
}

void MenuSceneUITutorialHelper::OnFrame() {
  // The callback is taken out before it is called, so one stored during the call is kept.
  if (std::exchange(isExhibitionTutorialReady, false) && resumeTutorial) std::exchange(resumeTutorial, nullptr)(true);
}

void MenuSceneUITutorialHelper::OnDestroy() {
  events::RemoveListener(this, &MenuSceneUITutorialHelper::OnFlagsGenerated);
}

}  // namespace taviq
