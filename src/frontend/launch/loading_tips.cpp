/*
 * Shows random tips that suit the present mode, fading from one to the next, beside a bar and a
 * percentage. The tips are gathered once, on creation, and a repeating timer then starts one fade
 * routine for each. The bar and the percentage follow elapsed time, not real loading progress.
 */
#include "frontend/launch/loading_tips.h"

#include "engine/core/text.h"
#include "engine/core/time.h"
#include "framework/core/global_helper.h"
#include "framework/game_manager.h"
#include "modes/challenges/challenge.h"
#include "modes/current_challenge.h"
#include "services/ombrel_analytics.h"

namespace taviq {
namespace {

constexpr float kFirstTipSeconds = 0.1f;
constexpr float kFadeOutSeconds = 0.3f;
constexpr float kFadeInSeconds = 1.5f;
constexpr float kFadedAlpha = 0.1f;
constexpr float kFillPerSecond = 0.05f;
constexpr float kPercentPerFill = 390;
constexpr float kLastPercent = 98;

std::optional<LoadingTipType> TipTypeOf(GameMode mode) {
  switch (mode) {
    case GameMode::Challenge:
    case GameMode::DailyChallenge: {
      const Challenge* challenge = CurrentChallenge();
      if (!challenge) return std::nullopt;
      return challenge->IsBattingChallenge() ? LoadingTipType::BattingChallenge : LoadingTipType::BowlingChallenge;
    }
    case GameMode::Exibition:
      return LoadingTipType::Exhibition;
    case GameMode::Tournament:
      return LoadingTipType::Tournament;
    case GameMode::MultiPlayerChallenge:
      return LoadingTipType::Multiplayer;
    case GameMode::DragRace:
      return LoadingTipType::Bike;
    case GameMode::WicketKeeping:
      return LoadingTipType::Keeper;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::vector<std::string> CurrentModeTips() {
  const GameManager& game = *GameManager::Instance();
  const bool hindi = game.GameTextLanguage() == Language::Hindi;
  const std::optional<LoadingTipType> ownType = TipTypeOf(game.gameMode);
  std::vector<std::string> tips;
  for (const auto& [type, group] : hindi ? game.hindiLoadingTips : game.loadingTips) {
    // With no type of its own, a mode compares unequal to every group here and gets the common
    // tips alone.
    if (type != ownType && type != LoadingTipType::Common) continue;
    for (const std::string& tip : group) tips.push_back(hindi ? tip : ToUpper(tip));
  }
  return tips;
}

void LoadingTips::OnCreate() {
  tipText = GlobalHelper::FindChild<ui::Text>(Object(), "TipsTxt");
  tipsToDisplay = CurrentModeTips();
  // `ShowTip` relies on this check, as it uses the text and picks from the list without looking.
  // The interval should stay above the 1.8 seconds that both fades take, or two routines would
  // work on the same text.
  if (tipText && !tipsToDisplay.empty()) InvokeRepeating(&LoadingTips::ShowTip, kFirstTipSeconds, tipDisplayDuration);
  OmbrelAnalytics::Log("TelvaneU: Animated Logo in Loading Screen");
}

void LoadingTips::OnFrame() {
  if (!fillImg || !fillPercentage) return;
  progress += time::Delta() * kFillPerSecond;
  fillImg->fillAmount = Clamp01(progress);
  // The percentage runs ahead of the bar: after 4 seconds the bar is at 0.2 and the text at 78%.
  // It stops near 98%, after about 5 seconds, while the bar needs 20 to fill.
  const float percent = progress * kPercentPerFill;
  if (percent < kLastPercent) fillPercentage->SetText(fmt::format("{}%", RoundToInt(percent)));
}

void LoadingTips::ShowTip() {
  SetActive(tipText->Object().Parent(), true);
  StartRoutine(DisplayTip(random::Pick(tipsToDisplay)));
}

Routine LoadingTips::DisplayTip(std::string tip) {
  // The first tip has no earlier one to fade out.
  if (!isInitialTip) co_await FadeTo(kFadedAlpha, kFadeOutSeconds);
  tipText->SetText(tip);
  co_await FadeTo(1, kFadeInSeconds);
  isInitialTip = false;
}

Routine LoadingTips::FadeTo(float alpha, float seconds) {
  for (float t = 0; t < 1;) {
    t += time::Delta() / seconds;
    // Starts from the alpha already reached, not from the first one, so the fade is not linear: at
    // t = 0.5 it covers half of what is still left.
    tipText->color.a = Lerp(tipText->color.a, alpha, t);
    co_await NextFrame();
  }
}

}  // namespace taviq
