#pragma once

#include "engine/scene/component.h"

namespace taviq {

/// The first scene: asks for the permissions that are missing, one after another, and goes on to the logos whatever
/// the answers. On the first launch a note, with the button "okBtn", comes before the questions.
class EmptyScene : public Component {
 public:
  Ref<SceneObject> noteScreen;
  Ref<SceneObject> loadingGo;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowNote(bool show);
  Routine AskInTurn();

  bool isFirstTimeAppLaunch = false;
  bool hasAnswer = false;
};

}  // namespace taviq
