/*
 * Runs the clock, score, pop-up and power-up that the timed modes share. Two paths feed it:
 * UpdateTimer brings the time left, which sets the label, the ring and the ticking, and the
 * BallCompleted event brings the runs, which go through the tally to the rivals and the labels.
 * The power-up joins them, since the clock wears it down and each ball reads it for its
 * multiplier. Derived panels supply the clock's text and hook into coins, shown runs and the end
 * of time.
 */
#include "hud/modes/timed_mode_hud.h"

#include <fmt/format.h>

#include <cmath>

#include "data/save_manager.h"
#include "delivery/game_mechanics.h"
#include "engine/core/ranges.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_manager.h"
#include "framework/events/game_events.h"
#include "framework/game_consts.h"
#include "framework/game_manager.h"
#include "framework/locale.h"
#include "framework/ui/children.h"
#include "hud/modes/bot_score_card.h"

namespace taviq {
namespace {

constexpr float kPowerUpSeconds = 10;
constexpr int kLastSeconds = 9;  ///< From here on the clock is red.
constexpr float kPopUpGrowSeconds = 0.4f;
constexpr float kPopUpHoldSeconds = 1;

// Both the source and the sound must exist, even to stop; otherwise a warning is logged and
// nothing changes.
void SetTicking(AudioSource* source, AudioStates sound, bool isOn) {
  const std::vector<SoundPtr>& sounds = GameMechanics::Instance()->audioFiles;
  if (!source || !HasIndex(sounds, ToInt(sound))) {
    log::Warn("The scene cannot play the clock's {}", EnumName(sound));
    return;
  }
  source->clip = sounds[ToInt(sound)];
  source->loop = true;
  isOn ? source->Play() : source->Stop();
}

}  // namespace

void TimedModeHUD::OnCreate() {
  // Loaded before ShowTally, since an override may print the best score.
  tally.best = SaveManager::GetInt(Prefs::kTimerModeBestScore);
  // Not only while it shows: a ball that ends as the game is paused counts too.
  events::AddListener(this, &TimedModeHUD::OnBallCompleted);
  ShowTally();
}

void TimedModeHUD::OnStart() { ShowClock(GameManager::Instance()->timerModeCurrentTimeLimit); }

void TimedModeHUD::UpdateTimer(float secondsLeft) {
  if (PowerupActivated()) {
    // Worn down only here, so the power-up stands still whenever the clock does.
    powerUpSeconds -= time::Delta();
    if (!PowerupActivated()) DisablePowerUp();
  }
  ShowClock(secondsLeft);
  Tick(TickAt(static_cast<int>(std::ceil(secondsLeft))));
}

void TimedModeHUD::ShowClock(float secondsLeft) {
  // Rounded up, so 0.3 seconds still reads 1 and zero appears only when no time is left. The red
  // likewise starts at exactly 9 seconds, as 9.2 counts as 10.
  const int whole = static_cast<int>(std::ceil(secondsLeft));
  const Color color = whole <= kLastSeconds ? colors::kRed : colors::kWhite;
  if (auto* label = ChildWith<ui::Text>(this, "TimerTxt")) {
    label->SetText(ClockText(whole));
    label->color = color;
  }
  if (auto* ring = ChildWith<ui::Image>(this, "Filler")) {
    // The limit is the divisor and must not be zero. Time above the limit gives a share over 1.
    ring->fillAmount = secondsLeft / GameManager::Instance()->timerModeCurrentTimeLimit;
    ring->color = color;
  }
}

void TimedModeHUD::Tick(ClockTick tick) {
  // UpdateTimer comes every frame, but sounds are touched only on a change. This also keeps the
  // horn and the high score to one go while the tick stays at TimeUp.
  if (tick == ClockTick::Unchanged || tick == ticking) return;
  ticking = tick;
  const AudioManager& audio = *AudioManager::Instance();
  // Both sources are set on each change, so going from slow to fast also stops the slow one, and
  // TimeUp stops both.
  SetTicking(audio.timerSlowAudioSource, AudioStates::Timer_Slow, tick == ClockTick::Slow);
  SetTicking(audio.timerFastAudioSource, AudioStates::Timer_Fast, tick == ClockTick::Fast);
  if (tick != ClockTick::TimeUp) return;

  // Comes before SetHighScore because a derived panel may still add a bonus to the tally.
  OnTimeUp();
  GameMechanics& delivery = *GameMechanics::Instance();
  delivery.PlayAudio(AudioStates::Timer_Horn);
  delivery.SetHighScore(tally.score, tally.best);
}

void TimedModeHUD::DisplayCountDownTime(const std::string& text) {
  auto* label = ChildWith<ui::Text>(this, "CountDownTimer");
  if (!label) return;
  label->SetObjectActive(!text.empty());
  // Compared before SetText overwrites the old label, so a "3" sent many times animates once.
  if (!text.empty() && text != label->GetText()) SetAnimatorFlag(&label->Object(), "Animate");
  label->SetText(text);
}

void TimedModeHUD::BlinkTimer() { SetAnimatorFlag(Child(this, "Timer"), "Blink"); }

void TimedModeHUD::ShowAddedTime(float seconds) {
  WriteText(this, "AddedTimeTxt", "+" + FormatFloat(seconds) + " Secs");
  SetAnimatorFlag(Child(this, "AddedTimeTxt"), "ShowAddedTime");
}

void TimedModeHUD::SetPowerupActivated(bool on) {
  // A new power-up refills the time and does not add to it: with 4 seconds left it goes back to
  // 10.
  powerUpSeconds = on ? kPowerUpSeconds : 0;
  ShowChild(this, "PowerUP", on);
}

void TimedModeHUD::OnBallCompleted(const BallCompleted& event) {
  const BallData& ball = event.ballData;
  // A ball without score information counts as no runs, and one without wicket information as no
  // wicket.
  const int runs = ball.scoreInfo ? ball.scoreInfo->TotalScore() : 0;
  const bool isWicket = ball.wicketInfo && ball.wicketInfo->wicketType != WicketType::None;
  // Taken once, so the tally and the pop-up agree even if the power-up ends while the pop-up
  // shows.
  const int multiplier = PowerupActivated() ? 2 : 1;

  OnCoinsEarned(tally.AddBall(runs, isWicket, multiplier));
  if (runs > 0) StartRoutine(ShowScorePopup(runs, multiplier));
  // After AddBall, so that the rivals answer the score with this ball in it.
  if (auto* rivals = Object().GetInChildren<BotScoreCard>()) rivals->GenerateRandomData(tally.score);
  ShowTally();
}

Routine TimedModeHUD::ShowScorePopup(int runs, int multiplier) {
  const SceneObject* popUp = Child(this, "ScorePopup");
  // Shows the plain runs beside the factor: a four with the power-up reads "4x2", without it "4".
  WriteText(popUp, multiplier > 1 ? fmt::format("{}x{}", runs, multiplier) : std::to_string(runs));
  SetAnimatorFlag(popUp, "ShowScore", true);
  co_await Seconds(kPopUpGrowSeconds);
  OnRunsShown(runs);
  co_await Seconds(kPopUpHoldSeconds);
  SetAnimatorFlag(popUp, "ShowScore", false);
}

void TimedModeHUD::ShowTally() {
  WriteText(this, "YourScore", fmt::format("{} {}", Locale::kScore, tally.score));
  WriteText(this, "WicketsInfo", fmt::format("{} : {}", Locale::kWicketS, tally.wickets));
  WriteText(this, "SixesInfo", fmt::format("6(S) : {}", tally.sixes));
  WriteText(this, "FoursInfo", fmt::format("4(S) : {}", tally.fours));
}

}  // namespace taviq
