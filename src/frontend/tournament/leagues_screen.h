#pragma once

#include "hud/screens/match_screen.h"

namespace taviq {

struct BracketTie;
struct Fixture;
struct MatchResult;

/// Before a tournament match: the player's league fixtures, of which the next costs a fee, or the knock-out bracket.
class LeaguesScreen : public MatchScreen {
 public:
  LeaguesScreen() : MatchScreen(UIScreenID::LeaguesScreen) {}
  void OnClick(ui::Button& button) override;
  void OnWatchingVideoAd(bool isWatched);

  Ref<SceneObject> leaguesTemplate;
  Color wonColor, lostColor, playColor, lockedColor;
  static constexpr int kMatchFee = 100;  ///< Coins.
  int matchFee = kMatchFee;

 private:
  void OnCreate() override;
  void OnEscape();

  void ListFixtures();
  SceneObject& AddRow(const std::string& state, Color tint, const Fixture& sides, std::string_view link);
  void AddResult(const MatchResult& result);
  void AddNextMatch(const Fixture& fixture);
  Routine CenterToItem(Ref<SceneObject> row);
  void ShowBracket(std::string_view panel, const std::vector<BracketTie>& ties);

  void PayFee();
  void CloseVideoResult();

  bool isFeePaidByVideo = false;
};

/// Asks for a match's fee and names its reward. While it shows, the back key closes it and does nothing else.
class MatchFeePopUp : public Component {
 public:
  void OnClick(const ui::Button& button);

  int matchFee = 50;
  int rewardCoins = 100;

 private:
  void OnStart() override;
  void OnEnable() override { LetScreensHaveTheBackKey(false); }
  void OnDisable() override { LetScreensHaveTheBackKey(true); }
  void OnFrame() override;

  static void LetScreensHaveTheBackKey(bool let);
};

}  // namespace taviq
