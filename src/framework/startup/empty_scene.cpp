#include "framework/startup/empty_scene.h"

#include <algorithm>

#include "data/save_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "framework/core/global_helper.h"
#include "framework/game_consts.h"
#include "framework/startup/permission_granter.h"

namespace taviq {
namespace {

constexpr const char* kFirstLaunchKey = "F1r$tL@unch";
constexpr float kBeforeQuestionsSeconds = 0.5f;
constexpr float kAfterAnswerSeconds = 1;

const PermissionRequest kNeeds[] = {
    {AndroidPermission::android_permission_READ_EXTERNAL_STORAGE, "Storage",
     "Please enable STORAGE permission to allow the game to cache and read contents during the gameplay."},
    {AndroidPermission::android_permission_ACCESS_COARSE_LOCATION, "Location",
     "Coarse location permission is needed to serve you location specific ads & offers."},
    {AndroidPermission::android_permission_READ_PHONE_STATE, "Phone",
     "We need PHONE permission to serve you relevant notifications on various updates and offers."},
};

}  // namespace

void EmptyScene::OnStart() {
  isFirstTimeAppLaunch = SaveManager::GetInt(kFirstLaunchKey) == 0;
  SaveManager::SetInt(kFirstLaunchKey, 1);
  if (std::ranges::all_of(kNeeds, PermissionGranter::IsPermissionGranted, &PermissionRequest::permission)) {
    scenes::Load(SceneNames::kIntro);
    return;
  }

  PermissionGranter::permissionRequestCallback = [this](bool) { hasAnswer = true; };
  auto* ok = GlobalHelper::FindChild<ui::Button>(noteScreen, "okBtn");
  if (isFirstTimeAppLaunch && ok) {
    ShowNote(true);
    ok->clicked.Connect(this, [this] { StartRoutine(AskInTurn()); });
  } else {
    StartRoutine(AskInTurn());
  }
}

void EmptyScene::OnDestroy() { PermissionGranter::permissionRequestCallback = nullptr; }

void EmptyScene::ShowNote(bool show) {
  SetActive(noteScreen, show);
  SetActive(loadingGo, !show);
}

Routine EmptyScene::AskInTurn() {
  ShowNote(false);
  co_await Seconds(kBeforeQuestionsSeconds);
  for (PermissionRequest request : kNeeds) {
    request.isFirstTimeLaunch = isFirstTimeAppLaunch;
    hasAnswer = false;
    PermissionGranter::GrantPermission(request);
    while (!hasAnswer) co_await NextFrame();
    co_await Seconds(kAfterAnswerSeconds);
  }
  scenes::Load(SceneNames::kIntro);
}

}  // namespace taviq
