#pragma once

#include <vector>

#include "framework/ui/ui_screen.h"

namespace taviq {

/// The screens that set up a match round an `ExhibitionModeUI`: the teams (Exibition, BeachExhibition), the ground and
/// the overs (EX_Exibition), and a tournament's overs (TournamentOverScreen).
class Exibition : public UIScreen {
 public:
  void OnClick(ui::Button& button) override;
  void OnValueChange(ui::Toggle& toggle, bool value) override;

  bool overSelection = false;  ///< Whether a button "Play" may start the match.
  /// Shown by turns, the ground first.
  Ref<SceneObject> stadiumSelectionPanel, overSelectionPanel;
  /// Takes the place of the choice of grounds, which a test match does not have.
  Ref<SceneObject> testMatchNote;
  /// Words for a test match, and in their places the words for any other match: shown by the mode.
  std::vector<Ref<SceneObject>> testMatchTexts, otherMatchTexts;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void OfferStadiums();
  void ShowOvers(bool on);
  bool IsShowingOvers() const { return overSelectionPanel && overSelectionPanel->ActiveSelf(); }
  void ChooseTestKind(bool isPro);
  void Play();
  void OnBack();

  Ref<SceneObject> testMatchPanel;
};

/// Three match lengths, each of which starts the match at once.
class OversScreen : public UIScreen {
 public:
  void OnClick(ui::Button& button) override;
};

/// Three levels, each of which leads on to the teams. A match plays at the level of the options screen all the same.
class Diffuculty : public UIScreen {
 public:
  void OnClick(ui::Button& button) override;
};

}  // namespace taviq
