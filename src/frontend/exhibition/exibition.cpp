/*
 * Turns clicks and toggles, told apart by their objects' names, into the settings of a match. The
 * chosen ground is kept as `stadiumType` on the shared `GameManager`, where `Play` reads it back
 * to pick the level, so enabling the screen already settles on one. Grounds and overs are two
 * panels that take turns, and which of them is up decides whether the screen manager or this
 * screen answers the back key.
 */
#include "frontend/exhibition/exibition.h"

#include "engine/core/text.h"
#include "engine/input/input.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/ui/button_click.h"
#include "framework/ui/ui_screen_manager.h"
#include "frontend/exhibition/exhibition_mode_ui.h"
#include "frontend/main_menu/match_starts.h"
#include "frontend/tournament/tournament.h"
#include "match/in_game_manager.h"

namespace taviq {
namespace {

GameManager& Game() { return *GameManager::Instance(); }

struct StadiumChoice {
  int stadiumType;
  bool isBeach;
};

/// Of the toggles "Stadium_1" to "Stadium_13". The first two are the home ground, and the next two the beach mode's.
std::optional<StadiumChoice> ChoiceOf(const ui::Toggle& toggle) {
  const std::optional<int> number = ParseInt(Replace(toggle.Object().name, "Stadium_", ""));
  if (!number) return std::nullopt;
  // Numbers up to 4 fold onto the types 0 and 1: "Stadium_4" gives (4 - 1) % 2 = 1 with the beach
  // flag, "Stadium_2" gives 1 without it. From 5 on the number itself is the type.
  return StadiumChoice{*number <= 4 ? (*number - 1) % 2 : *number, *number == 3 || *number == 4};
}

void StartIfFixedLength(std::string_view buttonName) {
  // The names are mere keys, and the number beside each is what counts: "Five_Overs" passes on 20.
  // A name not listed does nothing, so any click may be handed in.
  static constexpr std::pair<std::string_view, int> kLengths[] = {
      {"One_Over", 3}, {"Three_Overs", 10}, {"Five_Overs", 20}};
  for (const auto& [name, overs] : kLengths) {
    if (name != buttonName) continue;
    ButtonClick::NoOfOvers(overs);
    ButtonClick::LoadScene();
  }
}

void ChooseDifficulty(DifficultyLevel level, UIScreenID next) {
  OpenScreen(next);
  InGameManager::gameDifficulty = EnumName(level);
}

}  // namespace

void Exibition::OnCreate() {
  UIScreen::OnCreate();
  Game().SetTargetScore();
  testMatchPanel = Find("TestMatchPanel");
  canGoBack = screenID == UIScreenID::EX_Exibition || screenID == UIScreenID::BeachExhibition;
  onEscape = [this] { OnBack(); };
}

void Exibition::OnEnable() {
  const bool isTestMatch = IsMode(GameMode::TestMatch);
  OfferStadiums();
  ShowOvers(false);
  SetActive(testMatchPanel, isTestMatch);
  SetActive(testMatchNote, isTestMatch);
  for (const Ref<SceneObject>& text : testMatchTexts) SetActive(text, isTestMatch);
  for (const Ref<SceneObject>& text : otherMatchTexts) SetActive(text, !isTestMatch);
}

void Exibition::OnFrame() {
  UIScreen::OnFrame();
  // The screen manager leaves the key alone while the overs are up.
  if (IsShowingOvers() && input::BackPressed()) OnBack();
}

// Hiding the overs also hands the back key back to the screen manager, which would otherwise stay
// told to ignore it after the screen is left with the overs up.
void Exibition::OnDisable() { ShowOvers(false); }

/// Shows this mode's grounds, and makes sure that one of them is the chosen one.
void Exibition::OfferStadiums() {
  ui::Toggle* chosen = nullptr;
  // Inactive toggles are included, since those hidden for one mode must be found again for the
  // other.
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>(Inactive::Include)) {
    const std::optional<StadiumChoice> choice = ChoiceOf(*toggle);
    if (!choice) continue;
    const bool isOffered = choice->isBeach == Game().isBeachMode;
    toggle->SetObjectActive(isOffered);
    toggle->Object().Parent()->SetActive(isOffered);  // a row holds the grounds of one mode
    // The first ground on offer is the fallback, and one that is switched on replaces it; if
    // several are on, the last wins.
    if (isOffered && (!chosen || toggle->IsOn())) chosen = toggle;
  }
  if (!chosen) return;
  chosen->SetOn(true);
  // Called directly so that `stadiumType` is written even when the toggle was on already.
  OnValueChange(*chosen, true);
}

