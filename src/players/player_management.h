#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "framework/enums.h"
#include "players/fielding/preset_type.h"
#include "players/kit/outfit.h"

namespace taviq {

class MyPlayer;
class PlayerRating;
class Umpire;
struct PosNTime;
struct TeamJerseyData;

/// Everyone on the field. Before each ball it gives the cricketers their records and places; during it, it sends the
/// fielders after the ball. Its object has the children "Batsman", "Runner", "Bowler", "Keeper" and "Umpire", and the
/// fielders are the objects tagged "Fielder".
class PlayerManagement : public Component {
 public:
  /// `Idle` watches a delivery, `Calculate` waits for a new path of the ball, and `WaitForDefelect` for a deflection.
  enum class FieldingState { None, Idle, Calculate, WaitForDefelect };

  static PlayerManagement* Instance();

  // ---- Between balls

  /// Puts everybody in place for the next ball.
  void OnCompleteSequence();
  void AssignBatsmanProperties();
  void AssignBowlingProperties();
  void UpdatePlayerRatingUI(MyPlayer& player);
  /// Puts the non-striker on the side away from the bowler.
  void UpdateRunnerPos();
  void SetBatsmanPosition();
  /// Showing them also puts them in their idle states.
  void ShowAllPlayers(bool isEnabled);
  void EnableShadow(bool isEnabled);
  /// Clears the field for the modes in which the batsman is alone with the bowling.
  void SetupForTimerMode();

  // ---- Kits

  /// These dress the side, and say whether the computer plays it.
  void EnableBatsmanAI(bool isAIPlayer);
  void EnableBowlerAI(bool isAIPlayer);
  void CreateJersyTexture(Nation nationA, Nation nationB);
  void CreateJerseyInternal(const TeamJerseyData& sideA, const TeamJerseyData& sideB);
  /// What that side wears in this match; `None` is whites.
  Kit KitOf(Nation nation) const;
  static bool IsWhiteJersy();
  /// The batting and the bowling side of the current story, daily or series challenge: `ZoneSide` when it is longer
  /// than 50 overs, `None` in other modes.
  static StoryModeNations GetStoryModePlayerNation();
  static StoryModeNations GetStoryModeOpponentNation();

  // ---- The field

  void ApplyFieldingPreset(PresetType type);
  /// The computer's bowler answers the striker's last shot.
  void AIPresetSelection();
  /// Marks who stands in the slips, and has them crouch or not.
  void SetSlipFielders(bool isEnable);
  void DelayedSetSlip();
  bool IsInsieSlipOrigin(Vec3 pos) const;
  /// The keeper, and whoever stands close behind the striker's stumps for the edge.
  bool IsCloseCatcher(const MyPlayer& player) const;

  // ---- The ball in play

  void ChangeState(FieldingState newState) { state = newState; }
  /// Stops the fielders who are backing up, or all who are after the ball.
  void StopActivePlayers(bool stopSelectedToo);
  /// Up to `count` fielders who had no part in the ball.
  std::vector<MyPlayer*> ChooseFielderOtherThanSelected(int count) const;
  bool IsEitherBatsmanRunning() const;
  /// No further run may start on this ball.
  void CloseRunning();

  // ---- After the ball

  void OnBowled();
  /// The fielding side appeals.
  void CelebratePlayers(WicketType type);
  /// True when one of the user's batsmen celebrates a milestone.
  bool CelebrateBatsmanIfNeeded();
  /// Starts the umpire's signal and returns how many gestures it has.
  int ShowUmpireDecision();
  void ShowThirdUmpireDecision();
  void SkipUmpire();
  /// 0 without a wicket, 1 when the striker is out, 2 when the non-striker is.
  int IsLastBallWicket() const;

  Ref<MyPlayer> batsman, runner, bowler, keeper;
  std::vector<Ref<MyPlayer>> fielders;
  Ref<Umpire> umpire;
  /// The stars over the striker, the non-striker and the bowler.
  std::vector<Ref<PlayerRating>> ratings;
  float keeperScale = 1;
  float batsmanScale = 1;

  PresetType presetType = PresetType::P1;
  /// Who goes for the ball; none between balls.
  Ref<MyPlayer> selectedPlayer;
  /// Whether a run may still be started on this ball.
  bool enableRunButton = true;
  // What the last choice of a fielder found.
  float estimatedTime = 0;  ///< The ball's flight time at which he meets it.
  bool isreachable = false;
  bool ballStopsInside = false;  ///< Its path ends short of the rope.

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

 private:
  struct SideKit {
    std::string name;
    TexturePtr shirt, trousers;
  };

  void WatchDelivery();
  void ChooseAgain();
  void ActivatePlayers(float headStart);
  void ChoosePlayer(std::span<const PosNTime> path, float headStart);
  void GiveUpOnBall(std::span<const PosNTime> path, const PosNTime& lastInside);
  void MovePlayerToStumps();
  void RaiseEventOnBallStop();
  void PlayBowlerAudio();
  void ActivateSlip() { SetSlipFielders(true); }
  /// The bowler, the keeper and the fielders.
  std::vector<MyPlayer*> FieldingSide() const;
  void StageMilestone(MyPlayer& celebrant, int runs);
  SideKit MakeSideKit(const TeamJerseyData& record) const;

  FieldingState state = FieldingState::None;
  float waiter = 0;  ///< Seconds since a fielder was chosen.
  std::vector<Ref<MyPlayer>> activePlayers;
  TexturePtr jersyTexture;  ///< The white kit, from which the others are made.
  SideKit teamA, teamB;
};

}  // namespace taviq
