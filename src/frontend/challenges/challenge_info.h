#pragma once

#include "hud/screens/match_screen.h"

// What the player reads in the stadium before a challenge.
namespace taviq {

class Challenge;

/// The briefing: a chapter's story and hint, or a challenge's goals and reward. Its "Next" stands in for the toss.
class ChallengeInfo : public MatchScreen {
 public:
  ChallengeInfo() : MatchScreen(UIScreenID::ChallengeInfo) {}
  void OnClick(ui::Button& button) override;
  void SetUpElements(bool isStory);

 private:
  void OnCreate() override;

  void ShowChapter(const Challenge& chapter, bool isSeries);
  void ShowDailyTask(const Challenge& task);
  void ShowClassic(const Challenge& challenge);
};

class ChallengeBatsmanInfo : public MatchScreen {
 public:
  ChallengeBatsmanInfo() : MatchScreen(UIScreenID::ChallengeBatsmanInfo) {}
  void OnClick(ui::Button& button) override;
};

/// Names the bowler to be faced.
class ChallengeBowlerInfo : public MatchScreen {
 public:
  ChallengeBowlerInfo() : MatchScreen(UIScreenID::ChallengeBowlerInfo) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnStart() override;
};

}  // namespace taviq
