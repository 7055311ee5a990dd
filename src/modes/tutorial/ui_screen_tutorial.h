#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace taviq {

/// Teaches a menu screen step by step: the screen darkens, one element is lifted above the dark, and an arrow and a
/// message point at it. It sits on the screen's object and remembers, by the element's name, which steps are done.
class UIScreenTutorial : public Component {
 public:
  enum class ArrowPointingSide { None, Auto, Left, Right, Top, Bottom };
  /// A step `OnNextSceneLaunch` only shows as the first one after the screen has opened.
  enum class ShowType { InCurrentFlow, OnNextSceneLaunch };
  enum class TapType { OnObject, AnywhereOnScreen, OnMsgPopUpNextBtn, onToggleSelected };
  /// Lets a step that was held back show, or with false passes over it.
  using Resume = std::function<void(bool)>;

  struct TutorialButtonInfo {
    Ref<SceneObject> tutorialButton;  ///< the element
    std::string highlightMessage;
    ArrowPointingSide arrowPointingSide = ArrowPointingSide::Auto;
    TapType tapType = TapType::OnObject;
    ShowType showType = ShowType::InCurrentFlow;
    int delayInFrames = 0;  ///< used up the first time
    bool isLastScreenOfTutorial = false;
    std::function<void()> onClick;
    std::function<void(Resume)> notifyOnTutorialReady;  ///< when set, the step waits for it to resume
  };

  void ResumeTutorial(bool canShow);
  /// Marks the current step as done and goes on to the next.
  void EndTutorial();

  std::vector<TutorialButtonInfo> steps;
  Ref<SceneObject> arrowTemplate;       ///< points up; its tip is the middle of its top edge
  Ref<SceneObject> messageBoxTemplate;  ///< holds a text and a hidden button
  bool shouldCreatePointingArrow = true;
  bool shouldCompleteInSingleFlow = true;  ///< the steps start over until the last one has been answered
  bool useWorldPosition = false;           ///< shows a copy of the element, which does nothing but answer the step
  std::string keyPrefix = "Tuto_";
  std::string singleFlowKey = "SingleFlow";

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  std::string KeyOf(const TutorialButtonInfo& step) const;
  int PendingStep() const;
  void StartTutorial();
  void SetUpTutorial();
  SceneObject& LiftElement(SceneObject& element);
  void ListenForAnswer(SceneObject& shown);
  void PlacePointer();
  void TakeDown();
  void HoldBackKey(bool isHeld);

  int current = -1;  ///< the step that is waiting or showing
  bool isTutorialStartedInCurrentSession = false;
  bool canCallSetUpTutorial = false;
  bool holdsBackKey = false;
  Ref<SceneObject> tutorialPanel, shownElement, arrow, messageBox;
  Ref<SceneObject> standIn;  ///< keeps the lifted element's place in its layout
};

}  // namespace taviq
