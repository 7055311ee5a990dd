#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"

namespace taviq {

class Bundle;

/// Hears how a download goes: `progress` is below 1 while it runs, 1 once the bundle can be had, and
/// `AssetBundleManager::kFailed` when it will not come. `storedValue` is the link, "_" and the version.
using BundleCallback = std::function<void(const std::string& key, const std::string& storedValue, float progress)>;

/// The bundles loaded in this run, by link and version.
class AssetBundleManager {
 public:
  static constexpr float kFailed = -1;

  /// Null unless it is loaded; never downloads.
  static std::shared_ptr<Bundle> GetAssetBundle(std::string_view url, int version);
  /// The loaded bundle whose link and version are stored under a key such as `Prefs::kStoryComicsBundle`, or null.
  static std::shared_ptr<Bundle> GetStoredBundle(std::string_view prefKey);

  /// Loads it from the disk cache or else the network. The first callback given for a key stays registered. Nothing is
  /// called when the bundle is already loaded.
  static Routine DownloadAssetBundle(std::string url, int version, std::string callBackKey, BundleCallback callback);
  /// Replaces the callback under `key`, if there is one.
  static void UpdateCallBack(const std::string& key, BundleCallback callback);

  /// The first bundle added for a link and version stays.
  static void AddAssetBundle(std::string_view url, int version, std::shared_ptr<Bundle> bundle);
  static void Unload(std::string_view url, int version);
};

}  // namespace taviq
