#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace taviq {

/// The ad networks' ids, keys and placement names. An empty id receives no adverts.
struct ADIDS {
  /// The resource "PluginManagerSettings"; all empty when that is missing.
  static ADIDS Load();

  std::string alderBannerIdAndroid;
  std::string alderInterstitialIdAndroid;
  std::string alderRewardedVideoIdAndroid;
  // Birch's placements.
  std::string adapterBannerID;
  std::string adapterInterstitialID;
  std::string adapterRewardVideoID;
  std::string cedarAdConfigURL;
  /// The rest, which belong to networks that serve nothing, by their names in the resource.
  std::map<std::string, std::string> others;
};

/// Holds the settings for a scene that wants them without the ad manager.
class IDManager : public SingleTon<IDManager> {
 public:
  void SetADIDS(ADIDS settings) { adIds = std::move(settings); }

  ADIDS adIds;

 private:
  void OnCreate() override { Object().KeepAcrossScenes(); }
};

/// The three priority lists, as network keys.
struct AdNetworksInfo {
  static AdNetworksInfo* Instance();

  std::vector<std::string> bannerAdsPriority;
  std::vector<std::string> interstitialAdsPriority;
  std::vector<std::string> videoAdsPriority;
  bool isGettingProperlyDone = false;
};

}  // namespace taviq
