/*
 * Steps through the queued screens and then starts play, where each entry prepares the HUD, the
 * cameras, the field map and the players for a ball. The screen state keeps only an index and
 * hands over to play once that index runs off the queue. On entering play, special modes ready the
 * bowler at once. Other modes first check for a celebration or for newly arrived batsmen, whose
 * walk-on holds the bowler back.
 */
#include "match/states/play_states.h"

#include <array>

#include "delivery/controls/hud_controller.h"
#include "delivery/game_mechanics.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/scene/scene_object.h"
#include "framework/game_manager.h"
#include "framework/ui/ui_screen_manager.h"
#include "hud/hud.h"
#include "match/camera/camera_manager.h"
#include "match/commentary/commentator.h"
#include "match/in_game_manager.h"
#include "match/match_context.h"
#include "match/session_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"

namespace taviq {
namespace {

constexpr int kWalkOnVariants = 3;
constexpr int kBoth = InGameManager::kIntroduceStriker | InGameManager::kIntroduceRunner;

// A yaw left out of the table below stays 0.
struct Spot {
  Vec3 position;
  float yaw = 0;
};
/// Where the batsmen come onto the ground.
struct WalkOnSpots {
  // The first two serve a batsman who comes alone, the last two a pair, who need separate places:
  // in the first row they stand 0.89 apart in z.
  Spot strikerAlone, runnerAlone, striker, runner;
};
/// By edition.
constexpr std::array<WalkOnSpots, 3> kWalkOnSpots = {{
    {{{75.56f, 0, -14.33f}}, {{75.56f, 0, -14.33f}}, {{75.56f, 0, -14.33f}}, {{75.56f, 0, -15.22f}}},
    {{{23.27f, 0, 70.68f}, 182.4f},
     {{25, 0, 69.35f}, 182.4f},
     {{25, 0, 69.35f}, 182.4f},
     {{23.27f, 0, 70.68f}, 195.7f}},
    {{{62.3f, 0, -28}}, {{60.3f, 0, -28}}, {{59.3f, 0, -28}}, {{58.2f, 0, -28}}},
}};

void WalkOn(MyPlayer& batsman, const Spot& spot, int variant) {
  SceneObject& figure = batsman.Object();
  figure.SetLocalScale(Vec3(1));
  figure.SetLocalPosition(spot.position);
  figure.SetLocalEuler({0, spot.yaw, 0});
  // The remainder wraps the runner's `variant + 1`: 2 + 1 becomes 0.
  batsman.PlayerAnimationSys().PlayIntro(variant % kWalkOnVariants);
  batsman.SetNumPlateUV();
}

// Does nothing while there is no HUD or it has no controller.
void ShowFieldMap(bool isShown) {
  const HUD* hud = HUD::Instance();
  if (hud && hud->HudController()) hud->HudController()->ShowGround(isShown);
}

}  // namespace

void IGS_UI::DoBeforeEntering() {
  // `Next` increments before it reads, so -1 makes the first entry index 0.
  shown = -1;
  Next();
}

void IGS_UI::Next() {
  const std::vector<ScreenQueue::Entry>& queue = match.screensToDisplay.Entries();
  // With two entries, the first two calls open 0 and 1, and the third finds no index 2 and starts
  // play. An empty queue starts play on entry.
  if (!HasIndex(queue, ++shown)) return match.SetStateTo(InGameStateType::IGS_GamePlay);
  OpenScreen(queue[shown].screen, queue[shown].disablePrevScreen);
}

void IGS_GamePlay::DoBeforeEntering() {
  // A state can end in the frame of a pause, whose screen is the only way to start the time again; an online match
  // that has been given up keeps its exit screen, the only way on from there.
  const UIScreenID shown = UIScreenManager::Instance()->currentScreen;
  if (shown != UIScreenID::PauseMenu && shown != UIScreenID::MultiplayerExit) OpenScreen(UIScreenID::HUD, true);
  if (!GameManager::Instance()->isTutorialActive) Tell(&HUD::ShowControl, HUDControlType::ScoreStrip, true);
  match.ClearScreens();
  Cameras().SetCamStateTo(IsSpecialMode() ? CameraStates::BattingTP : CameraStates::BattingBroadCast);
  CurrentCamera().EnableAnimator(true);

  PlayerManagement& players = Players();
  players.AssignBowlingProperties();
  players.OnCompleteSequence();
  ShowFieldMap(!IsSpecialMode() || IsMode(GameMode::Dominator));
  // Special modes end here, so `isShowPlayerIntro` keeps its value and no walk-on runs.
  if (IsSpecialMode()) return players.bowler->SetStateTo(PlayerAction::PA_BowlingIdle);

  // With a milestone to celebrate or a batsman walking on, the end of the camera's clip releases the bowler.
  players.CelebrateBatsmanIfNeeded();
  // Reading the mask also resets it, so a walk-on is not repeated at the next ball. It is used up
  // even when a celebration takes the walk-on's place.
  const int newcomers = std::exchange(match.isShowPlayerIntro, 0);
  const bool isReady = Sessions().isInitialSession && newcomers == 0 && !match.isBatsmanCelebration;
  players.bowler->SetStateTo(isReady ? PlayerAction::PA_BowlingIdle : PlayerAction::PA_Spawned);
  if (newcomers != 0 && !match.isBatsmanCelebration) WalkBatsmenOn(newcomers);
  Tell(&HUD::CheckForVideoAvailable);
}

// `who` is a bit mask of the striker and the runner; having both bits set changes their places and
// the commentary.
void IGS_GamePlay::WalkBatsmenOn(int who) {
  PlayerManagement& players = Players();
  ShowFieldMap(false);
  // The edition's number is the row index, so the table's rows must keep the order of the
  // editions.
  const WalkOnSpots& spots = kWalkOnSpots[ToInt(Edition())];
  // Drawn once for both: the runner takes the next variant, so a pair never plays the same intro.
  const int variant = random::Int(0, kWalkOnVariants);
  if (who & InGameManager::kIntroduceStriker) {
    WalkOn(*players.batsman, who == kBoth ? spots.striker : spots.strikerAlone, variant);
  }
  if (who & InGameManager::kIntroduceRunner) {
    WalkOn(*players.runner, who == kBoth ? spots.runner : spots.runnerAlone, variant + 1);
  }

  // A lone newcomer gets a line and his stats; a pair gets the opening line, and not in a second
  // session or the modes excluded here.
  if (who != kBoth) {
    AnnounceNewBatsman(who);
  } else if (!Sessions().IsSecondSession() && !IsScriptedMode() && !IsMode(GameMode::Challenge, GameMode::TestMatch)) {
    match.CommentatorVO()->Play(CommentType::INTRO_1, 4, true);
  }
  CurrentCamera().StartBowlingIdleAnim(PreBallClip::kWalkOn, players.bowler->bowlerCurrentSide);
  Tell(&HUD::SetBottomBarActive, false);
}

void IGS_GamePlay::AnnounceNewBatsman(int who) {
  const GameMechanics& mechanics = Mechanics();
  const CommentType line = mechanics.playbatmanspecificintro ? Variant(CommentType::BATSMANINTRO_3, mechanics.intro)
                                                             : CommentType::BATSMANINTRO_1;
  match.CommentatorVO()->Play(line, false);
  Tell(&HUD::EnableBatsmenOutIntroStats, true, who);
}

void IGS_GamePlay::UpdateState() {
  // Repeated on every update, so the button goes off as soon as a wicket falls during the ball.
  if (Mechanics().wicketType != WicketType::None) Tell(&HUD::EnableRunButton, false);
}

void IGS_GamePlay::DoBeforeLeaving() { ShowFieldMap(false); }

}  // namespace taviq
