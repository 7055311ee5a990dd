#pragma once

#include <array>
#include <string>

#include "engine/render/texture.h"
#include "hud/screens/match_screen.h"

namespace taviq {

/// Shows the swipe of each of its buttons "1" to "8" as a moving arrow.
class TutorialScreen : public MatchScreen {
 public:
  TutorialScreen() : MatchScreen(UIScreenID::Tutorial) {}

  void OnClick(ui::Button& button) override;

  std::array<int, 8> angles{};   ///< Degrees: left, right, up, down, up right, up left, down left, down right.
  Ref<SceneObject> swipeObject;  ///< The arrow that is copied.

 private:
  Ref<SceneObject> arrow;
};

/// An overlay with a text and a hint where to tap, which keeps touches from the game while it shows either.
class TutorialPanel : public Component {
 public:
  /// May be null.
  static TutorialPanel* Instance();

  /// An empty text hides it.
  void ShowText(const std::string& text);
  /// The hint is at the bottom for shot type 0, along the ground, and else at the top.
  void ShowTapTutorial(int shotType, bool val);

 private:
  void BlockTouches(bool val);
};

/// The dots under a carousel of help pages, which are named by their number from 0.
class ContolsHelp : public Component {
 public:
  void HighligtDot(const std::string& pageName);

  TexturePtr normalDotSprite;
  TexturePtr highLightedDotSprite;

 private:
  void OnFrame() override;

  std::string highlightedPage;
};

}  // namespace taviq
