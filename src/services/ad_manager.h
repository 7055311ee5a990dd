#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/signal.h"

namespace taviq {

class AdNetworksFactory;

/// The one way to banners, interstitials and rewarded videos. Until `Init` there are no networks: nothing shows and
/// nothing is available.
class AdManager {
 public:
  /// Never null.
  static AdManager* Instance();
  AdManager();
  ~AdManager();

  /// Starts the networks that the JSON text lists under "Banner", "Interstitial" and "VideoAds", best first.
  void Init(std::string_view adNetworksJson);

  void ShowBanner();
  void HideBanner();

  bool IsInterstitialAvailable();
  void ShowInterstitial();

  /// False while the device is offline.
  bool IsVideoAdAvailable();
  /// Calls `onVideoComplete` once, unless `owner` is gone by then: with true when the video was watched to its end,
  /// else with false (at once, when none is ready). Only the last caller hears the result.
  void ShowVideoAd(const Tracked* owner, std::function<void(bool)> onVideoComplete);

  bool IsNetworkAvailable() const;

  /// Whenever an interstitial has closed or has failed to show.
  Signal<> onInterstitialClosed;
  bool stopShowingAds = false;
  bool stopRequestingVideo = false;
  bool stopRequestingInterstitial = false;

 private:
  std::unique_ptr<AdNetworksFactory> networks;
};

}  // namespace taviq
