/*
 * Runs one ball at a time through a cycle: `FireFakeBall` launches the measuring flight,
 * `FireRealBall` takes the right answer and the flight time from its arrival, `FireDelayed`
 * launches the visible ball, `OnPhysicsStep` counts down to `Judge`, and `OnBallCompleted` scores.
 * The steps share `timer`, `expectedTime`, `currentState` and `validState`; a catch means that the
 * last two are equal. Presses enter through `OnDirectionSelected`, which can spoil a catch by
 * clearing `validState`. A completed ball then leads to the challenge's limits or to the knock-out
 * test, and either may end the game.
 */
#include "minigames/keeper_launcher.h"

#include "data/save_manager.h"
#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "framework/audio/audio_manager.h"
#include "framework/game_manager.h"
#include "framework/game_mode.h"
#include "framework/ui/children.h"
#include "hud/modes/bot_score_card.h"
#include "minigames/keeper_hud.h"
#include "minigames/keeper_mechanics.h"
#include "minigames/mini_game_ui.h"
#include "modes/challenges/challenge.h"
#include "modes/series/series_mode_manager.h"
#include "modes/story/story_mode_manager.h"
#include "services/ad_manager.h"
#include "services/plugin_controller.h"

namespace taviq {
namespace {

constexpr float kInitializeDelaySeconds = 0.3f;
// Both the life of a ball object and the wait before it is given up as lost, so a flight has to be
// shorter than this.
constexpr float kBallLifeSeconds = 4;
/// How long before the grab a lesson's ball stops in the air.
constexpr float kPromptLeadSeconds = 0.3f;
constexpr float kQuickeningSeconds = 0.05f;
constexpr const char* kFakeTag = "FAKEBALL";
constexpr const char* kRealTag = "REALBALL";

const Color kGoodColor = colors::kGreen;
const Color kBadColor = colors::kRed;

using UIState = MiniGameUI::UIState;

UIState ScreenNow() {
  const MiniGameUI* screens = MiniGameUI::Instance();
  // Without the screens the game counts as being in play, so `IsGameOver` stays false.
  return screens ? screens->currentState : UIState::HUD;
}

}  // namespace

void Launcher::OnCreate() {
  instance = this;
  shortLength = Object().Find("ShortLength");
  fullLength = Object().Find("FullLength");
  if (SceneObject* display = Object().Find("KeeperHUD")) hud = display->Get<KeeperHUD>();
  if (SceneObject* bowlingMachine = Object().Find("TimerModeBallInitialPos"))
    machine = bowlingMachine->GetInChildren<Animator>(Inactive::Include);
  if (SceneObject* card = Object().Find("BotScoreboard")) scoreCard = card->Get<BotScoreCard>();
  kstate = KnockOutState::KNOCKOUT_NONE;
  timerSpent = roundTime;
  // The lesson starts from its first step until the saved mark is above zero;
  // `OnDirectionSelected` sets that mark after the last step.
  tutorialState =
      SaveManager::GetInt(keeping::kTutorialDoneKey) <= 0 ? TutorialState::STRAIGHT_BALL : TutorialState::NONE;
  bestScore = SaveManager::GetInt(keeping::kBestScoreKey);
  if (AdManager* ads = AdManager::Instance()) ads->HideBanner();
  // A scene left from a pause or a lesson must not begin frozen.
  GameManager::Instance()->Pause(false);
  time::SetScale(1);
}

void Launcher::OnStart() {
  currentState = KeeperState::None;
  if (hud) hud->EnableControls(false);
  Invoke(&Launcher::Initialize, kInitializeDelaySeconds);
}

void Launcher::OnDestroy() {
  // A frozen lesson must not outlive its scene.
  if (time::Scale() == 0 && tutorialState != TutorialState::NONE) time::SetScale(1);
}

Challenge* Launcher::PlayedChallenge() const {
  // The flags are set by `Initialize`, so before it runs, and in the free game, the answer is
  // null.
  if (isStoryMode) return StoryModeManager::Instance()->currentStoryChallenge;
  if (isSeriesMode) return SeriesModeManager::Instance()->currentSeriesChallenges;
  return nullptr;
}

void Launcher::TakeChallenge(const Challenge& challenge) {
  catchesTarget = challenge.primaryConditions.keeperCatches;
  // Six balls to the over: a limit of 2 overs gives 12 balls.
  BallsToBeBowled = challenge.primaryConditions.oversLimit * 6;
}

void Launcher::Initialize() {
  // Only a keeping challenge changes the rules: a mode left over from a match in the menus must not.
  const auto keeping = [](const Challenge* challenge) {
    return challenge && challenge->challengeType == ChallengeType::Keeping;
  };
  UIState first = UIState::HUD;
  // A story chapter is tried first and a series match only if that fails; with neither, the free
  // game's defaults stand and the HUD opens at once.
  if (const Challenge* chapter =
          IsMode(GameMode::Story) ? StoryModeManager::Instance()->currentStoryChallenge : nullptr;
      keeping(chapter)) {
    TakeChallenge(*chapter);
    isStoryMode = true;
    first = UIState::COMICPANEL;
  } else if (const Challenge* match =
                 IsMode(GameMode::Series) ? SeriesModeManager::Instance()->currentSeriesChallenges : nullptr;
             keeping(match)) {
    TakeChallenge(*match);
    isSeriesMode = true;
    first = UIState::COMICPANEL;
  }
  MiniGameUI* screens = MiniGameUI::Instance();
  if (screens) screens->GoToScreen(first);
  if (Challenge* challenge = PlayedChallenge()) {
    challenge->challengeStatus = ChallengeStatus::InProgress;
    // After the panel has written its own, which knows only the story's chapters.
    const SceneObject* briefing = screens ? screens->screens[static_cast<int>(UIState::COMICPANEL)].Get() : nullptr;
    WriteText(Child(briefing, "ChapterTitle"), challenge->GetStoryTitle());
    WriteText(Child(briefing, "Briefing"), challenge->GetStoryGameplay());
  }
}

bool Launcher::IsGameOver() const { return ScreenNow() == UIState::GAME_OVER; }

void Launcher::FireFakeBall() {
  // Every new ball starts here, so this test is what stops the cycle once the game is over.
  if (IsGameOver()) return;
  timer = 0;
  fakeBall = true;
  AimBallToTarget();
}

void Launcher::FireRealBall(Vec3 position) {
  if (IsGameOver()) return;
  // Marks the ball as not yet judged; `Judge` shows its verdict only while this is set, then
  // clears it.
  isEarly = true;
  isTutorialAnswered = false;
  if (hud) hud->EnableControls(false);
  if (keeperMechanics) keeperMechanics->Reset();
  AnimateBowlingMachine();
  currentState = KeeperState::None;
  // Measured in the keeper's frame when there is one, so the side is his own; otherwise the
  // world's x is used.
  const float sideways = keeperHeightTransform ? keeperHeightTransform->InverseTransformPoint(position).x : position.x;
  validState = keeping::CatchFor(sideways, shortRange);
  expectedPosition = position;
  // The clock has counted up since the fake launch, so it now holds the length of the whole
  // flight.
  expectedTime = timer;
  Invoke(&Launcher::FireDelayed, 0);
}

void Launcher::FireDelayed() {
  ActionDone = false;
  fakeBall = false;
  // The fake flight's clock may have run on for a step after the arrival; the real one counts down from the arrival.
  timer = expectedTime;
  AimBallToTarget();
}

Vec3 Launcher::calculateBestThrowSpeed(Vec3 origin, Vec3 target, float seconds) const {
  return keeping::ThrowVelocity(origin, target, seconds, Length(physics::kGravity));
}

void Launcher::AimBallToTarget() {
  SceneObject* ball = templates::Instantiate(ballModel);
  // With no template nothing flies and no lost-ball check is scheduled, so the cycle stops here.
  if (!ball) return log::Error("The keeping game has no ball '{}'", ballModel);
  Body* body = ball->Get<Body>();
  const Vec3 start = leftPosition ? leftPosition->Position() : Object().Position();
  if (fakeBall) {
    ball->tag = kFakeTag;
    timer = 0;
    SetActive(ball->Child("Visual"), false);
    ball->SetPosition(start);
    Vec3 point;
    // Step n of the lesson uses marker n - 1; if the list is too short or the marker is missing,
    // the random pitch below is taken.
    const int step = static_cast<int>(tutorialState);
    if (tutorialState != TutorialState::NONE && step <= static_cast<int>(markerTutPos.size()) &&
        markerTutPos[step - 1]) {
      point = markerTutPos[step - 1]->Position();
    } else if (shortLength && fullLength) {
      point.x = random::Float(shortLength->Position().x, fullLength->Position().x);
      point.z = random::Float(shortLength->Position().z, fullLength->Position().z);
    }
    // The height is read before the target is moved, so the target changes only its x and z and
    // keeps its height for later balls.
    point.y = targetObject ? targetObject->Position().y : 0;
    if (targetObject) targetObject->SetPosition(point);
    // Plain `time` is this class's field, the seconds to the pitching point, not the clock's
    // namespace. The velocity and the spin are kept in fields because the real ball reuses them
    // unchanged; recomputing them would break the match between the two flights.
    expectedDir = calculateBestThrowSpeed(ball->Position(), point, time);
    expectedTorque = ball->Right() * swingFactor;
  } else {
    // Cleared only when the next real ball leaves, so the ball that answered the last prompt still
    // goes uncounted in `OnBallCompleted`.
    isTutorialJustFinished = false;
    ball->SetPosition(start);
    ball->tag = kRealTag;
  }
  if (body) {
    body->velocity += expectedDir;
    // One physics step's worth of torque, divided by the mass: a ball of 2 kg gets half the spin
    // of one of 1 kg.
    body->angularVelocity += expectedTorque * (time::kPhysicsStep / body->mass);
  }
  ball->Destroy(kBallLifeSeconds);
  // The check remembers its own launch. If ball 3 is followed by ball 4 within the wait, the check
  // for 3 finds a newer number and does nothing.
  const int serial = ++ballSerial;
  Invoke([this, serial] { OnBallLost(serial); }, kBallLifeSeconds);
}

void Launcher::OnBallLost(int serial) {
  // Whichever flight went astray, the ball is not counted, and the game goes on with the next one.
  if (serial != ballSerial || IsGameOver()) return;
  log::Warn("A keeping ball never reached the keeper");
  FireFakeBall();
}

void Launcher::OnPhysicsStep() {
  const float step = time::Delta();
  if (fakeBall) {
    timer += step;
    return;
  }
  timer -= step;
  if (ActionDone) return;
  // The keeper needs this long to reach the ball, so judging takes place that much before the
  // arrival.
  const float grab = keeperMechanics ? keeperMechanics->FrameTime() : keeping::GrabSeconds();
  // For a flight of 1.2 s and a grab of 0.4 s, the buttons are open from 1.2 down to 0.4 s left;
  // in a lesson the prompt freezes the ball at about 0.7 s, and they open only then.
  if (timer > grab) {
    const bool isLesson = tutorialState != TutorialState::NONE;
    // `isTutorialShown` stays set until `Judge`, because the answer already advances the step and
    // the next prompt would otherwise appear on this same ball.
    if (isLesson && !isTutorialShown && timer <= grab + kPromptLeadSeconds) {
      isTutorialShown = true;
      time::SetScale(0);
      if (hud) hud->ShowTutorialLayer(tutorialState);
    }
    // A lesson's ball takes its press only once the prompt has said which.
    if (hud) hud->EnableControls(!isLesson || isTutorialShown);
    return;
  }
  Judge();
}

void Launcher::Judge() {
  if (hud) hud->EnableControls(false);
  isTutorialShown = false;
  if (isEarly) {
    // With no press `currentState` is still `None`, and after an early press `validState` is, so
    // neither passes for a catch.
    const bool isCatch = currentState == validState;
    if (AudioManager* audio = AudioManager::Instance(); audio && modeAudioClips.size() > 1)
      audio->Play(modeAudioClips[isCatch ? 0 : 1], Object());
    if (hud) hud->SetMessageText(isCatch ? "GOOD" : "MISS", isCatch ? kGoodColor : kBadColor);
  }
  isEarly = false;
  // A central catch has no sideways reach of its own, so the keeper is shifted by the difference:
  // a ball at x 0.3 with him at 0.1 moves him 0.2.
  if (keeperMechanics && currentState == KeeperState::CenterMiddle && validState == KeeperState::CenterMiddle)
    keeperMechanics->MoveTowards(expectedPosition.x - keeperMechanics->Object().Position().x);
  SetKeeperState(currentState);
  // From here on the countdown no longer judges, and a press counts as late.
  ActionDone = true;
}

void Launcher::OnDirectionSelected(int dir) {
  const auto chosen = static_cast<KeeperState>(dir);
  // Only the first press after a prompt answers it; another would skip the lesson's next step.
  const bool answersPrompt = tutorialState != TutorialState::NONE && isTutorialShown && !isTutorialAnswered;
  // The press itself moves the lesson on, whichever direction it names; time must run again or the
  // ball would hang in the air.
  if (answersPrompt) {
    isTutorialAnswered = true;
    if (hud) hud->ShowTutorialLayer(TutorialState::NONE);
    time::SetScale(1);
    if (tutorialState == TutorialState::OUT_SWING) {
      if (hud) hud->TutorialModeDone();
      SaveManager::SetInt(keeping::kTutorialDoneKey, 1);
      tutorialState = TutorialState::NONE;
      isTutorialJustFinished = true;
    } else {
      tutorialState = static_cast<TutorialState>(static_cast<int>(tutorialState) + 1);
    }
  }
  // The prompt freezes the ball wherever the flight's length puts the grab, so its answer is never early.
  if (!answersPrompt && keeping::IsEarly(timer, expectedTime)) {
    isEarly = true;
    if (hud) hud->SetMessageText("EARLY", kBadColor);
    // An early press sends the keeper off at once, and clearing the right answer means that a
    // better press later cannot rescue the ball.
    SetKeeperState(chosen);
    validState = KeeperState::None;
  } else {
    // Only recorded: the keeper starts in `Judge`, so until then a further press replaces this
    // one.
    currentState = chosen;
  }
  if (ActionDone) {
    // The ball may not have arrived yet, so the answer is cleared to keep `OnBallCompleted` from
    // counting a late press as a catch.
    validState = KeeperState::None;
    SetKeeperState(currentState);
    if (hud) hud->SetMessageText("LATE", kBadColor);
  }
}

bool Launcher::OnBallCompleted() {
  const bool counts = tutorialState == TutorialState::NONE && !isTutorialJustFinished;
  const bool isCatch = currentState == validState;
  if (counts && keeperMechanics) {
    // Counted before the limits are tested, since `GetScore` and `GetBallCounts` read these same
    // counters.
    ++keeperMechanics->numOfBalls;
    ++(isCatch ? keeperMechanics->scoreCount : keeperMechanics->missedCount);
  }
  if (IsChallenge()) {
    // The target is tested before the ball limit, so with 12 balls and a target of 5, a fifth
    // catch off ball 12 still wins.
    if (GetScore() >= catchesTarget) {
      isWon = true;
      OnGameOver(1);
    } else if (GetBallCounts() >= BallsToBeBowled) {
      isWon = false;
      OnGameOver(2);
    }
  } else {
    UpdateState();
    // The screen is checked after `UpdateState`, which may just have ended the game; the card is
    // then left as it was.
    if (counts && scoreCard && ScreenNow() == UIState::HUD)
      scoreCard->GenerateKeeperModeData(knockedPlayers, GetScore());
  }
  return isCatch;
}

bool Launcher::KickIsPlayer() {
  std::string name = scoreCard ? scoreCard->KickLastPlayer() : std::string();
  // Compared before the name is moved into the list, which leaves `name` unusable.
  const bool isPlayer = name == RivalTable::kPlayer;
  knockedPlayers.push_back(std::move(name));
  return isPlayer;
}

void Launcher::UpdateState() {
  // Does nothing until the round's time has fallen below zero, so the ball in flight at the end of
  // a round still counts towards it.
  if (timerSpent >= 0) return;
  timerSpent = roundTime;
  // Once the third knock-out has been passed, outlasting one more round wins first place without
  // striking another row.
  if (kstate >= KnockOutState::KNOCKOUT_3) return OnGameOver(1);
  // The place is that of the rounds passed before this one.
  if (KickIsPlayer()) return OnGameOver(keeping::RankWhenKnockedOut(kstate));
  kstate = static_cast<KnockOutState>(static_cast<int>(kstate) + 1);
  // Less time to the same pitching point means a faster ball: from 0.5 s, two rounds passed leave
  // 0.4 s.
  time -= kQuickeningSeconds;
}

void Launcher::OnGameOver(int r) {
  if (AdManager* ads = AdManager::Instance()) ads->ShowInterstitial();
  rank = r;
  // Only the free game has a best score, and equalling it neither saves nor submits anything.
  if (!IsChallenge() && GetScore() > bestScore) {
    SaveManager::SetInt(keeping::kBestScoreKey, GetScore());
    PluginController::CallLeaderBoardID(LeaderboardNames::KeeperMode, GetScore());
  }
  // Reads `isWon`, so a challenge's result has to be set before this is called, as
  // `OnBallCompleted` does.
  if (Challenge* challenge = PlayedChallenge())
    challenge->challengeStatus = isWon ? ChallengeStatus::Completed : ChallengeStatus::Failed;
  // Opening this screen is what makes `IsGameOver` true, which ends the launching of balls.
  if (MiniGameUI* screens = MiniGameUI::Instance()) screens->GoToScreen(UIState::GAME_OVER);
}

void Launcher::SetKeeperState(KeeperState state) {
  currentState = state;
  if (keeperMechanics) keeperMechanics->SetKeeperState(state);
}

void Launcher::AnimateBowlingMachine() {
  if (machine) machine->SetTrigger("Shoot");
}

void Launcher::DecideDirection(Vec3 /*position*/, KeeperState direction) { currentState = direction; }

void Launcher::ValidState(float sideways, float /*vertical*/) { validState = keeping::CatchFor(sideways, shortRange); }

void Launcher::ResetTimer() {
  if (hud) hud->ResetTimer();
}

// The counts live in the keeper's mechanics; without them these three read zero.
int Launcher::GetScore() const { return keeperMechanics ? keeperMechanics->ScoreCount() : 0; }
int Launcher::GetBallCounts() const { return keeperMechanics ? keeperMechanics->NumOfBalls() : 0; }
int Launcher::GetLevel() const { return keeperMechanics ? keeperMechanics->CurrentLevel() : 0; }

}  // namespace taviq
