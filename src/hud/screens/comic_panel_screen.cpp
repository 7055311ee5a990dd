/*
 * Opens a story chapter with its picture and then hands over to the match or, without one, to the
 * keeping game. Creation looks for a picture and plans a quick skip if none is found. Taps, the
 * back key and that skip all end in ShowNextScreen, which lets only the first of them through.
 */
#include "hud/screens/comic_panel_screen.h"

#include "engine/core/ranges.h"
#include "engine/input/input.h"
#include "engine/storage/bundle.h"
#include "engine/ui/image.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "hud/screens/default_ui.h"
#include "match/in_game_manager.h"
#include "minigames/mini_game_ui.h"
#include "modes/story/story_mode_manager.h"

namespace taviq {
namespace {

constexpr float kSkipSeconds = 0.03f;

}  // namespace

void ComicPanelScreen::OnCreate() {
  UIScreen::OnCreate();
  if (MiniGameUI::Instance()) onEscape = [this] { ShowNextScreen(); };

  const StoryModeManager& story = *StoryModeManager::Instance();
  if (const Challenge* chapter = story.currentStoryChallenge) WriteText(this, "ChapterTitle", chapter->GetStoryTitle());
  // A series match of the keeping game has no comic, but its briefing stays up until it is tapped.
  if (MiniGameUI::Instance() && IsMode(GameMode::Series)) return;
  const bool hasComics = Edition() != GameType::Corvane;
  // The skip is planned rather than done here, so the screen is up for a moment even without a
  // picture.
  if (!hasComics || !ShowPanel(story.StoryModeCurrentIndex())) Invoke(&ComicPanelScreen::ShowNextScreen, kSkipSeconds);
}

/// False when there is nothing to look at.
bool ComicPanelScreen::ShowPanel(int storyIndex) {
  TexturePtr picture;
  if (HasIndex(comicPanelImgs, storyIndex)) {
    picture = Texture::Load(comicPanelImgs[storyIndex]);
  } else if (GameManager::Instance()->isStoryComicsDownloaded) {
    const std::shared_ptr<Bundle> comics = AssetBundleManager::GetStoredBundle(Prefs::kStoryComicsBundle);
    if (!comics) {
      log::Warn("The downloaded story comics are not loaded");
      // True although no picture was set: the screen then stays up, with its title, until the
      // player taps, instead of skipping itself.
      return true;
    }
    // Pictures in the bundle are named from 1, while story indices start at 0: index 7 loads "8".
    picture = comics->LoadTexture(std::to_string(storyIndex + 1));
  }
  if (auto* image = Find<ui::Image>("Image"); image && picture) image->texture = picture;
  return picture != nullptr;
}

void ComicPanelScreen::OnFrame() {
  UIScreen::OnFrame();
  const DefaultUI* popUps = DefaultUI::Instance();
  // A tap on the exit pop-up must not also move the story on behind it.
  if (input::Primary().pressed && !(popUps && popUps->IsExitPopupActive())) ShowNextScreen();
  // The keeping game's screens have no screen manager to pass the back key on.
  if (MiniGameUI::Instance() && input::BackPressed()) {
    input::Consume(input::Key::Back);
    ShowNextScreen();
  }
}

void ComicPanelScreen::ShowNextScreen() {
  // The flag is set and tested in one step. A tap may come before the planned skip fires, and a
  // second pass would advance the match twice.
  if (std::exchange(isNextScreenCalled, true)) return;
  if (InGameManager* match = InGameManager::Instance()) {
    match->ShowNextInGameScreen();
  } else if (MiniGameUI* keeping = MiniGameUI::Instance()) {
    keeping->GoToScreen(MiniGameUI::UIState::HUD);
  }
  SetObjectActive(false);
}

}  // namespace taviq
