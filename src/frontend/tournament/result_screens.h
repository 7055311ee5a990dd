#pragma once

#include "hud/rules/result_page.h"
#include "hud/screens/match_screen.h"

// Result screens for tournament matches, which a stadium may open in place of the general one.
namespace taviq {

/// Shows the verdict, and for a win the stage's reward, which "Claim" pays once.
class TournamentRewardScreen : public MatchScreen {
 public:
  void OnClick(ui::Button& button) override;

  std::vector<Ref<SceneObject>> windows;  ///< By `Verdict`.
  std::vector<Ref<SceneObject>> exits;    ///< Hidden until the reward is claimed.

 protected:
  using MatchScreen::MatchScreen;
  void OnCreate() override;
  void OnEnable() override;

  Verdict verdict = Verdict::Tied;

 private:
  void ShowWayOn(bool on);
};

/// Books the result when the player leaves.
class TournamentMatchComplete : public TournamentRewardScreen {
 public:
  TournamentMatchComplete() : TournamentRewardScreen(UIScreenID::Tournament_MatchComplete) {}
  void OnClick(ui::Button& button) override;
};

/// For a knock-out match: books the result at once, and offers a rematch after a tie.
class WorldCupUIScreen : public TournamentRewardScreen {
 public:
  WorldCupUIScreen() : TournamentRewardScreen(UIScreenID::Tournaments_WorldCupWin) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;
};

class TournamentKnockOutResult : public MatchScreen {
 public:
  TournamentKnockOutResult() : MatchScreen(UIScreenID::Tournament_KnockOut) {}
  void OnClick(ui::Button& button) override;
};

}  // namespace taviq
