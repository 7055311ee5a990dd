#pragma once

#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/component.h"

namespace taviq {

namespace ui {
class Text;
}

/// The guided tour of the custom team screen, on the screen's object. Each step dims the screen, lifts one control
/// above the dimming and says what to do with it; the screen tells the tour when that has been done.
class CustomTeamTour : public Component {
 public:
  enum class TutType {
    NONE,
    TEAMNAME,
    MYSQUAD,
    TOTALPOOL,
    AVAIALABLEPOOL,
    ONESTAR_PLAYERS,
    POOL,
    SWAPPLAYER,
    MYTEAM,
    CONGRATS,
    MAX,  ///< No tour runs.
  };

  /// Holds the last step that was left.
  static constexpr const char* kPrefKey = "AdbWc@bUdlE1lx";

  /// From the first step, unless the player has once got as far as choosing a player.
  void Begin();
  /// Nothing while no tour runs.
  void ShowNextTutorial();
  /// Ends it at once, and for good.
  void Close();
  /// Steps aside while a dialog of the screen is open.
  void Suspend();
  void Resume();
  /// The tip on pool A for 1, that on pool C for 2, else neither.
  void ShowTip(int kind);

  bool IsUnderWay() const { return tutorialType != TutType::MAX; }
  bool IsAt(TutType step) const { return tutorialType == step; }

  Signal<> stepChanged;

  Ref<SceneObject> tutorialPanel;
  /// Where a control goes when it is lifted. Each of those fills a slot of its own, which keeps its place meanwhile.
  Ref<SceneObject> liftLayer;
  std::vector<Ref<ui::Text>> txt;  ///< Each label's parent is its box.

  void OnAfterMovement() override { FollowSlot(); }

 private:
  void ShowTutorial(TutType step);
  void EnableTutorialText(int index);
  void Lift(SceneObject* control);
  void FollowSlot();
  void PutBack();

  TutType tutorialType = TutType::MAX;
  Ref<SceneObject> lifted;
  Ref<SceneObject> parentHolder;  ///< Its slot.
};

}  // namespace taviq
