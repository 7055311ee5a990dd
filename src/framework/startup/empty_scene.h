#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace taviq {

/// The first scene: asks for the permissions that are missing, one after another, and goes on to the logos whatever
/// the answers. On the first launch a note, with the button "okBtn", comes before the questions.
/// A button below it that is named after a permission asks for that one alone.
class EmptyScene : public Component {
 public:
  Ref<SceneObject> noteScreen;
  Ref<SceneObject> loadingGo;
  // On a later launch the questions begin at the first of these that is not set.
  bool isMedia = false;
  bool isLocation = false;
  bool isPhoneState = false;

  void OnStart() override;
  void OnDestroy() override;

 private:
  void OnClick(std::string_view buttonName);
  void ShowNote(bool show);
  Routine AskInTurn(int firstQuestion);

  bool isFirstTimeAppLaunch = false;
  bool hasAnswer = false;
};

}  // namespace taviq
