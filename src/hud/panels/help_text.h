#pragma once

#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"

namespace taviq {

/// The line that says what to do next, and the full-screen picture of how to bat.
class HelpText : public Component {
 public:
  /// Null outside a stadium.
  static HelpText* Instance();

  /// An empty text hides the line and the prompt; `enableTapToContinue` shows the prompt in place of the text.
  void ShowText(const std::string& text, bool enableTapToContinue = false);
  void EnableHelp(bool val);
  void EnableWaitingText(bool isVisible);
  /// Time stands still until the next touch.
  void ShowBattingHelp(BattingControlsType controlType);
  /// A close-up stands its subject on the right of the picture, so the prompt moves to the left, over his name.
  void SetCloseUp(bool isOn);

  TexturePtr analogHelpImg;
  TexturePtr swipeHelpImg;

 private:
  void OnFrame() override;
  void SetBattingHelp(BattingControlsType shown);
  void PlacePrompt();

  bool isCloseUp = false;
};

}  // namespace taviq
