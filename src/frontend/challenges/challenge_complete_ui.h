#pragma once

#include "hud/screens/match_screen.h"

namespace taviq {

class Challenge;

/// A result screen for challenges, which a stadium may open in place of the general one: the stars light one by one,
/// and then the reward can be claimed.
class ChallengeCompleteUI : public MatchScreen {
 public:
  ChallengeCompleteUI() : MatchScreen(UIScreenID::ChallengeComplete) {}
  void OnClick(ui::Button& button) override;

 private:
  void OnEnable() override;

  void ShowVerdict(const Challenge& challenge);
  Routine ShowStars(int count);
  void Claim();
};

}  // namespace taviq
