/*
 * Handles the choices made around a running match: its length and controls, the next bowler, and
 * who bats or bowls by computer. Control names carry the data, being parsed into a number of overs
 * or a control scheme. The screens keep no copy of the settings but read them from the shared
 * managers when shown and write changes straight back.
 */
#include "frontend/in_match/in_match_screens.h"

#include "engine/core/text.h"
#include "framework/core/text_utils.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "framework/ui/ui_screen_manager.h"
#include "framework/widgets/list_item.h"
#include "hud/screens/selection_screens.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

void ReturnToPauseMenu() { OpenScreen(UIScreenID::PauseMenu); }

/// Controls are named after their scheme. False for any other name.
bool PickScheme(const std::string& name) {
  // A name that is no enumerator leaves the scheme as it was, so callers may pass any control's
  // name.
  const std::optional<BattingControlsType> scheme = ParseEnum<BattingControlsType>(name);
  if (scheme) GameManager::Instance()->SetBattingControlType(*scheme);
  return scheme.has_value();
}

}  // namespace

void InitialScreen::OnStart() {
  auto* length = Find<ui::Toggle>(std::to_string(GameManager::Instance()->numberOfOvers) + "Overs");
  // Silent, so that showing the present length does not come back through `OnValueChange`; the
  // target is drawn once, below.
  if (length) length->SetOnSilently(true);
  DrawTarget();
}

void InitialScreen::OnValueChange(ui::Toggle& toggle, bool value) {
  if (!value) return;
  // "5Overs" becomes 5. A name without a number keeps the old length, though the target is still
  // drawn anew.
  if (const std::optional<int> overs = ParseInt(Replace(toggle.Object().name, "Overs", ""))) {
    GameManager::Instance()->numberOfOvers = *overs;
  }
  DrawTarget();
}

void InitialScreen::DrawTarget() {
  GameManager& game = *GameManager::Instance();
  // Has to follow the change of length and precede the text, which shows the refreshed score, or 0
  // if there is none.
  game.RefreshTargetScore();
  WriteText(this, "ObjectiveInfo", TextUtils::Get(Locale::kObjectiveInfo, game.tartgetScore.value_or(0)));
}

void InitialScreen::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  // Picking a scheme is what leaves this screen; other buttons go no further.
  if (!PickScheme(button.Object().name)) return;
  if (SessionManager::showNextChallenge) {
    OpenScreen(UIScreenID::ChallengeInfo);
  } else {
    InGameManager::Instance()->ShowNextInGameScreen();
  }
}

void BowlerSelectionUI::OnEnable() {
  InGameManager& match = *InGameManager::Instance();
  WriteText(this, "BowlerSelectionText", match.isBowling ? Locale::kSelectBowler : "");
  ShowInningsState(*this);
  match.UpdateBowlerSelectionScreen(*Object().Get<ListItem>());
}

void BowlerSelectionUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  const std::vector<int> chosen = Object().Get<ListItem>()->SelectedItems();
  // Goes on only with a real bowler: nothing ticked, or a tick on an empty row, leaves the screen
  // waiting.
  if (button.Object().name != "BowlerNext" || chosen.empty() || chosen.front() == ListItem::kEmpty) return;
  InGameManager::Instance()->OnBowlerSelected(chosen.front());
  StartChallengeIfDue();
}

SettingsUI::SettingsUI() : MatchScreen(UIScreenID::Settings) { onEscape = &ReturnToPauseMenu; }

void SettingsUI::OnEnable() {
  const auto show = [this](std::string_view name, bool isOn) {
    // Set silently, or merely opening the page would run `OnValueChange` and write the settings
    // again.
    if (auto* toggle = Find<ui::Toggle>(name)) toggle->SetOnSilently(isOn);
  };
  show(EnumName(GameManager::Instance()->BattingControlType()), true);
  const PlayerManagement& field = *PlayerManagement::Instance();
  show("BattingAI", field.batsman->IsAIPlayer());
  show("BowlingAI", field.bowler->IsAIPlayer());
}

void SettingsUI::OnValueChange(ui::Toggle& toggle, bool value) {
  const std::string& name = toggle.Object().name;
  if (name == "BattingAI") {
    PlayerManagement::Instance()->EnableBatsmanAI(value);
  } else if (name == "BowlingAI") {
    PlayerManagement::Instance()->EnableBowlerAI(value);
  } else if (value) {
    // The computer toggles above act on both states, but a scheme only on being switched on, so
    // the one going off cannot undo the new choice.
    PickScheme(name);
  }
}

void SettingsUI::OnClick(ui::Button& button) {
  UIScreen::OnClick(button);
  if (button.Object().name == "SettingsBack") ReturnToPauseMenu();
}

}  // namespace taviq
