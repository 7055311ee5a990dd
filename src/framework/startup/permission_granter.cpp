/*
 * Passes permission requests to the platform's plugin and its answers to the one registered
 * callback; permissions already held take the same way back without the plugin.
 */
#include "framework/startup/permission_granter.h"

namespace taviq {
namespace {

constexpr std::string_view kGranted = "PERMISSION_GRANTED";

}  // namespace

bool PermissionGranter::IsPermissionGranted(AndroidPermission permission) {
  return !plugin || plugin->IsPermissionGranted(permission);
}

void PermissionGranter::GrantPermission(const PermissionRequest& request) {
  if (IsPermissionGranted(request.permission)) {
    OnPluginAnswer(kGranted);
  } else {
    // There is a plugin here, since without one the permission counts as held.
    plugin->GrantPermission(request);
  }
}

void PermissionGranter::OnPluginAnswer(std::string_view message) {
  if (permissionRequestCallback) permissionRequestCallback(message == kGranted);
}

}  // namespace taviq
