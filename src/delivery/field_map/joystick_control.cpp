/*
 * Steps round the field settings and keeps a small map of the fielding side in line with them.
 * Both buttons go through CallPreset, which applies the new setting and then places the dots anew.
 * While a fielder is followed, a repeating call to InvokeUIFielder has PlaceDots move only him,
 * the keeper and the bowler, until CancelInvokeCall stops it and places the whole side once more.
 * What is visible depends on whether the computer bowls or bats.
 */
#include "delivery/field_map/joystick_control.h"

#include "delivery/controls/batting_controls_ui.h"
#include "delivery/field_map/fielders_setup_ui.h"
#include "delivery/play_context.h"
#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "framework/ui/children.h"
#include "hud/hud.h"
#include "match/score_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

constexpr float kFollowIntervalSeconds = 0.05f;

}  // namespace

void JoystickControl::OnCreate() {
  // Starts from the setting in force, so that the first step goes to its neighbour.
  if (const PlayerManagement* players = PlayerManagement::Instance()) currentPresetIndex = ToInt(players->presetType);
  for (const int side : {-1, 1}) {
    ui::Button* button = ChildWith<ui::Button>(this, side < 0 ? "Left" : "Right");
    if (!button) continue;
    button->clicked.Connect(this, [this, side] {
      WriteText(this, "PresetInfoTxt", side < 0 ? "Clicked left" : "Clicked right");
      CallPreset(side);
    });
  }
  ResetUIFielders();
}

void JoystickControl::CallPreset(int side) {
  // Adding the count keeps the sum from going negative: with twelve settings, a step left from 0
  // gives (0 - 1 + 12) % 12 = 11.
  currentPresetIndex = (currentPresetIndex + side + kPresetCount) % kPresetCount;
  if (PlayerManagement* players = PlayerManagement::Instance()) {
    players->ApplyFieldingPreset(static_cast<PresetType>(currentPresetIndex));
  }
  ResetUIFielders();
}

void JoystickControl::ResetUIFielders() { PlaceDots(nullptr); }

// A null `onlyFielder` places the whole side.
void JoystickControl::PlaceDots(const MyPlayer* onlyFielder) {
  const ui::Rect* setup = ChildWith<ui::Rect>(this, "Setup");
  const ui::Rect* map = ChildWith<ui::Rect>(this, "UIFielders");
  if (!setup || !map) return;
  const std::vector<const MyPlayer*> side = PlayersOnMap();
  for (size_t i = 0; i < side.size(); ++i) {
    SceneObject* dot = map->Object().Child(static_cast<int>(i));
    const bool isKeeperOrBowler = i + 2 >= side.size();
    if (!dot || !side[i] || (onlyFielder && side[i] != onlyFielder && !isKeeperOrBowler)) continue;
    PlaceDot(dot->GetOrAdd<ui::Rect>(), *side[i], ScoreManager::kScoringCenter, *map, setup->Width() / scaleReset);
  }
}

void JoystickControl::InvokeCallUIFielder(const MyPlayer* player) {
  if (!player) return log::Error("Null value passed for Player parameter");
  followedFielder = player;
  // Without this, following a second fielder would leave two timers running.
  CancelInvoke(&JoystickControl::InvokeUIFielder);
  InvokeRepeating(&JoystickControl::InvokeUIFielder, 0, kFollowIntervalSeconds);
}

void JoystickControl::InvokeUIFielder() { PlaceDots(followedFielder); }

void JoystickControl::CancelInvokeCall() {
  CancelInvoke(&JoystickControl::InvokeUIFielder);
  ResetUIFielders();
}

void JoystickControl::EnableGroundControl(bool isVisible) {
  ShowChild(this, "Ground", isVisible);
  ShowButtons(isVisible && !play::IsComputer(play::Bowler()));
}

void JoystickControl::EnablePresetChanging(bool isOn) {
  for (const char* button : {"Left", "Right"}) SetPressable(Child(this, button), isOn);
}

void JoystickControl::ShowButtons(bool isShown) {
  for (const char* button : {"Left", "Right"}) ShowChild(this, button, isShown);
  EnablePresetChanging(isShown);
}

void JoystickControl::EnableControl(bool isOn) {
  // Stepping and aiming exclude each other: the buttons need a human bowler, while the direction
  // control needs a computer bowler, a human striker and tap batting.
  const bool isStepping = isOn && !play::IsComputer(play::Bowler());
  const HUD* hud = HUD::Instance();
  const BattingControlsUI* panel = hud ? hud->GetBattingControlsUI() : nullptr;
  const bool isTapping = panel && panel->GetBattingControlsType() == BattingControlsType::Tap;
  ShowButtons(isStepping);
  ShowChild(this, "PresetInfoTxt", isStepping);
  SetActive(GetDirectionControl(), isOn && isTapping && !isStepping && !play::IsComputer(play::Striker()));
}

SceneObject* JoystickControl::GetDirectionControl() const { return Child(this, "Direction"); }

}  // namespace taviq
