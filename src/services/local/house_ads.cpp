/*
 * Imitates an ad network: `Load` answers through a deferred call on a server object that outlives
 * scenes, and its result decides what `Show` and `ShowBanner` can put on the screen. Faults are
 * looked up by network name at each step, so a change applies to adverts already loaded.
 */
#include "services/local/house_ads.h"

#include <map>

#include "engine/core/enum.h"
#include "engine/net/http.h"
#include "framework/core/singleton.h"
#include "services/local/service_overlay.h"

namespace taviq {
namespace {

/// Delivers the networks' answers, and remembers their faults for the run.
struct HouseAdServer : SingleTon<HouseAdServer> {
  void OnCreate() override { Object().KeepAcrossScenes(); }

  std::map<std::string, HouseAds::Faults> faults;
};

}  // namespace

HouseAds::Faults& HouseAds::FaultsOf(const std::string& network) { return HouseAdServer::Instance()->faults[network]; }

HouseAds::~HouseAds() {
  if (banner) banner->Destroy();
}

void HouseAds::Load(AdKind kind, const std::string& unitId, std::function<void()> onFailed) {
  // A second request while one is pending is dropped, and its `onFailed` with it.
  if (std::exchange(loading[ToInt(kind)], true)) return;
  HouseAdServer::Instance()->Invoke(
      [self = Ref<HouseAds>(this), kind, hasUnit = !unitId.empty(), onFailed = std::move(onFailed)] {
        // The advert's owner may be gone before the answer comes.
        if (!self) return;
        // Cleared before `onFailed` runs, so that the callback can load again.
        self->loading[ToInt(kind)] = false;
        self->loaded[ToInt(kind)] = hasUnit && !FaultsOf(self->network).failsToLoad && http::IsOnline();
        // Applies a wish made before the load finished, or hides the banner if the load failed.
        if (kind == AdKind::Banner) self->ShowBanner(self->wantsBanner);
        if (!self->IsLoaded(kind) && !self->showing[ToInt(kind)] && onFailed) onFailed();
      },
      0);
}

bool HouseAds::Show(AdKind kind, std::function<void(bool)> onClosed) {
  // The exchange comes first, so a show that fails also uses up the advert.
  if (!std::exchange(loaded[ToInt(kind)], false) || FaultsOf(network).failsToShow) return false;
  ServiceOverlay* advert = ServiceOverlay::Open(kTemplates[ToInt(kind)]);
  if (!advert) return false;
  showing[ToInt(kind)] = true;
  advert->closed.Connect(this, [this, kind, onClosed = std::move(onClosed)](bool finished) {
    showing[ToInt(kind)] = false;
    onClosed(finished);
  });
  return true;
}

void HouseAds::ShowBanner(bool wanted) {
  wantsBanner = wanted;
  const bool shows = wanted && IsLoaded(AdKind::Banner) && !FaultsOf(network).failsToShow;
  if (shows && !banner) banner = templates::Instantiate(kTemplates[ToInt(AdKind::Banner)]);
  if (!banner) return;
  banner->KeepAcrossScenes();
  banner->SetActive(shows);
}

}  // namespace taviq
