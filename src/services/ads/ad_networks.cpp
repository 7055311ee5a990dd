/*
 * Puts three ad networks behind `IAdBase`, each adapter passing loads and shows to a `HouseAds` of
 * its own and sending the outcome out as signals. Ids are looked up in the ad manager at each
 * load, so they must be there before the first request.
 */
#include "services/ads/ad_networks.h"

#include "engine/core/enum.h"
#include "engine/scene/scene_object.h"
#include "services/ad_manager.h"

namespace taviq {
namespace {

constexpr float kBirchStartSeconds = 0.5f;
constexpr float kBirchReloadSeconds = 30;
constexpr const char* kNoFill = "No advert is available";
constexpr const char* kNotShown = "Failed to load Ad: Internal message";

const ADIDS& Ids() { return AdManager::Instance()->adIds; }

void PlayInterstitial(HouseAds& ads, IAdBase& network) {
  // A refused show emits its failure before this returns. The flag is ignored: an interstitial
  // counts as closed, finished or not.
  if (!ads.Show(AdKind::Interstitial, [&network](bool) { network.onInterstitialAdDisplayed.Emit(); }))
    network.onInterstitialAdFailed.Emit(kNotShown);
}

void PlayVideo(HouseAds& ads, IAdBase& network, bool paysUnfinished = false) {
  // Closed early, a Birch video still emits dismissed, as it passes true for `paysUnfinished`;
  // Alder's and Cedar's emit failed.
  const bool shown = ads.Show(AdKind::Video, [&network, paysUnfinished](bool finished) {
    finished || paysUnfinished ? network.onVideoAdDismissed.Emit()
                               : network.onVideoAdFailed.Emit("Closed before its end");
  });
  if (!shown) network.onVideoAdFailed.Emit(kNotShown);
}

}  // namespace

void KestovaAlder::RequestBanner() {
  ads.ShowBanner(true);
  ads.Load(AdKind::Banner, Ids().alderBannerIdAndroid);
}

void KestovaAlder::RequestInterstitial() {
  ads.Load(AdKind::Interstitial, Ids().alderInterstitialIdAndroid, [this] { onInterstitialAdFailed.Emit(kNoFill); });
}

void KestovaAlder::RequestVideoAd() {
  ads.Load(AdKind::Video, Ids().alderRewardedVideoIdAndroid, [this] { onVideoAdFailed.Emit(kNoFill); });
}

void KestovaAlder::ShowInterstitial() { PlayInterstitial(ads, *this); }
void KestovaAlder::ShowVideoAd() { PlayVideo(ads, *this); }

KestovaBirch& KestovaBirch::Create() { return SceneObject::Create("OmbrelBirch").Add<KestovaBirch>(); }

void KestovaBirch::OnCreate() {
  Object().KeepAcrossScenes();
  Invoke(&KestovaBirch::InitBirchBinding, kBirchStartSeconds);
}

void KestovaBirch::InitBirchBinding() {
  initialized = true;
  // The first run, with no delay, picks up the requests noted before the start.
  InvokeRepeating(&KestovaBirch::Reload, 0, kBirchReloadSeconds);
}

void KestovaBirch::Request(AdKind kind) {
  // Only the first request for a kind loads at once; afterwards the timer and the shows refill it.
  if (!std::exchange(requested[ToInt(kind)], true) && initialized) Reload();
}

void KestovaBirch::Reload() {
  // Indexed by the kind's number, so the order here must follow `AdKind`.
  const std::array placements{Ids().adapterBannerID, Ids().adapterInterstitialID, Ids().adapterRewardVideoID};
  for (const AdKind kind : {AdKind::Banner, AdKind::Interstitial, AdKind::Video})
    if (requested[ToInt(kind)] && !ads.IsLoaded(kind)) ads.Load(kind, placements[ToInt(kind)]);
}

void KestovaBirch::ShowInterstitial() {
  // Nothing is loaded before the start, so the availability checks keep the manager from choosing
  // Birch until then.
  if (!initialized) return;
  PlayInterstitial(ads, *this);
  Reload();
}

void KestovaBirch::ShowVideoAd() {
  if (!initialized) return;
  PlayVideo(ads, *this, true);
  // Tries to refill now instead of waiting up to 30 seconds for the timer.
  Reload();
}

// With no callback given, an empty load passes silently.
void KestovaCedar::RequestVideoAd() { ads.Load(AdKind::Video, Ids().cedarAdConfigURL); }
void KestovaCedar::ShowVideoAd() { PlayVideo(ads, *this); }

}  // namespace taviq
