/*
 * Chooses among the networks that the factory built, tells one to show, and turns its signals into
 * one result for the game. At most one interstitial and one video are tracked as open, and signals
 * are matched against those pointers. `Init` has to run before anything can show.
 */
#include "services/ad_manager.h"

#include <algorithm>

#include "engine/net/http.h"
#include "services/ads/ad_networks_factory.h"

namespace taviq {
namespace {

/// The first network that is ready. Those passed over are asked to load, if there is a `request`.
IAdBase* FirstReady(const std::vector<IAdBase*>& networks, bool (IAdBase::*isReady)() const,
                    void (IAdBase::*request)()) {
  // With the first network empty, the second ready and the third empty, only the first is asked to
  // load: the search stops at the second.
  for (IAdBase* network : networks) {
    if ((network->*isReady)()) return network;
    if (request) (network->*request)();
  }
  return nullptr;
}

/// Ties the manager's life to the engine's, with which Birch's object goes.
struct AdManagerHolder : SingleTon<AdManagerHolder> {
  void OnCreate() override {
    SetCheckForAppQuitting(false);
    Object().KeepAcrossScenes();
  }

  AdManager manager;
};

}  // namespace

AdManager* AdManager::Instance() { return &AdManagerHolder::Instance()->manager; }
AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::Init(std::string_view adNetworksJson) {
  if (stopShowingAds) return;
  // Whoever still waits for a video hears false now, since the assignment below destroys the old
  // networks.
  SettleVideo(videoNetwork, false);
  interstitialNetwork = nullptr;
  // Must come before the factory, whose constructor already sends the first requests, and those
  // read these ids.
  adIds = ADIDS::Load();
  networks = std::make_unique<AdNetworksFactory>(adNetworksJson, [this](IAdBase& network) { Listen(network); });
}

void AdManager::Listen(IAdBase& network) {
  network.onInterstitialAdDisplayed.Connect(this, [this, &network] {
    interstitialNetwork = nullptr;
    network.RequestInterstitial();
    onInterstitialClosed.Emit();
  });
  network.onInterstitialAdFailed.Connect(this, [this, &network](std::string_view) {
    // A load that finds nothing raises this signal too. Only a failure of the network that was
    // told to show may count as a close.
    if (interstitialNetwork != &network) return;
    interstitialNetwork = nullptr;
    onInterstitialClosed.Emit();
  });
  network.onVideoAdDismissed.Connect(this, [this, &network] {
    network.RequestVideoAd();
    SettleVideo(&network, true);
  });
  // A failed load arrives here as well. Requesting again for a network that was not showing could
  // repeat failed loads without end.
  network.onVideoAdFailed.Connect(this, [this, &network](std::string_view) {
    // The video that was opened is used up, and the player may well try again.
    if (videoNetwork == &network) network.RequestVideoAd();
    SettleVideo(&network, false);
  });
}

void AdManager::SettleVideo(const IAdBase* network, bool isWatched) {
  if (network != videoNetwork) return;
  // Both fields are cleared before the callback runs, so that it may open another video without
  // having its state wiped afterwards.
  videoNetwork = nullptr;
  if (const std::function<void(bool)> callback = std::exchange(onVideoComplete, nullptr)) callback(isWatched);
}

void AdManager::ShowBanner() {
  if (!stopShowingAds && networks) std::ranges::for_each(networks->bannerAdNetworks, &IAdBase::ShowBanner);
}

void AdManager::HideBanner() {
  // Does not look at `stopShowingAds`, so a banner already on screen can still be taken down once
  // that is set.
  if (networks) std::ranges::for_each(networks->bannerAdNetworks, &IAdBase::HideBanner);
}

bool AdManager::IsInterstitialAvailable() {
  return !stopShowingAds && networks &&
         FirstReady(networks->interstitialAdNetworks, &IAdBase::IsInterstitialAvailable,
                    stopRequestingInterstitial ? nullptr : &IAdBase::RequestInterstitial);
}

void AdManager::ShowInterstitial() {
  if (stopShowingAds || !networks || interstitialNetwork) return;
  IAdBase* network =
      FirstReady(networks->interstitialAdNetworks, &IAdBase::IsInterstitialAvailable, &IAdBase::RequestInterstitial);
  // Set before the show, because a network can report its failure from within that call. When none
  // is ready, `onInterstitialClosed` stays silent.
  interstitialNetwork = network;
  if (network) network->ShowInterstitial();
}

bool AdManager::IsVideoAdAvailable() {
  return !stopShowingAds && networks && IsNetworkAvailable() &&
         FirstReady(networks->videoAdNetworks, &IAdBase::IsVideoAvailable,
                    stopRequestingVideo ? nullptr : &IAdBase::RequestVideoAd);
}

void AdManager::ShowVideoAd(const Tracked* owner, std::function<void(bool)> onComplete) {
  // `isOwned` tells a caller that gave no owner, who is always answered, from one whose owner has
  // since gone.
  onVideoComplete = [owner = Ref<const Tracked>(owner), isOwned = owner != nullptr,
                     onComplete = std::move(onComplete)](bool isWatched) {
    if (onComplete && (owner || !isOwned)) onComplete(isWatched);
  };
  // The new callback has already replaced the earlier one and will get the open video's result.
  if (videoNetwork) return;
  IAdBase* network = stopShowingAds || !networks
                         ? nullptr
                         : FirstReady(networks->videoAdNetworks, &IAdBase::IsVideoAvailable, nullptr);
  videoNetwork = network;
  // With no network, `videoNetwork` is null and matches the null passed here, so the caller gets
  // false at once.
  network ? network->ShowVideoAd() : SettleVideo(nullptr, false);
}

bool AdManager::IsNetworkAvailable() const { return http::IsOnline(); }

}  // namespace taviq
