#pragma once

#include "engine/ui/control.h"
#include "frontend/menu_page.h"

// The menu's pages of classic challenges.
namespace taviq {

class Challenge;

/// The tile of one challenge. Its lock and stars follow the saved progress.
class ChallengeUI : public Component {
 public:
  void Init(int listPosition);
  /// Null if the list has no such position.
  Challenge* RespectiveChallenge() const;

 private:
  void OnFrame() override { ShowProgress(); }
  void ShowProgress();

  int challengeIndex = -1;
};

/// Fills "Scroll_Panel" with pages of tiles as soon as the list is loaded. It takes the drags that start on a tile, so
/// that the swipe which turns the page does not also choose a challenge.
class ChallengesUIManager : public ui::PointerHandler {
 public:
  static constexpr int kTilesPerPage = 8;

  bool TakesDrag(Vec2) const override { return true; }

  Ref<SceneObject> challengeElement;  ///< The template of a tile.
  Ref<SceneObject> buttonsSet;        ///< That of a page.

 private:
  void OnFrame() override;
  void AddTiles();

  bool isDisplayed = false;
};

/// Serves both the list (Challenges) and the detail view of the chosen challenge (EX_Challenge), whose "Play" starts
/// it.
class ChallengesUIScreen : public MenuPage {
 public:
  explicit ChallengesUIScreen(UIScreenID id = UIScreenID::Challenges) : MenuPage(id) {}
  void OnClick(ui::Button& button) override;
  void UpdateChallengeInfo(const Challenge& challenge);

 protected:
  virtual void Choose(Challenge& challenge);
  virtual Nation Opponent() const;
};

/// The plainer kind, which clears the last attempt on choosing and always plays Australia.
class Challenges : public ChallengesUIScreen {
 protected:
  void Choose(Challenge& challenge) override;
  Nation Opponent() const override { return Nation::Australia; }
};

/// Shows "BatChallenge" or "BallChallenge" below the object, whichever the challenge is.
void ShowChallengeKind(const SceneObject& panel, const Challenge& challenge);

}  // namespace taviq
