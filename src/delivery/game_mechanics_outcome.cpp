/*
 * Settles what a ball came to, from the fall of a wicket to the score going out. SetWicketType and
 * SetIsStumped note a dismissal or a broken wicket, and the third umpire's methods read those
 * notes or the recorded ball. SetBallData then gathers the loose fields into ballData, credits the
 * career, picks the commentary and shares the ball online. It has to run once the wicket, runs and
 * byes are known, because it rewrites some of these fields and clears others.
 */
#include <array>

#include "data/player_stats.h"
#include "delivery/game_mechanics.h"
#include "delivery/play_context.h"
#include "delivery/rules/outcome.h"
#include "delivery/stumps.h"
#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/ranges.h"
#include "engine/core/time.h"
#include "engine/render/renderers.h"
#include "framework/events/game_events.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "hud/hud.h"
#include "hud/score/score_display.h"
#include "match/commentary/comment.h"
#include "match/in_game_manager.h"
#include "match/session_manager.h"
#include "multiplayer/match_maker.h"
#include "multiplayer/network_event_manager.h"
#include "players/my_player.h"
#include "players/player_management.h"
#include "players/states/batsman_running.h"
#include "services/plugin_controller.h"

namespace taviq {
namespace {

constexpr std::array kFourMessages = {"Punished", "Firing up"};
constexpr std::array kSixMessages = {"Pumped", "Massive", "Tonked", "Go Fetch"};
constexpr float kPopUpDelaySeconds = 0.5f;
constexpr float kLbwCommentSeconds = 2;
constexpr float kDecisionPendingSeconds = 2;
constexpr int kWicketsForAchievement = 50;

}  // namespace

// A false result changes nothing. A true one has already set the wicket, stopped the players and
// started the appeal, so asking again for the same ball would repeat all that.
bool GameMechanics::CheckForLBW(bool isFullToss, Vec3 pitchPos) {
  if (ballType == BallType::LegNoBall || play::IsFreeHit()) return false;
  // A full toss reaches the batsman without bouncing, so it has no pitching point. The empty value
  // says so, where the x of `pitchPos` would mislead the test.
  const std::optional<float> pitchX = isFullToss ? std::nullopt : std::optional(pitchPos.x);
  if (!IsLegBefore({pitchX, ballPosAtTheBatsman, BattingStumpsPos().x, isLeftHanded})) return false;

  SetWicketType(WicketType::LBW);
  if (PlayerManagement* players = PlayerManagement::Instance()) {
    players->StopActivePlayers(true);
    players->CelebratePlayers(WicketType::LBW);
  }
  PlayAudio(AudioStates::Appeal);
  // Held back two seconds so that the appeal is heard first.
  Invoke([] { CommentVariant(CommentType::LBW_1, 4, true); }, kLbwCommentSeconds);
  return true;
}

// Setting None leaves `animateCrowd` as it was, so clearing the wicket does not by itself calm the
// crowd.
void GameMechanics::SetWicketType(WicketType type) {
  wicketType = type;
  if (type != WicketType::None) GameManager::Instance()->animateCrowd = true;
}

// The stored ID names the batsman making for the batting stumps; his partner is then making for
// the other end. Say the striker is 7, the runner 9 and the ID 7: batting stumps broken gives 7,
// bowling stumps broken gives 9. With the ID 9 the two answers swap. An ID that fits neither man
// gives null.
MyPlayer* GameMechanics::BatsmanRunningToBrokenEnd() const {
  const PlayerManagement* players = PlayerManagement::Instance();
  if (!players || !players->batsman || !players->runner) return nullptr;
  const bool isStrikerNamed = players->batsman->playerId == batsmanIDRunnigToWickets;
  if (!isStrikerNamed && players->runner->playerId != batsmanIDRunnigToWickets) return nullptr;
  return isStrikerNamed != isBowlideSideStump ? players->batsman : players->runner;
}

// Call it at the moment the wicket breaks, with `isBowlideSideStump` and
// `batsmanIDRunnigToWickets` already set, because the distance is measured here and now. It stays
// empty if no batsman can be found.
void GameMechanics::SetIsStumped(bool isBroken) {
  isStumped = isBroken;
  timeWhenStumped = isBroken ? time::Now() : 0;
  playerDistWhenStumped.reset();
  // The arrival time is wiped on a reset alone. On a break it is kept, as the batsman may have got
  // home before the stumps fell.
  if (!isBroken) {
    timeWhenPlayerReachedStumps = 0;
  } else if (const MyPlayer* batsman = BatsmanRunningToBrokenEnd()) {
    playerDistWhenStumped = batsman->RunningState().GetPlayerDistFromStumpes();
  }
}

// Standing the stumps up again goes to both ends, while any other value plays only at the end that
// was broken.
void GameMechanics::PlayStumps(int breakType) {
  const bool isReset = breakType == Stumps::kStanding;
  if (bowlingStumps && (isReset || isBowlideSideStump)) bowlingStumps->PlayStumps(breakType);
  if (battingStumps && (isReset || !isBowlideSideStump)) battingStumps->PlayStumps(breakType);
}

void GameMechanics::ShowStumps(bool isOn) {
  for (const Stumps* wicket : {bowlingStumps.Get(), battingStumps.Get()}) {
    if (!wicket) continue;
    for (SceneObject* part : wicket->Object().Children()) part->SetActive(isOn);
  }
}

bool GameMechanics::IsStrikersWicket(const SceneObject& part) const {
  return battingStumps && (&part == &battingStumps->Object() || part.IsInside(battingStumps->Object()));
}

bool GameMechanics::CanShowThirdUmpire() const {
  return IsCloseCall(playerDistWhenStumped, timeWhenStumped, timeWhenPlayerReachedStumps);
}

// `ballData` is kept from ball to ball, so until SetBallData has run for this ball the answer may
// still be about the one before.
bool GameMechanics::GetUmpireDecisionResult() const {
  return ballData && ballData->wicketInfo && ballData->wicketInfo->wicketType == WicketType::Runout;
}

// The search is repeated on each call until the board turns up, and then the result is kept.
SceneObject* GameMechanics::GetThirdumpireHoarding() {
  if (!thirdUmpireHoarding) thirdUmpireHoarding = Object().Find("ThirdUmpire_Hoarding");
  return thirdUmpireHoarding;
}

void GameMechanics::PlayThirdUmpireHoardingAnim(bool isShown) {
  SceneObject* board = GetThirdumpireHoarding();
  if (!board) return;
  board->SetActive(isShown);
  if (Animator* animator = board->Get<Animator>()) {
    // The verdict goes in before Play is set and the animator enabled, so the animation starts
    // with the right flag.
    animator->SetBool("IsOut", GetUmpireDecisionResult());
    animator->SetBool("Play", isShown);
    animator->SetEnabled(isShown);
  }
}

// Runs as a coroutine: two seconds of the pending sign, half a second with neither sign, then the
// verdict growing to full size. Its text and colour are set while it is still hidden.
Routine GameMechanics::ShowUmpireDecision(bool isOut) {
  const SceneObject* board = GetThirdumpireHoarding();
  if (!board) co_return;
  const Language language = GameManager::Instance()->GameTextLanguage();
  const Ref<SceneObject> pending = board->Find("S@Decision_pending");
  const Ref<SceneObject> verdict = board->Find(language == Language::Hindi ? "DecisionTextHindi" : "DecisionText");
  Renderer* sign = pending ? pending->Get<Renderer>() : nullptr;
  // A language with no texture in the list leaves the sign with the one it has.
  if (sign && HasIndex(decisionPendingTextures, ToInt(language))) {
    sign->material.texture = decisionPendingTextures[ToInt(language)];
  }
  SetActive(pending, true);
  SetActive(verdict, false);
  co_await Seconds(kDecisionPendingSeconds);

  SetActive(pending, false);
  if (WorldText* text = verdict ? verdict->Get<WorldText>() : nullptr) {
    text->text = isOut ? Locale::kOut : Locale::kNotOut;
    text->material.tint = isOut ? colors::kRed : colors::kGreen;
  }
  co_await Seconds(0.5f);

  SetActive(verdict, true);
  // Each frame closes a share of the remaining gap equal to the seconds shown: at 0.5 s a scale of
  // 0.5 becomes 0.75. The first frame draws it at zero size, and the loop ends no later than the
  // first frame at or past one second. `verdict` is tested again after each wait, since the object
  // may have gone meanwhile.
  for (float shownSeconds = 0, scale = 0; verdict && scale < 1; shownSeconds += time::Delta()) {
    scale = Lerp(scale, 1, shownSeconds);
    verdict->SetLocalScale(Vec3(scale));
    co_await NextFrame();
  }
}

void GameMechanics::SetBallData() {
  InGameManager* match = InGameManager::Instance();
  const SessionManager* session = SessionManager::Instance();
  const PlayerManagement* players = PlayerManagement::Instance();
  if (!match || !session || !players) return;
  if (HUD* hud = HUD::Instance(); hud && match->isFreeHit) hud->EnableFreeHIT(false);
  // This and the next lines need the fields as play left them. ScoreBall's answer replaces the
  // wicket and the runs further down, so `previousScore` holds the figure from before that.
  if (wicketType != WicketType::None) match->isLastBallHitBatsman = false;
  // A wide does not use up the free hit, which carries over to the next ball.
  if (ballType != BallType::Wide) match->isFreeHit = false;
  match->previousScore = runsScoredForTheBall;

  const BallScore score = ScoreBall({ballType, wicketType, byesType, runsScoredForTheBall, isConnectedWithBat});
  wicketType = score.wicket;
  runsScoredForTheBall = score.batsmanRuns;
  const int bowlerID = session->ActiveBowlerID();
  const int strikerID = session->ActiveBatsmanID();
  // Has to come after ScoreBall has settled the wicket and before the running batsman's ID is
  // cleared below, or the lookup would lose its man. If nobody is found, the striker is given out.
  const MyPlayer* runOut = wicketType == WicketType::Runout ? BatsmanRunningToBrokenEnd() : nullptr;
  const int outID = runOut ? runOut->playerId : strikerID;
  const MyPlayer* fielder = players->selectedPlayer;
  isLastWicketBatsman = outID == strikerID;
  batsmanIDRunnigToWickets = 0;

  if (!ballData) ballData = std::make_shared<BallData>();
  // The last argument marks a catch by the keeper.
  ballData->SetBallData(bowlerID, ballType, wicketType == WicketType::Caught && fielder && fielder == players->keeper);
  ballData->SetBattingData(strikerID);
  ballData->SetScoreInfo(score.batsmanRuns, score.extras, score.byes);
  // With no fielder selected, the bowler's ID is recorded in his place.
  ballData->SetWicketsInfo(wicketType, outID, fielder ? fielder->playerId : bowlerID);

  // The career takes what the innings takes, and the innings takes no ball of a lesson.
  if (!session->isAutoSessionInProgress && !GameManager::Instance()->isTutorialActive) CreditCareer();
  if (ballType == BallType::Valid && wicketType == WicketType::None && !isStumped && score.extras == 0) CommentOnRuns();
  if (IsOnlineMatch()) ShareBallOnline();
  if (!play::IsComputer(players->batsman)) PraiseBoundary();
  // Cleared last, because CommentOnRuns still needs it to tell a blocked ball from a missed one.
  isConnectedWithBat = false;
}

void GameMechanics::CreditCareer() {
  PlayerStats& career = *PlayerStats::Instance();
  if (play::IsUserBatting()) {
    career.totalNoOfRuns += runsScoredForTheBall;
    PluginController::CallLeaderBoardID(LeaderboardNames::TotalScore, career.totalNoOfRuns);
    // As the innings counts them: by the striker's runs, so that byes and wides to the rope are no boundary of his.
    if (runsScoredForTheBall == 4 || runsScoredForTheBall == 6) {
      const bool isSix = runsScoredForTheBall == 6;
      const int count = ++(isSix ? career.totalNoOfSixes : career.totalNoOfFours);
      PluginController::CallLeaderBoardID(isSix ? LeaderboardNames::Sixes : LeaderboardNames::Fours, count);
    }
  }
  // A run-out is not credited to the bowler, so it adds nothing to the career wickets.
  if (play::IsUserBowling() && wicketType != WicketType::None && wicketType != WicketType::Runout) {
    // Testing for equality after the increment reports the achievement once in the count: going
    // from 49 to 50 does it, going on to 51 does not.
    if (++career.totalNoOfWickets == kWicketsForAchievement) {
      PluginController::CallAchivementID(AchievementNames::Hunger_for_wickets);
    }
    PluginController::CallLeaderBoardID(LeaderboardNames::Wickets, career.totalNoOfWickets);
  }
  career.SaveUserDetails();
}

// Speaks for nought to three runs; a four or six passes through without a line from here.
void GameMechanics::CommentOnRuns() {
  if (runsScoredForTheBall == 0) {
    if (!isConnectedWithBat) return CommentVariant(CommentType::DOT_BALL_1, 3);
    if (battingBallDir == SwipeDirection::Up) Comment(CommentType::DEFENCE_NORMAL);
    return Comment(CommentType::DOT_BALL_2);
  }
  // A dive by the user's side has had its own line.
  if (fielderDive && SessionManager::Instance()->GetCurrentBattingTeam() != GameManager::Instance()->teamA) return;
  if (runsScoredForTheBall == 1) CommentVariant(CommentType::ONERUN_1, 4);
  if (runsScoredForTheBall == 2) CommentVariant(CommentType::TWORUNS_1, 4);
  if (runsScoredForTheBall == 3) Comment(CommentType::THREERUNS);
}

// The batting side raises the ball locally and posts it. Against a bot nobody will post, so this
// side raises the ball itself and waits for its turn. When bowling to a person, it goes ahead only
// if `isBallDataDone` is set, and otherwise does nothing here.
void GameMechanics::ShareBallOnline() {
  NetworkEventManager& network = *NetworkEventManager::Instance();
  if (network.isBatting) {
    network.isBallDataProcessed = true;
    RaiseBallData();
    network.PostBallData();
  } else if (MatchMaker::Instance()->IsBot()) {
    RaiseBallData();
    network.SetEventState(NetEvent::WAIT_FOR_TURN);
  } else if (network.isBallDataDone) {
    network.BowlingSideRaiseData();
  }
}

void GameMechanics::PraiseBoundary() {
  if (runsScoredForTheBall != 4 && runsScoredForTheBall != 6) return;
  const char* word = runsScoredForTheBall == 4 ? random::Pick(kFourMessages) : random::Pick(kSixMessages);
  // The word is a string literal, so the captured pointer still holds when the delay is over. The
  // display is looked up only then, as it may have gone.
  Invoke(
      [word] {
        if (ScoreDisplay* display = ScoreDisplay::Instance()) display->ShowScorePopUp(word, 0.5f, 0.4f);
      },
      kPopUpDelaySeconds);
}

void GameMechanics::RaiseBallData() {
  if (ballData) events::Queue(BallCompleted{*ballData});
}

// Acts on the recorded ball and the referral flag; `wicketType` and `isStumped` keep their values.
void GameMechanics::OverrideWicket() {
  if (ballData && ballData->wicketInfo) ballData->wicketInfo->ResetWicketType();
  if (InGameManager* match = InGameManager::Instance()) match->isGivenToThirdUmpire = false;
}

// Asks for a signal after any ball that is not Valid, and after a four or six. Before a ball has
// been recorded the answer is false.
bool GameMechanics::ShowUmpire() const {
  if (!ballData || !ballData->scoreInfo) return false;
  const int runs = ballData->scoreInfo->playerScored;
  return ballData->ballType != BallType::Valid || runs == 4 || runs == 6;
}

}  // namespace taviq
