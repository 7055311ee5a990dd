/*
 * Sets up a tour in two legs, one on the main menu and one on the team selection, over screens
 * that already exist. Each leg keeps a saved flag that says whether it is done; the options'
 * tutorial button clears both flags, which asks for the tour again. A helper component on the
 * screens' object links the steps to the menu's own actions.
 */
#include "content/screens/menu/menu_tour.h"

#include "content/modes/mode_panels.h"
#include "data/save_manager.h"
#include "engine/ui/widgets.h"
#include "frontend/main_menu/main_menu.h"
#include "modes/tutorial/menu_scene_ui_tutorial_helper.h"

namespace taviq::content {
namespace {

using Side = UIScreenTutorial::ArrowPointingSide;
using Step = UIScreenTutorial::TutorialButtonInfo;

/// One screen's part of the tour, which counts as done until it is asked for.
UIScreenTutorial& AddLeg(SceneObject& screens, const char* screenName) {
  const Ref<SceneObject> screen = Named(screens, screenName);
  UIScreenTutorial& leg = AddScreenTutorial(*screen);
  leg.singleFlowKey = screenName;
  const std::string doneKey = leg.keyPrefix + leg.singleFlowKey;
  // A missing flag is saved as done, so a new player gets no tour. A flag that exists is left
  // alone, so a tour asked for in an earlier session is still due.
  if (!SaveManager::HasKey(doneKey)) SaveManager::SetBool(doneKey, true);
  const Ref<ui::Button> request = Named(screens, "Tutorial_On");
  request->clicked.Connect(&leg, [doneKey] { SaveManager::SetBool(doneKey, false); });
  return leg;
}

// Only the newest step is marked as the last: adding a second one clears the mark on the first.
// The returned reference points into leg.steps, so set further fields through it before adding
// another step.
Step& AddStep(UIScreenTutorial& leg, const Ref<SceneObject>& element, Side side, const char* message) {
  if (!leg.steps.empty()) leg.steps.back().isLastScreenOfTutorial = false;
  Step& step = leg.steps.emplace_back();
  step.tutorialButton = element;
  step.arrowPointingSide = side;
  step.highlightMessage = message;
  step.isLastScreenOfTutorial = true;
  return step;
}

}  // namespace

void AddMenuTour(SceneObject& screens) {
  const Ref<MainMenu> menu = Named(screens, "MainMenu");
  const Ref<SceneObject> allModes = Named(*menu, "CricketPanel");
  auto& bridge = screens.Add<MenuSceneUITutorialHelper>();
  bridge.mainMenu = menu.Get();
  bridge.exhibitionBtn = Named(*allModes, "spBtnExhibition");

  UIScreenTutorial& home = AddLeg(screens, "MainMenu");
  home.useWorldPosition = true;
  // This step's action opens the grid of modes, which starts hidden and holds the button that the
  // next step points at.
  AddStep(home, Named(*menu, "spBtnCricket"), Side::Top, "Every way to play is listed here.").onClick = [menu] {
    menu->ActivateModePanel(MMMode::Cricket);
  };
  AddStep(home, bridge.exhibitionBtn->Object(), Side::Right, "An exhibition is a single match on your own terms.")
      .onClick = [&bridge] { bridge.OnExhibitionClick(); };

  // The spelling "Exibition" is the screen's name in the tree and part of the saved key, so
  // correcting it here alone would break the lookup.
  UIScreenTutorial& teams = AddLeg(screens, "Exibition");
  AddStep(teams, Named(teams, "UserSide"), Side::Right, "Slide your own team into the frame.").notifyOnTutorialReady =
      std::bind_front(&MenuSceneUITutorialHelper::OnExhibitionTutorialReady, &bridge);
  AddStep(teams, Named(teams, "OppSide"), Side::Left, "Pick an opponent. The ground and the overs come next.");
  // Runs after both steps are added, since it reaches only the steps that exist by then.
  for (Step& step : teams.steps) step.tapType = UIScreenTutorial::TapType::OnMsgPopUpNextBtn;
}

}  // namespace taviq::content
