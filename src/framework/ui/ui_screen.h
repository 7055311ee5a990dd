#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/core/global_helper.h"
#include "framework/enums.h"

namespace taviq {

class Animator;
class ButtonSound;

/// A page of the interface, below a `UIScreenManager`. Its object is built inactive, so `OnCreate` runs when it is
/// first opened. Overrides of the hooks and handlers call these first.
class UIScreen : public Component {
 public:
  explicit UIScreen(UIScreenID screenID = UIScreenID::NONE) : screenID(screenID) {}

  /// For every button that was below the screen when it was created; screens tell them apart by `Object().name`. This
  /// one clicks, starts the button's cool-down, and for "Back" goes back.
  virtual void OnClick(ui::Button& button);
  virtual void OnValueChange(ui::Toggle& /*toggle*/, bool /*value*/) {}
  /// Plays the interface sound with the number of a `ButtonSounds` value.
  virtual void PlayAudio(int id);
  /// Sends the clicks of a button that was made later to `OnClick`.
  void Hook(ui::Button& button);

  /// The screen's descendant of that name, or the `T` on it, active or not. Null when there is none.
  SceneObject* Find(std::string_view name) const { return GlobalHelper::FindChildObject(Object(), name); }
  template <class T>
  T* Find(std::string_view name) const {
    return GlobalHelper::FindChild<T>(Object(), name);
  }
  ui::Button* GetButton(std::string_view name, bool checkDisabled = true) const;

  void SetInteractable(bool on);
  /// The animator's switch; always false without one.
  bool IsOpen() const;
  void SetOpen(bool open);

  UIScreenID screenID;
  bool requireAnimations = true;
  bool isUnscaleTimeAnimation = false;  ///< Needed by any screen that is shown while time stands still.
  bool canGoBack = true;                ///< False where `onEscape` itself navigates, or the back key makes two steps.
  bool addToPrevStack = true;
  std::function<void()> onEscape;  ///< Run by the back key while this is the current screen.
  Ref<Animator> animator;          ///< The object's own, else the default one; none without `requireAnimations`.
  Ref<ui::InputGroup> canvasGroup;

  void OnCreate() override;
  void OnFrame() override;

 private:
  void SetUpAnimator();

  Ref<ButtonSound> audioObject;
};

}  // namespace taviq
