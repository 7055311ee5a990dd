#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/texture.h"
#include "hud/screens/match_screen.h"

namespace taviq {

/// The toss and the winner's choice, and the choice of batting controls when the player first bats. Online the host
/// calls, and the other side follows the protocol.
class TossUI : public MatchScreen {
 public:
  enum class TossState { None, ChooseSide, Tossing, UserLost, userWon };
  enum class TossSide { Heads, Tails };

  static constexpr int kChangeDecisionCoins = 50;
  /// Set once the player has picked a control scheme.
  static constexpr const char* kControlsChosenKey = "battingcontrol";

  TossUI();
  void OnClick(ui::Button& button) override;

  std::array<TexturePtr, 2> coinSprites;  ///< By side.
  float userWinningRatio = 0.5f;
  float spinDuration = 2;  ///< Seconds.
  float chanceOfAIChoosingBowling = 0.2f;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void FollowProtocol();

  void SetStateTo(TossState state);
  void ShowPanel(std::string_view panel, std::string_view message);
  void SetWaitText(std::string_view text);
  void ShowLoss();

  void Call(TossSide side);
  Routine TossCoin();
  void ChangeDecisionWithCoins();
  void ChooseBatting();
  void ChooseBowling();
  void AcceptLoss();
  void PrepareToBat();
  void PickControls(BattingControlsType type);

  TossState currentState = TossState::None;
  TossSide calledSide = TossSide::Heads;
  bool computerBats = false;
};

}  // namespace taviq
