/*
 * Keeps the total on screen in step with the score manager by comparing the two every frame, and
 * plays the pop-up word as a routine. A new word stops the routine of the one before, whose ending
 * would otherwise clear the new text too early.
 */
#include "hud/score/score_display.h"

#include <fmt/format.h>

#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "framework/core/singleton.h"
#include "framework/locale.h"
#include "match/score_manager.h"

namespace taviq {

ScoreDisplay* ScoreDisplay::Instance() { return SceneInstance<ScoreDisplay>(Inactive::Include); }

void ScoreDisplay::OnCreate() { ClosePopUp(); }

void ScoreDisplay::OnFrame() {
  const ScoreManager* scorer = ScoreManager::Instance();
  if (scorer && scorer->totalScore != totalScore) ShowTotalScore(scorer->totalScore);
}

void ScoreDisplay::ShowTotalScore(int score) {
  totalScore = score;
  ui::SetText(totalScoreText, fmt::format("{} : {}", Locale::kScore, score));
}

void ScoreDisplay::ShowScorePopUp(const std::string& text, float growSeconds, float seconds) {
  if (!scorePopUpText || !IsRunning()) return;
  StopRoutine(popUp);
  scorePopUpText->SetText(text);
  popUp = StartRoutine(PopUp(growSeconds, seconds));
}

Routine ScoreDisplay::PopUp(float growSeconds, float seconds) {
  SceneObject& word = scorePopUpText->Object();
  for (float t = 0; t < 1;) {
    t += time::RealDelta() / growSeconds;
    // Each step starts from the present scale, so the word grows fast at first. From 0, with t at
    // 0.25, 0.5, 0.75 and 1, the scale is 0.25, 0.625, about 0.91 and 1.
    word.SetLocalScale(Lerp(word.LocalScale(), Vec3(1), t));
    co_await NextFrame();
  }
  co_await Seconds(seconds);
  ClosePopUp();
}

void ScoreDisplay::ClosePopUp() {
  if (!scorePopUpText) return;
  scorePopUpText->SetText("");
  scorePopUpText->Object().SetLocalScale(Vec3(0));
}

}  // namespace taviq