void Exibition::ShowOvers(bool on) {
  if (!stadiumSelectionPanel || !overSelectionPanel) return;
  // Must come before the panels change, because `IsShowingOvers` reads the panel itself. A call
  // that changes nothing leaves the manager's flag alone.
  if (UIScreenManager* screens = UIScreenManager::Instance(); screens && on != IsShowingOvers())
    screens->considerDeviceBackBtn = !on;
  stadiumSelectionPanel->SetActive(!on);
  overSelectionPanel->SetActive(on);
}

void Exibition::OnValueChange(ui::Toggle& toggle, bool value) {
  // A toggle going off is ignored, or it could overwrite the ground just switched on.
  if (const auto choice = ChoiceOf(toggle); choice && value) Game().stadiumType = choice->stadiumType;
}

void Exibition::OnClick(ui::Button& button) {
  const std::string& name = button.Object().name;
  if (name == "Back" && (!canGoBack || IsShowingOvers())) {
    PlayAudio(ToInt(ButtonSounds::_buttonClick));  // `OnBack` makes this step, so the base must not make another
  } else {
    UIScreen::OnClick(button);
  }
  StartIfFixedLength(name);
  if (name == "OverSelection" || name == "StadiumSelection") ShowOvers(name == "OverSelection");
  if (name == "classicTestBtn" || name == "proTestBtn") ChooseTestKind(name == "proTestBtn");
  if (name == "Play" && overSelection) Play();
  if (name == "Coins") OpenScreen(UIScreenID::StoreCoinsScreen);
  if (name == "Profile") OpenScreen(UIScreenID::PlayerProfile);
  // On a screen with `canGoBack` the base has handled "Back" by now, and this adds the clean-up,
  // such as leaving beach mode. With the overs up on EX_Exibition it just returns to the grounds.
  if (name == "Back" || name == "btnBack" || name == "TestMacthPanelBack") OnBack();
}

void Exibition::ChooseTestKind(bool isPro) {
  saved_test_match::SetKind(isPro);
  SetActive(testMatchPanel, false);
}

void Exibition::Play() {
  Game().gameMode = GameMode::Exibition;
  // This button counts the two grounds the other way round from "NextScreen".
  Game().LoadLevel(ExhibitionStadium(Game().stadiumType == 1 ? 0 : 1, Game().isBeachMode).value());
}

void Exibition::OnBack() {
  SetActive(testMatchPanel, false);
  ShowOvers(false);
  if (screenID == UIScreenID::Exibition) OpenScreen(UIScreenID::MainMenu);
  if (screenID == UIScreenID::BeachExhibition) Game().isBeachMode = false;
  if (screenID == UIScreenID::TournamentOverScreen) {
    // Set before the screen opens, so that the answer is in place by then.
    Game().previousStateParamaeter = Tournament::kOversDeclined;
    OpenScreen(UIScreenID::Tournaments);
  }
}

void OversScreen::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::string& name = button.Object().name;
  StartIfFixedLength(name);
  if (name == "Settings") OpenScreen(UIScreenID::Options);
  if (name == "Difficulty_Block") ChooseDifficulty(DifficultyLevel::Easy, UIScreenID::EX_Exibition);
}

void Diffuculty::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::string& name = button.Object().name;
  if (name == "Easy") ChooseDifficulty(DifficultyLevel::Easy, UIScreenID::Exibition);
  if (name == "Medium" || name == "Overs_Block") ChooseDifficulty(DifficultyLevel::Normal, UIScreenID::Exibition);
  if (name == "Legend") ChooseDifficulty(DifficultyLevel::Legend, UIScreenID::Exibition);
  if (name == "Settings") OpenScreen(UIScreenID::Options);
}

}  // namespace taviq
