/*
 * Leads the player through a screen's steps by darkening the screen and showing one element above
 * the dark layer, with an arrow and a message. StartTutorial finds the next unsaved step, a
 * callback may hold it back until ResumeTutorial, and the frame update counts its delay down
 * before SetUpTutorial builds the panel. An answer reaches EndTutorial, which saves the step,
 * takes the panel down and looks for the next. While no step is in progress, current is -1; an
 * existing panel means that the step is already built.
 */
#include "modes/tutorial/ui_screen_tutorial.h"

#include <utility>

#include "data/save_manager.h"
#include "engine/core/log.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/widgets.h"
#include "framework/ui/ui_screen_manager.h"

namespace taviq {
namespace {

using Side = UIScreenTutorial::ArrowPointingSide;

constexpr float kBuildDelaySeconds = 0.1f;
constexpr Color kDark{4 / 255.f, 2 / 255.f, 11 / 255.f, 220 / 255.f};

struct Pointing {
  Vec2 point;    ///< on the element, as fractions of its size
  Vec2 outward;  ///< from there towards the message
  float degrees;
};

// Fractions run from the lower left corner, so Top is the middle of the upper edge. The angles
// suit an arrow drawn pointing up: 0 from below the element, 180 from above, -90 from its left.
Pointing PointingFrom(Side side) {
  switch (side) {
    case Side::Left:
      return {{0, 0.5f}, {-1, 0}, -90};
    case Side::Right:
      return {{1, 0.5f}, {1, 0}, 90};
    case Side::Top:
      return {{0.5f, 1}, {0, 1}, 180};
    case Side::Bottom:
      return {{0.5f, 0}, {0, -1}, 0};
    default:
      return {{0, 0}, {0, 0}, 0};
  }
}

ui::Rect& RectOf(SceneObject& object) { return object.GetOrAdd<ui::Rect>(); }

/// Puts `object` into the tree and the layout exactly where `other` is.
void TakePlaceOf(SceneObject& object, SceneObject& other) {
  // The parent comes first, because a sibling index counts within it.
  object.SetParent(other.Parent(), false);
  object.SetSiblingIndex(other.SiblingIndex());
  object.SetLocalScale(other.LocalScale());
  RectOf(object).CopyPlacement(RectOf(other));
}

SceneObject& Spawn(const SceneObject& original, SceneObject& parent, Vec2 pivot) {
  SceneObject& copy = original.Clone(&parent);
  copy.SetActive(true);
  RectOf(copy).SetPivot(pivot);
  return copy;
}

}  // namespace

void UIScreenTutorial::OnEnable() {
  isTutorialStartedInCurrentSession = false;
  // A flow left halfway starts again from its first step. A completed one stays completed, since
  // its own flag is not cleared here.
  if (shouldCompleteInSingleFlow)
    for (const TutorialButtonInfo& step : steps) SaveManager::SetBool(KeyOf(step), false);
  StartTutorial();
}

void UIScreenTutorial::OnDisable() {
  // Nothing is saved, so a step cut off here is still pending the next time.
  TakeDown();
  HoldBackKey(false);
}

void UIScreenTutorial::OnFrame() {
  // Every frame, because the box takes its size from its text and the screen may still be sliding in.
  if (shownElement) PlacePointer();
  if (!canCallSetUpTutorial) return;
  // With a delay of 2, two frames count it down and the third schedules the build. The flag is
  // then cleared, so the build is scheduled once.
  if (int& delay = steps[current].delayInFrames; delay > 0) {
    --delay;
  } else {
    canCallSetUpTutorial = false;
    Invoke(&UIScreenTutorial::SetUpTutorial, kBuildDelaySeconds);
  }
}

std::string UIScreenTutorial::KeyOf(const TutorialButtonInfo& step) const {
  // The element's name identifies the step, so names must differ among steps with the same prefix.
  return keyPrefix + (step.tutorialButton ? step.tutorialButton->name : "");
}

int UIScreenTutorial::PendingStep() const {
  if (shouldCompleteInSingleFlow && SaveManager::GetBool(keyPrefix + singleFlowKey)) return -1;
  for (int i = 0; i < Count(steps); ++i) {
    if (SaveManager::GetBool(KeyOf(steps[i]))) continue;
    // Only the first unfinished step is considered. If step 0 was shown since this was enabled and
    // step 1 waits for the next scene launch, the result is -1, even if step 2 could be shown.
    return steps[i].showType == ShowType::OnNextSceneLaunch && isTutorialStartedInCurrentSession ? -1 : i;
  }
  return -1;
}

void UIScreenTutorial::StartTutorial() {
  current = PendingStep();
  HoldBackKey(current >= 0);
  if (current < 0) return;
  isTutorialStartedInCurrentSession = true;
  if (!steps[current].notifyOnTutorialReady) return ResumeTutorial(true);
  // The callback may be kept for many frames, so it holds a Ref and checks that this object still
  // exists.
  steps[current].notifyOnTutorialReady([self = Ref(this)](bool canShow) {
    if (self) self->ResumeTutorial(canShow);
  });
}

void UIScreenTutorial::ResumeTutorial(bool canShow) {
  // Drops an answer that comes after the step was taken down, or again once it is built.
  if (current < 0 || tutorialPanel) return;
  if (canShow)
    canCallSetUpTutorial = true;
  else
    EndTutorial();
}

void UIScreenTutorial::SetUpTutorial() {
  if (tutorialPanel) return;
  const TutorialButtonInfo& step = steps[current];
  if (!step.tutorialButton || !arrowTemplate || !messageBoxTemplate) {
    log::Error("Step {} of the tutorial on {} lacks its element, arrow or message box", current, Object().name);
    // Ending the step also marks it as done, so it does not block those after it.
    return EndTutorial();
  }
  tutorialPanel = Object().AddChild("TutorialPanel");
  RectOf(*tutorialPanel).ignoresLayout = true;
  RectOf(*tutorialPanel).Stretch();
  tutorialPanel->Add<ui::Image>().color = kDark;
  shownElement = LiftElement(*step.tutorialButton);

  // The pivot, the middle of the top edge, is the arrow's tip, so the tip stays on the element
  // however the arrow is turned.
  arrow = Spawn(*arrowTemplate, *tutorialPanel, {0.5f, 1});
  if (ui::Image* image = arrow->Get<ui::Image>()) image->SetEnabled(shouldCreatePointingArrow);
  messageBox = Spawn(*messageBoxTemplate, *tutorialPanel, Vec2(0.5f));
  ui::SetText(messageBox->GetInChildren<ui::Text>(Inactive::Include), step.highlightMessage);
  PlacePointer();
  // Comes last, since a step without a button ends at once and takes down all that was built
  // above.
  ListenForAnswer(*shownElement);
}

SceneObject& UIScreenTutorial::LiftElement(SceneObject& element) {
  if (useWorldPosition) {
    SceneObject& copy = element.Clone(tutorialPanel);
    ui::Rect& rect = RectOf(copy);
    // Fixed sizing lets the copy keep the size of the original, which stays where it is.
    rect.widthRule = rect.heightRule = ui::Sizing::Fixed;
    rect.SetAnchor({0, 1});
    rect.SetSize(RectOf(element).Size());
    copy.SetPosition(element.Position());
    return copy;
  }
  standIn = SceneObject::Create("TutorialStandIn");
  standIn->SetActive(false);  // or the layout would make room for both
  TakePlaceOf(*standIn, element);
  RectOf(*standIn).SetSize(RectOf(element).Size());
  RectOf(element).LiftTo(*tutorialPanel);
  standIn->SetActive(true);
  return element;
}

void UIScreenTutorial::PlacePointer() {
  const Pointing pointing = PointingFrom(steps[current].arrowPointingSide);
  const Vec3 tip = ui::ScreenToWorld(RectOf(*shownElement).ScreenBounds().At(pointing.point));
  arrow->SetPosition(tip);
  arrow->SetLocalEuler({0, 0, pointing.degrees});
  const Vec2 half = RectOf(*messageBox).Size() / 2.f;
  // For Top, with the tip at (300, 400), an arrow 50 high and a box of 200 by 100, the centre is
  // (300, 400 + 50 + 50) = (300, 500). The clamp keeps the whole box on the canvas: a centre at x
  // = 50 would move to 100.
  const Vec2 centre = Vec2(tip) + pointing.outward * (RectOf(*arrow).Height() + half);
  messageBox->SetPosition({glm::clamp(centre, half, ui::CanvasSize() - half), 0});
}

void UIScreenTutorial::ListenForAnswer(SceneObject& shown) {
  const auto answer = [this, step = current] {
    // An answer that arrives after its step has ended must not end the next one.
    if (step != current) return;
    if (steps[step].onClick) steps[step].onClick();
    EndTutorial();
  };
  // The dark layer owns the listeners, so that they go with it.
  ui::Button* button = nullptr;
  switch (steps[current].tapType) {
    case TapType::OnObject:
      button = shown.GetInChildren<ui::Button>();
      break;
    case TapType::AnywhereOnScreen:
      button = &tutorialPanel->Add<ui::Button>();
      button->transition = ui::Control::Transition::None;
      break;
    case TapType::OnMsgPopUpNextBtn:
      button = messageBox->GetInChildren<ui::Button>(Inactive::Include);
      // The next button is looked for among inactive objects too, and switched on for this kind of
      // tap.
      SetActive(button, true);
      break;
    case TapType::onToggleSelected:
      for (ui::Toggle* toggle : shown.GetAllInChildren<ui::Toggle>())
        toggle->changed.Connect(tutorialPanel.Get(), [answer](bool isOn) {
          // Toggles being switched off also report a change, which is no answer.
          if (isOn) answer();
        });
      return;
  }
  if (button) return button->clicked.Connect(tutorialPanel.Get(), answer);
  log::Error("Step {} of the tutorial on {} has no button to answer it", current, Object().name);
  EndTutorial();
}

void UIScreenTutorial::EndTutorial() {
  if (current < 0) return;
  const TutorialButtonInfo& step = steps[current];
  if (step.isLastScreenOfTutorial && shouldCompleteInSingleFlow) SaveManager::SetBool(keyPrefix + singleFlowKey, true);
  SaveManager::SetBool(KeyOf(step), true);
  // Must precede StartTutorial, because ResumeTutorial does nothing while a panel exists.
  TakeDown();
  StartTutorial();
}

void UIScreenTutorial::TakeDown() {
  if (standIn && shownElement) {
    TakePlaceOf(*shownElement, *standIn);
    shownElement->SetActive(true);
  }
  for (SceneObject* built : {standIn.Get(), tutorialPanel.Get()}) {
    if (!built) continue;
    built->SetActive(false);
    built->Destroy();
  }
  standIn = tutorialPanel = shownElement = nullptr;
  current = -1;
  canCallSetUpTutorial = false;
  // SetUpTutorial uses current as an index, so a build still waiting must not run once it is -1.
  CancelInvoke(&UIScreenTutorial::SetUpTutorial);
}

void UIScreenTutorial::HoldBackKey(bool isHeld) {
  // Acts only on a change, so an object that never held the key does not release it when disabled.
  if (std::exchange(holdsBackKey, isHeld) == isHeld) return;
  if (UIScreenManager* screens = UIScreenManager::Instance()) screens->considerDeviceBackBtn = !isHeld;
}

}  // namespace taviq
