#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/ui/ui_pop_up_manager.h"

namespace taviq {

/// One pop-up. With an `Animator` beside it, it opens and closes as a screen does. Any of its parts may be missing.
class UIPopupPanel : public Component {
 public:
  void Setup(Popup popup);

  Ref<ui::Text> title;
  Ref<ui::Text> message;
  Ref<ui::Image> icon;
  Ref<ui::Text> timeLeft;
  Ref<ui::Button> yesButton;
  Ref<ui::Button> noButton;
  Ref<ui::Button> closeButton;

  void OnFrame() override;

 private:
  void Offer(ui::Button* button, bool shown, std::function<void()> action);
  Routine CountDown(float seconds);
  void DestroyPopup();

  bool isClosing = false;
};

}  // namespace taviq
