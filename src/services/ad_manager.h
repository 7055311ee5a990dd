#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/signal.h"
#include "services/ads/ad_ids.h"

namespace taviq {

class AdNetworksFactory;
class IAdBase;

/// The one way to banners, interstitials and rewarded videos. Until `Init` there are no networks: nothing shows and
/// nothing is available.
class AdManager : public Tracked {
 public:
  /// Never null.
  static AdManager* Instance();
  AdManager();
  ~AdManager() override;

  /// Starts the networks that the JSON text lists under "Banner", "Interstitial" and "VideoAds", best first.
  void Init(std::string_view adNetworksJson);

  void ShowBanner();
  void HideBanner();

  bool IsInterstitialAvailable();
  void ShowInterstitial();

  /// False while the device is offline.
  bool IsVideoAdAvailable();
  /// Calls `onComplete` once, unless `owner` is gone by then: with true when the video was watched to its end,
  /// else with false (at once, when none is ready). Only the last caller hears the result.
  void ShowVideoAd(const Tracked* owner, std::function<void(bool)> onComplete);

  bool IsNetworkAvailable() const;

  /// Whenever an interstitial has closed or has failed to show.
  Signal<> onInterstitialClosed;
  bool stopShowingAds = false;
  bool stopRequestingVideo = false;
  bool stopRequestingInterstitial = false;
  ADIDS adIds;  ///< Loaded by `Init`.

 private:
  void Listen(IAdBase& network);
  void SettleVideo(const IAdBase* network, bool isWatched);

  std::unique_ptr<AdNetworksFactory> networks;
  const IAdBase* videoNetwork = nullptr;         ///< The one that was told to show; no other settles the video.
  const IAdBase* interstitialNetwork = nullptr;  ///< Likewise.
  std::function<void(bool)> onVideoComplete;
};

}  // namespace taviq
