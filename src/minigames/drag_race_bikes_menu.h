#pragma once

#include <array>
#include <string>

#include "engine/scene/component.h"

namespace taviq {

class BikeLock;
class CircularItem;
class CircularScroll;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

/// The drag-race menu on the main menu: it fetches the race's bundle, or finds it loaded, and then shows the five
/// bikes, their stats, locks and prices, the buy or play button, and the ranking against ten computer racers.
class BikesMenu : public Component {
 public:
  /// Unless a download is running already.
  void StartDownloadingBundle();
  Routine DownloadAssetBundle();
  Routine ReadLinks();
  /// The prompt to buy the chosen bike, when the coins are enough.
  void BuyBike();
  void OnBikeBuy();
  void OnBikeBuyNo() {}
  /// How the download goes; `progress` is `AssetBundleManager::kFailed` when it has failed.
  void OnDowlingBundle(const std::string& key, const std::string& storedValue, float progress);

  void Initialize();
  void EnableRequiredElements();
  void RefrshDecription();
  void SetButton(const BikeLock& bike);
  void UpdateBikeDescription(float x, float y, float z);
  void UpdateBotPanel(int rank);

  static constexpr const char* kDefaultConfigPath = "taviq/config.json";
  static constexpr const char* kFallbackBundlePath = "taviq/dragrace.zip";
  static constexpr int kFallbackBundleVersion = 1;
  static constexpr int kDefaultRank = 10;

  std::string _configURL;
  std::string _bundleURL;
  int _bundleVersion = -1;
  bool _isBikeModeDownloaded = false;
  /// Shared by every menu: a download is running.
  static inline bool _isDlownloadingBundle = false;
  std::string _assetBundleDownloadCallbackKey = "B@M@Download";
  Ref<CircularScroll> bikeScroll;
  Ref<CircularItem> selectedItem;
  Ref<ui::Image> selectedBikeImage;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  /// The download's handler, for whichever menu is there when it reports.
  static void Report(Ref<BikesMenu> menu, const std::string& storedValue, float progress);
  void UseStoredLink();
  /// Refuses a bundle that holds no drag strip that can be read, and forgets it.
  bool IsRaceBundle() const;
  void ShowFailure();
  void SetDownloadButton(bool interactable);

  Ref<SceneObject> bikeModeLocked, bikeModeUnlocked, downloadErrorTxt, downloadProgress, verifying, bikePlay, bikeBuy,
      botsPanel;
  Ref<ui::Button> downloadButton;
  Ref<ui::Image> downloadFill;
  Ref<ui::Text> downloadProgressTxt, bikeTitle;
  bool isStripCentred = false;
};

}  // namespace taviq
