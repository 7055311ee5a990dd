#pragma once

#include "hud/screens/match_rewards.h"
#include "hud/screens/match_screen.h"

namespace taviq {

/// The result of a match in any mode: it saves the outcome, offers the reward and leads on.
class GameComplete : public MatchScreen {
 public:
  GameComplete() : MatchScreen(UIScreenID::GameOver) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void BuildResult();
  void RecordMatch();
  MatchEnding Ending() const;
  void ShowPage(const ResultPage& page);
  void ShowFigures();
  void ShowOffer();
  void FinishOnlineMatch();
  void ResetMenu();

  void ClaimReward();
  void DoubleRewardCoins(bool isWatched);
  void LendBat(bool isWatched);
  void Next();
  void Retry();
  void GoToMainMenu();

  GameCompleteType gameCompleteType = GameCompleteType::None;
  Verdict verdict = Verdict::Tied;
  MatchReward reward;
  bool isOpened = false;
};

}  // namespace taviq
