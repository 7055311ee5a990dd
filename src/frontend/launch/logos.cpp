/*
 * Steps through the logos on a timer, then uses the same timer to look whether both start-up
 * checks are done before loading the menu.
 */
#include "frontend/launch/logos.h"

#include "engine/core/ranges.h"
#include "framework/game_consts.h"
#include "framework/startup/bundle_version_info.h"
#include "framework/startup/server_time.h"
#include "frontend/branding/branding.h"
#include "modes/daily/daily_task_manager.h"

namespace taviq {

void Logos::OnStart() {
  ShowCurrentImage(0);
  // With no checker to set the flag, `OnFrame` could wait for it without end.
  if (!bundleVersionChecker) BundleVersionInfo::Instance()->isFilesVersionCheckDone = true;
  if (!serverTimerGetter) ServerTimerInfo::Instance()->isTimeGettingDone = true;
  Branding::Instance();
  DailyTaskManager::Instance();  // so that it fetches the day's tasks behind the logos
}

void Logos::OnFrame() {
  timer += time::Delta();
  if (timer <= timePerLogo) return;
  timer = 0;
  // Three logos of 1.5 seconds put the first look at the checks at about 4.5 seconds; the last
  // logo stays up meanwhile.
  if (++currentIndex < Count(logos)) {
    ShowCurrentImage(currentIndex);
  } else if (BundleVersionInfo::Instance()->isFilesVersionCheckDone && ServerTimerInfo::Instance()->isTimeGettingDone) {
    scenes::Load(SceneNames::kMainMenu);
  } else {
    SetActive(Object().Find("LoadingScreen"), true);
  }
}

void Logos::ShowCurrentImage(int index) {
  for (int i = 0; i < Count(logos); ++i) SetActive(logos[i], i == index);
}

}  // namespace taviq
