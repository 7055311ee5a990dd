#pragma once

#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "hud/screens/match_screen.h"

namespace taviq {

/// The picture that opens a chapter of the story. A tap moves on, and so does the lack of a picture.
class ComicPanelScreen : public MatchScreen {
 public:
  ComicPanelScreen() : MatchScreen(UIScreenID::StoryComicPanel) {}
  /// Only the first call does anything.
  void ShowNextScreen();

  /// Resource paths, by story index. Later chapters come from the downloaded comics.
  std::vector<std::string> comicPanelImgs;

 private:
  void OnCreate() override;
  void OnFrame() override;
  bool ShowPanel(int storyIndex);

  bool isNextScreenCalled = false;
};

}  // namespace taviq
