/*
 * Runs the permission questions and then loads the Intro scene. OnStart skips straight there when
 * nothing is missing; otherwise it shows the note or starts AskInTurn. The plugin's answers come
 * back through one global callback, which sets hasAnswer, and AskInTurn polls that flag frame by
 * frame before it moves on.
 */
#include "framework/startup/empty_scene.h"

#include <algorithm>
#include <array>
#include <span>

#include "data/save_manager.h"
#include "engine/core/ranges.h"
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

using enum AndroidPermission;
constexpr std::pair<std::string_view, AndroidPermission> kPermissionButtons[] = {
    {"CallPhone", android_permission_CALL_PHONE},
    {"COARSE_LOCATION", android_permission_ACCESS_COARSE_LOCATION},
    {"FINE_LOCATION", android_permission_ACCESS_FINE_LOCATION},
    {"WRITE_EXTERNAL_STORAGE", android_permission_WRITE_EXTERNAL_STORAGE},
    {"ACCESS_NETWORK_STATE", android_permission_ACCESS_NETWORK_STATE},
    {"ACCESS_WIFI_STATE", android_permission_ACCESS_WIFI_STATE},
    {"READ_EXTERNAL_STORAGE", android_permission_READ_EXTERNAL_STORAGE},
    {"SYSTEM_ALERT_WINDOW", android_permission_SYSTEM_ALERT_WINDOW},
};

}  // namespace

void EmptyScene::OnStart() {
  // Read before the next line overwrites it, or no launch would count as the first.
  isFirstTimeAppLaunch = SaveManager::GetInt(kFirstLaunchKey) == 0;
  SaveManager::SetInt(kFirstLaunchKey, 1);
  if (std::ranges::all_of(kNeeds, PermissionGranter::IsPermissionGranted, &PermissionRequest::permission)) {
    scenes::Load(SceneNames::kIntro);
    return;
  }

  // Must be set before the first request, since a permission already held is answered inside the
  // call itself. It captures this object, so OnDestroy has to clear it.
  PermissionGranter::permissionRequestCallback = [this](bool) { hasAnswer = true; };
  for (ui::Button* button : Object().GetAllInChildren<ui::Button>(Inactive::Include)) {
    button->clicked.Connect(this, [this, button] { OnClick(button->Object().name); });
  }
  if (isFirstTimeAppLaunch && noteScreen) return ShowNote(true);
  // The flags stand in the order of kNeeds. With only isMedia set the index is 1, and the
  // questions begin with Location. The closing false guarantees a match: with all three set the
  // index is 3, no question is left, and AskInTurn goes on to the Intro scene.
  const std::array isSkipped{isMedia, isLocation, isPhoneState, false};
  StartRoutine(AskInTurn(IndexOf(isSkipped, false)));
}

void EmptyScene::OnClick(std::string_view buttonName) {
  if (buttonName == "okBtn") StartRoutine(AskInTurn(0));
  if (buttonName == "GoToIntro") scenes::Load(SceneNames::kIntro);
  for (const auto& [name, permission] : kPermissionButtons) {
    if (name == buttonName) PermissionGranter::GrantPermission({permission, "", "", isFirstTimeAppLaunch});
  }
}

void EmptyScene::OnDestroy() { PermissionGranter::permissionRequestCallback = nullptr; }

void EmptyScene::ShowNote(bool show) {
  SetActive(noteScreen, show);
  SetActive(loadingGo, !show);
}

Routine EmptyScene::AskInTurn(int firstQuestion) {
  ShowNote(false);
  co_await Seconds(kBeforeQuestionsSeconds);
  // Each request is a copy, because the table is constant and the launch flag has to be filled in.
  for (PermissionRequest request : std::span(kNeeds).subspan(firstQuestion)) {
    request.isFirstTimeLaunch = isFirstTimeAppLaunch;
    // Cleared before asking: an immediate answer would otherwise be wiped out and the loop below
    // would wait forever.
    hasAnswer = false;
    PermissionGranter::GrantPermission(request);
    while (!hasAnswer) co_await NextFrame();
    co_await Seconds(kAfterAnswerSeconds);
  }
  scenes::Load(SceneNames::kIntro);
}

}  // namespace taviq
