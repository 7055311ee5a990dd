/*
 * Swaps the spinner for the retry panel by a timer that starts afresh at each enabling.
 */
#include "frontend/launch/loading_scene.h"

#include "services/ombrel_analytics.h"

namespace taviq {

void LoadingScene::OnEnable() {
  ShowRetry(false);
  // Otherwise a timer left from an earlier enabling could bring the retry panel up early.
  CancelAllInvokes();
  Invoke(&LoadingScene::GiveUp, static_cast<float>(timeLimit));
}

void LoadingScene::OnStart() {
  if (close) close->clicked.Connect(this, [this] { SetObjectActive(false); });
  OmbrelAnalytics::Log("Pellicor Impressions", {{"Loading Screen", ""}});
}

void LoadingScene::ShowRetry(bool show) {
  SetActive(loadingSpinner, !show);
  SetActive(retryPanel, show);
}

}  // namespace taviq
