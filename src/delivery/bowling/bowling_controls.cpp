/*
 * Runs both meters of the bowling panel from one state variable, so starting one stops the other.
 * An Activate call sets the rate, the bounds and the first value; OnFrame then moves and redraws
 * that value until the state becomes No_Action, and swingValue or speedValue keeps the result. The
 * side toggles report through OnValueChange to the bowler and, online, to the network. Widgets are
 * found by their names in the scene, so a renamed child drops out of the panel.
 */
#include "delivery/bowling/bowling_controls.h"

#include "delivery/controls/shot_input.h"
#include "delivery/play_context.h"
#include "delivery/rules/bowling_rules.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/ui/rect.h"
#include "engine/ui/widgets.h"
#include "framework/ui/children.h"
#include "hud/hud.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"

namespace taviq {
namespace {

using enum BowlingControls::ControlState;

constexpr float kLowestStop = 0.05f;
constexpr float kComputerSpeed = 0.25f;
constexpr std::array kPendroComputerSpeeds = {0.0f, 0.7f, 0.7f, 0.35f};

void Fill(ui::Image* meter, float value) {
  if (meter) meter->fillAmount = value;
}

// Angles count anticlockwise from an arrow that points right. A direction without an entry gives
// nullopt, which leaves the arrow at its last angle.
std::optional<float> ArrowAngle(SwipeDirection direction) {
  if (direction == SwipeDirection::Up) return 90;
  if (direction == SwipeDirection::Right) return 0;
  if (direction == SwipeDirection::Left) return 180;
  if (direction == SwipeDirection::DownLeft) return -135;
  return std::nullopt;
}

}  // namespace

void BowlingControls::OnCreate() {
  swingImage = ChildWith<ui::Image>(this, "Swinger");
  speedSlider = ChildWith<ui::Image>(this, "SpeedOverlay");
  timingText = ChildWith<ui::Text>(this, "TimingLabel");
  sideSelParent = Child(this, "SideSelectionToggleGroup");
  swingDir = {ChildWith<ui::Toggle>(this, "leftDr"), ChildWith<ui::Toggle>(this, "MidDir"),
              ChildWith<ui::Toggle>(this, "rightDr")};
  ShowChild(this, "RightSwipe", false);
  // Hidden toggles are connected too, because the side group may be off the screen when the panel
  // is created.
  for (ui::Toggle* toggle : Object().GetAllInChildren<ui::Toggle>(Inactive::Include)) {
    toggle->changed.Connect(this, [this, toggle](bool) { OnValueChange(*toggle); });
  }
}

void BowlingControls::OnStart() { EnableTutorialMessage(""); }

// The sweep starts at the upper limit and therefore runs downwards first. With limits 0 and 1 and
// a rate of 0.5, one crossing takes two seconds.
void BowlingControls::ActivateSwingDirectionControl(float rate, float min, float max) {
  swingLimits = {min, max};
  swingValue = Clamp01(max);
  swingSpeed = rate;
  Fill(swingImage, swingValue);
  ChangeState(Swing_Reverse);
}

// A stop of 0.6 at a rate of 1.5 is reached after 0.4 seconds. A stop of 0.03 counts as the top,
// and so does 1.4.
void BowlingControls::ActivateSpeedControl(float rate, float stopAt) {
  stopParam = stopAt > kLowestStop ? std::min(stopAt, 1.0f) : 1;
  ballSpeed = rate;
  speedValue = 0;
  Fill(speedSlider, speedValue);
  ChangeState(Speed_UpSide);
}

void BowlingControls::OnFrame() {
  if (currentState == Swing_Forward || currentState == Swing_Reverse) SweepSwing(time::Delta());
  if (currentState == Speed_UpSide || currentState == Speed_Downside) FillSpeed(time::Delta());
}

void BowlingControls::SweepSwing(float seconds) {
  const bool isForward = currentState == Swing_Forward;
  swingValue += (isForward ? seconds : -seconds) * swingSpeed;
  // The value is put back on the limit it passed before the direction turns, so a long frame can't
  // carry it outside the range.
  if (isForward ? swingValue > swingLimits.max : swingValue < swingLimits.min) {
    swingValue = isForward ? swingLimits.max : swingLimits.min;
    ChangeState(isForward ? Swing_Reverse : Swing_Forward);
  }
  Fill(swingImage, swingValue);
  // Exactly one of the three toggles is on: 0.2 lights the left one, 0.5 the middle and 0.66
  // already the right.
  const size_t zone = swingValue < 0.33f ? 0 : swingValue < 0.66f ? 1 : 2;
  for (size_t i = 0; i < swingDir.size(); ++i) {
    if (swingDir[i]) swingDir[i]->SetOn(i == zone);
  }
}

void BowlingControls::FillSpeed(float seconds) {
  const bool isRising = currentState == Speed_UpSide;
  speedValue += (isRising ? seconds : -seconds) * ballSpeed;
  // Rising ends in No_Action, which is how IsStateStopped learns that the meter is full. Falling
  // ends at 0 and turns upwards again.
  if (isRising ? speedValue > stopParam : speedValue < 0) {
    speedValue = isRising ? stopParam : 0;
    ChangeState(isRising ? No_Action : Speed_UpSide);
  }
  Fill(speedSlider, speedValue);
}

// Draws within the limits of the last swing sweep, or 0 to 1 if there was none. The meter's image
// is not redrawn.
void BowlingControls::PickRandomSwing() { swingValue = random::Float(swingLimits.min, swingLimits.max); }

void BowlingControls::PickRandomSpeed() {
  const bool isVaried = Edition() == GameType::Pendro;
  // 0.7 stands in the list twice, so it has two of the four places in the draw.
  speedValue = isVaried ? random::Pick(kPendroComputerSpeeds) : kComputerSpeed;
}

// The meter's parent is switched, not its image, so frame and fill go together. IsAMeterShown
// reads the same parent.
void BowlingControls::ShowControl(HUDControlType type, bool isShown) {
  if (type == HUDControlType::SwingControl && swingImage) SetActive(swingImage->Object().Parent(), isShown);
  if (type == HUDControlType::SpeedControl && speedSlider) SetActive(speedSlider->Object().Parent(), isShown);
}

bool BowlingControls::IsAMeterShown() const {
  const auto isShown = [](const ui::Image* meter) { return meter && meter->Object().Parent()->IsActive(); };
  return isShown(swingImage) || isShown(speedSlider);
}

void BowlingControls::UpdateTimingText(std::string_view text) {
  // Seen from behind him, the batsman stands where the label would be, so it goes beside him, over the grass, and
  // narrower, so that it stays on a narrow screen too.
  constexpr float kBesideBatsman = 300;
  constexpr float kWidthBeside = 400;
  if (ui::Rect* label = timingText ? timingText->Object().Get<ui::Rect>() : nullptr) {
    // The layout's place is noted once, before the first shift. Taken afresh on each call, it
    // would include the last shift, and the label would wander 300 further every time.
    if (!timingTextHome) timingTextHome = {label->AnchoredPosition(), label->SizeDelta()};
    const bool isBehind = shot_input::IsCameraBehindBatsman();
    label->SetAnchoredPosition(timingTextHome->position + Vec2(isBehind ? kBesideBatsman : 0, 0));
    label->SetSizeDelta(isBehind ? Vec2(kWidthBeside, timingTextHome->size.y) : timingTextHome->size);
  }
  ui::SetText(timingText, text);
  // The earlier countdown has to go first: a text that replaces another after one second would
  // otherwise vanish half a second later. The empty text from HideTimingText starts no new
  // countdown, which ends the chain.
  CancelInvoke(&BowlingControls::HideTimingText);
  if (!text.empty()) Invoke(&BowlingControls::HideTimingText, kTimingTextSeconds);
}

void BowlingControls::ShowSideSelectionBtns(bool isShown) {
  SetActive(sideSelParent, isShown);
  const MyPlayer* bowler = play::Bowler();
  // Hiding ends here, and so does showing without a bowler, since the names below depend on his
  // arm.
  if (!isShown || !bowler) return;
  // The computer may have moved the same figure across in the other innings.
  const char* side = bowler->bowlerCurrentSide == PlayerSide::Right ? "RightSide" : "LeftSide";
  if (ui::Toggle* toggle = ChildWith<ui::Toggle>(this, side)) toggle->SetOn(true);
  const bool isLeftArmed = IsShownLeftArmed(bowler->GetBowlingStyle());
  for (const bool fromTheLeft : {true, false}) {
    const char* name = fromTheLeft ? "LeftSide" : "RightSide";
    WriteText(Child(this, name), IsOverTheWicket(fromTheLeft, isLeftArmed) ? kOverTheWicket : kRoundTheWicket);
  }
}

void BowlingControls::EnableSideSelectionInteraction(bool isOn) {
  if (!sideSelParent) return;
  // Toggles in a hidden group are set as well, so the group already has the right setting when it
  // appears.
  for (ui::Toggle* toggle : sideSelParent->GetAllInChildren<ui::Toggle>(Inactive::Include))
    toggle->SetInteractable(isOn);
}

void BowlingControls::OnValueChange(const ui::Toggle& toggle) {
  const bool isLeft = toggle.Object().name == "LeftSide";
  // The three swing toggles arrive here too, as SweepSwing flips them, and their names are what
  // keeps them from moving the bowler.
  if (!isLeft && toggle.Object().name != "RightSide") return;
  if (IsOnlineMatch()) NetworkEventManager::Instance()->OnSideSelection(isLeft);
  if (MyPlayer* bowler = play::Bowler()) bowler->ChangeBowlerSide(isLeft ? PlayerSide::Left : PlayerSide::Right);
}

void BowlingControls::EnableBowlingSwipeTutorial(SwipeDirection direction, bool isShown) {
  SceneObject* arrow = Child(this, "RightSwipe");
  if (!arrow) return;
  arrow->SetActive(isShown);
  if (const std::optional<float> angle = ArrowAngle(direction)) arrow->SetLocalEuler({0, 0, *angle});
}

void BowlingControls::EnableSpeedSliderTuorial(bool isShown) {
  EnableTutorialBG(isShown);
  ShowTutorialPanel("SpeedTutorial", isShown);
}

void BowlingControls::EnableTutorialMessage(std::string_view text) {
  ShowTutorialPanel("TutorialMessage", !text.empty());
  // An empty text also overwrites the old message, so the panel doesn't keep stale words while
  // hidden.
  WriteText(this, "TutorialMessage", text);
}

void BowlingControls::ShowTutorialPanel(std::string_view name, bool isShown) { ShowChild(this, name, isShown); }

}  // namespace taviq
