#pragma once

#include "engine/scene/component.h"
#include "services/ads/ad_base.h"
#include "services/local/house_ads.h"

namespace taviq {

/// Banners, interstitials and videos, each loaded on request. A loaded banner shows at once.
class KestovaAlder : public IAdBase {
 public:
  void RequestBanner() override;
  void ShowBanner() override { ads.ShowBanner(true); }
  void HideBanner() override { ads.ShowBanner(false); }
  void RequestInterstitial() override;
  void ShowInterstitial() override;
  void RequestVideoAd() override;
  void ShowVideoAd() override;
  bool IsInterstitialAvailable() const override { return ads.IsLoaded(AdKind::Interstitial); }
  bool IsVideoAvailable() const override { return ads.IsLoaded(AdKind::Video); }

 private:
  HouseAds ads{"alder"};
};

/// Placements that reload by themselves. It needs half a second to start, and until then only notes what is asked.
/// A video pays when the game resumes, whether or not it was watched to its end.
class KestovaBirch : public Component, public IAdBase {
 public:
  /// On a new object that is kept across scenes.
  static KestovaBirch& Create();

  void RequestBanner() override { Request(AdKind::Banner); }
  void ShowBanner() override { ads.ShowBanner(initialized); }
  void HideBanner() override { ads.ShowBanner(false); }
  void RequestInterstitial() override { Request(AdKind::Interstitial); }
  void ShowInterstitial() override;
  void RequestVideoAd() override { Request(AdKind::Video); }
  void ShowVideoAd() override;
  bool IsInterstitialAvailable() const override { return ads.IsLoaded(AdKind::Interstitial); }
  bool IsVideoAvailable() const override { return ads.IsLoaded(AdKind::Video); }

 private:
  void OnCreate() override;
  void InitBirchBinding();
  void Request(AdKind kind);
  /// Loads whichever placements have been created and are empty.
  void Reload();

  HouseAds ads{"birch"};
  std::array<bool, kAdKinds> requested{};
  bool initialized = false;
};

/// Rewarded videos only. It reports no failure to load.
class KestovaCedar : public IAdBase {
 public:
  static constexpr int kMaxInterstitialPerDay = 20;
  static constexpr const char* kAdNetworkName = "cedar";

  void RequestVideoAd() override;
  void ShowVideoAd() override;
  bool IsVideoAvailable() const override { return ads.IsLoaded(AdKind::Video); }
  void FinishInterstitial() { onInterstitialAdDisplayed.Emit(); }

 private:
  HouseAds ads{kAdNetworkName};
};

}  // namespace taviq
