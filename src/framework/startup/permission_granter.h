#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/enum.h"

namespace taviq {

/// A plugin knows a permission by its enumerator's name.
TAVIQ_ENUM(AndroidPermission, android_permission_CALL_PHONE, android_permission_ACCESS_COARSE_LOCATION,
           android_permission_ACCESS_FINE_LOCATION, android_permission_WRITE_EXTERNAL_STORAGE,
           android_permission_RECORD_AUDIO, android_permission_ACCESS_NETWORK_STATE,
           android_permission_ACCESS_WIFI_STATE, android_permission_READ_EXTERNAL_STORAGE,
           android_permission_READ_PHONE_STATE, android_permission_SYSTEM_ALERT_WINDOW);

struct PermissionRequest {
  AndroidPermission permission;
  std::string nameInAppSettings;
  std::string message;
  bool isFirstTimeLaunch = false;  ///< On later launches the plugin explains itself in a dialog first.
};

/// The platform's side of permissions.
class PermissionPlugin {
 public:
  virtual ~PermissionPlugin() = default;

  virtual bool IsPermissionGranted(AndroidPermission permission) const = 0;
  /// Asks the player, and answers later through `PermissionGranter::OnPluginAnswer`.
  virtual void GrantPermission(const PermissionRequest& request) = 0;
};

/// Asks for permissions through the plugin. A platform without one, such as a desktop, holds them all.
struct PermissionGranter {
  static bool IsPermissionGranted(AndroidPermission permission);
  /// One that is held is answered at once.
  static void GrantPermission(const PermissionRequest& request);
  /// Anything but "PERMISSION_GRANTED" is a refusal.
  static void OnPluginAnswer(std::string_view message);

  static inline PermissionPlugin* plugin = nullptr;
  static inline std::function<void(bool granted)> permissionRequestCallback;
};

}  // namespace taviq
